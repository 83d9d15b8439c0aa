// Stage 9. A summer festival at dusk. The lemon squeezed in the lemonade press `kumo` makes its
// drawer pop out with a key; the key opens the cash box `kin`, which holds the head half of a
// fish cake. Its tail half waits on the fish-cake stall. Taking the second half joins the two:
// the row is emptied and the whole fish cake, the right food, is given. The pinwheel `tanMc`
// (stage 5's) spins the cat dizzy, tapped or hit by the lemon.
//
//   view 1: the cat (dBox, hMc) and the fish-cake stall (Stage9Stall, with the tail half)
//   view 2: the lemonade press `kumo` and the pinwheel `tanMc`
//   view 3: the lemon on its crate (Stage9Item11Pickup) and the cash box `kin`
#include "stages/stage09.h"

#include "stage/blocks.h"
#include "stage/panels.h"
#include "stages/items_common.h"
#include "stages/scene_kit.h"
#include "shell/save_store.h"
#include "stages/stage05.h"

namespace bc {
namespace {

const std::string kArt = "assets/stages/st09/";

// ---- items -------------------------------------------------------------------------------------

// The lemon: into the press; sour for the cat; it sets the pinwheel spinning.
struct Item11 : InventoryItem {
    Item11() : InventoryItem("item11mc", 11) {
        target("kumo").then(rule::childTo("kumo", 2)).usedUp();
        target("hMc").then(rule::wrongFood(20)).usedUp();  // failure picture 21
        target("tanMc")
            .then(rule::call([](ItemContext& c) {
                if (auto* p = dynamic_cast<Stage5AtakProp*>(c.find("tanMc"))) p->atak();
            }))
            .usedUp();
    }
};

// The two halves of the fish cake: neither is a meal on its own.
struct Item12 : InventoryItem {
    Item12() : InventoryItem("item12mc", 12) { target("hMc").then(rule::wrongFood(5)).usedUp(); }
};
struct Item13 : InventoryItem {
    Item13() : InventoryItem("item13mc", 13) { target("hMc").then(rule::wrongFood(5)).usedUp(); }
};

// The whole fish cake: the right food.
struct Item14 : InventoryItem {
    Item14() : InventoryItem("item14mc", 14) { target("hMc").then(rule::rightFood()).usedUp(); }
};

// ---- the scene root ----------------------------------------------------------------------------

struct Stage9Scene : SceneRoot {
    // Which half is already held. Not stage flags: a try starts with a new scene, so they start false.
    bool itemA = false;  // the tail half (item13mc)
    bool itemB = false;  // the head half (item12mc)
    Stage9Scene();

