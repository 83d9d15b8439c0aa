// Stage 17. The witch's herb garden at dusk. The seed pouch from the flower crate goes into the
// soft soil `jimenMc` (the ground is then prepared, `aflag`); rustling the bush wakes the witch
// `majyoMc`, who holds out a little bottled rain cloud. Poured on the sown soil, the rain grows a
// plant with a fish on it: the right food. The pouch (a beetle lives in it) and the rain bottle
// are wrong foods; the rain bottle plays its own shower in cat-box frame 8.
//
//   view 1: the cat (dBox, hMc) and the flower crate with the seed pouch (Stage17Crate)
//   view 2: the soft soil `jimenMc`
//   view 3: the witch `majyoMc` on her porch bench and the bush (Stage17KusaProp)
#include "stages/stage17.h"

#include "stage/blocks.h"
#include "stages/scene_kit.h"

namespace bc {
namespace {

const std::string kArt = "assets/stages/st17/";

// ---- items -------------------------------------------------------------------------------------

// The seed pouch: sown into the soil while it is not yet prepared. A beetle lives in it.
struct Item55 : InventoryItem {
    Item55() : InventoryItem("item55mc", 55) {
        target("hMc").then(rule::wrongFood(5)).usedUp();  // failure picture 6
        target("jimenMc").when(rule::flagIs("aflag", false)).then(rule::childTo("jimenMc", 2)).usedUp();
    }
};

// The witch's bottled rain cloud: waters the sown soil; over the cat it rains on the cat.
struct Item57 : InventoryItem {
    Item57() : InventoryItem("item57mc", 57) {
        target("hMc").then(rule::catBox(8)).usedUp();  // the frame-8 shower, failure picture 24
        target("jimenMc").when(rule::flagIs("aflag", true)).then(rule::childTo("jimenMc", 3)).usedUp();
    }
};

// The fish from the rain-grown plant: the right food.
struct Item56 : InventoryItem {
    Item56() : InventoryItem("item56mc", 56) { target("hMc").then(rule::rightFood()).usedUp(); }
};

// ---- givers ------------------------------------------------------------------------------------

// The seed pouch in the flower crate: depth 3 (crate, scene root, container).
struct Stage17Item55Pickup : ItemPickup {
    Stage17Item55Pickup() : ItemPickup("Stage17Item55Pickup", itemOf<Item55>(), 3) {
        itemPicture({-60, -60, 120, 120});
    }
};

// The rain bottle in the witch's hand: depth 4 (offer clip, majyoMc, scene root, container).
struct Stage17Item57Pickup : ItemPickup {
    Stage17Item57Pickup() : ItemPickup("Stage17Item57Pickup", itemOf<Item57>(), 4) {
        itemPicture({-55, -55, 110, 110}, 10);
    }
};

// The fish hanging from the grown plant: depth 4 (grow clip, jimenMc, scene root, container).
struct Stage17Item56Pickup : ItemPickup {
    Stage17Item56Pickup() : ItemPickup("Stage17Item56Pickup", itemOf<Item56>(), 4) {
        itemPicture({-60, -60, 120, 120}, 10);
    }
};

// ---- the soil ----------------------------------------------------------------------------------

// jimenMc frame 2: the pouch is shaken out and the seeds raked in; at 26 the soil is prepared.
struct Stage17SowClip : StageClip {
    Stage17SowClip() : StageClip("Stage17SowClip", 26) {
        inputEnabled = false;
        place<Sprite>(1, 26, "", kArt + "soil_sown.svg", Rect{-170, -90, 340, 140}).key(1, 0, 0, 1, 0, 0).key(18, 0, 0);
        place<Sprite>(1, 16, "", "assets/items/item55.svg", Rect{-50, -50, 100, 100})
            .key(1, 20, -200, 1, 0)
            .key(5, 0, -170, 1, 120, 1, true)
            .key(12, 0, -170, 1, 130)
            .key(16, -10, -190, 0.8f, 140, 0);
        for (int i = 0; i < 4; ++i)
            place<Sprite>(4 + 2 * i, 14 + 2 * i, "", kArt + "seed.svg", Rect{-12, -12, 24, 24})
                .key(4 + 2 * i, -10.f + 8.f * i, -130)
                .key(14 + 2 * i, -90.f + 55.f * i, -20, 1, 90, 1);
        for (int i = 0; i < 3; ++i)
            place<Sprite>(16 + 2 * i, 26, "", kArt + "dust.svg", Rect{-40, -30, 80, 60})
                .key(16 + 2 * i, -80.f + 80.f * i, -20, 0.4f, 0, 1)
                .key(26, -100.f + 100.f * i, -60, 1.2f, 0, 0);
        soundAt(1, "sunaSE");
        script(26, [this] {
            stop();
            if (SceneRoot* bg = sceneUp(2)) bg->setField("aflag", true);
        });
    }
};

// jimenMc frame 3: the rain cloud pours, and a plant shoots up with a fish on it.
struct Stage17GrowClip : StageClip {
    Stage17GrowClip() : StageClip("Stage17GrowClip", 41) {
        picture(kArt + "soil_sown.svg", {-170, -90, 340, 140}).hit = false;
        place<Sprite>(1, 22, "", kArt + "raincloud.svg", Rect{-110, -70, 220, 140})
            .key(1, 0, -330, 0.4f, 0, 0)
            .key(6, 0, -340, 1, 0, 1, true)
            .key(16, 0, -340, 1.05f)
            .key(22, 0, -360, 0.9f, 0, 0);
        for (int i = 0; i < 5; ++i)
            place<Sprite>(5 + i, 20, "", "assets/stage/drop.svg", Rect{-12, -18, 24, 36})
                .key(5 + i, -80.f + 40.f * i, -290)
                .key(12 + i, -80.f + 40.f * i, -40, 1, 0, 1)
                .key(13 + i, -80.f + 40.f * i, -290, 1, 0, 1)
                .key(20, -80.f + 40.f * i, -60, 1, 0, 0);
        place<Sprite>(18, 41, "", kArt + "plant.svg", Rect{-130, -420, 260, 440})
            .key(18, 0, -10, 0.1f, 0, 0.5f)
            .key(32, 0, -10, 1.08f, 0, 1, true)
            .key(37, 0, -10, 0.97f, 0, 1, true)
            .key(41, 0, -10, 1);
        for (int i = 0; i < 3; ++i)
            place<Sprite>(20 + 3 * i, 41, "", "assets/stage/sparkle.svg", Rect{-50, -50, 100, 100})
                .key(20 + 3 * i, -110.f + 110.f * i, -260.f - 60.f * (i % 2), 0.3f, 0, 0)
                .key(30 + 3 * i, -110.f + 110.f * i, -300.f - 60.f * (i % 2), 1, 40, 1)
                .key(41, -110.f + 110.f * i, -320.f - 60.f * (i % 2), 0.8f, 80, 0);
        // The fish swells on its stem and can be picked once the plant is still.
        place<Sprite>(30, 40, "", "assets/items/item56.svg", Rect{-60, -60, 120, 120})
            .key(30, 0, -380, 0.2f, 0, 0)
            .key(40, 0, -380, 1, 0, 1, true);
        place<Stage17Item56Pickup>(41, 41).at(0, -380);
        soundAt(20, "seiSE");
        stopOn(41);
    }
};

// `jimenMc`: 1 the soft soil, 2 the sowing (then prepared), 3 the rain and the plant.
struct Stage17Ground : StageClip {
    Stage17Ground() : StageClip("Stage17Ground", 3) {
        picture(kArt + "soil.svg", {-170, -90, 340, 140}, 1, 1);
        place<Stage17SowClip>(2, 2);
        place<Stage17GrowClip>(3, 3);
        stopsOn(1, 3);
    }
};

// ---- the witch and the bush --------------------------------------------------------------------

// majyoMc frame 2: the witch wakes, stretches, and holds out the bottled rain cloud.
struct Stage17MajyoOffer : StageClip {
    Stage17MajyoOffer() : StageClip("Stage17MajyoOffer", 14) {
        place<Sprite>(1, 14, "", kArt + "witch_awake.svg", Rect{-160, -380, 320, 400})
            .key(1, 0, 0, 0.96f, -3)
            .key(6, 0, 0, 1.03f, 3, 1, true)
            .key(14, 0, 0, 1, 0);
        place<Sprite>(6, 13, "", "assets/stage/sparkle.svg", Rect{-40, -40, 80, 80})
            .key(6, 150, -230, 0.3f, 0, 0)
            .key(13, 150, -230, 1, 90, 1);
        place<Stage17Item57Pickup>(14, 14).at(150, -230);
        stopOn(14);
    }
};

// `majyoMc`: 1 dozing on the bench, 2 awake with the rain bottle.
struct Stage17Witch : StageClip {
    Stage17Witch() : StageClip("Stage17Witch", 2) {
        picture(kArt + "witch_sleep.svg", {-160, -380, 320, 400}, 1, 1);
        place<Loop>(1, 1, "", kArt + "zzz.svg", Rect{-40, -40, 80, 80}, 40, keyAt(70, -330, 0.8f, -6, 0.9f),
                    keyAt(90, -370, 1, 6, 0.5f));
        place<Stage17MajyoOffer>(2, 2);
        stopsOn(1, 2);
    }
};

// The bush by the porch: it rustles loudly and wakes the witch.
struct Stage17KusaProp : StageClip {
    Stage17KusaProp() : StageClip("Stage17KusaProp", 2) {
        picture(kArt + "bush.svg", {-120, -190, 240, 210}, 1, 1);
        picture(kArt + "bush_rustle.svg", {-120, -190, 240, 210}, 2, 2);
        script(1, [this] {
            stop();
            parentObject = sceneUp(1);
            armTap([this] {
                sound("kusaSE");
                gotoAndStop(2);
            });
        });
        script(2, [this] {
            stop();
            if (parentObject)
                if (Clip* witch = parentObject->child("majyoMc")) witch->gotoAndStop(2);
        });
    }
    SceneRoot* parentObject = nullptr;
};

// The flower crate that holds the seed pouch.
struct Stage17Crate : StageClip {
    Stage17Crate() : StageClip("Stage17Crate", 1) {
        picture(kArt + "crate.svg", {-100, -130, 200, 140});
        place<Stage17Item55Pickup>(1, 1).at(-10, -150);
        stopOn(1);
    }
};

// ---- the cat box -------------------------------------------------------------------------------

// Cat-box frame 8: the rain bottle bursts over the cat and a shower soaks it; failure picture 24.
// The box stays on frame 8, and `sf` is left as it is.
struct Stage17CatBoxFailureClip : StageClip {
    Stage17CatBoxFailureClip() : StageClip("Stage17CatBoxFailureClip", 31) {
        inputEnabled = false;
        place<Sprite>(1, 31, "", kArt + "raincloud.svg", Rect{-110, -70, 220, 140})
            .key(1, 0, -300, 0.3f, 0, 0)
            .key(8, 0, -330, 1.1f, 0, 1, true)
            .key(20, 8, -330, 1, -3)
            .key(31, -8, -330, 1, 3);
        for (int i = 0; i < 5; ++i)
            place<Sprite>(8 + i, 31, "", "assets/stage/drop.svg", Rect{-12, -18, 24, 36})
                .key(8 + i, -80.f + 40.f * i, -280)
                .key(16 + i, -80.f + 40.f * i, -80, 1, 0, 1)
                .key(17 + i, -80.f + 40.f * i, -280, 1, 0, 1)
                .key(31, -80.f + 40.f * i, -60, 1, 0, 0.5f);
        soundAt(8, "seiSE");
        script(31, [this] {
            stop();
            SceneRoot* bg = sceneUp(2);
            StageContainer* g = gameUp(3);
            if (bg && g && bg->endTry())
                if (Clip* board = g->child("gover")) board->gotoAndStop(24);
        });
    }
};

struct Stage17CatBox : AlbumCatBox {
    Stage17CatBox() : AlbumCatBox(17) {
        placeOn(8, [] { return make<Stage17CatBoxFailureClip>(); });
    }
};

// ---- the scene ---------------------------------------------------------------------------------

struct Stage17Scene : SceneRoot {
    bool aflag = false;
    Stage17Scene() : SceneRoot("Stage17Scene") {
        flag("aflag", &aflag);
        picture(kArt + "bg.svg", {0, 0, 1970, 1280}).hit = false;
        // view 1
        putCat<Stage17CatBox>(260, 730);
        put<Stage17Crate>("").at(520, 940);
        // view 2
        put<Stage17Ground>("jimenMc").at(985, 880);
        // view 3
        put<Stage17Witch>("majyoMc").at(1540, 860);
        put<Stage17KusaProp>("").at(1800, 930);
    }
};

} // namespace

void registerStage17() {
    StageDef d(17);
    d.clearHidesMenuButton = false;
    d.scene = [] { return make<Stage17Scene>(); };
    d.hints = {"The soft soil in the middle of the garden is waiting for something to grow.",
               "Sow the seeds first. The witch has something for the soil too, if you can wake her.",
               "Sow the seed pouch, rustle the bush by the porch, then pour the witch's rain on the soil."};
    registerStage(d);
}

} // namespace bc
