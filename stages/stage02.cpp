// Stage 2. Two palms on the beach, `ki1` and `ki2`, each take two beats with the stick. The first
// drops a coconut, then a gull's nest with a coin; the second a clam, then a bag of dried fish.
// The fish is the right food, and so is the can that the drinks machine `jihan` gives for the
// coin. A swing of the stick at the machine is the trap.
//
//   view 1: the cat (dBox, hMc) and the sand bucket with the stick (Stage2Bucket)
//   view 2: the palms `ki1` and `ki2`
//   view 3: the drinks machine `jihan`
#include "stages/stage02.h"

#include "stage/blocks.h"
#include "stages/items_common.h"
#include "stages/scene_kit.h"

namespace bc {
namespace {

const std::string kArt = "assets/stages/st02/";

// ---- items -------------------------------------------------------------------------------------

// The can of cat milk from the machine.
struct Item17 : InventoryItem {
    Item17() : InventoryItem("item17mc", 17) { target("hMc").then(rule::rightFood()).usedUp(); }
};

// The coin from the gull's nest: buys a can from the machine. No food.
struct Item18 : InventoryItem {
    Item18() : InventoryItem("item18mc", 18) {
        target("jihan").then(rule::childTo("jihan", 2)).usedUp();
        target("hMc").then(rule::wrongFood(5)).usedUp();  // failure picture 6
    }
};

// The coconut: it bursts over the cat.
struct Item22 : InventoryItem {
    Item22() : InventoryItem("item22mc", 22) { target("hMc").then(rule::wrongFood(2)).usedUp(); }  // picture 3
};

// The bag of dried fish.
struct Item23 : InventoryItem {
    Item23() : InventoryItem("item23mc", 23) { target("hMc").then(rule::rightFood()).usedUp(); }
};

// ---- givers ------------------------------------------------------------------------------------

// The stick in the sand bucket: depth 3 (bucket, scene root, container).
struct Stage2Item19Pickup : ItemPickup {
    Stage2Item19Pickup() : ItemPickup("Stage2Item19Pickup", itemOf<Item19>(), 3) {
        picture(kArt + "stick.svg", {-40, -150, 80, 170}, 1, 1);
        hitArea({-60, -160, 120, 180}, 1, 1);
    }
};

// The three things that fall from the palms: each lies on the sand in a clip that the palm
// shows, so the giver is at depth 4 (clip, palm, scene root, container).
struct Stage2Item22Pickup : ItemPickup {
    Stage2Item22Pickup() : ItemPickup("Stage2Item22Pickup", itemOf<Item22>(), 4) {
        itemPicture({-55, -95, 110, 110});
    }
};
struct Stage2Item18Pickup : ItemPickup {
    Stage2Item18Pickup() : ItemPickup("Stage2Item18Pickup", itemOf<Item18>(), 4) {
        itemPicture({-40, -100, 80, 80}, 20, 15);
    }
};
struct Stage2Item23Pickup : ItemPickup {
    Stage2Item23Pickup() : ItemPickup("Stage2Item23Pickup", itemOf<Item23>(), 4) {
        itemPicture({-55, -100, 110, 110});
    }
};

// A plain holder clip for what lies at a palm's foot: an optional picture under the giver.
template <class Pickup>
struct Stage2Drop : Clip {
    Stage2Drop(const std::string& cls, const std::string& under) : Clip(cls, 1) {
        if (!under.empty()) picture(kArt + under, {-90, -60, 180, 70}).hit = false;
        place<Pickup>(1, 1);
    }
};
struct Stage2CoconutDrop : Stage2Drop<Stage2Item22Pickup> {
    Stage2CoconutDrop() : Stage2Drop("Stage2CoconutDrop", "") {}
};
struct Stage2NestDrop : Stage2Drop<Stage2Item18Pickup> {
    Stage2NestDrop() : Stage2Drop("Stage2NestDrop", "nest.svg") {}
};
struct Stage2FishBagDrop : Stage2Drop<Stage2Item23Pickup> {
    Stage2FishBagDrop() : Stage2Drop("Stage2FishBagDrop", "") {}
};

// ---- the palms ---------------------------------------------------------------------------------

// A beat: the palm shakes and one thing drops from its crown to the sand; at `last` the step
// stops and sends the palm on to `next`.
struct Stage2TreeStep : StageClip {
    Stage2TreeStep(const std::string& cls, int last, int next, const std::string& palm, const std::string& falling,
                   Rect fallRect, float fromX, float fromY, float toX, float toY)
        : StageClip(cls, last) {
        inputEnabled = false;
        auto& p = place<Sprite>(1, last, "", kArt + palm, Rect{-260, -750, 520, 780});
        const float tilt[] = {0, 5, -5, 4, -3, 2, 0};
        for (int i = 0; i < 7; ++i) p.key(1 + i * (last - 1) / 6, 0, 0, 1, tilt[i]);
        place<Sprite>(1, last, "", falling, fallRect)
            .key(1, fromX, fromY, 1, 0)
            .key(3, fromX, fromY + 8, 1, 10)
            .key(last - 1, toX, toY, 1, 200, 1, true)
            .key(last, toX, toY, 1, 360);
        script(last, [this, next] {
            stop();
            if (Clip* tree = holder().get()) tree->gotoAndStop(next);
        });
    }
};

struct Stage2TreeStep1 : Stage2TreeStep {  // ki1, first beat: the coconut
    Stage2TreeStep1()
        : Stage2TreeStep("Stage2TreeStep1", 11, 3, "palm1_3.svg", "assets/items/item22.svg", {-55, -95, 110, 110},
                         -60, -380, -90, -15) {}
};
struct Stage2TreeStep2 : Stage2TreeStep {  // ki1, second beat: the gull's nest with the coin
    Stage2TreeStep2()
        : Stage2TreeStep("Stage2TreeStep2", 13, 5, "palm1_5.svg", kArt + "nest_full.svg", {-90, -100, 180, 110},
                         70, -395, 75, -5) {}
};
struct Stage2TreeStep3 : Stage2TreeStep {  // ki2, first beat: the clam
    Stage2TreeStep3()
        : Stage2TreeStep("Stage2TreeStep3", 13, 3, "palm2_3.svg", kArt + "clam.svg", {-55, -80, 110, 90}, -60, -395,
                         -70, 0) {}
};
struct Stage2TreeStep4 : Stage2TreeStep {  // ki2, second beat: the bag of dried fish
    Stage2TreeStep4()
        : Stage2TreeStep("Stage2TreeStep4", 12, 5, "palm2_5.svg", "assets/items/item23.svg", {-55, -100, 110, 110},
                         60, -375, 50, -5) {}
};

// The clam from the second palm: it snaps open on a pearl.
struct Stage2PakaProp : TapProp {
    Stage2PakaProp() : TapProp("Stage2PakaProp", "pakaSE") {
        picture(kArt + "clam.svg", {-55, -80, 110, 90}, 1, 1);
        picture(kArt + "clam_open.svg", {-70, -110, 140, 120}, 2, 2);
    }
};

// The clam lies at the second palm's foot in a plain clip of its own.
struct Stage2ClamDrop : Clip {
    Stage2ClamDrop() : Clip("Stage2ClamDrop", 1) { place<Stage2PakaProp>(1, 1); }
};

// One palm design, two classes that differ only in their flag's name. Frames 1, 3 and 5 stand
// still; 2 and 4 show the beat's step animation. What the beats drop stays on the sand from the
// frame it lands on. The flag is true from frame 5 on.
template <class Step1, class Step2, class FirstDrop, class SecondDrop>
struct Stage2Palm : StageClip {
    bool flag = false;
    Stage2Palm(const std::string& cls, const std::string& flagName, const std::string& art, float firstX,
               float secondX)
        : StageClip(cls, 5) {
        field(flagName, &flag);
        picture(kArt + art + "_1.svg", {-260, -750, 520, 780}, 1, 1).hit = false;
        picture(kArt + art + "_3.svg", {-260, -750, 520, 780}, 3, 3).hit = false;
        picture(kArt + art + "_5.svg", {-260, -750, 520, 780}, 5, 5).hit = false;
        place<Step1>(2, 2);
        place<Step2>(4, 4);
        place<FirstDrop>(3, 5).at(firstX, 0);
        place<SecondDrop>(5, 5).at(secondX, 0);
        place<DropArea>(1, 5, "hMc", Rect{-75, -420, 150, 330});
        script(1, [this] {
            stop();
            flag = false;
        });
        stopsOn(2, 4);
        script(5, [this] {
            stop();
            flag = true;
        });
    }
};

struct Stage2Tree1 : Stage2Palm<Stage2TreeStep1, Stage2TreeStep2, Stage2CoconutDrop, Stage2NestDrop> {
    Stage2Tree1() : Stage2Palm("Stage2Tree1", "k1flag", "palm1", -90, 75) {}
};
struct Stage2Tree2 : Stage2Palm<Stage2TreeStep3, Stage2TreeStep4, Stage2ClamDrop, Stage2FishBagDrop> {
    Stage2Tree2() : Stage2Palm("Stage2Tree2", "k2flag", "palm2", -70, 50) {}
};

// ---- the drinks machine ------------------------------------------------------------------------

// jihan frame 3: struck with the stick, the machine rattles and rains cans about the cat's ears.
struct Stage2MachineFailure : FailureTrigger {
    Stage2MachineFailure() : FailureTrigger("Stage2MachineFailure", 9, 9, 5, 2) {
        inputEnabled = false;
        for (int i = 0; i < 3; ++i)
            place<Sprite>(1, 9, "", kArt + "can_small.svg", Rect{-25, -35, 50, 70})
                .key(1, -40.f + 40.f * i, -200, 0.8f, 0, 0)
                .key(3, -60.f + 30.f * i, -330, 1, -60.f + 60.f * i)
                .key(9, -260.f - 60.f * i, -120.f + 50.f * i, 1, -300.f + 120.f * i);
        place<Sprite>(1, 9, "", kArt + "bang.svg", Rect{-80, -80, 160, 160})
            .key(1, -110, -230, 0.4f, 0)
            .key(4, -110, -230, 1.1f, 10, 1, true)
            .key(9, -110, -230, 1, 20, 0);
    }
};

// `jihan`: 1 idle, 2 a can drops into the tray (it gives item17mc on every arrival), 3 struck.
struct Stage2VendingMachine : TimedPickup {
    Stage2VendingMachine() : TimedPickup("Stage2VendingMachine", itemOf<Item17>(), 3, 2, 2) {
        waitOnFirst();
        picture(kArt + "machine_1.svg", {-120, -420, 240, 430}, 1, 1);
        picture(kArt + "machine_2.svg", {-120, -420, 240, 430}, 2, 2);
        picture(kArt + "machine_3.svg", {-120, -420, 240, 430}, 3, 3);
        place<Stage2MachineFailure>(3, 3);
        stopOn(3);
    }
};

// ---- props -------------------------------------------------------------------------------------

// The child's sand bucket with a stick stuck in it; the stick is the giver.
struct Stage2Bucket : Clip {
    Stage2Bucket() : Clip("Stage2Bucket", 1) {
        place<Stage2Item19Pickup>(1, 1).at(10, -60);
        place<Sprite>(1, 1, "", kArt + "bucket.svg", Rect{-80, -110, 160, 120});
    }
};

// ---- the scene ---------------------------------------------------------------------------------

void layout(Stage2Scene& s) {
    s.picture(kArt + "bg.svg", {0, 0, 1970, 1280}).hit = false;
    // view 1
    s.putCat<AlbumCatBox>(260, 730, 2);
    s.put<Stage2Bucket>("").at(520, 950);
    // view 2
    s.put<Stage2Tree1>("ki1").at(880, 930);
    s.put<Stage2Tree2>("ki2").at(1170, 930);
    // view 3
    s.put<Stage2VendingMachine>("jihan").at(1640, 900);
}

} // namespace

void registerStage2() {
    StageDef d(2);
    d.scene = [] { return make<Stage2Scene>(layout); };
    d.hints = {"Those palms are loaded. A good whack might shake something loose.",
               "Take the stick from the sand bucket and beat each palm twice.",
               "Feed the cat the dried fish from the second palm, or buy a can with the gull's coin."};
    registerStage(d);
}

} // namespace bc