    // The join: the whole row leaves, the whole fish cake comes in. The calling half sets itemflag.
    void itm() {
        StageContainer* g = game();
        if (!g) return;
        g->itReset();
        g->giveItem(itemOf<Item14>(), nullptr);
    }
};

// ---- givers ------------------------------------------------------------------------------------

// The lemon on its crate: depth 2, a direct child of the scene root.
struct Stage9Item11Pickup : ItemPickup {
    Stage9Item11Pickup() : ItemPickup("Stage9Item11Pickup", itemOf<Item11>(), 2) {
        itemPicture({-55, -60, 110, 110}, 15);
    }
};

// The key in the press's drawer: depth 3, on kumo's frame 3.
struct Stage9Item10Pickup : ItemPickup {
    Stage9Item10Pickup() : ItemPickup("Stage9Item10Pickup", itemOf<Item10>(), 3) {
        itemPicture({-50, -55, 100, 100}, 15);
    }
};

// A half of the fish cake (depth 3). If the other half is already held, the tap joins them
// through the scene's itm; otherwise it gives its own half and leaves its mark.
struct Stage9HalfPickup : StageClip {
    Stage9HalfPickup(std::string cls, ItemMaker half, std::string picture, bool Stage9Scene::*mine,
                     bool Stage9Scene::*other)
        : StageClip(std::move(cls), 2), half_(std::move(half)), mine_(mine), other_(other) {
        this->picture(picture, {-60, -60, 120, 110}, 1, 1);
        hitArea({-70, -75, 140, 140}, 1, 1);
        script(1, [this] {
            stop();
            armTap([this] { tapped(); });
        });
        stopOn(2);
    }
    void tapped() {
        auto self = shared_from_this();
        auto* bg = dynamic_cast<Stage9Scene*>(sceneUp(2));
        StageContainer* g = gameUp(3);
        if (!bg || !g || bg->tryOver()) return;  // after the outcome nothing is given
        if (bg->*other_) {
            bg->itm();
        } else {
            g->giveItem(half_, nullptr);
            bg->*mine_ = true;
        }
        disarmTap();
        bg->itemflag = true;
        if (!discarded()) gotoAndStop(2);
    }

private:
    ItemMaker half_;
    bool Stage9Scene::*mine_;
    bool Stage9Scene::*other_;
};

struct Stage9Item12Pickup : Stage9HalfPickup {
    Stage9Item12Pickup()
        : Stage9HalfPickup("Stage9Item12Pickup", itemOf<Item12>(), "assets/items/item12.svg", &Stage9Scene::itemB,
                           &Stage9Scene::itemA) {}
};
struct Stage9Item13Pickup : Stage9HalfPickup {
    Stage9Item13Pickup()
        : Stage9HalfPickup("Stage9Item13Pickup", itemOf<Item13>(), "assets/items/item13.svg", &Stage9Scene::itemA,
                           &Stage9Scene::itemB) {}
};

// ---- props -------------------------------------------------------------------------------------

// On kumo's frame 2: the lemon drops in, the lever comes down, juice runs into the glass, and
// the drawer pops out: kumo moves on to frame 3.
struct Stage9PressAnimation : StageClip {
    Stage9PressAnimation() : StageClip("Stage9PressAnimation", 10) {
        inputEnabled = false;
        place<Sprite>(1, 10, "", kArt + "press.svg", Rect{-150, -330, 300, 340});
        place<Sprite>(1, 4, "", "assets/items/item11.svg", Rect{-35, -35, 70, 70})
            .key(1, -20, -420, 0.8f, 0).key(4, -20, -300, 0.7f, 60, 0.3f);
        place<Sprite>(1, 10, "", kArt + "lever.svg", Rect{-20, -20, 140, 40})
            .key(1, 70, -285, 1, -30).key(4, 70, -285, 1, -30).key(7, 70, -285, 1, 15, 1, true).key(10, 70, -285, 1, -10);
        place<Sprite>(5, 10, "", kArt + "juice.svg", Rect{-12, 0, 24, 60})
            .key(5, -20, -190, 1, 0, 0).key(7, -20, -190, 1, 0, 1).key(10, -20, -180, 1, 0, 0.6f);
        script(10, [this] {
            stop();
            if (Clip* press = holder().get()) press->gotoAndStop(3);
        });
    }
};

// `kumo`, the lemonade press. 1 waits for a lemon; 2 squeezes; 3 the drawer is out with the key.
struct Stage9Press : StageClip {
    Stage9Press() : StageClip("Stage9Press", 3) {
        picture(kArt + "press.svg", {-150, -330, 300, 340}, 1, 1).hit = false;
        place<Sprite>(1, 1, "", kArt + "lever.svg", Rect{-20, -20, 140, 40}).at(70, -285).rotation(-30);
        place<Stage9PressAnimation>(2, 2);
        place<Sprite>(3, 3, "", kArt + "lever.svg", Rect{-20, -20, 140, 40}).at(70, -285).rotation(-10);
        picture(kArt + "press_open.svg", {-150, -330, 300, 340}, 3, 3).hit = false;
        place<Stage9Item10Pickup>(3, 3).at(0, -40);
        stopsOn(1, 3);
    }
};

// `kin`, the cash box: the key clicks it open on the head half of the fish cake.
struct Stage9CashBox : StageClip {
    Stage9CashBox() : StageClip("Stage9CashBox", 2) {
        picture(kArt + "cashbox.svg", {-130, -200, 260, 210}, 1, 1).hit = false;
        picture(kArt + "cashbox_open.svg", {-130, -200, 260, 210}, 2, 2).hit = false;
        place<Stage9Item12Pickup>(2, 2).at(0, -100);
        stopOn(1);
        soundAt(2, "katyaSE");
        stopOn(2);
    }
};

// The fish-cake stall: its plate holds the tail half from the start.
struct Stage9Stall : StageClip {
    Stage9Stall() : StageClip("Stage9Stall", 1) {
        picture(kArt + "stall.svg", {-130, -260, 260, 270}).hit = false;
        place<Stage9Item13Pickup>(1, 1).at(0, -180);
        stopOn(1);
    }
};

Stage9Scene::Stage9Scene() : SceneRoot("Stage9Scene") {
    field("itemA", &itemA);
    field("itemB", &itemB);
    picture(kArt + "bg.svg", {0, 0, 1970, 1280}).hit = false;
    // view 1
    putCat<AlbumCatBox>(250, 730, 9);
    put<Stage9Stall>("").at(520, 960);
    // view 2
    put<Stage9Press>("kumo").at(890, 930);
    put<Stage5AtakProp>("tanMc").at(1165, 930);
    // view 3
    put<Stage9Item11Pickup>("").at(1470, 790);
    put<Stage9CashBox>("kin").at(1750, 930);
}

} // namespace

Stage9Overlay::Stage9Overlay() : StageClip("Stage9Overlay", 2) { stopsOn(1, 2); }

void Stage9Overlay::reSet() {
    auto so = SaveStore::open(kAppId);
    so->setBool("reb", true);
    so->flush();
    if (auto g = holder<StageContainer>())
        if (auto* sc = g->childAs<ClearPanel>("sc")) sc->bon();
    gotoAndStop(1);
}

void registerStage9() {
    StageDef d(9);
    d.scene = [] { return make<Stage9Scene>(); };
    d.extras = {{"reb", [] { return std::static_pointer_cast<Clip>(make<Stage9Overlay>()); }}};
    d.hints = {"Half a fish cake is no dinner. Where could the other half be?",
               "The lemonade press wants a lemon, and the cash box needs a key.",
               "Squeeze the lemon in the press, open the cash box with its key, then take both halves."};
    registerStage(d);
}

} // namespace bc
