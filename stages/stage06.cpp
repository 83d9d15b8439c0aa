// Stage 6. The pet shop's shutter is down. Holding the button (or the shutter itself) raises the
// shutter `sMc` one pixel a tick, and once it is up the shop `fMc` lights and shows its shelf:
// a pouch of cat food and a bag of dog biscuits. The biscuits bring the neighbour's dog.
//
//   view 1: the cat (dBox, hMc)
//   view 2: the shop window `fMc`, the shutter with its button (Stage6HoldRaiser)
//   view 3: the neighbour's kennel
#include "stages/stage06.h"

#include "stage/blocks.h"
#include "stages/scene_kit.h"

namespace bc {
namespace {

const std::string kArt = "assets/stages/st06/";
constexpr float kShutterStart = -50;  // the raise covers 160 px, about five seconds of holding
constexpr float kShutterUp = -210;

// ---- items -------------------------------------------------------------------------------------

// The pouch of cat food.
struct Item71 : InventoryItem {
    Item71() : InventoryItem("item71mc", 71) { target("hMc").then(rule::rightFood()).usedUp(); }
};

// The dog biscuits: the neighbour's dog comes barking for them.
struct Item72 : InventoryItem {
    Item72() : InventoryItem("item72mc", 72) { target("hMc").then(rule::wrongFood(24)).usedUp(); }  // picture 25
};

// ---- givers ------------------------------------------------------------------------------------

// On the shop's shelf: depth 4 (shelf, fMc, scene root, container).
struct Stage6Pickup71 : ItemPickup {
    Stage6Pickup71() : ItemPickup("Stage6Pickup71", itemOf<Item71>(), 4) {
        itemPicture({-50, -100, 100, 100});
    }
};
struct Stage6Pickup72 : ItemPickup {
    Stage6Pickup72() : ItemPickup("Stage6Pickup72", itemOf<Item72>(), 4) {
        itemPicture({-50, -100, 100, 100});
    }
};

// ---- the shop ----------------------------------------------------------------------------------

// The shelf in the lit shop window, with the two givers.
struct Stage6Shelf : Clip {
    Stage6Shelf() : Clip("Stage6Shelf", 1) {
        place<Stage6Pickup71>(1, 1).at(-85, -12);
        place<Stage6Pickup72>(1, 1).at(85, -12);
    }
};

// `fMc`: the shop window; 1 dark behind the shutter, 2 lit with the shopkeeper and the shelf.
struct Stage6Shop : Clip {
    Stage6Shop() : Clip("Stage6Shop", 2) {
        picture(kArt + "window_dark.svg", {-180, -160, 360, 160}, 1, 1).hit = false;
        picture(kArt + "window_lit.svg", {-180, -160, 360, 160}, 2, 2).hit = false;
        place<Stage6Shelf>(2, 2);
        stopOn(1);
        stopOn(2);
    }
};

// The shutter: it rolls up behind the shop sign.
struct Stage6Shutter : Clip {
    Stage6Shutter() : Clip("Stage6Shutter", 1) { picture(kArt + "shutter.svg", {-185, 0, 370, 165}); }
};

// The red button on its post: its touches reach the raiser.
struct Stage6Button : Clip {
    Stage6Button() : Clip("Stage6Button", 1) { picture(kArt + "button.svg", {-55, -75, 110, 150}); }
};

// The button and the shutter `sMc`. While held (`flag`), each tick lifts the shutter by 1 px;
// once it is at -210 or higher the raiser lets go of its listeners and opens the shop.
struct Stage6HoldRaiser : StageClip {
    bool flag = false;
    Clip* parentObject = nullptr;
    Stage6HoldRaiser() : StageClip("Stage6HoldRaiser", 1) {
        field("flag", &flag);
        place<Stage6Shutter>(1, 1, "sMc").at(0, kShutterStart);
        place<Stage6Button>(1, 1).at(-245, 115);
        script(1, [this] {
            stop();
            parentObject = holder().get();
            flag = false;
            touchMode();
            on(Ev::TouchBegin, "onTouchB", [this](Event&) { flag = true; });
            on(Ev::TouchEnd, "onTouchE", [this](Event&) { flag = false; });
            // a finger the system takes holds nothing up any more
            on(Ev::TouchCancel, "onTouchC", [this](Event&) { flag = false; });
            onTick("moveStage", [this](Event&) { moveStage(); }, [this] { return flag; });
        });
    }
    void moveStage() {
        Clip* s = child("sMc");
        if (!s) return;
        if (flag) s->y -= 1;
        if (s->y <= kShutterUp) {
            off(Ev::TouchBegin, "onTouchB");
            off(Ev::TouchEnd, "onTouchE");
            off(Ev::TouchCancel, "onTouchC");
            off(Ev::Tick, "moveStage");
            if (Clip* shop = parentObject ? parentObject->child("fMc") : nullptr) shop->gotoAndStop(2);
        }
    }
};

// ---- the scene ---------------------------------------------------------------------------------

struct Stage6Scene : SceneRoot {
    Stage6Scene() : SceneRoot("Stage6Scene") {
        picture(kArt + "bg.svg", {0, 0, 1970, 1280}).hit = false;
        // view 1
        putCat<AlbumCatBox>(280, 730, 6);
        // view 2: the window, the shutter in front, the sign over the rolled-up shutter
        put<Stage6Shop>("fMc").at(1000, 760);
        put<Stage6HoldRaiser>("").at(1000, 650);
        put<Sprite>("", kArt + "sign.svg", Rect{-215, -10, 430, 215}).at(1000, 390);
    }
};

} // namespace

void registerStage6() {
    StageDef d(6);
    d.clearHidesMenuButton = false;
    d.extras = {{"me", [] { return make<Clip>("StageMenuSlot"); }}};  // an empty `me` of its own
    d.scene = [] { return make<Stage6Scene>(); };
    d.hints = {"The pet shop is still shut. Is there a way to open it?",
               "Keep your finger on the red button: the shutter rolls up bit by bit.",
               "Once the shop is open, take the cat food pouch. Leave the dog biscuits alone!"};
    registerStage(d);
}

} // namespace bc
