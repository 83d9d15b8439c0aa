// Stage 16. At the lakeside campsite a fish waits in the pan on the cold camp stove. The candle
// from the backpack, lit at the lantern `khMc`, lights the stove `konroMc`. Under the leaf pile
// `anaMc` a spot is marked; the shovel digs up an old tin with the pepper in it, and the pepper
// on the lit stove grills the fish: the right food. Everything else is a wrong food.
//
//   view 1: the cat (dBox, hMc) by the tent and the lantern `khMc` hanging from its pole
//   view 2: the stove `konroMc` and the backpack with the candle (Stage16Backpack)
//   view 3: the leaf pile `anaMc` and the shovel (Stage16Item54Pickup)
#include "stages/stage16.h"

#include "stage/blocks.h"
#include "stages/scene_kit.h"

namespace bc {
namespace {

const std::string kArt = "assets/stages/st16/";

// ---- items -------------------------------------------------------------------------------------

// The lit candle: lights the stove; the cat runs from the flame.
struct Item35b : InventoryItem {
    Item35b() : InventoryItem("item35bmc", 35) {
        target("konroMc").then(rule::childTo("konroMc", 2)).then(rule::setFlag("bflag", true)).usedUp();
        target("hMc").then(rule::wrongFood(21)).usedUp();  // failure picture 22
    }
};

// The candle: lit at the lantern it becomes the lit candle.
struct Item34b : InventoryItem {
    Item34b() : InventoryItem("item34bmc", 34) {
        target("khMc").then(rule::give(itemOf<Item35b>())).usedUp();
        target("hMc").then(rule::wrongFood(5)).usedUp();  // failure picture 6
    }
};

// The shovel: digs at the marked spot once the leaves are off it.
struct Item54 : InventoryItem {
    Item54() : InventoryItem("item54mc", 54) {
        target("hMc").then(rule::wrongFood(5)).usedUp();
        target("anaMc.hMc").when(rule::flagIs("aflag", true)).then(rule::childTo("anaMc", 3)).usedUp();
    }
};

// The pepper from the old tin: seasons the fish on the lit stove; the cat only sneezes at it.
struct Item28b : InventoryItem {
    Item28b() : InventoryItem("item28bmc", 28) {
        target("hMc").then(rule::wrongFood(7)).usedUp();  // failure picture 8
        target("konroMc").when(rule::flagIs("bflag", true)).then(rule::childTo("konroMc", 3)).usedUp();
    }
};

// The grilled fish.
struct Item53 : InventoryItem {
    Item53() : InventoryItem("item53mc", 53) { target("hMc").then(rule::rightFood()).usedUp(); }
};

// ---- givers ------------------------------------------------------------------------------------

// The candle in the opened backpack: depth 3.
struct Stage16Item34bPickup : ItemPickup {
    Stage16Item34bPickup() : ItemPickup("Stage16Item34bPickup", itemOf<Item34b>(), 3) {
        itemPicture({-50, -90, 100, 100}, 15);
    }
};

// The shovel stuck in the ground: depth 2, a direct child of the scene.
struct Stage16Item54Pickup : ItemPickup {
    Stage16Item54Pickup() : ItemPickup("Stage16Item54Pickup", itemOf<Item54>(), 2) {
        picture(kArt + "shovel_stuck.svg", {-60, -170, 120, 180}, 1, 1);
    }
};

// The pepper in the dug-up tin: depth 4 (dig animation, anaMc, scene).
struct Stage16Item28bPickup : ItemPickup {
    Stage16Item28bPickup() : ItemPickup("Stage16Item28bPickup", itemOf<Item28b>(), 4) {
        itemPicture({-50, -90, 100, 100}, 15);
    }
};

// Stove frame 3: the peppered fish sizzles; at frame 20 it is given and the giver rests on 21.
struct Stage16Item53Pickup : TimedPickup {
    Stage16Item53Pickup() : TimedPickup("Stage16Item53Pickup", itemOf<Item53>(), 21, 20) {
        thenSelfTo(21);
        inputEnabled = false;
        place<Sprite>(1, 20, "", kArt + "pan_fish.svg", Rect{-110, -60, 220, 80}).at(0, -150);
        for (int i = 0; i < 3; ++i)
            place<Sprite>(1 + 3 * i, 20, "", kArt + "sizzle.svg", Rect{-40, -50, 80, 60})
                .key(1 + 3 * i, -50.f + 50.f * float(i), -200, 0.6f, 0, 0.9f)
                .key(20, -50.f + 50.f * float(i), -260, 1.1f, 0, 0);
        place<Sprite>(1, 10, "", "assets/items/item28.svg", Rect{-40, -40, 80, 80})
            .key(1, 60, -300, 1, 150).key(5, 40, -260, 1, 170).key(10, 40, -300, 1, 150, 0);
        place<Sprite>(21, 21, "", kArt + "pan_empty.svg", Rect{-110, -60, 220, 80}).at(0, -150);
    }
};

// ---- props -------------------------------------------------------------------------------------

// `anaMc` frame 3: the shovel digs, earth flies, the old tin comes up with the pepper.
struct Stage16Dig : StageClip {
    Stage16Dig() : StageClip("Stage16Dig", 18) {
        place<Sprite>(1, 12, "", "assets/items/item54.svg", Rect{-50, -50, 100, 100})
            .key(1, 40, -120, 1.2f, 30).key(4, 20, -40, 1.2f, 10).key(7, 40, -110, 1.2f, 40)
            .key(10, 20, -40, 1.2f, 10).key(12, 60, -140, 1.2f, 40, 0);
        for (int i = 0; i < 4; ++i)
            place<Sprite>(2 + 2 * i, 14, "", kArt + "dirt.svg", Rect{-25, -20, 50, 40})
                .key(2 + 2 * i, 0, -20, 0.6f)
                .key(8 + 2 * i, -120.f + 80.f * float(i), -140.f - 20.f * float(i % 2), 1, 90, 1, true)
                .key(14, -150.f + 100.f * float(i), -10, 1, 180, 0);
        place<Sprite>(10, 18, "", kArt + "tin_open.svg", Rect{-60, -70, 120, 80})
            .key(10, 0, 10, 0.6f, 0, 0).key(18, 0, -10, 1, 0, 1, true);
        place<Stage16Item28bPickup>(18, 18).at(0, -40);
        stopOn(18);
    }
};

// `anaMc`: 1 a pile of leaves, listening; the tap (kusaSE) sets aflag and shows 2, the marked
// spot. 3: dug by the shovel.
struct Stage16Hole : StageClip {
    Stage16Hole() : StageClip("Stage16Hole", 3) {
        picture(kArt + "leaves.svg", {-140, -130, 280, 150}, 1, 1);
        picture(kArt + "spot.svg", {-140, -130, 280, 150}, 2, 2);
        picture(kArt + "hole.svg", {-140, -130, 280, 150}, 3, 3).hit = false;
        place<DropArea>(1, 3, "hMc", Rect{-120, -110, 240, 130});
        place<Stage16Dig>(3, 3);
        script(1, [this] {
            stop();
            armTap([this] {
                sound("kusaSE");
                if (SceneRoot* bg = sceneUp(1)) bg->setField("aflag", true);
                gotoAndStop(2);
            });
        });
        stopsOn(2, 3);
    }
};

// `konroMc`: 1 cold with the fish in the pan, 2 lit, 3 the peppered fish grilling (the giver).
struct Stage16Stove : StageClip {
    Stage16Stove() : StageClip("Stage16Stove", 3) {
        picture(kArt + "stove.svg", {-130, -140, 260, 150}).hit = false;
        place<Loop>(2, 3, "", kArt + "flame.svg", Rect{-70, -60, 140, 70}, 12, keyAt(0, -110, 1, -2),
                    keyAt(0, -112, 1.06f, 2));
        place<Sprite>(1, 2, "", kArt + "pan_raw.svg", Rect{-110, -60, 220, 80}).at(0, -150);
        place<Stage16Item53Pickup>(3, 3);
        hitArea({-130, -230, 260, 240});
        stopsOn(1, 3);
    }
};

// `khMc`: the lit camp lantern, a plain drop target.
struct Stage16Lantern : Clip {
    Stage16Lantern() : Clip("Stage16Lantern", 1) {
        inputEnabled = false;
        picture(kArt + "lantern.svg", {-60, -40, 120, 160}).hit = false;
        place<Loop>(1, 1, "", kArt + "lantern_glow.svg", Rect{-90, -10, 180, 160}, 40, keyAt(0, 0, 1, 0, 0.6f),
                    keyAt(0, 0, 1.05f, 0, 0.9f));
        stopOn(1);
    }
};

// The backpack: its flap opens on the candle.
struct Stage16Backpack : TapProp {
    Stage16Backpack() : TapProp("Stage16Backpack", "pakaSE") {
        picture(kArt + "backpack.svg", {-90, -170, 180, 180}, 1, 1);
        picture(kArt + "backpack_open.svg", {-90, -170, 180, 180}, 2, 2);
        place<Stage16Item34bPickup>(2, 2).at(0, -110);
    }
};

// ---- the scene ---------------------------------------------------------------------------------

struct Stage16Scene : SceneRoot {
    bool aflag = false;
    bool bflag = false;
    Stage16Scene() : SceneRoot("Stage16Scene") {
        flag("aflag", &aflag);
        flag("bflag", &bflag);
        picture(kArt + "bg.svg", {0, 0, 1970, 1280}).hit = false;
        // view 1
        putCat<AlbumCatBox>(240, 730, 16);
        put<Stage16Lantern>("khMc").at(520, 330);
        // view 2
        put<Stage16Stove>("konroMc").at(1000, 900);
        put<Stage16Backpack>("").at(800, 960);
        // view 3
        put<Stage16Hole>("anaMc").at(1530, 930);
        put<Stage16Item54Pickup>("").at(1820, 940);
    }
};

} // namespace

void registerStage16() {
    StageDef d(16);
    d.clearHidesMenuButton = false;
    d.scene = [] { return make<Stage16Scene>(); };
    d.hints = {"The fish in the pan needs a fire, and a pinch of something tasty. Look round the camp!",
               "Light the candle at the lantern to light the stove. Something is buried under the leaves.",
               "Candle to lantern, then to stove. Clear the leaves, dig with the shovel, pepper the fish."};
    registerStage(d);
}

} // namespace bc
