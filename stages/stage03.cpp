// Stage 3. A conveyor rail `rai` runs along the kitchen counter with a bowl of hot soup on it.
// The coin dropped into the rail's coin box `spo2` runs the rail properly: the soup rides away
// and a plate with a tin of cat food comes in. Pushing the rail by hand before that sends the
// hot soup sliding to the cat.
//
//   view 1: the cat (dBox, hMc) and the cupboard (Stage3KatyaProp)
//   view 2: the rail `rai` on the counter and the coin box `spo2` on the wall
//   view 3: the coin on the side table (Stage3Item24Pickup) and the pot plant (Stage3KusaProp)
#include "stages/stage03.h"

#include "stage/blocks.h"
#include "stages/items_common.h"
#include "stages/scene_kit.h"

namespace bc {
namespace {

const std::string kArt = "assets/stages/st03/";

// ---- items -------------------------------------------------------------------------------------

// The coin: into the coin box, which starts the rail. The cat has no use for it.
struct Item24 : InventoryItem {
    Item24() : InventoryItem("item24mc", 24) {
        target("spo2").then(rule::childTo("spo2", 2)).then(rule::childTo("rai", 3)).usedUp();
    }
};

// ---- givers ------------------------------------------------------------------------------------

// The coin on the side table: depth 2, a direct child of the scene root.
struct Stage3Item24Pickup : ItemPickup {
    Stage3Item24Pickup() : ItemPickup("Stage3Item24Pickup", itemOf<Item24>(), 2) {
        itemPicture({-50, -55, 100, 100}, 15);
    }
};

// The tin on the plate that the rail brought: depth 3 (rai, scene root, container), on rai's frame 4.
struct Stage3Item20Pickup : ItemPickup {
    Stage3Item20Pickup() : ItemPickup("Stage3Item20Pickup", itemOf<Item20>(), 3) {
        itemPicture({-60, -100, 120, 120}, 15, 10);
    }
};

// ---- the rail ----------------------------------------------------------------------------------

// A plate of hot soup, steaming.
struct SoupPlate : Clip {
    SoupPlate() : Clip("SoupPlate", 1) {
        inputEnabled = false;
        picture(kArt + "soup.svg", {-90, -120, 180, 140}).hit = false;
        place<Loop>(1, 1, "", kArt + "steam.svg", Rect{-40, -90, 80, 90}, 30, keyAt(0, -110, 1, 0, 0.9f),
                    keyAt(0, -130, 1.05f, 0, 0.4f));
    }
};

// rai frame 2: pushed by hand, the rail throws the soup off its end towards the cat.
struct Stage3RailFailure : FailureTrigger {
    Stage3RailFailure() : FailureTrigger("Stage3RailFailure", 30, 30, 7, 2) {
        inputEnabled = false;
        place<SoupPlate>(1, 30)
            .key(1, 170, -30)
            .key(3, 178, -30, 1, 4)
            .key(5, 166, -30, 1, -4)
            .key(7, 170, -30, 1, 0, 1, true)
            .key(16, -250, -30, 1, 0)
            .key(21, -380, -120, 1, -25)
            .key(30, -760, -20, 1, -70);
    }
};

// rai frame 3: paid for, the rail carries the soup away and brings a plate with the food.
struct Stage3RailAnimation : StageClip {
    Stage3RailAnimation() : StageClip("Stage3RailAnimation", 15) {
        inputEnabled = false;
        place<SoupPlate>(1, 15).key(1, 170, -30).key(15, -330, -30, 1, 0, 0);
        place<Sprite>(1, 15, "", kArt + "plate.svg", Rect{-90, -40, 180, 60})
            .key(1, 330, -30, 1, 0, 0)
            .key(15, -150, -30, 1, 0, 1, true);
        place<Sprite>(1, 15, "", "assets/items/item20.svg", Rect{-60, -100, 120, 120})
            .key(1, 330, -30, 1, 0, 0)
            .key(15, -150, -30, 1, 0, 1, true);
        script(15, [this] {
            stop();
            parentObject = sceneUp(2);
            if (parentObject) {
                if (Clip* box = parentObject->child("spo2")) box->gotoAndStop(3);
            }
            if (Clip* rail = holder().get()) rail->gotoAndStop(4);
        });
    }
    SceneRoot* parentObject = nullptr;
};

// `rai`: 1 waits (a tap fails the try), 2 the failure, 3 the ride, 4 the food can be taken.
struct Stage3Rail : StageClip {
    Stage3Rail() : StageClip("Stage3Rail", 4) {
        picture(kArt + "rail.svg", {-310, -70, 620, 140});
        hitArea({-310, -170, 620, 240});  // the belt and the plates riding on it
        place<SoupPlate>(1, 1).at(170, -30);
        place<Stage3RailFailure>(2, 2);
        place<Stage3RailAnimation>(3, 3);
        place<Sprite>(4, 4, "", kArt + "plate.svg", Rect{-90, -40, 180, 60}).at(-150, -30);
        place<Stage3Item20Pickup>(4, 4).at(-150, -30);
        script(1, [this] {
            stop();
            armTap([this] { gotoAndStop(2); });
        });
        stopOn(2);
        script(3, [this] {
            stop();
            disarmTap();
        });
        stopOn(4);
    }
};

// `spo2`: the coin box. 1 waiting, 2 a coin in it, 3 done.
struct Stage3CoinBox : Clip {
    Stage3CoinBox() : Clip("Stage3CoinBox", 3) {
        for (int f = 1; f <= 3; ++f) {
            picture(kArt + "coinbox_" + std::to_string(f) + ".svg", {-90, -120, 180, 240}, f, f).hit = false;
            stopOn(f);
        }
    }
};

// ---- props -------------------------------------------------------------------------------------

// The cupboard: its door clacks open on the cups.
struct Stage3KatyaProp : TapProp {
    Stage3KatyaProp() : TapProp("Stage3KatyaProp", "katyaSE") {
        picture(kArt + "cupboard.svg", {-110, -280, 220, 290}, 1, 1);
        picture(kArt + "cupboard_open.svg", {-110, -280, 220, 290}, 2, 2);
    }
};

// The pot plant: rustles and drops a leaf.
struct Stage3KusaProp : TapProp {
    Stage3KusaProp() : TapProp("Stage3KusaProp", "kusaSE") {
        picture(kArt + "plant.svg", {-110, -280, 220, 290}, 1, 1);
        picture(kArt + "plant.svg", {-110, -280, 220, 290}, 2, 2);
        place<Sprite>(2, 2, "", kArt + "leaf.svg", Rect{-30, -30, 60, 60}).at(70, -120).rotation(30);
    }
};

// ---- the scene ---------------------------------------------------------------------------------

struct Stage3Scene : SceneRoot {
    Stage3Scene() : SceneRoot("Stage3Scene") {
        picture(kArt + "bg.svg", {0, 0, 1970, 1280}).hit = false;
        // view 1
        putCat<AlbumCatBox>(280, 730, 3);
        put<Stage3KatyaProp>("").at(550, 930);
        // view 2
        put<Stage3Rail>("rai").at(985, 820);
        put<Stage3CoinBox>("spo2").at(1000, 470);
        // view 3
        put<Stage3Item24Pickup>("").at(1490, 700);
        put<Stage3KusaProp>("").at(1800, 930);
    }
};

} // namespace

void registerStage3() {
    StageDef d(3);
    d.scene = [] { return make<Stage3Scene>(); };
    d.hints = {"That soup is far too hot for a cat. Better not push the rail by hand.",
               "The box on the wall runs the rail properly. It needs something round and shiny.",
               "Take the coin from the side table and drop it into the coin box, then wait for the plate."};
    registerStage(d);
}

} // namespace bc
