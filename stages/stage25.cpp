// Stage 25. The big picnic on the farm. Three fruit sources fill the picnic basket: the two
// peach trees (knocked with the stick from under the rock) and the grape vine (two taps). The
// first two give a fruit each, which the cat will not eat; the third fills the basket, and the
// basket on the picnic blanket and a ring of its bell start the finale. The ball from the hay is
// no use: off the rock it bounces into the drain pipe with the cat after it; at the cow it only
// gets kicked away.
//
//   view 1: the cat (dBox, hMc), the picnic blanket `kanketu` and the hay bale (Stage25HayProp)
//   view 2: the first peach tree `ki1` and the grape vine (Stage25Vine)
//   view 3: the second peach tree `ki2`, the rock `iwaMc` by the drain pipe and the cow `usiMc`
#include "stages/stage25.h"

#include "stage/blocks.h"
#include "stages/ending.h"
#include "stages/scene_kit.h"

namespace bc {
namespace {

const std::string kArt = "assets/stages/st25/";

struct Stage25Scene;

// ---- items -------------------------------------------------------------------------------------

// The stick: knocks a tree's fruit down (kept); the cat will not chew it (failure picture 6).
struct Item73 : InventoryItem {
    Item73() : InventoryItem("item73mc", 73) {
        target("hMc").then(rule::wrongFood(5)).usedUp();
        target("ki1").when(rule::flagIs("dflag", false)).then(rule::childTo("ki1", 2)).then(rule::sound("bashiSE"))
            .kept();
        target("ki2").when(rule::flagIs("eflag", false)).then(rule::childTo("ki2", 2)).then(rule::sound("bashiSE"))
            .kept();
    }
};

// The ball: no food (failure picture 2); off the rock it bounces at the cow and into the pipe.
struct Item74 : InventoryItem {
    Item74() : InventoryItem("item74mc", 74) {
        target("hMc").then(rule::wrongFood(1)).usedUp();
        target("iwaMc").then(rule::childTo("iwaMc", 2)).then(rule::childTo("usiMc", 2)).usedUp();
        target("usiMc").then(rule::childTo("usiMc", 3)).usedUp();
    }
};

// The grapes: sour to a cat (failure picture 22).
struct Item75 : InventoryItem {
    Item75() : InventoryItem("item75mc", 75) { target("hMc").then(rule::wrongFood(21)).usedUp(); }
};

// The peach: no cat food either (failure picture 6).
struct Item76 : InventoryItem {
    Item76() : InventoryItem("item76mc", 76) { target("hMc").then(rule::wrongFood(5)).usedUp(); }
};

// The full picnic basket: onto the blanket. Not for the cat alone.
struct Item77 : InventoryItem {
    Item77() : InventoryItem("item77mc", 77) { target("kanketu").then(rule::childTo("kanketu", 2)).usedUp(); }
};

// A fruit source counts once and gives: the third one empties the row and gives the full basket.
void countAndGive(SceneRoot* bg, StageContainer* game, const ItemMaker& fruit) {
    if (!bg || !game) return;
    int cflag = intField(bg, "cflag") + 1;
    bg->setField("cflag", cflag);
    if (cflag >= 3) {
        game->itReset();
        game->giveItem(itemOf<Item77>(), bg);
    } else {
        game->giveItem(fruit, bg);
    }
}

// ---- givers ------------------------------------------------------------------------------------

// The stick under the rock: depth 3 (rock, scene root, container).
struct Stage25Item73Pickup : ItemPickup {
    Stage25Item73Pickup() : ItemPickup("Stage25Item73Pickup", itemOf<Item73>(), 3) {
        itemPicture({-60, -90, 120, 120});
    }
};

// The ball in the spread hay: depth 3.
struct Stage25Item74Pickup : ItemPickup {
    Stage25Item74Pickup() : ItemPickup("Stage25Item74Pickup", itemOf<Item74>(), 3) {
        itemPicture({-50, -80, 100, 100}, 10);
    }
};

// ---- the trees ---------------------------------------------------------------------------------

// Tree frame 2: the knocked tree shakes and its big peach drops; at 20 the tree goes to frame 3.
struct Stage25FruitFall : StageClip {
    Stage25FruitFall() : StageClip("Stage25FruitFall", 20) {
        inputEnabled = false;
        auto& t = place<Sprite>(1, 20, "", kArt + "tree_picked.svg", Rect{-190, -560, 380, 580});
        const float tilt[] = {0, 5, -5, 4, -3, 2, 0};
        for (int i = 0; i < 7; ++i) t.key(1 + i * 3, 0, 0, 1, tilt[i]);
        place<Sprite>(1, 20, "", "assets/items/item76.svg", Rect{-50, -50, 100, 100})
            .key(1, 60, -330, 0.8f, 0)
            .key(6, 60, -330, 0.8f, 15, 1, true)
            .key(15, 90, -60, 0.9f, 120)
            .key(18, 100, -100, 0.9f, 150, 1, true)
            .key(20, 105, -60, 0.9f, 170);
        script(20, [this] {
            stop();
            if (Clip* tree = holder().get()) tree->gotoAndStop(3);
        });
    }
};

// `ki1` / `ki2`: 1 a peach tree with its big peach, 2 knocked, 3 counts and gives, 4 done.
struct Stage25Tree : StageClip {
    explicit Stage25Tree(std::string markFlag) : StageClip("Stage25Tree", 4), mark_(std::move(markFlag)) {
        picture(kArt + "tree.svg", {-190, -560, 380, 580}, 1, 1);
        place<Stage25FruitFall>(2, 2);
        picture(kArt + "tree_picked.svg", {-190, -560, 380, 580}, 3, 4);
        stopsOn(1, 2);
        script(3, [this] {
            stop();
            auto self = shared_from_this();
            SceneRoot* bg = sceneUp(1);
            if (!bg) return;
            bg->setField(mark_, true);
            countAndGive(bg, gameUp(2), itemOf<Item76>());
            if (!discarded()) gotoAndStop(4);
        });
        stopOn(4);
    }

private:
    std::string mark_;
};

// ---- the grape vine ----------------------------------------------------------------------------

// The two-tap fruit clip: the first tap shakes the vine (the grapes hang low), the second picks
// them. 1 armed, 2 armed again, 3 picked.
struct Stage25Vine : StageClip {
    Stage25Vine() : StageClip("Stage25Vine", 3) {
        picture(kArt + "vine.svg", {-140, -400, 280, 420}, 1, 2);
        picture(kArt + "vine_picked.svg", {-140, -400, 280, 420}, 3, 3);
        place<Sprite>(1, 1, "", "assets/items/item75.svg", Rect{-50, -50, 100, 100}).at(10, -250).scale(1.1f);
        place<Loop>(2, 2, "", "assets/items/item75.svg", Rect{-50, -50, 100, 100}, 24, keyAt(10, -200, 1.2f, -8),
                    keyAt(10, -196, 1.2f, 8));
        script(1, [this] {
            stop();
            armTap([this] { gotoAndStop(2); });
        });
        script(2, [this] {
            stop();
            armTap([this] { picked(); });
        });
        stopOn(3);
    }
    void picked() {
        auto self = shared_from_this();
        countAndGive(sceneUp(1), gameUp(2), itemOf<Item75>());
        disarmTap();
        if (!discarded()) gotoAndStop(3);
    }
};

// ---- the rock ----------------------------------------------------------------------------------

// Rock frame 2: the ball bounces off the rock and rolls into the drain pipe, the cat dashing
// after it; at 15 the cat is stuck in the pipe (failure picture 23).
struct Stage25FailureTrigger : FailureTrigger {
    Stage25FailureTrigger() : FailureTrigger("Stage25FailureTrigger", 15, 15, 23, 2) {
        inputEnabled = false;
        place<Sprite>(1, 12, "", "assets/items/item74.svg", Rect{-50, -50, 100, 100})
            .key(1, -40, -150, 0.8f, 0)
            .key(4, -10, -90, 0.8f, 90)
            .key(8, 80, -160, 0.8f, 200, 1, true)
            .key(12, 160, -50, 0.6f, 300, 0.2f);
        place<Sprite>(3, 15, "", kArt + "cat_dash.svg", Rect{-80, -80, 160, 130})
            .key(3, -320, -40, 0.9f, 0, 0)
            .key(5, -260, -40, 0.9f, 0, 1)
            .key(12, 100, -40, 0.9f, 0, 1, true)
            .key(15, 170, -20, 0.5f, 0, 0);
    }
};

// `iwaMc`: the three-frame tap prop. A tap rolls it aside on the stick (frame 3); the ball
// dropped on it shows frame 2.
struct Stage25Rock : StageClip {
    Stage25Rock() : StageClip("Stage25Rock", 3) {
        picture(kArt + "rock.svg", {-120, -130, 240, 150}, 1, 2);
        picture(kArt + "rock_moved.svg", {-120, -130, 240, 150}, 3, 3);
        place<Stage25FailureTrigger>(2, 2);
        place<Stage25Item73Pickup>(3, 3).at(-50, -20);
        script(1, [this] {
            stop();
            armTap([this] { gotoAndStop(3); });
        });
        script(2, [this] {
            stop();
            disarmTap();
        });
        stopOn(3);
    }
};

// ---- the cow -----------------------------------------------------------------------------------

// The whack animation on the cow's frame 3: the cow kicks the ball away (bashiSE at 15); at 27
// the arrows come back and `bflag` is set.
struct Stage25ArrowsOnClip : StageClip {
    Stage25ArrowsOnClip() : StageClip("Stage25ArrowsOnClip", 27) {
        inputEnabled = false;
        place<Sprite>(1, 27, "", kArt + "cow.svg", Rect{-150, -200, 300, 220})
            .key(1, 0, 0, 1, 0)
            .key(12, 0, 0, 1, -6, 1, true)
            .key(15, 0, 0, 1, 5)
            .key(20, 0, 0, 1, 0);
        place<Sprite>(1, 20, "", "assets/items/item74.svg", Rect{-50, -50, 100, 100})
            .key(1, 170, -180, 0.7f, 0, 1)
            .key(14, 180, -30, 0.7f, 180, 1, true)
            .key(15, 180, -30, 0.7f, 180)
            .key(20, 420, -420, 0.5f, 400, 0);
        place<Sprite>(15, 19, "", kArt + "pow.svg", Rect{-50, -50, 100, 100}).at(190, -60);
        soundAt(15, "bashiSE");
        script(27, [this] {
            stop();
            SceneRoot* bg = sceneUp(2);
            if (!bg) return;
            bg->setField("bflag", true);
            // Not over a failure board, nor past an open item window (it shows them on closing).
            StageContainer* g = bg->game();
            Clip* win = g ? g->child("itWin") : nullptr;
            if (bg->tryOver() || (win && win->currentFrame() == 2)) return;
            bg->btnOn();
        });
    }
};

// The cow's frame 2: startled, it settles for 15 frames, then goes on to frame 3.
struct Stage25CowSettle : StageClip {
    Stage25CowSettle() : StageClip("Stage25CowSettle", 15) {
        inputEnabled = false;
        place<Sprite>(1, 15, "", kArt + "cow_startled.svg", Rect{-150, -200, 300, 220})
            .key(1, 0, 0, 1, 0)
            .key(4, 0, -30, 1, -4, 1, true)
            .key(8, 0, 0, 1, 3)
            .key(15, 0, 0, 1, 0);
        script(15, [this] {
            stop();
            if (Clip* cow = holder().get()) cow->gotoAndStop(3);
        });
    }
};

// `usiMc`: the event clip. 1 grazing, 2 startled (the arrows hide), 3 the kick.
struct Stage25ArrowsOffClip : StageClip {
    Stage25ArrowsOffClip() : StageClip("Stage25ArrowsOffClip", 3) {
        place<Loop>(1, 1, "", kArt + "cow.svg", Rect{-150, -200, 300, 220}, 60, keyAt(0, 0, 1, 0),
                    keyAt(0, 0, 1, 2));
        place<Stage25CowSettle>(2, 2);
        place<Stage25ArrowsOnClip>(3, 3);
        hitArea({-150, -200, 300, 220});
        stopOn(1);
        script(2, [this] {
            stop();
            if (SceneRoot* bg = sceneUp(1)) bg->btnOff();
        });
        stopOn(3);
    }
};

// ---- the hay bale ------------------------------------------------------------------------------

// Hay frame 4: the bale topples and spreads for 24 frames, then the hay rests on frame 3.
struct Stage25HaySettle : StageClip {
    Stage25HaySettle() : StageClip("Stage25HaySettle", 24) {
        inputEnabled = false;
        place<Sprite>(1, 24, "", kArt + "hay.svg", Rect{-110, -130, 220, 150})
            .key(1, 0, 0, 1, 0)
            .key(4, 0, 0, 1, 8)
            .key(8, 0, 0, 1, -8)
            .key(14, 30, 10, 0.9f, 60, 1, true)
            .key(24, 40, 20, 0.8f, 80, 0);
        for (int i = 0; i < 4; ++i)
            place<Sprite>(6 + i * 2, 24, "", kArt + "straw.svg", Rect{-30, -20, 60, 40})
                .key(6 + i * 2, -20.f + 15.f * i, -80, 0.6f, 0, 1)
                .key(16 + i, -90.f + 60.f * i, -160.f + 10.f * i, 1, 90.f * i, 1, true)
                .key(24, -100.f + 66.f * i, -10, 1, 180.f * i, 0.8f);
        script(24, [this] {
            stop();
            if (Clip* hay = holder().get()) hay->gotoAndStop(3);
        });
    }
};

// The four-frame tap prop: a tap topples the bale (frame 4), which spreads on the ball (frame 3).
struct Stage25HayProp : StageClip {
    Stage25HayProp() : StageClip("Stage25HayProp", 4) {
        picture(kArt + "hay.svg", {-110, -130, 220, 150}, 1, 2);
        picture(kArt + "hay_spread.svg", {-130, -80, 260, 100}, 3, 3);
        place<Stage25HaySettle>(4, 4);
        place<Stage25Item74Pickup>(3, 3).at(10, -10);
        script(1, [this] {
            stop();
            armTap([this] { gotoAndStop(4); });
        });
        script(2, [this] {
            stop();
            disarmTap();
        });
        stopsOn(3, 4);
    }
};

// ---- the picnic blanket ------------------------------------------------------------------------

// `kanketu`: the late-armed tap prop. 1 an empty blanket, 2 the basket on it and its bell asks
// for a ring (armed), 3 the feast laid out: the success end.
struct Stage25Goal : StageClip {
    Stage25Goal() : StageClip("Stage25Goal", 3) {
        picture(kArt + "picnic.svg", {-150, -110, 300, 140}, 1, 1);
        picture(kArt + "picnic_basket.svg", {-150, -110, 300, 140}, 2, 2);
        place<Loop>(2, 2, "", kArt + "bell.svg", Rect{-35, -40, 70, 70}, 20, keyAt(110, -130, 1, -14),
                    keyAt(110, -134, 1, 14));
        picture(kArt + "picnic_feast.svg", {-150, -110, 300, 140}, 3, 3);
        place<Stage25SuccessEndClip>(3, 3);
        stopOn(1);
        script(2, [this] {
            stop();
            armTap([this] { gotoAndStop(3); });
        });
        script(3, [this] {
            stop();
            disarmTap();
        });
    }
};

// ---- the scene ---------------------------------------------------------------------------------

struct Stage25Scene : SceneRoot {
    int cflag = 0;
    bool dflag = false, eflag = false, bflag = false;
    Stage25Scene() : SceneRoot("Stage25Scene") {
        flag("cflag", &cflag);
        flag("dflag", &dflag);
        flag("eflag", &eflag);
        flag("bflag", &bflag);
        picture(kArt + "bg.svg", {0, 0, 1970, 1280}).hit = false;
        // view 1
        putCat(210, 690);
        put<Stage25Goal>("kanketu").at(460, 960);
        put<Stage25HayProp>("").at(495, 760);
        // view 2
        put<Stage25Tree>("ki1", std::string("dflag")).at(840, 950);
        put<Stage25Vine>("").at(1130, 930);
        // view 3
        put<Stage25Tree>("ki2", std::string("eflag")).at(1430, 950);
        put<Stage25Rock>("iwaMc").at(1710, 960);
        put<Stage25ArrowsOffClip>("usiMc").at(1790, 690);
    }
};

} // namespace

void registerStage25() {
    StageDef d(25);
    d.scene = [] { return make<Stage25Scene>(); };
    d.clearPanel = [] { return make<FinalePanel>(); };
    d.hints = {"Everyone is coming to the picnic! The basket needs filling with fruit.",
               "A stick from under the rock knocks down peaches; the grape vine wants two taps.",
               "Three fruits fill the basket. Put it on the blanket and ring the bell."};
    registerStage(d);
}

} // namespace bc
