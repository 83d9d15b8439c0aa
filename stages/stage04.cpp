// Stage 4. The gorilla `goriMc` sits in front of the keeper's crate and will not budge; a tap
// on it makes it stamp off with the cat's dinner. A banana sends it aside munching, and the crate
// shows a honey jar, with a bee about it, and a bucket with a fish. Reach for the fish while the
// honey is still there and the bee swarms out. The ice block at the penguin pool and the three
// wrong foods (banana, honey, balloon) end the try too.
//
//   view 1: the cat (dBox, hMc) and the balloon (Stage4Item78Pickup)
//   view 2: the fern (Stage4KusaProp) and the gorilla `goriMc` with the keeper's crate
//   view 3: the fruit cart with the bananas (Stage4FruitCart) and the ice block (Stage4Failure20)
#include "stages/stage04.h"

#include "stage/blocks.h"
#include "stages/items_common.h"
#include "stages/scene_kit.h"

namespace bc {
namespace {

const std::string kArt = "assets/stages/st04/";

// ---- scene root --------------------------------------------------------------------------------

struct Stage4Scene : SceneRoot {
    bool aflag = false;  // the honey jar has been taken
    Stage4Scene();
};

// ---- items -------------------------------------------------------------------------------------

// The bananas: the gorilla's favourite. The cat hisses at them.
struct Item46 : InventoryItem {
    Item46() : InventoryItem("item46mc", 46) {
        target("hMc").then(rule::wrongFood(5)).usedUp();  // failure picture 6
        target("goriMc").then(rule::childTo("goriMc", 2)).usedUp();
    }
};

// The honey jar: sticky, and the cat runs off.
struct Item47 : InventoryItem {
    Item47() : InventoryItem("item47mc", 47) { target("hMc").then(rule::wrongFood(21)).usedUp(); }  // picture 22
};

// The balloon: it squeaks, and the cat runs off.
struct Item78 : InventoryItem {
    Item78() : InventoryItem("item78mc", 78) { target("hMc").then(rule::wrongFood(21)).usedUp(); }  // picture 22
};

// ---- givers ------------------------------------------------------------------------------------

// The bananas on the fruit cart: depth 3 (cart, scene root, container).
struct Stage4Item46Pickup : ItemPickup {
    Stage4Item46Pickup() : ItemPickup("Stage4Item46Pickup", itemOf<Item46>(), 3) {
        itemPicture({-60, -60, 120, 120});
    }
};

// The balloon tied to its post: a direct child of the scene root, depth 2.
struct Stage4Item78Pickup : ItemPickup {
    Stage4Item78Pickup() : ItemPickup("Stage4Item78Pickup", itemOf<Item78>(), 2) {
        place<Loop>(1, 1, "", kArt + "balloon.svg", Rect{-55, -230, 110, 240}, 60, keyAt(0, 0, 1, -4),
                    keyAt(0, 0, 1, 4));
        hitArea({-60, -230, 120, 150}, 1, 1);
    }
};

// The honey jar in the crate, with its bee: depth 4 (crate, goriMc, scene root, container).
// Taking it sets aflag right after itemflag.
struct Stage4Item47Pickup : ItemPickup {
    Stage4Item47Pickup() : ItemPickup("Stage4Item47Pickup", itemOf<Item47>(), 4) {
        itemPicture({-55, -100, 110, 110});
        place<Loop>(1, 1, "", kArt + "bee.svg", Rect{-20, -18, 40, 36}, 30, keyAt(-50, -120, 1, -10),
                    keyAt(40, -140, 1, 10));
    }

protected:
    void gave(InventoryItem&) override {
        if (auto* s = dynamic_cast<Stage4Scene*>(sceneUp(3))) s->aflag = true;
    }
};

// The fish in its bucket: gives only once the honey has gone; before that a reach for it sends
// the crate's holder (goriMc) to frame 3, where the bee swarms, and it stays armed.
struct Stage4Item21Pickup : ItemPickup {
    Stage4Item21Pickup() : ItemPickup("Stage4Item21Pickup", itemOf<Item21>(), 4) {
        picture(kArt + "bucket_fish.svg", {-60, -120, 120, 130}, 1, 1);
        picture(kArt + "bucket.svg", {-60, -120, 120, 130}, 2, 2).hit = false;
        onlyIf(
            [this] {
                auto* s = dynamic_cast<Stage4Scene*>(sceneUp(3));
                return s && s->aflag;
            },
            [this] {
                if (auto h = holder(2)) h->gotoAndStop(3);
            });
    }
};

// ---- the gorilla -------------------------------------------------------------------------------

// goriMc frame 3: the bee swarm rises from the crate and flies off towards the cat.
struct Stage4Failure13 : FailureTrigger {
    Stage4Failure13() : FailureTrigger("Stage4Failure13", 20, 20, 13, 2) {
        inputEnabled = false;
        for (int i = 0; i < 5; ++i)
            place<Sprite>(1, 20, "", kArt + "bee.svg", Rect{-20, -18, 40, 36})
                .key(1, 30.f + 12.f * i, -200.f - 8.f * i, 0.8f, 0)
                .key(6, 10.f + 30.f * i, -300.f - 20.f * (i % 3), 1.1f, -10, 1, true)
                .key(20, -520.f + 40.f * i, -260.f + 30.f * (i % 2), 1.1f, -20);
    }
};

// The keeper's crate behind the gorilla: a plain clip holding the honey and the fish.
struct Stage4Crate : Clip {
    Stage4Crate() : Clip("Stage4Crate", 1) {
        picture(kArt + "crate.svg", {-100, -135, 200, 135});
        place<Stage4Item47Pickup>(1, 1).at(-45, -130);
        place<Stage4Item21Pickup>(1, 1).at(50, -130);
    }
};

// `goriMc`: 1 guards the crate (a tap on it: it stamps off with the cat's dinner, frames 4-10,
// failure picture 18); 2 munches a banana to one side, disarmed, the crate open; 3 the same while
// the bees swarm (failure picture 13).
struct Stage4Failure18 : FailureTrigger {
    Stage4Failure18() : FailureTrigger("Stage4Failure18", 10, 10, 18, 1) {
        waitOnFirst();
        picture(kArt + "crate.svg", {-160, -135, 200, 135}, 1, 1).hit = false;
        picture(kArt + "gorilla_sit.svg", {-170, -380, 340, 390}, 1, 1);
        place<Stage4Crate>(2, 3).at(-60, 0);
        place<Loop>(2, 3, "", kArt + "gorilla_eat.svg", Rect{-170, -380, 340, 390}, 24, keyAt(150, 0, 0.75f, -2),
                    keyAt(150, 4, 0.75f, 2));
        place<Stage4Failure13>(3, 3).at(-60, 0);
        place<Sprite>(4, 10, "", kArt + "gorilla_angry.svg", Rect{-170, -380, 340, 390})
            .key(4, 0, 0, 1, 0)
            .key(5, 0, -40, 1, -4, 1, true)
            .key(6, 0, 0, 1, 0)
            .key(7, 0, -40, 1, 4, 1, true)
            .key(8, 0, 0, 1, 0)
            .key(10, -200, -30, 0.9f, -10);
        place<Sprite>(4, 10, "", kArt + "bowl_food.svg", Rect{-60, -40, 120, 70})
            .key(4, -140, -20, 1, 0)
            .key(10, -420, -220, 1, -40);
        script(1, [this] {
            touchMode();
            armTap([this] { gotoAndPlay(4); });
        });
        script(2, [this] {
            stop();
            disarmTap();
        });
        stopOn(3);
    }
};

// ---- props and traps ---------------------------------------------------------------------------

// The fruit cart with the bananas.
struct Stage4FruitCart : Clip {
    Stage4FruitCart() : Clip("Stage4FruitCart", 1) {
        picture(kArt + "cart.svg", {-150, -250, 300, 260});
        place<Stage4Item46Pickup>(1, 1).at(-70, -140);
    }
};

// The big fern: only its middle rustles (its own hMc); a frog hops up.
struct Stage4KusaProp : TapProp {
    Stage4KusaProp() : TapProp("Stage4KusaProp", "kusaSE", 2, false, "hMc") {
        picture(kArt + "fern.svg", {-100, -165, 200, 172}, 1, 1);
        picture(kArt + "fern_rustle.svg", {-100, -165, 200, 172}, 2, 2);
        place<Loop>(2, 2, "", kArt + "frog.svg", Rect{-35, -30, 70, 60}, 24, keyAt(0, -150, 1, 0),
                    keyAt(0, -185, 1, 0));
        place<DropArea>(1, 2, "hMc", Rect{-45, -125, 90, 85}, true);
    }
};

// The ice block at the penguin pool: a tap cracks it (pariSE) and a blast of frost sweeps out.
struct Stage4Failure20 : FailureTrigger {
    Stage4Failure20() : FailureTrigger("Stage4Failure20", 16, 16, 20, 1) {
        startOnTap("", "pariSE");
        picture(kArt + "ice.svg", {-110, -200, 220, 210}, 1, 1);
        picture(kArt + "ice_cracked.svg", {-110, -200, 220, 210}, 2, 16);
        for (int i = 0; i < 4; ++i)
            place<Sprite>(2, 16, "", kArt + "frost.svg", Rect{-40, -40, 80, 80})
                .key(2, -20, -100.f - 20.f * i, 0.4f, 0, 1)
                .key(16, -560.f + 60.f * i, -200.f + 70.f * i, 1.4f, 200, 0.2f);
    }
};

Stage4Scene::Stage4Scene() : SceneRoot("Stage4Scene") {
    flag("aflag", &aflag);
    picture(kArt + "bg.svg", {0, 0, 1970, 1280}).hit = false;
    // view 1
    putCat<AlbumCatBox>(260, 730, 4);
    put<Stage4Item78Pickup>("").at(530, 960);
    // view 2
    put<Stage4KusaProp>("").at(770, 960);
    put<Stage4Failure18>("goriMc").at(1010, 950);
    // view 3
    put<Stage4FruitCart>("").at(1480, 960);
    put<Stage4Failure20>("").at(1790, 950);
}

} // namespace

void registerStage4() {
    StageDef d(4);
    d.scene = [] { return make<Stage4Scene>(); };
    d.hints = {"Better not poke the gorilla. Maybe it would move for a treat?",
               "Give the gorilla a banana from the fruit cart, then look in the keeper's crate.",
               "Leave the fish until you have taken the honey jar: the bee follows the honey."};
    registerStage(d);
}

} // namespace bc
