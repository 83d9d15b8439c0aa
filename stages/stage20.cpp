// Stage 20. A beach camp. The rod (in the beach bag) and its reel (in the bucket) join into a
// fishing rod once both are taken. Cast twice off the pier (`shMc`): first an old magnifying glass
// comes up, then a fish (`syuMc` shows each catch). The glass held up to the `sun` lights the
// bonfire `takibi` (the cat ducks into its box while it flares), and the fish laid on the fire
// is grilled: the right food. Every other item is a wrong food.
//
//   view 1: the cat (dBox, hMc) and the beach bag with the rod (Stage20Bag)
//   view 2: the `sun` in the sky, the bonfire `takibi`, the bucket with the reel (Stage20Bucket)
//   view 3: the pier: the water off its end (`shMc`), the catches (`syuMc`), the sandcastle
#include "stages/stage20.h"

#include "stage/blocks.h"
#include "stages/scene_kit.h"

namespace bc {
namespace {

const std::string kArt = "assets/stages/st20/";

// ---- items -------------------------------------------------------------------------------------

// The rod without its reel.
struct Item40 : InventoryItem {
    Item40() : InventoryItem("item40mc", 40) { target("hMc").then(rule::wrongFood(5)).usedUp(); }
};

// The reel without its rod.
struct Item41 : InventoryItem {
    Item41() : InventoryItem("item41mc", 41) { target("hMc").then(rule::wrongFood(21)).usedUp(); }
};

// The fishing rod. Cast off the pier: the first cast brings up the glass and the rod stays; the
// second brings up the fish and the rod is done. No cast while a catch waits to be taken.
struct Item42 : InventoryItem {
    Item42() : InventoryItem("item42mc", 42) {
        target("hMc").then(rule::wrongFood(5)).usedUp();
        target("shMc")
            .usedUpIf(rule::allOf(rule::flagIs("cflag", true), rule::flagIs("eflag", false)))
            .then(rule::call([](ItemContext& c) {
                if (!c.bg || boolField(c.bg, "eflag")) return;
                Clip* syu = c.find("syuMc");
                if (!boolField(c.bg, "cflag")) {
                    if (syu) syu->gotoAndStop(2);
                    c.bg->setField("cflag", true);
                } else if (syu) {
                    syu->gotoAndStop(3);
                }
            }));
    }
};

// The magnifying glass: held up to the sun it lights the bonfire.
struct Item43 : InventoryItem {
    Item43() : InventoryItem("item43mc", 43) {
        target("hMc").then(rule::wrongFood(5)).usedUp();
        target("sun")
            .then(rule::catBox(5))
            .then(rule::childTo("takibi", 2))
            .then(rule::setFlag("dflag", true))
            .usedUp();
    }
};

// The raw fish: onto the lit fire.
struct Item44 : InventoryItem {
    Item44() : InventoryItem("item44mc", 44) {
        target("hMc").then(rule::wrongFood(11)).usedUp();
        target("takibi").when(rule::flagIs("dflag", true)).then(rule::childTo("takibi", 4)).usedUp();
    }
};

// The grilled fish: the right food.
struct Item45 : InventoryItem {
    Item45() : InventoryItem("item45mc", 45) { target("hMc").then(rule::rightFood()).usedUp(); }
};

// ---- the half givers ---------------------------------------------------------------------------

// A half giver, depth 3: the first half taken gives itself; the second empties the row (the first
// half goes) and gives the joined rod (bflag). `mine` is set when this half is given first;
// `other` tells that the other half went first.
template <class Half>
struct Stage20HalfPickup : StageClip {
    Stage20HalfPickup(const std::string& cls, const std::string& pic, Rect r, std::string mine, std::string other)
        : StageClip(cls, 2) {
        picture(pic, r, 1, 1);
        script(1, [this, mine, other] {
            stop();
            armTap([this, mine, other] {
                SceneRoot* bg = sceneUp(2);
                StageContainer* g = gameUp(3);
                if (!bg || !g || bg->tryOver()) return;
                if (!boolField(bg, other)) {
                    g->giveItem(itemOf<Half>(), bg);
                    bg->setField(mine, true);
                } else {
                    g->itReset();
                    g->giveItem(itemOf<Item42>(), bg);
                    bg->setField("bflag", true);
                }
                gotoAndStop(2);
            });
        });
        stopOn(2);
    }
};

// The rod half gives item40mc first (aflag); the reel half item41mc (it tests aflag).
struct Stage20Item40Pickup : Stage20HalfPickup<Item40> {
    Stage20Item40Pickup()
        : Stage20HalfPickup("Stage20Item40Pickup", "assets/items/item40.svg", {-60, -60, 120, 120}, "aflag",
                            "bflag") {}
};
struct Stage20Item41Pickup : Stage20HalfPickup<Item41> {
    Stage20Item41Pickup()
        : Stage20HalfPickup("Stage20Item41Pickup", "assets/items/item41.svg", {-50, -50, 100, 100}, "bflag",
                            "aflag") {}
};

// The beach bag holding the rod, and the bucket holding the reel.
struct Stage20Bag : StageClip {
    Stage20Bag() : StageClip("Stage20Bag", 1) {
        picture(kArt + "bag.svg", {-100, -120, 200, 130});
        place<Stage20Item40Pickup>(1, 1).at(10, -140);
        stopOn(1);
    }
};
struct Stage20Bucket : StageClip {
    Stage20Bucket() : StageClip("Stage20Bucket", 1) {
        picture(kArt + "bucket.svg", {-70, -110, 140, 120});
        place<Stage20Item41Pickup>(1, 1).at(0, -130);
        stopOn(1);
    }
};

// ---- the catches -------------------------------------------------------------------------------

// A catch on syuMc's frame 2 or 3: the float bobs, dips, and the catch is hauled up out of the
// water; from frame 21 the catch (its itemMc) can be taken, and syuMc goes back to frame 1.
template <class Catch>
struct Stage20CatchPickup : ItemPickup {
    Stage20CatchPickup(const std::string& cls, int picture) : ItemPickup(cls, itemOf<Catch>(), 3, 21) {
        armOn(21, true);
        tapOn("itemMc");
        afterGive([this] {
            if (Clip* syu = holder().get()) syu->gotoAndStop(1);
        });
        place<Sprite>(1, 12, "", kArt + "float.svg", Rect{-20, -50, 40, 60})
            .key(1, 0, 0)
            .key(4, 0, 10, 1, 0, 1, true)
            .key(7, 0, -4, 1, 0, 1, true)
            .key(10, 0, 24, 1, 0, 0.6f)
            .key(12, 0, 30, 1, 0, 0);
        place<Sprite>(8, 21, "", kArt + "splash.svg", Rect{-90, -70, 180, 100})
            .key(8, 0, 10, 0.3f, 0, 0)
            .key(12, 0, 0, 1.1f, 0, 1, true)
            .key(21, 0, 0, 0.8f, 0, 0.3f);
        const std::string pic = "assets/items/item" + std::to_string(picture) + ".svg";
        place<Sprite>(10, 21, "", pic, Rect{-55, -55, 110, 110})
            .key(10, 0, 20, 0.5f, 0, 0)
            .key(15, -20, -200, 1, -30, 1, true)
            .key(21, -60, -150, 1, 0, 1, true);
        place<DropArea>(21, 21, "itemMc", Rect{-130, -220, 140, 140}, true);
    }
};
struct Stage20Item43Pickup : Stage20CatchPickup<Item43> {
    Stage20Item43Pickup() : Stage20CatchPickup("Stage20Item43Pickup", 43) {}
};
struct Stage20Item44Pickup : Stage20CatchPickup<Item44> {
    Stage20Item44Pickup() : Stage20CatchPickup("Stage20Item44Pickup", 44) {}
};

// `syuMc`: 1 calm water (eflag false), 2 the glass comes up, 3 the fish comes up (eflag true).
struct Stage20Catches : StageClip {
    Stage20Catches() : StageClip("Stage20Catches", 3) {
        place<Loop>(1, 1, "", kArt + "ripples.svg", Rect{-110, -30, 220, 60}, 40, keyAt(0, 0, 0.95f, 0, 0.9f),
                    keyAt(0, 0, 1.05f, 0, 0.5f));
        place<Stage20Item43Pickup>(2, 2);
        place<Stage20Item44Pickup>(3, 3);
        for (int f = 1; f <= 3; ++f)
            script(f, [this, f] {
                stop();
                if (SceneRoot* bg = sceneUp(1)) bg->setField("eflag", f != 1);
            });
    }
};

// ---- the bonfire -------------------------------------------------------------------------------

// takibi frame 2: a bright beam from the glass, smoke, and the fire flares up; then the cat comes
// back out and the fire burns on (frame 3).
struct Stage20FireStart : StageClip {
    Stage20FireStart() : StageClip("Stage20FireStart", 30) {
        inputEnabled = false;
        place<Sprite>(1, 12, "", kArt + "beam.svg", Rect{-30, -640, 60, 620})
            .key(1, 0, 0, 1, 0, 0)
            .key(4, 0, 0, 1, 0, 0.9f)
            .key(12, 0, 0, 1, 0, 0);
        place<Sprite>(6, 30, "", kArt + "smoke.svg", Rect{-60, -120, 120, 120})
            .key(6, 0, -40, 0.3f, 0, 0.8f)
            .key(30, 10, -260, 1.4f, 0, 0);
        place<Sprite>(10, 30, "", kArt + "flames.svg", Rect{-90, -190, 180, 190})
            .key(10, 0, -20, 0.2f, 0, 0.6f)
            .key(16, 0, -20, 1.3f, 0, 1, true)
            .key(22, 0, -20, 0.95f, 0, 1, true)
            .key(30, 0, -20, 1);
        script(30, [this] {
            stop();
            // Only a cat still set aside comes back: one fed in the meantime keeps its end clip.
            if (SceneRoot* bg = sceneUp(2))
                if (Clip* box = bg->child("dBox"); box && box->currentFrame() == 5) box->gotoAndStop(1);
            if (Clip* fire = holder().get()) fire->gotoAndStop(3);
        });
    }
};

// takibi frame 4: the fish grills on a stick over the fire; at frame 20 it is done and given.
struct Stage20Item45Pickup : TimedPickup {
    Stage20Item45Pickup() : TimedPickup("Stage20Item45Pickup", itemOf<Item45>(), 20, 20) {
        thenHolderTo(3);
        place<Loop>(1, 20, "", kArt + "flames.svg", Rect{-90, -190, 180, 190}, 12, keyAt(0, -20, 1, -2),
                    keyAt(0, -20, 1.05f, 2));
        place<Sprite>(1, 20, "", "assets/items/item44.svg", Rect{-50, -50, 100, 100})
            .key(1, 0, -230, 1, 0)
            .key(10, 0, -230, 1, 180, 1, true)
            .key(20, 0, -230, 1, 360, 0.5f);
        place<Sprite>(10, 20, "", "assets/items/item45.svg", Rect{-50, -50, 100, 100})
            .key(10, 0, -230, 1, 180, 0)
            .key(20, 0, -230, 1, 360, 1);
    }
};

// `takibi`: 1 a pile of driftwood, 2 lighting, 3 burning, 4 grilling the fish.
struct Stage20Bonfire : StageClip {
    Stage20Bonfire() : StageClip("Stage20Bonfire", 4) {
        picture(kArt + "wood.svg", {-120, -70, 240, 90});
        place<Stage20FireStart>(2, 2);
        place<Loop>(3, 3, "", kArt + "flames.svg", Rect{-90, -190, 180, 190}, 12, keyAt(0, -20, 1, -2),
                    keyAt(0, -20, 1.05f, 2));
        place<Stage20Item45Pickup>(4, 4);
        stopsOn(1, 4);
    }
};

// The sun, smiling down on the beach; the glass is held up to it.
struct Stage20Sun : Clip {
    Stage20Sun() : Clip("Stage20Sun", 1) {
        picture(kArt + "sun.svg", {-90, -90, 180, 180}).hit = false;
        stopOn(1);
    }
};

// The sandcastle: sunaSE, and it slumps.
struct Stage20SunaProp : TapProp {
    Stage20SunaProp() : TapProp("Stage20SunaProp", "sunaSE") {
        picture(kArt + "sandcastle.svg", {-90, -150, 180, 160}, 1, 1);
        picture(kArt + "sandcastle_flat.svg", {-90, -150, 180, 160}, 2, 2);
    }
};

// ---- the scene ---------------------------------------------------------------------------------

struct Stage20Scene : SceneRoot {
    bool aflag = false, bflag = false, cflag = false, dflag = false, eflag = false;
    Stage20Scene() : SceneRoot("Stage20Scene") {
        flag("aflag", &aflag);
        flag("bflag", &bflag);
        flag("cflag", &cflag);
        flag("dflag", &dflag);
        flag("eflag", &eflag);
        picture(kArt + "bg.svg", {0, 0, 1970, 1280}).hit = false;
        // view 1
        putCat<AlbumCatBox>(260, 730, 20);
        put<Stage20Bag>("").at(530, 950);
        // view 2
        put<Stage20Sun>("sun").at(930, 230);
        put<Stage20Bonfire>("takibi").at(960, 900);
        put<Stage20Bucket>("").at(1170, 960);
        // view 3
        put<DropArea>("shMc", Rect{-130, -90, 260, 160}).at(1700, 880);
        put<Stage20Catches>("syuMc").at(1700, 880);
        put<Stage20SunaProp>("").at(1450, 980);
    }
};

} // namespace

void registerStage20() {
    StageDef d(20);
    d.scene = [] { return make<Stage20Scene>(); };
    d.hints = {"There is a rod in the bag and a reel in the bucket. Together they would catch something.",
               "Cast the rod off the pier twice. What comes up first needs the sun.",
               "Join the rod, cast twice, hold the glass up to the sun, then lay the fish on the fire."};
    registerStage(d);
}

} // namespace bc
