// Stage 8. A witch's garden at dusk. Any of the three nets dropped into the pond `stMc` sets it
// for a catch, and a tap on the pond pulls out a fish, the right food. The nets themselves, the
// cucumber and the beetle are wrong foods. The beetle given to the witch `majyo` is brewed into a
// star candy: the cat eats it, the toadstool `kino` beside it glows, and the try goes on.
//
//   view 1: the cat (dBox, hMc), the toadstool `kino`, the cucumber on the stool (Stage8Item79Pickup)
//   view 2: the pond `stMc`, the hand net by the fence (Stage8Item1Pickup), the lidded basket
//           (Stage8Basket, holding the green net)
//   view 3: the witch at her cauldron `majyo`, the cupboard (Stage8Cupboard: the butterfly net on
//           its top shelf, the jar with the beetle below)
#include "stages/stage08.h"

#include "stage/blocks.h"
#include "stages/scene_kit.h"

namespace bc {
namespace {

const std::string kArt = "assets/stages/st08/";

// ---- items -------------------------------------------------------------------------------------

// The three nets: each sets the pond for one catch; fed to the cat, the cat ends up in the net.
template <int N>
struct NetItem : InventoryItem {
    explicit NetItem(const char* cls) : InventoryItem(cls, N) {
        target("hMc").then(rule::wrongFood(15)).usedUp();  // failure picture 16
        target("stMc").then(rule::childTo("stMc", 2)).usedUp();
    }
};
struct Item1 : NetItem<1> { Item1() : NetItem("item1mc") {} };
struct Item4 : NetItem<4> { Item4() : NetItem("item4mc") {} };
struct Item5 : NetItem<5> { Item5() : NetItem("item5mc") {} };

// The fish from the pond: the right food.
struct Item7 : InventoryItem {
    Item7() : InventoryItem("item7mc", 7) { target("hMc").then(rule::rightFood()).usedUp(); }
};

// The cucumber: the cat runs off at the sight of it.
struct Item79 : InventoryItem {
    Item79() : InventoryItem("item79mc", 79) { target("hMc").then(rule::wrongFood(21)).usedUp(); }  // picture 22
};

// The beetle in its jar: into the witch's cauldron, or a hissing cat.
struct Item8 : InventoryItem {
    Item8() : InventoryItem("item8mc", 8) {
        target("majyo").then(rule::childTo("majyo", 2)).usedUp();
        target("hMc").then(rule::wrongFood(5)).usedUp();  // failure picture 6
    }
};

// The star candy: the toadstool glows and the cat gapes; nothing ends.
struct Item9 : InventoryItem {
    Item9() : InventoryItem("item9mc", 9) {
        target("hMc").then(rule::childTo("kino", 2)).then(rule::catBox(4)).usedUp();
    }
};

// ---- givers ------------------------------------------------------------------------------------

// The hand net leaning on the fence: depth 2.
struct Stage8Item1Pickup : ItemPickup {
    Stage8Item1Pickup() : ItemPickup("Stage8Item1Pickup", itemOf<Item1>(), 2) {
        picture(kArt + "handnet.svg", {-60, -200, 120, 210}, 1, 1);
    }
};

// The green net inside the basket: depth 3.
struct Stage8Item4Pickup : ItemPickup {
    Stage8Item4Pickup() : ItemPickup("Stage8Item4Pickup", itemOf<Item4>(), 3) {
        itemPicture({-55, -55, 110, 110});
    }
};

// The butterfly net on the cupboard's top shelf: depth 3.
struct Stage8Item5Pickup : ItemPickup {
    Stage8Item5Pickup() : ItemPickup("Stage8Item5Pickup", itemOf<Item5>(), 3) {
        itemPicture({-50, -50, 100, 100});
    }
};

// The beetle in the jar on the lower shelf: depth 4 (jar, cupboard, scene root, container).
struct Stage8Item8Pickup : ItemPickup {
    Stage8Item8Pickup() : ItemPickup("Stage8Item8Pickup", itemOf<Item8>(), 4) {
        picture(kArt + "beetle.svg", {-30, -30, 60, 60}, 1, 1);
        hitArea({-50, -60, 100, 110}, 1, 1);
    }
};

// The cucumber on the stool: depth 2.
struct Stage8Item79Pickup : ItemPickup {
    Stage8Item79Pickup() : ItemPickup("Stage8Item79Pickup", itemOf<Item79>(), 2) {
        itemPicture({-55, -55, 110, 110});
    }
};

// `stMc`, the pond: 1 still water (no tap), 2 a net set with a fish in it (armed), 3 the catch taken.
// A net dropped on it at frame 3 sets it again, so every net buys one fish.
struct Stage8Item7Pickup : ItemPickup {
    Stage8Item7Pickup() : ItemPickup("Stage8Item7Pickup", itemOf<Item7>(), 2, 3) {
        armOn(2);
        picture(kArt + "pond.svg", {-230, -110, 460, 190});
        place<Sprite>(2, 2, "", kArt + "pond_net.svg", Rect{-160, -120, 320, 170});
        place<Loop>(2, 2, "", kArt + "ripple.svg", Rect{-70, -25, 140, 50}, 24, keyAt(40, -20, 0.8f, 0, 0.9f),
                    keyAt(40, -20, 1.2f, 0, 0.3f));
        place<Loop>(2, 2, "", kArt + "fish_jump.svg", Rect{-40, -40, 80, 80}, 36, keyAt(20, -60, 1, -20),
                    keyAt(60, -80, 1, 20));
        place<Loop>(1, 1, "", kArt + "lily.svg", Rect{-45, -20, 90, 40}, 60, keyAt(-120, -10, 1, -4),
                    keyAt(-110, -10, 1, 4));
        place<Loop>(3, 3, "", kArt + "lily.svg", Rect{-45, -20, 90, 40}, 60, keyAt(-120, -10, 1, -4),
                    keyAt(-110, -10, 1, 4));
    }
};

// On majyo's frame 2: the beetle goes into the cauldron, which bubbles and glows for 30 frames
// and then gives the star candy; majyo moves on to frame 3.
struct Stage8Item9Pickup : TimedPickup {
    Stage8Item9Pickup() : TimedPickup("Stage8Item9Pickup", itemOf<Item9>(), 30, 30) {
        thenHolderTo(3);
        inputEnabled = false;
        place<Sprite>(1, 8, "", kArt + "beetle.svg", Rect{-30, -30, 60, 60})
            .key(1, 40, -330, 1, 0)
            .key(8, 20, -180, 0.6f, 200, 0.2f);
        for (int i = 0; i < 4; ++i)
            place<Sprite>(4 + 5 * i, 30, "", kArt + "bubble.svg", Rect{-25, -25, 50, 50})
                .key(4 + 5 * i, -50.f + 35.f * i, -190, 0.5f, 0, 1)
                .key(30, -70.f + 45.f * i, -330.f - 20.f * (i % 2), 1.2f, 0, 0);
        place<Sprite>(10, 30, "", kArt + "magic.svg", Rect{-110, -110, 220, 220})
            .key(10, 0, -250, 0.3f, 0, 0)
            .key(22, 0, -280, 1, 90, 1, true)
            .key(30, 0, -300, 1.1f, 180, 0.8f);
        place<Sprite>(20, 30, "", "assets/items/item9.svg", Rect{-50, -50, 100, 100})
            .key(20, 0, -200, 0.3f, 0, 0)
            .key(30, 0, -320, 1.1f, 0, 1, true);
    }
};

// ---- scene clips -------------------------------------------------------------------------------

// `majyo`: 1 the witch waits at her cauldron, 2 brewing (the candy giver), 3 done.
struct Stage8Witch : StageClip {
    Stage8Witch() : StageClip("Stage8Witch", 3) {
        picture(kArt + "witch.svg", {-170, -400, 340, 420}, 1, 1);
        picture(kArt + "witch_brew.svg", {-170, -400, 340, 420}, 2, 2);
        picture(kArt + "witch_done.svg", {-170, -400, 340, 420}, 3, 3);
        place<Loop>(1, 1, "", kArt + "steam.svg", Rect{-40, -60, 80, 60}, 40, keyAt(30, -200, 1, 0, 0.8f),
                    keyAt(30, -220, 1.05f, 0, 0.3f));
        place<Stage8Item9Pickup>(2, 2);
        place<Loop>(3, 3, "", kArt + "sparkles.svg", Rect{-60, -60, 120, 120}, 30, keyAt(-90, -360, 0.8f, 0),
                    keyAt(-90, -370, 1, 30));
        stopsOn(1, 3);
    }
};

// `kino`: 1 a plain toadstool, 2 glowing after the candy.
struct Stage8Toadstool : Clip {
    Stage8Toadstool() : Clip("Stage8Toadstool", 2) {
        picture(kArt + "toadstool.svg", {-80, -150, 160, 160}, 1, 1);
        picture(kArt + "toadstool_glow.svg", {-110, -190, 220, 200}, 2, 2);
        place<Loop>(2, 2, "", kArt + "sparkles.svg", Rect{-60, -60, 120, 120}, 30, keyAt(0, -190, 0.8f, 0),
                    keyAt(0, -200, 1, 40));
        stopOn(1);
        stopOn(2);
    }
};

// The lidded basket: opens on a tap (no sound) on the green net.
struct Stage8Basket : TapProp {
    Stage8Basket() : TapProp("Stage8Basket") {
        picture(kArt + "basket.svg", {-100, -170, 200, 180}, 1, 1);
        picture(kArt + "basket_back.svg", {-100, -170, 200, 180}, 2, 2);
        place<Stage8Item4Pickup>(2, 2).at(0, -100);
        place<Sprite>(2, 2, "", kArt + "basket_front.svg", Rect{-100, -170, 200, 180});
    }
};

// The jar on the cupboard's lower shelf, with the beetle in it.
struct Stage8Jar : Clip {
    Stage8Jar() : Clip("Stage8Jar", 1) {
        picture(kArt + "jar_back.svg", {-50, -110, 100, 110}).hit = false;
        place<Stage8Item8Pickup>(1, 1).at(0, -50);
        place<Sprite>(1, 1, "", kArt + "jar_front.svg", Rect{-50, -110, 100, 110});
    }
};

// The cupboard: its doors swing open (no sound) on the butterfly net and the jar.
struct Stage8Cupboard : TapProp {
    Stage8Cupboard() : TapProp("Stage8Cupboard") {
        picture(kArt + "cupboard.svg", {-115, -370, 230, 380}, 1, 1);
        picture(kArt + "cupboard_open.svg", {-115, -370, 230, 380}, 2, 2);
        place<Stage8Item5Pickup>(2, 2).at(0, -250);
        place<Stage8Jar>(2, 2).at(0, -40);
    }
};

// ---- the scene ---------------------------------------------------------------------------------

struct Stage8Scene : SceneRoot {
    Stage8Scene() : SceneRoot("Stage8Scene") {
        picture(kArt + "bg.svg", {0, 0, 1970, 1280}).hit = false;
        // view 1
        putCat<AlbumCatBox>(240, 760, 8);
        put<Stage8Toadstool>("kino").at(520, 960);
        put<Stage8Item79Pickup>("").at(500, 590);
        // view 2
        put<Stage8Item7Pickup>("stMc").at(985, 880);
        put<Stage8Item1Pickup>("").at(820, 700);
        put<Stage8Basket>("").at(1125, 700);
        // view 3
        put<Stage8Witch>("majyo").at(1545, 930);
        put<Stage8Cupboard>("").at(1840, 900);
    }
};

} // namespace

void registerStage8() {
    StageDef d(8);
    d.touchEndButtons = true;  // the menu button, and the clear panel's next and retry
    d.scene = [] { return make<Stage8Scene>(); };
    d.hints = {"A net is no snack for a cat. But the pond looks full of fish...",
               "Any net will do: set it in the pond, then tap the pond to pull it in.",
               "Drop the hand net by the fence into the pond and tap the pond. Give the cat the fish."};
    registerStage(d);
}

} // namespace bc
