// Stage 5. A picnic bundle hangs high in the lemon tree `tkMc`. The ladder from the tool rack,
// leant on the tree, lets the cat climb up and bring down the rice ball in it, the right food.
// Shaking the tree drops a sour lemon on the cat, the pinwheel spins the cat dizzy, and the
// melon only wobbles (three taps crack it open).
//
//   view 1: the cat (dBox, hMc) and the melon (Stage5ThreeTapProp)
//   view 2: the lemon tree `tkMc` (Stage5ImoProp, with the lemon `imoMc`)
//   view 3: the tool rack with the ladder (Stage5Item69Pickup) and the pinwheel (Stage5AtakProp)
#include "stages/stage05.h"

#include "stage/blocks.h"
#include "stages/items_common.h"
#include "stages/scene_kit.h"

namespace bc {

namespace {
const std::string kArt = "assets/stages/st05/";
}

// ---- the pinwheel (shared with stage 9) --------------------------------------------------------

Stage5Failure5::Stage5Failure5() : FailureTrigger("Stage5Failure5", 10, 10, 5, 2) {
    waitOnFirst();
    inputEnabled = false;
    place<Sprite>(1, 10, "", kArt + "pinwheel_head.svg", Rect{-80, -80, 160, 160})
        .key(1, 0, 0, 1, 0)
        .key(10, 0, 0, 1, 1125);
    place<Sprite>(3, 10, "", kArt + "whirl.svg", Rect{-95, -95, 190, 190}).key(3, 0, 0, 0.8f, 0, 0).key(6, 0, 0, 1, 90, 0.9f)
        .key(10, 0, 0, 1.05f, 300, 0.9f);
}

Stage5AtakProp::Stage5AtakProp() : StageClip("Stage5AtakProp", 1) {
    picture(kArt + "pinwheel_stick.svg", {-40, -250, 80, 260});
    hitArea({-85, -340, 170, 350});  // the head as well as the stick
    place<Stage5Failure5>(1, 1, "tMc").at(0, -250);
    script(1, [this] {
        stop();
        armTap([this] { atak(); });
    });
}

void Stage5AtakProp::atak() {
    disarmTap();
    if (Clip* t = child("tMc")) t->gotoAndPlay(2);
}

namespace {

// ---- items -------------------------------------------------------------------------------------

// The ladder: leant on the lemon tree, the cat climbs it; the cat cannot eat it.
struct Item69 : InventoryItem {
    Item69() : InventoryItem("item69mc", 69) {
        target("hMc").then(rule::wrongFood(5)).usedUp();  // failure picture 6
        target("tkMc").then(rule::catBox(5)).then(rule::childTo("tkMc", 2)).usedUp();
    }
};

// The rice ball from the picnic bundle: the right food.
struct Item68 : InventoryItem {
    Item68() : InventoryItem("item68mc", 68) { target("hMc").then(rule::rightFood()).usedUp(); }
};

// ---- givers ------------------------------------------------------------------------------------

// The ladder on the tool rack: depth 3 (rack, scene root, container).
struct Stage5Item69Pickup : ItemPickup {
    Stage5Item69Pickup() : ItemPickup("Stage5Item69Pickup", itemOf<Item69>(), 3) {
        picture(kArt + "ladder_hung.svg", {-60, -170, 120, 240}, 1, 1);
    }
};

// On the tree's frame 2: the cat climbs the ladder, unhooks the bundle and comes down; at frame
// 20 the rice ball is given, the cat is back in its box and the tree rests on frame 3.
struct Stage5Item68Pickup : TimedPickup {
    Stage5Item68Pickup() : TimedPickup("Stage5Item68Pickup", itemOf<Item68>(), 20, 20) {
        inputEnabled = false;
        thenHolderTo(3);
        beforeWindow([this] {
            if (SceneRoot* bg = sceneUp(2))
                if (Clip* box = bg->child("dBox")) box->gotoAndStop(1);
        });
        place<Sprite>(1, 9, "", kArt + "bundle.svg", Rect{-50, -20, 100, 110}).at(-40, -450);
        place<Sprite>(1, 10, "", kArt + "cat_climb.svg", Rect{-70, -110, 140, 140})
            .key(1, -175, -20, 1, 0, 0.3f)
            .key(3, -165, -60, 1, -6, 1)
            .key(6, -120, -230, 1, 6)
            .key(10, -70, -400, 1, -4);
        place<Sprite>(11, 20, "", kArt + "cat_carry.svg", Rect{-70, -150, 140, 180})
            .key(11, -70, -400, 1, 4)
            .key(15, -120, -230, 1, -6)
            .key(20, -175, -20, 1, 0, 0.4f);
    }
};

// ---- props and traps ---------------------------------------------------------------------------

// The melon: wobbles on its stand for nine frames, then can be tapped again.
struct Stage5RearmAnimation : StageClip {
    Stage5RearmAnimation() : StageClip("Stage5RearmAnimation", 9) {
        inputEnabled = false;
        auto& m = place<Sprite>(1, 9, "", kArt + "melon.svg", Rect{-100, -170, 200, 180});
        const float tilt[] = {0, 10, -9, 7, -5, 3, -2, 1, 0};
        for (int i = 0; i < 9; ++i) m.key(1 + i, 0, 0, 1, tilt[i]);
        script(9, [this] {
            stop();
            if (Clip* prop = holder().get()) prop->gotoAndStop(1);
        });
    }
};

// The melon (`kai` counts its taps): two taps wobble it, the third cracks it open for good.
struct Stage5ThreeTapProp : StageClip {
    int kai = 0;
    Stage5ThreeTapProp() : StageClip("Stage5ThreeTapProp", 3) {
        field("kai", &kai);
        hitArea({-100, -170, 200, 180});
        picture(kArt + "melon.svg", {-100, -170, 200, 180}, 1, 1);
        place<Stage5RearmAnimation>(2, 2);
        picture(kArt + "melon_cracked.svg", {-100, -170, 200, 180}, 3, 3);
        script(1, [this] {
            stop();
            armTap([this] {
                sound("bashiSE");
                ++kai;
                gotoAndStop(kai < 3 ? 2 : 3);
            });
        });
        stopsOn(2, 3);
    }
};

// `imoMc`: a lemon drops from the tree, bounces and rolls off to the cat (failure picture 21).
struct Stage5Failure21 : FailureTrigger {
    Stage5Failure21() : FailureTrigger("Stage5Failure21", 20, 20, 21, 2) {
        waitOnFirst();
        inputEnabled = false;
        place<Sprite>(2, 20, "", kArt + "lemon.svg", Rect{-34, -30, 68, 60})
            .key(2, 70, -400, 1, 0)
            .key(8, 80, -30, 1, 40)
            .key(11, 40, -130, 1, 90, 1, true)
            .key(14, 0, -30, 1, 140)
            .key(20, -420, -30, 1, -200);
    }
};

// `tkMc`, the lemon tree. 1: the bundle hangs in it; 2: the ladder leans on it and the cat climbs;
// 3: the bundle is gone. A tap on it (armed on frame 1, held until tapped) drops the lemon.
struct Stage5ImoProp : StageClip {
    Stage5ImoProp() : StageClip("Stage5ImoProp", 3) {
        picture(kArt + "tree.svg", {-240, -640, 480, 660});
        place<Sprite>(1, 1, "", kArt + "bundle.svg", Rect{-50, -20, 100, 110}).at(-40, -450);
        place<Sprite>(2, 3, "", kArt + "ladder_leant.svg", Rect{-230, -470, 220, 480});
        place<Stage5Item68Pickup>(2, 2);
        place<Stage5Failure21>(1, 3, "imoMc");  // on every frame: the tree always drops a lemon when shaken
        script(1, [this] {
            stop();
            armTap([this] {
                if (Clip* lemon = child("imoMc")) lemon->gotoAndPlay(2);
            });
        });
        stopsOn(2, 3);
    }
};

// The tool rack in view 3: a plain holder of the ladder's giver.
struct Stage5ToolRack : Clip {
    Stage5ToolRack() : Clip("Stage5ToolRack", 1) {
        picture(kArt + "rack.svg", {-150, -330, 300, 340}).hit = false;
        place<Stage5Item69Pickup>(1, 1).at(-80, -110);
        stopOn(1);
    }
};

// ---- the scene ---------------------------------------------------------------------------------

struct Stage5Scene : SceneRoot {
    Stage5Scene() : SceneRoot("Stage5Scene") {
        picture(kArt + "bg.svg", {0, 0, 1970, 1280}).hit = false;
        // view 1
        putCat<AlbumCatBox>(250, 730, 5);
        put<Stage5ThreeTapProp>("").at(525, 930);
        // view 2
        put<Stage5ImoProp>("tkMc").at(985, 940);
        // view 3
        put<Stage5ToolRack>("").at(1500, 900);
        put<Stage5AtakProp>("").at(1800, 930);
    }
};

} // namespace

void registerStage5() {
    StageDef d(5);
    d.clearHidesMenuButton = false;
    d.scene = [] { return make<Stage5Scene>(); };
    d.hints = {"Something is hanging high up in the lemon tree. Better not shake it.",
               "The cat is a good climber, if only it had a way up the tree.",
               "Take the ladder from the tool rack and lean it on the lemon tree, then wait for the cat."};
    registerStage(d);
}

} // namespace bc
