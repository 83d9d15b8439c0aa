// Stage 7. A toy workshop in the attic. The crank handle from the workbench, put into the gear
// panel's socket `anaMc`, winds the gears and releases the toy chest's spring catch (`aflag`);
// the crank then opens the chest `hakoMc` on a bag of cat treats. Cranked before the catch is
// released, the chest bursts open on a jack-in-the-box that spins the cat dizzy.
//
//   view 1: the cat (dBox, hMc)
//   view 2: the gear panel `anaMc` on the wall, over the toy chest `hakoMc` with its keyhole `hMc`
//           (one view, so that a second wind, which hides the arrows, never strands the crank)
//   view 3: the workbench (Stage7Bench, with Stage7Item70Pickup)
#include "stages/stage07.h"

#include "stage/blocks.h"
#include "stages/items_common.h"
#include "stages/scene_kit.h"

namespace bc {
namespace {

const std::string kArt = "assets/stages/st07/";

// ---- items -------------------------------------------------------------------------------------

// The crank handle: winds the gear panel (kept), then opens the chest (used up). Not food.
struct Item70 : InventoryItem {
    Item70() : InventoryItem("item70mc", 70) {
        target("hMc").then(rule::wrongFood(5)).usedUp();  // failure picture 6
        target("anaMc").then(rule::btnOff()).then(rule::childTo("anaMc", 2)).kept();
        target("hakoMc.hMc")
            .then(rule::btnOff())
            .then(rule::call([](ItemContext& c) {
                bool released = boolField(c.bg, "aflag");
                if (Clip* box = c.find("hakoMc")) box->gotoAndStop(released ? 3 : 2);
            }))
            .usedUp();
    }
};

// The bag of cat treats: the right food.
struct Item36 : InventoryItem {
    Item36() : InventoryItem("item36mc", 36) { target("hMc").then(rule::rightFood()).usedUp(); }
};

// ---- givers ------------------------------------------------------------------------------------

// The crank on the workbench: depth 3 (bench, scene root, container).
struct Stage7Item70Pickup : ItemPickup {
    Stage7Item70Pickup() : ItemPickup("Stage7Item70Pickup", itemOf<Item70>(), 3) {
        itemPicture({-60, -60, 120, 120});
    }
};

// The treats in the opened chest: depth 4 (box animation, chest, scene root, container).
struct Stage7Item36Pickup : ItemPickup {
    Stage7Item36Pickup() : ItemPickup("Stage7Item36Pickup", itemOf<Item36>(), 4) {
        itemPicture({-60, -60, 120, 120}, 15);
    }
};

// ---- the gear panel ----------------------------------------------------------------------------

// The gears of the panel, turned by rotation keys from frame `from` to `to`.
void gears(Clip& c, int from, int to, float turns) {
    c.place<Sprite>(from, to, "", kArt + "gear_big.svg", Rect{-80, -80, 160, 160})
        .key(from, -50, -20, 1, 0).key(to, -50, -20, 1, 360 * turns);
    c.place<Sprite>(from, to, "", kArt + "gear_small.svg", Rect{-50, -50, 100, 100})
        .key(from, 70, -80, 1, 0).key(to, 70, -80, 1, -576 * turns);
}

// anaMc frame 2: the crank winds the gears; at frame 25 the catch lamp lights and `aflag` is set.
struct Stage7HoleAnimation : StageClip {
    Stage7HoleAnimation() : StageClip("Stage7HoleAnimation", 25) {
        inputEnabled = false;
        gears(*this, 1, 25, 1.5f);
        place<Sprite>(1, 25, "", "assets/items/item70.svg", Rect{-45, -45, 90, 90})
            .key(1, 40, 70, 0.9f, 0).key(25, 40, 70, 0.9f, 720);
        place<Sprite>(25, 25, "", kArt + "lamp_on.svg", Rect{-25, -25, 50, 50}).at(-95, -125);
        soundAt(1, "gatyaSE");
        script(25, [this] {
            stop();
            if (SceneRoot* bg = sceneUp(2)) {
                bg->btnOn();
                bg->setField("aflag", true);
            }
        });
    }
};

// anaMc frame 3: with the chest open the gears run down and the catch slides back.
struct Stage7HoleSecondAnimation : StageClip {
    Stage7HoleSecondAnimation() : StageClip("Stage7HoleSecondAnimation", 45) {
        inputEnabled = false;
        gears(*this, 1, 45, -1.0f);
        place<Sprite>(1, 30, "", kArt + "lamp_on.svg", Rect{-25, -25, 50, 50}).at(-95, -125);
        soundAt(31, "subeSE");
        stopOn(45);
    }
};

// `anaMc`: 1 idle, 2 wound, 3 running down.
struct Stage7GearPanel : StageClip {
    Stage7GearPanel() : StageClip("Stage7GearPanel", 3) {
        picture(kArt + "panel.svg", {-160, -170, 320, 340});
        place<Sprite>(1, 1, "", kArt + "gear_big.svg", Rect{-80, -80, 160, 160}).at(-50, -20);
        place<Sprite>(1, 1, "", kArt + "gear_small.svg", Rect{-50, -50, 100, 100}).at(70, -80);
        place<Stage7HoleAnimation>(2, 2);
        place<Stage7HoleSecondAnimation>(3, 3);
        stopsOn(1, 3);
    }
};

// ---- the toy chest -----------------------------------------------------------------------------

// The lid, hinged at its left end.
Placement& lid(Clip& c, int from, int to) {
    return c.place<Sprite>(from, to, "", kArt + "lid.svg", Rect{-10, -40, 360, 56});
}

// hakoMc frame 3: the lid lifts, the treats are there to take; at frame 45 the arrows come back.
struct Stage7BoxAnimation : StageClip {
    Stage7BoxAnimation() : StageClip("Stage7BoxAnimation", 45) {
        place<Sprite>(1, 45, "", kArt + "chest_open.svg", Rect{-170, -200, 340, 210});
        lid(*this, 1, 45).key(1, -170, -190, 1, 0).key(10, -170, -190, 1, -8, 1, true).key(40, -170, -190, 1, -72, 1, true)
            .key(45, -170, -190, 1, -70);
        place<Sprite>(20, 44, "", kArt + "sparkle.svg", Rect{-40, -40, 80, 80}).key(20, 60, -220, 0.4f, 0, 0)
            .key(44, 70, -300, 1.1f, 90, 1);
        place<Stage7Item36Pickup>(45, 45).at(20, -230);
        script(1, [this] {
            if (SceneRoot* bg = sceneUp(2))
                if (Clip* hole = bg->child("anaMc")) hole->gotoAndStop(3);
        });
        script(45, [this] {
            stop();
            if (SceneRoot* bg = sceneUp(2)) bg->btnOn();
            sound("katyaSE");
        });
    }
};

// hakoMc frame 2: the catch was still set; the lid bursts up and a jack-in-the-box whirls.
struct Stage7BoxFailure : FailureTrigger {
    Stage7BoxFailure() : FailureTrigger("Stage7BoxFailure", 31, 31, 5, 2) {
        inputEnabled = false;
        place<Sprite>(1, 31, "", kArt + "jack.svg", Rect{-70, -200, 140, 210})
            .key(1, 0, -120, 0.5f, 0, 0)
            .key(5, 0, -165, 1.1f, 0, 1)
            .key(9, 0, -145, 1, -25, 1, true)
            .key(14, 0, -155, 1, 25, 1, true)
            .key(24, 0, -150, 1, 380, 1)
            .key(31, 0, -152, 1, 720, 1);
        place<Sprite>(1, 31, "", kArt + "chest_open.svg", Rect{-170, -200, 340, 210});
        lid(*this, 1, 31).key(1, -170, -190, 1, 0).key(4, -170, -190, 1, -80).key(8, -170, -190, 1, -60, 1, true)
            .key(31, -170, -190, 1, -70);
    }
};

// `hakoMc`: 1 closed (its keyhole `hMc`), 2 bursts open, 3 opens properly.
struct Stage7Chest : StageClip {
    Stage7Chest() : StageClip("Stage7Chest", 3) {
        picture(kArt + "chest.svg", {-170, -240, 340, 250}, 1, 1);
        place<Stage7BoxFailure>(2, 2);
        place<Stage7BoxAnimation>(3, 3);
        place<DropArea>(1, 3, "hMc", Rect{-150, -210, 300, 210});
        stopsOn(1, 3);
    }
};

// The workbench in view 1 with the crank on it.
struct Stage7Bench : StageClip {
    Stage7Bench() : StageClip("Stage7Bench", 1) {
        picture(kArt + "bench.svg", {-140, -200, 280, 210}).hit = false;
        place<Stage7Item70Pickup>(1, 1).at(20, -240);
        stopOn(1);
    }
};

// ---- the scene ---------------------------------------------------------------------------------

struct Stage7Scene : SceneRoot {
    bool aflag = false;
    Stage7Scene() : SceneRoot("Stage7Scene") {
        flag("aflag", &aflag);
        picture(kArt + "bg.svg", {0, 0, 1970, 1280}).hit = false;
        // view 1
        putCat<AlbumCatBox>(250, 730, 7);
        // view 2
        put<Stage7GearPanel>("anaMc").at(930, 470).scale(0.85f);
        put<Stage7Chest>("hakoMc").at(1060, 965);
        // view 3
        put<Stage7Bench>("").at(1560, 960);
    }
};

} // namespace

void registerStage7() {
    StageDef d(7);
    d.scene = [] { return make<Stage7Scene>(); };
    d.hints = {"The toy chest is locked tight by its spring catch. Careful how you open it.",
               "The gears on the wall work the chest's catch. Something could wind them.",
               "Wind the gear panel with the crank and wait for its lamp, then use the crank on the chest."};
    registerStage(d);
}

} // namespace bc
