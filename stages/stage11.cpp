// Stage 11. A fishing pier. The barrel `taru` is filled in two steps through its mouth `tspo`:
// first the bucket of sea water, then the tin of bait. A tap on the barrel then brings a fish
// leaping out with a splash, and the splash knocks the pepper shaker off the fish stall. The
// fish is the right food; the water, the bait and the pepper are wrong ones.
//
//   view 1: the cat (dBox, hMc) and the bait tin on the crates (Stage11Item26Pickup)
//   view 2: the barrel `taru` with its mouth `tspo`, the fish stall behind it
//   view 3: the rowing boat (Stage11Boat) with the bucket of sea water (Stage11Item25Pickup)
#include "stages/stage11.h"

#include "stage/blocks.h"
#include "stages/scene_kit.h"

namespace bc {
namespace {

const std::string kArt = "assets/stages/st11/";

// ---- items -------------------------------------------------------------------------------------

// The bucket of sea water: fills the barrel first.
struct Item25 : InventoryItem {
    Item25() : InventoryItem("item25mc", 25) {
        target("tspo").then(rule::childTo("taru", 2)).then(rule::setFlag("aflag", true)).usedUp();
        target("hMc").then(rule::wrongFood(5)).usedUp();  // failure picture 6
    }
};

// The bait tin: the barrel takes it only once the water is in.
struct Item26 : InventoryItem {
    Item26() : InventoryItem("item26mc", 26) {
        target("tspo").when(rule::flagIs("aflag", true)).then(rule::childTo("taru", 3)).usedUp();
        target("hMc").then(rule::wrongFood(5)).usedUp();  // failure picture 6
    }
};

// The fish that leapt out of the barrel: the right food.
struct Item27 : InventoryItem {
    Item27() : InventoryItem("item27mc", 27) { target("hMc").then(rule::rightFood()).usedUp(); }
};

// The pepper shaker: a sneezing cat.
struct Item28 : InventoryItem {
    Item28() : InventoryItem("item28mc", 28) { target("hMc").then(rule::wrongFood(7)).usedUp(); }  // picture 8
};

// ---- givers ------------------------------------------------------------------------------------

// The bait tin on the crates: depth 2.
struct Stage11Item26Pickup : ItemPickup {
    Stage11Item26Pickup() : ItemPickup("Stage11Item26Pickup", itemOf<Item26>(), 2) {
        itemPicture({-55, -55, 110, 110});
    }
};

// The bucket in the boat: depth 3.
struct Stage11Item25Pickup : ItemPickup {
    Stage11Item25Pickup() : ItemPickup("Stage11Item25Pickup", itemOf<Item25>(), 3) {
        itemPicture({-60, -60, 120, 120});
    }
};

// The fish on the planks after the splash: depth 4 (splash, barrel, scene root, container).
struct Stage11Item27Pickup : ItemPickup {
    Stage11Item27Pickup() : ItemPickup("Stage11Item27Pickup", itemOf<Item27>(), 4) {
        itemPicture({-60, -60, 120, 120});
    }
};

// The pepper shaker knocked down by the splash: depth 4.
struct Stage11Item28Pickup : ItemPickup {
    Stage11Item28Pickup() : ItemPickup("Stage11Item28Pickup", itemOf<Item28>(), 4) {
        itemPicture({-55, -55, 110, 110});
    }
};

// ---- the barrel --------------------------------------------------------------------------------

// On the barrel's frame 4: the fish leaps out, water splashes (jyabaSE at 9) and the pepper
// tumbles off the stall; at frame 21 both lie on the planks, ready to be taken.
struct Stage11Splash : StageClip {
    Stage11Splash() : StageClip("Stage11Splash", 21) {
        place<Sprite>(1, 20, "", "assets/items/item27.svg", Rect{-60, -60, 120, 120})
            .key(1, 0, -280, 0.6f, 0, 0)
            .key(8, 0, -520, 1, -40, 1, true)
            .key(14, -120, -460, 1, -120)
            .key(20, -200, -60, 1, -340);
        place<Sprite>(4, 20, "", kArt + "splash.svg", Rect{-170, -150, 340, 160})
            .key(4, 0, -300, 0.4f, 0, 0)
            .key(10, 0, -300, 1.1f, 0, 1, true)
            .key(20, 0, -290, 1.2f, 0, 0);
        for (int i = 0; i < 5; ++i)
            place<Sprite>(6, 20, "", kArt + "drop.svg", Rect{-14, -20, 28, 40})
                .key(6, -40.f + 20.f * i, -320, 0.6f, 0, 1)
                .key(13, -150.f + 75.f * i, -430.f + 30.f * float(i % 2), 1, 0, 1, true)
                .key(20, -220.f + 110.f * i, -200, 1, 0, 0);
        place<Sprite>(9, 20, "", "assets/items/item28.svg", Rect{-55, -55, 110, 110})
            .key(9, 240, -420, 1, 0)
            .key(12, 250, -400, 1, 30)
            .key(20, 200, -60, 1, 360);
        place<Stage11Item27Pickup>(21, 21).at(-200, -60);
        place<Stage11Item28Pickup>(21, 21).at(200, -60);
        soundAt(9, "jyabaSE");
        stopOn(21);
    }
};

// `taru`: 1 empty, 2 sea water in it, 3 water and bait (its hMc answers one tap), 4 the splash.
struct Stage11Barrel : StageClip {
    Stage11Barrel() : StageClip("Stage11Barrel", 4) {
        picture(kArt + "barrel.svg", {-150, -330, 300, 340}, 1, 1);
        picture(kArt + "barrel_water.svg", {-150, -330, 300, 340}, 2, 2);
        picture(kArt + "barrel_bait.svg", {-150, -330, 300, 340}, 3, 3);
        picture(kArt + "barrel_water.svg", {-150, -330, 300, 340}, 4, 4);
        place<Loop>(3, 3, "", kArt + "fin.svg", Rect{-40, -30, 80, 40}, 40, keyAt(-40, -290, 1, -6),
                    keyAt(40, -290, 1, 6));
        place<DropArea>(3, 3, "hMc", Rect{-150, -330, 300, 340}, true);
        place<Stage11Splash>(4, 4);
        stopsOn(1, 4);
        script(3, [this] {
            stop();
            armTap([this] { gotoAndStop(4); }, "hMc");
        });
    }
};

// The rowing boat at the end of the pier: no script moves it.
struct Stage11Boat : Clip {
    Stage11Boat() : Clip("Stage11Boat", 1) {
        picture(kArt + "boat_back.svg", {-230, -150, 460, 170}).hit = false;
        place<Stage11Item25Pickup>(1, 1).at(-40, -115);
        place<Sprite>(1, 1, "", kArt + "boat_front.svg", Rect{-230, -150, 460, 170});
    }
};

// ---- the scene ---------------------------------------------------------------------------------

struct Stage11Scene : SceneRoot {
    bool aflag = false;
    Stage11Scene() : SceneRoot("Stage11Scene") {
        flag("aflag", &aflag);
        picture(kArt + "bg.svg", {0, 0, 1970, 1280}).hit = false;
        // view 1
        putCat<AlbumCatBox>(240, 760, 11);
        put<Stage11Item26Pickup>("").at(520, 630);
        put<Loop>("", kArt + "gull.svg", Rect{-50, -30, 100, 60}, 60, keyAt(380, 200, 1, -6), keyAt(460, 170, 1, 6));
        // view 2
        put<Stage11Barrel>("taru").at(985, 920);
        put<DropArea>("tspo", Rect{-130, -70, 260, 140}).at(985, 610);
        // view 3
        put<Stage11Boat>("").at(1620, 930);
        put<Loop>("", kArt + "gull.svg", Rect{-50, -30, 100, 60}, 70, keyAt(1500, 260, 0.8f, 6),
                  keyAt(1700, 230, 0.8f, -6));
    }
};

} // namespace

void registerStage11() {
    StageDef d(11);
    d.scene = [] { return make<Stage11Scene>(); };
    d.hints = {"Something lives in the sea, but the barrel is bone dry.",
               "Fill the barrel with sea water first, then add the bait. Then give it a knock.",
               "Pour the bucket from the boat into the barrel, then the bait tin, then tap the barrel."};
    registerStage(d);
}

} // namespace bc
