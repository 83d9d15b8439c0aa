// Stage 21. The inventor's workshop. A battery starts the wind-up gadget `nmMc`, which switches
// on the food machine `daiMc` and opens its hatch on a big winding key. The key wound into the
// cuckoo clock `tkMc` sets it going: the clock's door opens on a spare battery, the helper robot
// `man2Mc` waves, and the food machine serves a tin of tuna, the right food. The batteries give
// the cat a shock, the key's whirring makes it run; touching the big robot's antenna shocks it.
//
//   view 1: the cat (dBox, hMc) and the battery on its stool (Stage21Item48Pickup)
//   view 2: the gadget `nmMc` and the food machine `daiMc`
//   view 3: the cuckoo clock `tkMc`, the helper robot `man2Mc`, the big robot `manMc` (the trap)
#include "stages/stage21.h"

#include "stage/blocks.h"
#include "stages/scene_kit.h"

namespace bc {
namespace {

const std::string kArt = "assets/stages/st21/";

// ---- items -------------------------------------------------------------------------------------

// The battery: it starts the gadget.
struct Item48 : InventoryItem {
    Item48() : InventoryItem("item48mc", 48) {
        target("hMc").then(rule::wrongFood(14)).usedUp();  // failure picture 15
        target("nmMc").then(rule::childTo("nmMc", 2)).usedUp();
    }
};

// The winding key: it sets the clock going, which starts the food machine and the helper robot.
struct Item49 : InventoryItem {
    Item49() : InventoryItem("item49mc", 49) {
        target("hMc").then(rule::wrongFood(21)).usedUp();  // failure picture 22
        target("tkMc")
            .then(rule::childTo("tkMc", 2))
            .then(rule::childTo("daiMc", 3))
            .then(rule::childTo("man2Mc", 2))
            .usedUp();
    }
};

// The spare battery from the clock: into the clock it makes it whirl (no use on the road).
struct Item50 : InventoryItem {
    Item50() : InventoryItem("item50mc", 50) {
        target("hMc").then(rule::wrongFood(14)).usedUp();  // failure picture 15
        target("tkMc").then(rule::childTo("tkMc", 3)).usedUp();
    }
};

// The tin of tuna from the food machine: the right food.
struct Item51 : InventoryItem {
    Item51() : InventoryItem("item51mc", 51) { target("hMc").then(rule::rightFood()).usedUp(); }
};

// ---- givers ------------------------------------------------------------------------------------

// The battery on the stool: depth 2, a direct child of the scene root.
struct Stage21Item48Pickup : ItemPickup {
    Stage21Item48Pickup() : ItemPickup("Stage21Item48Pickup", itemOf<Item48>(), 2) {
        picture(kArt + "stool.svg", {-80, -10, 160, 120}, 0, 0).hit = false;
        itemPicture({-50, -90, 100, 100}, 15, 10);
    }
};

// The key in the gadget's open hatch (nmMc frame 3): depth 3.
struct Stage21Item49Pickup : ItemPickup {
    Stage21Item49Pickup() : ItemPickup("Stage21Item49Pickup", itemOf<Item49>(), 3) {
        itemPicture({-50, -50, 100, 100}, 15);
    }
};

// `tkMc`, the cuckoo clock, is the giver of the spare battery: 1 stopped (not armed), 2 going
// with its door open on the battery (armed; a tap gives it and the clock shows frame 1 again),
// 3 whirling with a battery inside.
struct Stage21Clock : ItemPickup {
    Stage21Clock() : ItemPickup("Stage21Clock", itemOf<Item50>(), 2, 3) {
        armOn(2);
        restOn(1);
        picture(kArt + "clock.svg", {-110, -260, 220, 300}, 1, 1);
        picture(kArt + "clock_open.svg", {-110, -260, 220, 300}, 2, 2);
        place<Loop>(2, 2, "", kArt + "pendulum.svg", Rect{-20, 0, 40, 120}, 30, keyAt(0, 20, 1, -18),
                    keyAt(0, 20, 1, 18));
        place<Sprite>(2, 2, "", "assets/items/item50.svg", Rect{-40, -40, 80, 80}).at(0, -150);
        picture(kArt + "clock_open.svg", {-110, -260, 220, 300}, 3, 3);
        place<Loop>(3, 3, "", kArt + "pendulum.svg", Rect{-20, 0, 40, 120}, 8, keyAt(0, 20, 1, -30),
                    keyAt(0, 20, 1, 30));
        place<Loop>(3, 3, "", "assets/stage/sparkle.svg", Rect{-40, -40, 80, 80}, 10, keyAt(0, -150, 0.8f, 0),
                    keyAt(0, -150, 1.1f, 90));
    }
};

// ---- the gadget --------------------------------------------------------------------------------

// nmMc frame 2: the gadget whirs and rattles, a spark jumps to the food machine (daiMc 2), and
// its hatch pops open (nmMc 3).
struct Stage21GadgetRun : StageClip {
    Stage21GadgetRun() : StageClip("Stage21GadgetRun", 31) {
        inputEnabled = false;
        auto& g = place<Sprite>(1, 31, "", kArt + "gadget_on.svg", Rect{-120, -230, 240, 240});
        const float tilt[] = {0, -3, 3, -3, 3, -2, 2, 0};
        for (int i = 0; i < 8; ++i) g.key(1 + i * 3, 0, 0, 1, tilt[i]);
        g.key(31, 0, 0, 1, 0);
        place<Sprite>(4, 31, "", kArt + "cog.svg", Rect{-40, -40, 80, 80}).key(4, -60, -190, 1, 0).key(31, -60, -190,
                                                                                                         1, 720);
        place<Sprite>(18, 30, "", "assets/stage/sparkle.svg", Rect{-40, -40, 80, 80})
            .key(18, 100, -150, 0.4f, 0, 1)
            .key(30, 300, -230, 1, 180, 0.6f);
        script(31, [this] {
            stop();
            if (SceneRoot* bg = sceneUp(2))
                if (Clip* dai = bg->child("daiMc")) dai->gotoAndStop(2);
            if (Clip* gadget = holder().get()) gadget->gotoAndStop(3);
        });
    }
};

// `nmMc`: 1 still, 2 running, 3 the hatch open (the key inside).
struct Stage21Gadget : StageClip {
    Stage21Gadget() : StageClip("Stage21Gadget", 3) {
        picture(kArt + "gadget_off.svg", {-120, -230, 240, 240}, 1, 1);
        place<Stage21GadgetRun>(2, 2);
        picture(kArt + "gadget_open.svg", {-120, -230, 240, 240}, 3, 3);
        place<Stage21Item49Pickup>(3, 3).at(0, -120);
        stopsOn(1, 3);
    }
};

// ---- the food machine --------------------------------------------------------------------------

// daiMc frame 3: the machine hums, a tin rolls down its chute, and at frame 30 it is served.
struct Stage21Item51Pickup : TimedPickup {
    Stage21Item51Pickup() : TimedPickup("Stage21Item51Pickup", itemOf<Item51>(), 30, 30) {
        thenHolderTo(2);
        place<Sprite>(1, 30, "", kArt + "machine_busy.svg", Rect{-130, -330, 260, 340})
            .key(1, 0, 0, 1, 0)
            .key(5, 0, 0, 1.02f, 0, 1, true)
            .key(10, 0, 0, 1, 0, 1, true)
            .key(15, 0, 0, 1.02f, 0, 1, true)
            .key(20, 0, 0, 1, 0);
        place<Sprite>(14, 30, "", "assets/items/item51.svg", Rect{-45, -45, 90, 90})
            .key(14, 0, -190, 0.5f, 0, 0)
            .key(22, 40, -90, 1, 120, 1)
            .key(30, 90, -40, 1, 0, 1, true);
    }
};

// `daiMc`: 1 switched off, 2 on, 3 serving.
struct Stage21Machine : StageClip {
    Stage21Machine() : StageClip("Stage21Machine", 3) {
        picture(kArt + "machine_off.svg", {-130, -330, 260, 340}, 1, 1);
        picture(kArt + "machine_on.svg", {-130, -330, 260, 340}, 2, 2);
        place<Stage21Item51Pickup>(3, 3);
        stopsOn(1, 3);
    }
};

// ---- the robots --------------------------------------------------------------------------------

// `man2Mc`, the helper robot: 1 idle, 2 waving.
struct Stage21Helper : StageClip {
    Stage21Helper() : StageClip("Stage21Helper", 2) {
        picture(kArt + "helper.svg", {-90, -220, 180, 230}, 1, 1);
        place<Loop>(2, 2, "", kArt + "helper_wave.svg", Rect{-90, -220, 180, 230}, 20, keyAt(0, 0, 1, -4),
                    keyAt(0, -8, 1, 4));
        stopsOn(1, 2);
    }
};

// On the big robot's frame 1: its antenna knob (hMc) crackles when touched; at frame 10 the cat
// gets the shock (failure picture 15) and the robot slumps.
struct Stage21Trap : FailureTrigger {
    Stage21Trap() : FailureTrigger("Stage21Trap", 10, 10, 15, 2) {
        startOnTap("hMc");
        onAct([this] {
            SceneRoot* bg = sceneUp(2);
            if (!bg) return;
            if (Clip* man = bg->child("manMc")) man->gotoAndStop(2);
            if (Clip* helper = bg->child("man2Mc")) helper->gotoAndStop(1);
        });
        place<DropArea>(1, 10, "hMc", Rect{-45, -360, 90, 90}, true);
        for (int i = 0; i < 3; ++i)
            place<Sprite>(2 + 2 * i, 10, "", kArt + "zap.svg", Rect{-50, -50, 100, 100})
                .key(2 + 2 * i, -40.f + 40.f * i, -320, 0.4f, 30.f * i, 1)
                .key(10, -80.f + 80.f * i, -380, 1.2f, 30.f * i + 60, 0.4f);
    }
};

// `manMc`, the big robot: 1 on guard with its trap, 2 slumped after the spark.
struct Stage21Robot : StageClip {
    Stage21Robot() : StageClip("Stage21Robot", 2) {
        picture(kArt + "robot.svg", {-140, -360, 280, 370}, 1, 1);
        place<Stage21Trap>(1, 1);
        picture(kArt + "robot_off.svg", {-140, -360, 280, 370}, 2, 2);
        stopsOn(1, 2);
    }
};

// ---- the scene ---------------------------------------------------------------------------------

struct Stage21Scene : SceneRoot {
    Stage21Scene() : SceneRoot("Stage21Scene") {
        picture(kArt + "bg.svg", {0, 0, 1970, 1280}).hit = false;
        // view 1
        putCat<AlbumCatBox>(260, 730, 21);
        put<Stage21Item48Pickup>("").at(530, 880);
        // view 2
        put<Stage21Gadget>("nmMc").at(840, 900);
        put<Stage21Machine>("daiMc").at(1130, 900);
        // view 3
        put<Stage21Clock>("tkMc").at(1480, 520);
        put<Stage21Helper>("man2Mc").at(1480, 930);
        put<Stage21Robot>("manMc").at(1760, 900);
    }
};

} // namespace

void registerStage21() {
    StageDef d(21);
    d.clearHidesMenuButton = false;
    d.scene = [] { return make<Stage21Scene>(); };
    d.hints = {"The gadgets in the workshop are all switched off. Something small might wake them.",
               "Put the battery in the wind-up gadget. What pops out of it belongs in the clock.",
               "Battery into the gadget, its key into the cuckoo clock, then wait for the food machine."};
    registerStage(d);
}

} // namespace bc
