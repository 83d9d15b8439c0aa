// Stage 1. The watering can in the tool crate waters the sprout `ki`, which grows into a tree
// with a fish on it; a tap on the grown tree shakes the fish down. The fish is the right food,
// the can the wrong one, and the mushroom in the tall grass a trap.
//
//   view 1: the cat (dBox, hMc) and the tall grass (Stage1Trap)
//   view 2: the tree `ki` on its patch of soil `kihMc`
//   view 3: the tool crate (Stage1SilentProp, holding the can's giver), the shrub and the leaves
#include "stages/stage01.h"

#include "stage/blocks.h"
#include "stages/items_common.h"
#include "stages/scene_kit.h"

namespace bc {
namespace {

const std::string kArt = "assets/stages/st01/";

// ---- items -------------------------------------------------------------------------------------

// The watering can: steps the tree on when dropped on its soil; the cat will not drink from it.
struct Item15 : InventoryItem {
    Item15() : InventoryItem("item15mc", 15) {
        target("kihMc").then(rule::stepOn("ki")).usedUp();
        target("hMc").then(rule::wrongFood(5)).usedUp();  // failure picture 6
    }
};

// ---- givers ------------------------------------------------------------------------------------

// The can inside the opened crate: depth 3 (crate, scene root, container).
struct Stage1Item15Pickup : ItemPickup {
    Stage1Item15Pickup() : ItemPickup("Stage1Item15Pickup", itemOf<Item15>(), 3) {
        itemPicture({-65, -70, 130, 130});
    }
};

// On the tree's frame 4: the fish drops from its branch and is given at frame 20; the tree rests on 5.
struct Stage1Item21Pickup : TimedPickup {
    Stage1Item21Pickup() : TimedPickup("Stage1Item21Pickup", itemOf<Item21>(), 20, 20) {
        thenHolderTo(5);
        place<Sprite>(1, 20, "", kArt + "fruit.svg", Rect{-75, 0, 150, 165})
            .key(1, 95, -300, 1, 0)
            .key(4, 95, -300, 1, 14)
            .key(7, 95, -300, 1, -14)
            .key(9, 95, -292, 1, 0, 1, true)
            .key(17, 70, -60, 1, 160)
            .key(20, 60, -80, 1.1f, 180);
    }
};

// ---- the tree ----------------------------------------------------------------------------------

// The tree's tap clip returns here 20 frames after a tap on the sprout, armed again.
struct Stage1TreeTapReturn : StageClip {
    Stage1TreeTapReturn() : StageClip("Stage1TreeTapReturn", 20) {
        place<Sprite>(1, 20, "", kArt + "wiggle.svg", Rect{-120, -70, 240, 140})
            .key(1, 0, -170, 0.6f, 0, 0)
            .key(5, 0, -190, 1, 0, 1, true)
            .key(20, 0, -200, 1, 0, 0);
        script(20, [this] {
            stop();
            parentObject = holder().get();
            if (parentObject) parentObject->gotoAndStop(1);
        });
    }
    Clip* parentObject = nullptr;
};

// Taps on the tree. Frame 1 armed; at kflag 1 it shows frame 2 (a shrug, then armed again),
// at 2 frame 3 (disarmed), at 3 it sends the tree to frame 4.
struct Stage1TreeTap : StageClip {
    explicit Stage1TreeTap(Rect area) : StageClip("Stage1TreeTap", 3) {
        hitArea(area);
        place<Stage1TreeTapReturn>(2, 2);
        script(1, [this] {
            stop();
            parentObject = holder().get();
            armTap([this] { tapped(); });
        });
        stopOn(2);
        stopOn(3);
    }
    void tapped() {
        int kflag = intField(parentObject, "kflag");
        if (kflag == 1) gotoAndStop(2);
        else if (kflag == 2) gotoAndStop(3);
        else if (kflag == 3) parentObject->gotoAndStop(4);
    }
    Clip* parentObject = nullptr;
};

// On the tree's frame 2: the watered sprout shoots up into a tree and the tree moves on to frame 3.
struct Stage1TreeGrow : StageClip {
    Stage1TreeGrow() : StageClip("Stage1TreeGrow", 36) {
        inputEnabled = false;
        place<Sprite>(1, 36, "", kArt + "tree.svg", Rect{-220, -570, 440, 600})
            .key(1, 0, 0, 0.12f, 0, 0.4f)
            .key(4, 0, 0, 0.2f, 0, 1)
            .key(24, 0, 0, 1.08f, 0, 1, true)
            .key(30, 0, 0, 0.96f, 0, 1, true)
            .key(36, 0, 0, 1, 0, 1);
        for (int i = 0; i < 3; ++i)
            place<Sprite>(14 + 4 * i, 36, "", kArt + "sparkles.svg", Rect{-60, -60, 120, 120})
                .key(14 + 4 * i, -150.f + 150.f * i, -300.f - 80.f * (i % 2), 0.4f, 0, 0)
                .key(22 + 4 * i, -150.f + 150.f * i, -340.f - 80.f * (i % 2), 1, 30, 1)
                .key(36, -150.f + 150.f * i, -360.f - 80.f * (i % 2), 1.1f, 60, 0);
        soundAt(2, "seiSE");
        script(36, [this] {
            stop();
            if (Clip* tree = holder().get()) tree->gotoAndStop(3);
        });
    }
};

// The shaking tree of frame 4.
struct Stage1TreeShake : StageClip {
    Stage1TreeShake() : StageClip("Stage1TreeShake", 20) {
        inputEnabled = false;
        auto& p = place<Sprite>(1, 20, "", kArt + "tree.svg", Rect{-220, -570, 440, 600});
        const float tilt[] = {0, 4, -4, 3, -3, 2, -1, 0};
        for (int i = 0; i < 8; ++i) p.key(1 + i * 2, 0, 0, 1, tilt[i]);
        stopOn(20);
    }
};

// `ki`: five states, each stops and mirrors its frame in kflag. 1 a thirsty sprout, 2 growing,
// 3 grown with a fish, 4 shaken (the fish falls), 5 grown without it.
struct Stage1Tree : StageClip {
    int kflag = 0;
    Stage1Tree() : StageClip("Stage1Tree", 5) {
        field("kflag", &kflag);
        picture(kArt + "sprout.svg", {-150, -150, 300, 200}, 1, 1).hit = false;
        picture(kArt + "soil_wet.svg", {-150, -150, 300, 200}, 2, 5).hit = false;
        place<Stage1TreeGrow>(2, 2);
        picture(kArt + "tree.svg", {-220, -570, 440, 600}, 3, 3);
        place<Stage1TreeShake>(4, 4);
        picture(kArt + "tree.svg", {-220, -570, 440, 600}, 5, 5);
        place<Loop>(3, 3, "", kArt + "fruit.svg", Rect{-75, 0, 150, 165}, 40, keyAt(95, -300, 1, -6),
                    keyAt(95, -300, 1, 6));
        // One tap clip per frame, so that every arrival at frames 1 to 3 arms a fresh one.
        place<Stage1TreeTap>(1, 1, "", Rect{-120, -150, 240, 190});
        place<Stage1TreeTap>(2, 2, "", Rect{-200, -560, 400, 560});
        place<Stage1TreeTap>(3, 3, "", Rect{-200, -560, 400, 560});
        place<Stage1Item21Pickup>(4, 4);
        for (int f = 1; f <= 5; ++f)
            script(f, [this, f] {
                stop();
                kflag = f;
            });
    }
};

// ---- trap and props ----------------------------------------------------------------------------

// The tall grass: a tap on it (its hMc) rustles out a strange mushroom that bounces to the cat.
struct Stage1Trap : FailureTrigger {
    Stage1Trap() : FailureTrigger("Stage1Trap", 15, 15, 4, 1) {
        startOnTap("hMc", "kusaSE");
        auto& g = place<Sprite>(1, 15, "", kArt + "grass.svg", Rect{-110, -210, 220, 220});
        g.key(1, 0, 0).key(2, 0, 0, 1, 5).key(4, 0, 0, 1, -5).key(6, 0, 0, 1, 3).key(8, 0, 0, 1, 0);
        place<Sprite>(2, 15, "", kArt + "mushroom.svg", Rect{-80, -70, 160, 140})
            .key(2, 40, -60, 0.5f)
            .key(6, 10, -230, 0.8f, -20, 1, true)
            .key(10, -110, -170, 0.8f, -40)
            .key(12, -170, -250, 0.8f, -60, 1, true)
            .key(15, -240, -200, 0.8f, -80);
        place<DropArea>(1, 15, "hMc", Rect{-100, -200, 200, 200}, true);
    }
};

// The pile of dry leaves: crunches and scatters.
struct Stage1PariProp : TapProp {
    Stage1PariProp() : TapProp("Stage1PariProp", "pariSE") {
        picture(kArt + "leaves.svg", {-130, -160, 260, 180}, 1, 1);
        picture(kArt + "leaves_scattered.svg", {-130, -160, 260, 180}, 2, 2);
    }
};

// The shrub: rustles, and a butterfly flutters out.
struct Stage1KusaProp : TapProp {
    Stage1KusaProp() : TapProp("Stage1KusaProp", "kusaSE") {
        picture(kArt + "shrub.svg", {-130, -200, 260, 220}, 1, 1);
        picture(kArt + "shrub_rustle.svg", {-130, -200, 260, 220}, 2, 2);
        place<Loop>(2, 2, "", kArt + "butterfly.svg", Rect{-50, -40, 100, 80}, 30, keyAt(-60, -250, 0.9f, -12),
                    keyAt(70, -300, 0.9f, 12));
    }
};

// The tool crate: opens without a sound and shows the watering can, its giver.
struct Stage1SilentProp : TapProp {
    Stage1SilentProp() : TapProp("Stage1SilentProp") {
        picture(kArt + "crate_front.svg", {-150, -240, 300, 260}, 1, 1);
        picture(kArt + "crate_back_open.svg", {-150, -240, 300, 260}, 2, 2);
        place<Stage1Item15Pickup>(2, 2).at(0, -140);
        place<Sprite>(2, 2, "", kArt + "crate_front_open.svg", Rect{-150, -240, 300, 260});
    }
};

// ---- the scene ---------------------------------------------------------------------------------

struct Stage1Scene : SceneRoot {
    Stage1Scene() : SceneRoot("Stage1Scene") {
        picture(kArt + "bg.svg", {0, 0, 1970, 1280}).hit = false;
        // view 1
        putCat<AlbumCatBox>(260, 730, 1);
        put<Stage1Trap>("").at(540, 900);
        // view 2
        put<Stage1Tree>("ki").at(985, 900);
        put<DropArea>("kihMc", Rect{-130, -55, 260, 100}).at(985, 900);
        // view 3
        put<Stage1KusaProp>("").at(1730, 770);
        put<Stage1SilentProp>("").at(1470, 920);
        put<Stage1PariProp>("").at(1820, 950);
    }
};

} // namespace

void registerStage1() {
    StageDef d(1);
    d.scene = [] { return make<Stage1Scene>(); };
    d.hints = {"The little sprout looks thirsty. Is there anything in the garden to help it?",
               "Open the tool crate in the right-hand view: the watering can is inside.",
               "Water the sprout with the can. When the tree has grown, tap it and give the cat the fish."};
    registerStage(d);
}

} // namespace bc
