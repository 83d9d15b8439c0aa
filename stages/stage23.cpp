// Stage 23. A little sushi bar. The chef `stMc` dozes behind the counter; a shake of pepper makes
// him sneeze awake (`cflag`), and he drops the key of the cooler box `kin`. In the cooler lies a
// bib: worn by the cat (cat box frame 7, `bflag`), it tells the chef the cat is a guest, and a ring
// of the service bell (the trap) brings a fish. Rung before that, the bell only brings an empty
// bowl (failure picture 18).
//
//   view 1: the cat (dBox, hMc), the shop curtain `goriMc`
//   view 2: the chef `stMc` behind the counter and the service bell (Stage23Trap)
//   view 3: the cooler `kin`, the spice shelf with the pepper, the fish tank `anaMc`
#include "stages/stage23.h"

#include "stage/blocks.h"
#include "stages/items_common.h"
#include "stages/scene_kit.h"

namespace bc {
namespace {

const std::string kArt = "assets/stages/st23/";

// ---- items -------------------------------------------------------------------------------------

// The pepper shaker: wakes the sleeping chef; the cat only sneezes at it.
struct Item28c : InventoryItem {
    Item28c() : InventoryItem("item28cmc", 28) {
        target("hMc").then(rule::wrongFood(7)).usedUp();  // failure picture 8
        target("stMc").when(rule::flagIs("cflag", false)).then(rule::childTo("stMc", 2)).usedUp();
    }
};

// The bib: the cat puts it on and waits to be served.
struct Item63 : InventoryItem {
    Item63() : InventoryItem("item63mc", 63) {
        target("hMc").then(rule::catBox(7)).then(rule::setFlag("bflag", true)).usedUp();
    }
};

// ---- givers ------------------------------------------------------------------------------------

// The pepper on the spice rack: depth 4 (rack, shelf, scene root, container).
struct Stage23Item28cPickup : ItemPickup {
    Stage23Item28cPickup() : ItemPickup("Stage23Item28cPickup", itemOf<Item28c>(), 4) {
        itemPicture({-45, -50, 90, 90}, 20);
    }
};

// The key the chef dropped on the counter: depth 4 (wake-up animation, chef, scene root, container).
struct Stage23Item10Pickup : ItemPickup {
    Stage23Item10Pickup() : ItemPickup("Stage23Item10Pickup", itemOf<Item10>(), 4) {
        itemPicture({-50, -55, 100, 100}, 15);
    }
};

// The bib in the open cooler: depth 3 (cooler, scene root, container).
struct Stage23Item63Pickup : ItemPickup {
    Stage23Item63Pickup() : ItemPickup("Stage23Item63Pickup", itemOf<Item63>(), 3) {
        itemPicture({-55, -60, 110, 110}, 15, 10);
    }
};

// On the bell's frame 2: the chef slides a plate with a fish along the counter; at frame 35 the
// fish is given and the bell rests on frame 3.
struct Stage23Item21Pickup : TimedPickup {
    Stage23Item21Pickup() : TimedPickup("Stage23Item21Pickup", itemOf<Item21>(), 35, 35) {
        inputEnabled = false;
        thenHolderTo(3);
        place<Sprite>(1, 35, "", kArt + "plate.svg", Rect{-90, -40, 180, 60})
            .key(1, -200, -10, 1, 0, 0).key(8, -180, -10, 1, 0, 1).key(30, -110, -10, 1, 0, 1, true).key(35, -110, -10);
        place<Sprite>(1, 35, "", "assets/items/item21.svg", Rect{-50, -80, 100, 100})
            .key(1, -200, -10, 1, 0, 0).key(8, -180, -10, 1, 0, 1).key(30, -110, -10, 1, 0, 1, true)
            .key(35, -110, -20, 1.15f);
    }
};

// ---- the chef ----------------------------------------------------------------------------------

// stMc frame 2: the chef sneezes himself awake, stretches, and drops the cooler's key; `cflag`.
struct Stage23WakeAnimation : StageClip {
    Stage23WakeAnimation() : StageClip("Stage23WakeAnimation", 35) {
        auto& sneeze = place<Sprite>(1, 12, "", kArt + "chef_sleep.svg", Rect{-170, -330, 340, 340});
        sneeze.key(1, 0, 0).key(6, 0, -6, 1, -4).key(9, 0, 4, 1, 5).key(12, 0, 0);
        place<Sprite>(6, 16, "", kArt + "puff.svg", Rect{-60, -50, 120, 100})
            .key(6, 40, -220, 0.4f, 0, 1).key(16, 110, -260, 1.3f, 30, 0);
        place<Sprite>(13, 35, "", kArt + "chef_awake.svg", Rect{-170, -330, 340, 340})
            .key(13, 0, 0, 1, 0).key(18, 0, -12, 1, 0, 1, true).key(24, 0, 0);
        place<Sprite>(24, 34, "", "assets/items/item10.svg", Rect{-50, -55, 100, 100})
            .key(24, 80, -200, 0.8f, 0).key(30, 60, -40, 1, 200).key(34, 60, -60, 1, 360);
        place<Stage23Item10Pickup>(35, 35).at(60, -60);
        script(35, [this] {
            stop();
            if (SceneRoot* bg = sceneUp(2)) bg->setField("cflag", true);
        });
    }
};

// `stMc`: 1 the chef dozes, 2 he wakes (and stays awake).
struct Stage23Chef : StageClip {
    Stage23Chef() : StageClip("Stage23Chef", 2) {
        picture(kArt + "chef_sleep.svg", {-170, -330, 340, 340}, 1, 1);
        place<Loop>(1, 1, "", kArt + "zzz.svg", Rect{-40, -40, 80, 80}, 40, keyAt(110, -300, 0.8f, 0, 0.9f),
                    keyAt(130, -340, 1.0f, 10, 0.4f));
        place<Stage23WakeAnimation>(2, 2);
        stopsOn(1, 2);
    }
};

// ---- the bell ----------------------------------------------------------------------------------

// The service bell. 1 waits for one ring; with the cat in its bib it goes to 2 (the fish comes)
// and rests on 3; otherwise it plays on from 4 and at 10 the chef has only an empty bowl.
struct Stage23Trap : FailureTrigger {
    Stage23Trap() : FailureTrigger("Stage23Trap", 10, 10, 18, 1) {
        waitOnFirst();
        picture(kArt + "bell.svg", {-60, -110, 120, 120}, 1, 3);
        hitArea({-70, -120, 140, 140});
        place<Stage23Item21Pickup>(2, 2);
        place<Sprite>(3, 3, "", kArt + "plate.svg", Rect{-90, -40, 180, 60}).at(-110, -10);
        place<Sprite>(4, 10, "", kArt + "bell.svg", Rect{-60, -110, 120, 120})
            .key(4, 0, 0, 1, -12).key(5, 0, 0, 1, 12).key(6, 0, 0, 1, -10).key(7, 0, 0, 1, 8).key(8, 0, 0, 1, 0);
        place<Sprite>(5, 10, "", kArt + "bowl_empty.svg", Rect{-70, -60, 140, 70})
            .key(5, -200, -10, 1, 0, 0).key(10, -130, -10, 1, 0, 1);
        script(1, [this] {
            armTap([this] {
                if (boolField(parentObject, "bflag")) gotoAndStop(2);
                else gotoAndPlay(4);
            });
        });
        stopsOn(2, 3);
    }
};

// ---- scenery and the cooler --------------------------------------------------------------------

// `kin`: the cooler box; the key opens it on the bib.
struct Stage23Cooler : StageClip {
    Stage23Cooler() : StageClip("Stage23Cooler", 2) {
        picture(kArt + "cooler.svg", {-140, -220, 280, 230}, 1, 1).hit = false;
        picture(kArt + "cooler_open.svg", {-140, -220, 280, 230}, 2, 2).hit = false;
        place<Stage23Item63Pickup>(2, 2).at(0, -150);
        stopsOn(1, 2);
    }
};

// The spice rack on the shelf, holding the pepper.
struct Stage23SpiceRack : StageClip {
    Stage23SpiceRack() : StageClip("Stage23SpiceRack", 1) {
        picture(kArt + "rack.svg", {-120, -60, 240, 80}).hit = false;
        place<Stage23Item28cPickup>(1, 1).at(40, -55);
        stopOn(1);
    }
};

// The wall shelf in view 3.
struct Stage23Shelf : StageClip {
    Stage23Shelf() : StageClip("Stage23Shelf", 1) {
        picture(kArt + "shelf.svg", {-150, -40, 300, 80}).hit = false;
        place<Stage23SpiceRack>(1, 1).at(0, -10);
        stopOn(1);
    }
};

// Scenery the chef's shop is known by: nothing in the stage moves them.
struct Stage23Decor : StageClip {
    Stage23Decor(std::string cls, std::string pic, Rect r) : StageClip(std::move(cls), 1) {
        picture(pic, r).hit = false;
        stopOn(1);
    }
};

// The cat box, with the bib on frame 7.
struct Stage23CatBox : AlbumCatBox {
    Stage23CatBox() : AlbumCatBox(23) {
        placeOn(7, [] { return make<Sprite>(kArt + "bib_worn.svg", Rect{-60, -112, 120, 80}); });
    }
};

// ---- the scene ---------------------------------------------------------------------------------

struct Stage23Scene : SceneRoot {
    bool bflag = false;
    bool cflag = false;
    Stage23Scene() : SceneRoot("Stage23Scene") {
        flag("bflag", &bflag);
        flag("cflag", &cflag);
        picture(kArt + "bg.svg", {0, 0, 1970, 1280}).hit = false;
        // view 1
        put<Stage23Decor>("goriMc", "Stage23Curtain", kArt + "curtain.svg", Rect{-150, -20, 300, 230}).at(330, 170);
        putCat<Stage23CatBox>(250, 730);
        // view 2
        put<Stage23Chef>("stMc").at(960, 800);
        put<Stage23Trap>("").at(1170, 900);
        // view 3
        put<Stage23Cooler>("kin").at(1520, 950);
        put<Stage23Shelf>("").at(1760, 470);
        put<Stage23Decor>("anaMc", "Stage23Tank", kArt + "tank.svg", Rect{-120, -180, 240, 190}).at(1820, 960);
    }
};

} // namespace

void registerStage23() {
    StageDef d(23);
    d.clearHidesMenuButton = false;
    d.scene = [] { return make<Stage23Scene>(); };
    d.hints = {"Ringing the bell now only brings an empty bowl. The chef has to know who is eating.",
               "The sleepy chef has the cooler's key. Something on the spice shelf could wake him.",
               "Pepper for the chef, his key for the cooler, the bib for the cat, then ring the bell."};
    registerStage(d);
}

} // namespace bc
