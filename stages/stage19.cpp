// Stage 19. In the forest clearing a basket of fish hangs high on a yarn rope. Two birds can
// bring it down: the little bird that moves into the birdhouse on the tree `ki1`, and the parrot
// `oumu` once it has the walnut that the squirrel `ksu` trades for an acorn. The yarn spool
// answers one tap: with both birds ready they lower the basket; any earlier tap unwinds the
// yarn all over the cat.
//
//   view 1: the cat (dBox, hMc) and the pulley post with the basket and the spool (Stage19Pulley)
//   view 2: the tree `ki1` and the wood crate with the birdhouse (Stage19Crate)
//   view 3: the squirrel `ksu` in its stump, the acorn (Stage19Item30Pickup) and the parrot `oumu`
#include "stages/stage19.h"

#include "stage/blocks.h"
#include "stages/items_common.h"
#include "stages/scene_kit.h"

namespace bc {
namespace {

const std::string kArt = "assets/stages/st19/";

// ---- items -------------------------------------------------------------------------------------

// The acorn: the squirrel trades it for a walnut.
struct Item30 : InventoryItem {
    Item30() : InventoryItem("item30mc", 30) {
        target("ksu").then(rule::childTo("ksu", 2)).usedUp();
        target("hMc").then(rule::wrongFood(5)).usedUp();  // failure picture 6
    }
};

// The walnut: the parrot's favourite.
struct Item31 : InventoryItem {
    Item31() : InventoryItem("item31mc", 31) {
        target("oumu").then(rule::childTo("oumu", 2)).then(rule::setFlag("amiflag", true)).usedUp();
        target("hMc").then(rule::wrongFood(5)).usedUp();
    }
};

// The fish from the basket.
struct Item32 : InventoryItem {
    Item32() : InventoryItem("item32mc", 32) { target("hMc").then(rule::rightFood()).usedUp(); }
};

// ---- givers ------------------------------------------------------------------------------------

// The acorn under the oak: depth 2, a direct child of the scene.
struct Stage19Item30Pickup : ItemPickup {
    Stage19Item30Pickup() : ItemPickup("Stage19Item30Pickup", itemOf<Item30>(), 2) {
        itemPicture({-45, -80, 90, 90}, 20);
    }
};

// Pulley frame 4: both birds fly to the basket and lower it; at frame 15 the fish is given and
// the pulley rests on frame 5.
struct Stage19Item32Pickup : TimedPickup {
    Stage19Item32Pickup() : TimedPickup("Stage19Item32Pickup", itemOf<Item32>(), 15, 15) {
        thenHolderTo(5);
        inputEnabled = false;
        place<Sprite>(1, 15, "", kArt + "basket.svg", Rect{-70, -20, 140, 110})
            .key(1, -98, -684).key(15, -100, -90, 1, 0, 1, true);
        place<Sprite>(1, 15, "", kArt + "parrot_fly.svg", Rect{-70, -60, 140, 120})
            .key(1, 320, -800, 0.9f, -10).key(6, -40, -720, 1, 0, 1, true).key(15, -30, -170, 1, 0);
        place<Sprite>(1, 15, "", kArt + "bird_fly.svg", Rect{-45, -35, 90, 70})
            .key(1, 360, -640, 0.9f, 10).key(7, -160, -740, 1, 0, 1, true).key(15, -170, -170, 1, 0);
        place<Sprite>(8, 15, "", kArt + "sparkles.svg", Rect{-60, -60, 120, 120})
            .key(8, -100, -250, 0.4f, 0, 0).key(15, -100, -130, 1, 40, 1);
    }
};

// ---- props -------------------------------------------------------------------------------------

// `ksu`: the squirrel. 1 waits in its stump; 2 takes the acorn and hands over the walnut at once,
// then 3, munching.
struct Stage19Squirrel : StageClip {
    Stage19Squirrel() : StageClip("Stage19Squirrel", 3) {
        picture(kArt + "stump.svg", {-120, -150, 240, 160}).hit = false;
        place<Loop>(1, 1, "", kArt + "squirrel.svg", Rect{-80, -250, 160, 170}, 40, keyAt(0, 0, 1, -3),
                    keyAt(0, -4, 1, 3));
        place<Loop>(2, 3, "", kArt + "squirrel_munch.svg", Rect{-80, -250, 160, 170}, 12, keyAt(0, 0),
                    keyAt(0, -5));
        hitArea({-100, -250, 200, 250});
        stopOn(1);
        script(2, [this] {
            stop();
            SceneRoot* bg = sceneUp(1);
            if (StageContainer* g = gameUp(2)) g->giveItem(itemOf<Item31>(), bg);
            if (!discarded()) gotoAndStop(3);
        });
        stopOn(3);
    }
};

// `oumu`: the parrot on its perch. 1 hungry and glum, 2 cracking the walnut, ready to help.
struct Stage19Parrot : StageClip {
    Stage19Parrot() : StageClip("Stage19Parrot", 2) {
        picture(kArt + "perch.svg", {-110, -330, 220, 340}).hit = false;
        place<Loop>(1, 1, "", kArt + "parrot.svg", Rect{-80, -343, 160, 240}, 50, keyAt(0, 0, 1, -4),
                    keyAt(0, 0, 1, 4));
        place<Loop>(2, 2, "", kArt + "parrot_happy.svg", Rect{-80, -343, 160, 240}, 20, keyAt(0, 0, 1, -6),
                    keyAt(0, -6, 1, 6));
        hitArea({-90, -340, 180, 200});
        stopsOn(1, 2);
    }
};

// `ki1`: the tree; 1 a bare hook under the leaves, 2 the birdhouse with a little bird at home.
struct Stage19Tree : StageClip {
    Stage19Tree() : StageClip("Stage19Tree", 2) {
        picture(kArt + "tree.svg", {-260, -640, 520, 660}).hit = false;
        picture("assets/stages/st13/hook.svg", {-140, -330, 80, 80}, 1, 1).hit = false;
        picture("assets/stages/st13/birdhouse_hung.svg", {-180, -330, 160, 200}, 2, 2).hit = false;
        place<Loop>(2, 2, "", kArt + "bird_sit.svg", Rect{-35, -30, 70, 60}, 40, keyAt(-96, -312, 1, -6),
                    keyAt(-96, -316, 1, 6));
        place<DropArea>(1, 2, "hMc", Rect{-200, -360, 200, 240});
        stopsOn(1, 2);
    }
};

// The yarn that an early tap unwinds: it rolls to the cat and ties it up (failure picture 9).
struct Stage19YarnFailure : FailureTrigger {
    Stage19YarnFailure() : FailureTrigger("Stage19YarnFailure", 21, 21, 9, 2) {
        inputEnabled = false;
        place<Sprite>(1, 21, "", kArt + "yarn_ball.svg", Rect{-40, -40, 80, 80})
            .key(1, 0, -40, 1, 0)
            .key(8, -120, -40, 1, -200)
            .key(14, -220, -160, 0.9f, -400, 1, true)
            .key(21, -290, -230, 0.8f, -560, 1);
        place<Sprite>(6, 21, "", kArt + "yarn_tangle.svg", Rect{-150, -120, 300, 240})
            .key(6, -150, -60, 0.3f, 0, 0)
            .key(21, -290, -240, 1.1f, 10, 1);
    }
};

// The pulley post. Frame 1 listens for one tap on the spool and then decides by the two flags:
// 4 with both birds ready, 3 with only the birdhouse, else 2. Frames 2 and 3 unwind the yarn.
struct Stage19Pulley : StageClip {
    Stage19Pulley() : StageClip("Stage19Pulley", 5) {
        picture(kArt + "pulley.svg", {-120, -790, 240, 800}).hit = false;
        picture(kArt + "basket_rope.svg", {-178, -730, 160, 130}, 1, 3).hit = false;
        place<Sprite>(1, 1, "", kArt + "spool.svg", Rect{-70, -110, 140, 110});
        place<Sprite>(2, 5, "", kArt + "spool_empty.svg", Rect{-70, -110, 140, 110});
        place<Stage19YarnFailure>(2, 3);
        place<Stage19Item32Pickup>(4, 4);
        picture(kArt + "basket_empty.svg", {-170, -110, 140, 110}, 5, 5).hit = false;
        place<DropArea>(1, 5, "spool", Rect{-80, -120, 160, 130}, true);  // the tap area
        script(1, [this] {
            stop();
            parentObject = sceneUp(1);
            armTap([this] { tapped(); }, "spool");
        });
        stopsOn(2, 5);
    }
    void tapped() {
        auto flag = [this](const char* n) { return boolField(parentObject, n); };
        if (flag("kiflag") && flag("amiflag")) gotoAndStop(4);
        else if (flag("kiflag")) gotoAndStop(3);
        else gotoAndStop(2);
    }
    SceneRoot* parentObject = nullptr;
};

// The wood crate by the tree: the birdhouse waits on it.
struct Stage19Crate : StageClip {
    Stage19Crate() : StageClip("Stage19Crate", 1) {
        picture(kArt + "crate.svg", {-100, -130, 200, 140}).hit = false;
        place<Stage13Item29Pickup>(1, 1).at(0, -120);
        stopOn(1);
    }
};

// ---- the scene ---------------------------------------------------------------------------------

struct Stage19Scene : SceneRoot {
    bool kiflag = false;
    bool amiflag = false;
    Stage19Scene() : SceneRoot("Stage19Scene") {
        flag("kiflag", &kiflag);
        flag("amiflag", &amiflag);
        picture(kArt + "bg.svg", {0, 0, 1970, 1280}).hit = false;
        // view 1
        putCat<AlbumCatBox>(240, 730, 19);
        put<Stage19Pulley>("").at(520, 960);
        // view 2
        put<Stage19Crate>("").at(840, 960);
        put<Stage19Tree>("ki1").at(1090, 900);
        // view 3
        put<Stage19Squirrel>("ksu").at(1480, 900);
        put<Stage19Item30Pickup>("").at(1650, 980);
        put<Stage19Parrot>("oumu").at(1810, 880);
    }
};

} // namespace

void registerStage19() {
    StageDef d(19);
    d.hintClosesOnTouchEnd = true;
    d.scene = [] { return make<Stage19Scene>(); };
    d.hints = {"The fish basket hangs far too high. Birds could bring it down, but don't pull too soon!",
               "Two birds must be ready: a home on the tree for one, and a treat for the parrot.",
               "Birdhouse on the tree, acorn to the squirrel, walnut to the parrot. Then tap the spool."};
    registerStage(d);
}

} // namespace bc
