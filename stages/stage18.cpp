// Stage 18. A summer night fair at the shrine. The puppet in the little theatre is shy of the
// dark: with fewer than three paper lanterns lit, a ring of the theatre's bell only makes it peek
// out and tremble (tap it to let it hide again). With three or more lit, the bell starts the show:
// the puppet dances, the big paper tiger `toraMC` wakes up, the view swings to it, and the puppet
// tosses it a fish-shaped cake; the tiger leaves the cake for the cat. No road fails here.
//
//   view 1: the cat (dBox, hMc) and a lantern
//   view 2: the paper tiger `toraMC` (its frame 2 holds the view swing), two lanterns
//   view 3: the puppet theatre (Stage18Theatre, holding the sequence clip) and a lantern
#include "stages/stage18.h"

#include "stage/blocks.h"
#include "stages/scene_kit.h"

namespace bc {
namespace {

const std::string kArt = "assets/stages/st18/";

// ---- items -------------------------------------------------------------------------------------

// The fish-shaped cake: the right food.
struct Item59 : InventoryItem {
    Item59() : InventoryItem("item59mc", 59) { target("hMc").then(rule::rightFood()).usedUp(); }
};

// ---- givers ------------------------------------------------------------------------------------

// The cake by the tiger's paws: depth 4 (sequence clip, theatre, scene root, container).
struct Stage18Item59Pickup : ItemPickup {
    Stage18Item59Pickup() : ItemPickup("Stage18Item59Pickup", itemOf<Item59>(), 4) {
        itemPicture({-60, -60, 120, 120}, 10);
    }
};

// ---- the counted lanterns ----------------------------------------------------------------------

// A paper lantern: one tap lights it (pariSE) and counts it into the scene's tflag.
struct Stage18Lantern : StageClip {
    Stage18Lantern() : StageClip("Stage18Lantern", 2) {
        picture(kArt + "lantern_off.svg", {-55, -130, 110, 200}, 1, 1);
        picture(kArt + "lantern_on.svg", {-55, -130, 110, 200}, 2, 2);
        place<Loop>(2, 2, "", kArt + "glow.svg", Rect{-90, -90, 180, 180}, 40, keyAt(0, -10, 0.95f, 0, 0.7f),
                    keyAt(0, -10, 1.08f, 0, 0.4f));
        script(1, [this] {
            stop();
            parentObject = sceneUp(1);
            armTap([this] {
                sound("pariSE");
                if (parentObject) parentObject->setField("tflag", intField(parentObject, "tflag") + 1);
                gotoAndStop(2);
            });
        });
        stopOn(2);
    }
    SceneRoot* parentObject = nullptr;
};

// ---- the tiger ---------------------------------------------------------------------------------

// On the tiger's frame 2: the view swings to the middle, where the tiger is waking.
struct Stage18PanClip : StageClip {
    Stage18PanClip() : StageClip("Stage18PanClip", 21) {
        inputEnabled = false;
        script(9, [this] {
            parentObject = gameUp(3);
            if (!parentObject) return;
            if (Clip* bg = parentObject->child("bg")) bg->x = kView2;
            parentObject->stflag = 2;
        });
        stopOn(21);
    }
    StageContainer* parentObject = nullptr;
};

// `toraMC`: 1 asleep, 2 waking (stretching, the view swings to it), 3 awake and pleased.
struct Stage18Tiger : StageClip {
    Stage18Tiger() : StageClip("Stage18Tiger", 3) {
        picture(kArt + "tiger_sleep.svg", {-210, -300, 420, 320}, 1, 1);
        place<Loop>(1, 1, "", kArt + "zzz.svg", Rect{-40, -40, 80, 80}, 50, keyAt(120, -260, 0.8f, -6, 0.9f),
                    keyAt(140, -300, 1, 6, 0.4f));
        place<Sprite>(2, 2, "", kArt + "tiger_awake.svg", Rect{-210, -300, 420, 320})
            .key(1, 0, 0, 1, 0)
            .key(10, 0, -10, 1.04f, -3, 1, true)
            .key(20, 0, 0, 1, 2, 1, true)
            .key(30, 0, 0, 1, 0);
        place<Stage18PanClip>(2, 2);
        picture(kArt + "tiger_happy.svg", {-210, -300, 420, 320}, 3, 3);
        stopsOn(1, 3);
    }
};

// ---- the theatre -------------------------------------------------------------------------------

// The show. 1-26 lead-in, then waits for the bell (h1Mc). Dark: 27-35 the puppet peeks and
// trembles, waits for a tap on it (h2Mc), 36-45 hides again, back to 26. Lit: 46-115 the
// curtain opens, the puppet dances, wakes the tiger (56) and tosses it the cake (tiger 3 at 115).
struct Stage18ShowClip : StageClip {
    Stage18ShowClip() : StageClip("Stage18ShowClip", 115) {
        // the bell over the stage, always there to ring
        place<DropArea>(1, 115, "h1Mc", Rect{-55, -470, 110, 120}, true);
        place<Sprite>(1, 115, "", kArt + "bell.svg", Rect{-45, -470, 90, 110})
            .key(26, 0, 0, 1, 0)
            .key(28, 0, 0, 1, 12, 1, true)
            .key(30, 0, 0, 1, -10, 1, true)
            .key(32, 0, 0, 1, 0)
            .key(46, 0, 0, 1, 0)
            .key(48, 0, 0, 1, 12, 1, true)
            .key(50, 0, 0, 1, -10, 1, true)
            .key(52, 0, 0, 1, 0);
        // the curtain: closed up to 46, then drawn aside
        place<Sprite>(1, 50, "", kArt + "curtain_closed.svg", Rect{-130, -340, 260, 220})
            .key(1, 0, 0, 1, 0)
            .key(8, 0, 0, 1.02f, 0, 1, true)
            .key(16, 0, 0, 1, 0)
            .key(46, 0, 0, 1, 0)
            .key(50, 0, 0, 0.2f, 0, 0);
        place<Sprite>(47, 115, "", kArt + "curtain_open.svg", Rect{-130, -340, 260, 220})
            .key(47, 0, 0, 1, 0, 0)
            .key(51, 0, 0, 1, 0, 1);
        // short loop: the puppet peeks out of the curtain's edge and trembles
        place<Sprite>(27, 45, "", kArt + "puppet_shy.svg", Rect{-60, -120, 120, 140})
            .key(27, 70, -140, 0.6f, 20, 0)
            .key(31, 70, -170, 1, 6, 1, true)
            .key(33, 66, -170, 1, -4)
            .key(35, 72, -170, 1, 4)
            .key(36, 70, -170, 1, 0)
            .key(45, 70, -130, 0.6f, 20, 0);
        place<DropArea>(27, 45, "h2Mc", Rect{10, -300, 120, 160}, true);
        // long branch: the puppet dances on the open stage
        place<Sprite>(50, 115, "", kArt + "puppet_happy.svg", Rect{-60, -120, 120, 140})
            .key(50, 0, -130, 0.6f, 0, 0)
            .key(54, 0, -170, 1, 0, 1, true)
            .key(60, -20, -180, 1, -12, 1, true)
            .key(66, 20, -180, 1, 12, 1, true)
            .key(72, 0, -170, 1, 0, 1, true)
            .key(115, 0, -170, 1, 0);
        // the cake flies from the puppet over to the tiger's paws
        place<Sprite>(72, 114, "", "assets/items/item59.svg", Rect{-50, -50, 100, 100})
            .key(72, 0, -230, 0.5f, 0, 0)
            .key(76, 0, -250, 1, 0, 1, true)
            .key(90, -250, -560, 1, -200, 1, true)
            .key(106, -500, 60, 1, -360, 1)
            .key(110, -500, 20, 1.05f, -360, 1, true)
            .key(114, -500, 40, 1, -360);
        for (int i = 0; i < 3; ++i)
            place<Sprite>(100 + 3 * i, 115, "", "assets/stage/sparkle.svg", Rect{-40, -40, 80, 80})
                .key(100 + 3 * i, -590.f + 90.f * i, 20.f - 40.f * (i % 2), 0.3f, 0, 0)
                .key(115, -590.f + 90.f * i, -10.f - 40.f * (i % 2), 0.8f, 60, 1);
        place<Stage18Item59Pickup>(115, 115).at(-500, 40);

        script(26, [this] {
            stop();
            parentObject = sceneUp(2);
            armTap([this] { bell(); }, "h1Mc");
        });
        script(35, [this] {
            stop();
            armTap([this] { gotoAndPlay(36); }, "h2Mc");
        });
        script(45, [this] { gotoAndStop(26); });
        script(56, [this] {
            if (parentObject)
                if (Clip* tiger = parentObject->child("toraMC")) tiger->gotoAndStop(2);
        });
        script(115, [this] {
            stop();
            if (parentObject)
                if (Clip* tiger = parentObject->child("toraMC")) tiger->gotoAndStop(3);
        });
    }
    void bell() {
        gotoAndPlay(intField(parentObject, "tflag") < 3 ? 27 : 46);
    }
    SceneRoot* parentObject = nullptr;
};

// The little puppet theatre; the show plays in it from the start of the try.
struct Stage18Theatre : StageClip {
    Stage18Theatre() : StageClip("Stage18Theatre", 1) {
        picture(kArt + "theatre.svg", {-180, -500, 360, 520}).hit = false;
        place<Stage18ShowClip>(1, 1, "");
        stopOn(1);
    }
};

// ---- the scene ---------------------------------------------------------------------------------

struct Stage18Scene : SceneRoot {
    bool aflag = true;
    int tflag = 0;
    Stage18Scene() : SceneRoot("Stage18Scene") {
        flag("aflag", &aflag, true);
        flag("tflag", &tflag);
        picture(kArt + "bg.svg", {0, 0, 1970, 1280}).hit = false;
        // view 1
        putCat<AlbumCatBox>(260, 730, 18);
        put<Stage18Lantern>("lamp1").at(520, 330);
        // view 2
        put<Sprite>("anaMc", kArt + "knothole.svg", Rect{-40, -40, 80, 80}).at(760, 640);
        put<Stage18Tiger>("toraMC").at(985, 860);
        put<Stage18Lantern>("lamp2").at(800, 300);
        put<Stage18Lantern>("lamp3").at(1170, 300);
        // view 3
        put<Sprite>("tanMc", kArt + "goldfish_shelf.svg", Rect{-90, -120, 180, 140}).at(1860, 900);
        put<Stage18Theatre>("").at(1560, 880);
        put<Stage18Lantern>("lamp4").at(1840, 330);
    }
};

} // namespace

void registerStage18() {
    StageDef d(18);
    d.clearHidesMenuButton = false;
    d.scene = [] { return make<Stage18Scene>(); };
    d.hints = {"The little puppet is too shy to come out in the dark.",
               "Light the paper lanterns around the fair. Three should be bright enough.",
               "Tap three lanterns, then ring the theatre's bell and watch the show to the end."};
    registerStage(d);
}

} // namespace bc
