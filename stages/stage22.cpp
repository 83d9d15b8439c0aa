// Stage 22. An orchard on washing day. The bottle of bubble soap from the bench goes into the
// wash tub `awaMc`: the bubbles float up into the apple tree and knock an apple down. The apple
// is too hard for the cat; the squirrels in the old oak love them, and a squirrel given one
// tears open its stash and tosses down a fish snack, the cat's right food. Soap near a squirrel
// sends it scampering up the oak with the cat after it, and the cat tumbles off the branch.
//
//   view 1: the cat (dBox, hMc) and the bench with the soap (Stage22Bench)
//   view 2: the apple tree `ki1` and the wash tub `awaMc`
//   view 3: the oak with its two squirrels `syu1Mc`, `syu2Mc` and their drop areas `kh1Mc`, `kh2Mc`
#include "stages/stage22.h"

#include "stage/blocks.h"
#include "stages/scene_kit.h"

namespace bc {
namespace {

const std::string kArt = "assets/stages/st22/";

// ---- items -------------------------------------------------------------------------------------

// The bubble soap: foams up the tub; near a squirrel it sets the chase off.
struct Item60 : InventoryItem {
    Item60() : InventoryItem("item60mc", 60) {
        target("awaMc").then(rule::childTo("awaMc", 2)).usedUp();
        target("kh1Mc").then(rule::catBox(5)).then(rule::childTo("syu1Mc", 2)).usedUp();
        target("kh2Mc").then(rule::catBox(5)).then(rule::childTo("syu2Mc", 2)).usedUp();
    }
};

// The apple: no food for a cat (failure picture 10), a treat for a squirrel.
struct Item61 : InventoryItem {
    Item61() : InventoryItem("item61mc", 61) {
        target("hMc").then(rule::wrongFood(9)).usedUp();
        target("kh1Mc").then(rule::catBox(5)).then(rule::childTo("syu1Mc", 3)).usedUp();
        target("kh2Mc").then(rule::catBox(5)).then(rule::childTo("syu2Mc", 3)).usedUp();
    }
};

// The fish snack from the squirrels' stash: the right food.
struct Item62 : InventoryItem {
    Item62() : InventoryItem("item62mc", 62) { target("hMc").then(rule::rightFood()).usedUp(); }
};

// ---- givers ------------------------------------------------------------------------------------

// The soap bottle on the bench: depth 3 (bench, scene root, container).
struct Stage22Item60Pickup : ItemPickup {
    Stage22Item60Pickup() : ItemPickup("Stage22Item60Pickup", itemOf<Item60>(), 3) {
        itemPicture({-55, -90, 110, 110}, 10);
    }
};

// On the tub's frame 2: bubbles drift up into the apple tree and an apple drops; given at frame
// 15, then the tub rests on frame 3.
struct Stage22Item61Pickup : TimedPickup {
    Stage22Item61Pickup() : TimedPickup("Stage22Item61Pickup", itemOf<Item61>(), 15, 15) {
        inputEnabled = false;
        thenHolderTo(3);
        const float bx[] = {-60, 10, 60, -20};
        for (int i = 0; i < 4; ++i)
            place<Sprite>(1 + i, 12, "", kArt + "bubble.svg", Rect{-30, -30, 60, 60})
                .key(1 + i, bx[i], -80, 0.4f, 0, 0.9f)
                .key(6 + i, bx[i] * 1.5f - 40, -260, 0.9f, 0, 0.9f, true)
                .key(12, bx[i] * 2 - 80, -420, 1.2f, 0, 0);
        place<Sprite>(7, 15, "", "assets/items/item61.svg", Rect{-50, -50, 100, 100})
            .key(7, -150, -400, 0.9f, 0)
            .key(12, -120, -90, 1, 90, 1, true)
            .key(14, -110, -130, 1, 120)
            .key(15, -100, -90, 1, 140);
    }
};

// On the return animation's last frame: the snack landed at the foot of the oak. Depth 4
// (return animation, squirrel, scene root, container).
struct Stage22Item62Pickup : ItemPickup {
    Stage22Item62Pickup() : ItemPickup("Stage22Item62Pickup", itemOf<Item62>(), 4) {
        itemPicture({-55, -90, 110, 110}, 10);
    }
};

// ---- the tub -----------------------------------------------------------------------------------

// `awaMc`: 1 a tub of plain water, 2 soap in (bubbles, the apple falls), 3 a tub of foam.
struct Stage22Tub : StageClip {
    Stage22Tub() : StageClip("Stage22Tub", 3) {
        picture(kArt + "tub.svg", {-130, -120, 260, 150}, 1, 1);
        picture(kArt + "tub_foam.svg", {-130, -120, 260, 150}, 2, 3);
        place<Stage22Item61Pickup>(2, 2);
        place<Loop>(3, 3, "", kArt + "bubble.svg", Rect{-30, -30, 60, 60}, 40, keyAt(40, -130, 0.6f, 0, 0.9f),
                    keyAt(55, -170, 0.8f, 0, 0.5f));
        stopsOn(1, 3);
    }
};

// ---- the squirrels -----------------------------------------------------------------------------

// Squirrel frame 2: soap bubbles set the squirrel off up the oak, the cat scrambles after it and
// tumbles head first off the branch. At frame 26: failure picture 17.
struct Stage22FailureAnimation : FailureTrigger {
    explicit Stage22FailureAnimation(float ground)
        : FailureTrigger("Stage22FailureAnimation", 26, 26, 17, 2) {
        inputEnabled = false;
        for (int i = 0; i < 3; ++i)
            place<Sprite>(1, 10, "", kArt + "bubble.svg", Rect{-30, -30, 60, 60})
                .key(1, -60.f + 50.f * i, 20, 0.5f, 0, 0.9f)
                .key(10, -80.f + 70.f * i, -90, 1.1f, 0, 0);
        place<Sprite>(1, 26, "", kArt + "squirrel_fright.svg", Rect{-60, -70, 120, 120})
            .key(1, 0, 0)
            .key(4, 0, -20, 1.05f, 0, 1, true)
            .key(12, 30, -220, 1, 10)
            .key(26, 40, -250, 1, 0);
        place<Sprite>(5, 26, "", kArt + "cat_climb.svg", Rect{-70, -90, 140, 160})
            .key(5, -40, ground, 0.9f, 0, 0)
            .key(8, -40, ground - 60, 0.9f, 0, 1)
            .key(16, -30, -120, 0.9f, -8, 1, true)
            .key(19, -20, -150, 0.9f, 20)
            .key(24, 10, ground - 40, 0.9f, 170, 1, true)
            .key(26, 10, ground - 20, 0.9f, 180);
    }
};

// Squirrel frame 3: the squirrel catches the apple, tears open its stash (biriSE at 25) and
// tosses a fish snack down to the foot of the oak; at 36 the cat comes back and the snack waits.
struct Stage22ReturnAnimation : StageClip {
    explicit Stage22ReturnAnimation(float ground) : StageClip("Stage22ReturnAnimation", 36) {
        place<Sprite>(1, 8, "", "assets/items/item61.svg", Rect{-50, -50, 100, 100})
            .key(1, -30, ground, 0.9f, 0)
            .key(5, -40, -80, 0.9f, 120, 1, true)
            .key(8, -10, -10, 0.7f, 200, 1);
        place<Sprite>(1, 8, "", kArt + "squirrel.svg", Rect{-60, -70, 120, 120});
        place<Sprite>(9, 36, "", kArt + "squirrel_happy.svg", Rect{-60, -70, 120, 120})
            .key(9, 0, 0, 1.1f)
            .key(12, 0, -6, 1, 0, 1, true)
            .key(16, 0, 0, 1.05f)
            .key(20, 0, -6, 1, 0, 1, true)
            .key(36, 0, 0, 1);
        place<Sprite>(21, 35, "", "assets/items/item62.svg", Rect{-55, -90, 110, 110})
            .key(21, 20, -10, 0.4f, 0, 0)
            .key(25, 30, -30, 0.9f, -10, 1, true)
            .key(32, 40, ground, 1, 200)
            .key(35, 0, ground, 1, 360);
        place<Sprite>(25, 30, "", kArt + "rip.svg", Rect{-50, -50, 100, 100})
            .key(25, 30, -40, 0.6f, 0, 1)
            .key(30, 40, -60, 1.1f, 20, 0);
        place<Stage22Item62Pickup>(36, 36).at(0, ground);
        soundAt(25, "biriSE");
        script(36, [this] {
            stop();
            SceneRoot* bg = sceneUp(2);
            if (!bg || bg->tryOver()) return;
            if (Clip* box = bg->child("dBox")) box->gotoAndStop(1);
        });
    }
};

// `syu1Mc` / `syu2Mc`: 1 a squirrel peeking out of its hollow, 2 the chase, 3 the apple taken.
// `ground` is how far below the hollow the foot of the oak lies.
struct Stage22Squirrel : StageClip {
    explicit Stage22Squirrel(float ground) : StageClip("Stage22Squirrel", 3) {
        place<Loop>(1, 1, "", kArt + "squirrel.svg", Rect{-60, -70, 120, 120}, 50, keyAt(0, 0, 1, -4),
                    keyAt(0, -4, 1, 4));
        place<Stage22FailureAnimation>(2, 2, "", ground);
        place<Stage22ReturnAnimation>(3, 3, "", ground);
        stopsOn(1, 3);
    }
};

// ---- scenery -----------------------------------------------------------------------------------

// The bench by the clothesline, with the soap bottle standing on it.
struct Stage22Bench : StageClip {
    Stage22Bench() : StageClip("Stage22Bench", 1) {
        picture(kArt + "bench.svg", {-150, -110, 300, 140});
        place<Stage22Item60Pickup>(1, 1).at(40, -100);
        stopOn(1);
    }
};

// `ki1`: the apple tree. Nothing moves it; it just stands there heavy with apples.
struct Stage22AppleTree : StageClip {
    Stage22AppleTree() : StageClip("Stage22AppleTree", 1) {
        picture(kArt + "apple_tree.svg", {-260, -620, 520, 640});
        stopOn(1);
    }
};

// ---- the scene ---------------------------------------------------------------------------------

struct Stage22Scene : SceneRoot {
    Stage22Scene() : SceneRoot("Stage22Scene") {
        picture(kArt + "bg.svg", {0, 0, 1970, 1280}).hit = false;
        // view 1
        putCat<AlbumCatBox>(240, 720, 22);
        put<Stage22Bench>("").at(470, 960);
        // view 2
        put<Stage22AppleTree>("ki1").at(880, 940);
        put<Stage22Tub>("awaMc").at(1090, 930);
        // view 3
        put<Stage22Squirrel>("syu1Mc", 300.f).at(1500, 640);
        put<DropArea>("kh1Mc", Rect{-90, -90, 180, 170}).at(1500, 640);
        put<Stage22Squirrel>("syu2Mc", 520.f).at(1770, 420);
        put<DropArea>("kh2Mc", Rect{-90, -90, 180, 170}).at(1770, 420);
    }
};

} // namespace

void registerStage22() {
    StageDef d(22);
    d.clearHidesMenuButton = false;
    d.scene = [] { return make<Stage22Scene>(); };
    d.hints = {"An apple is far too hard for a cat. Who else in the orchard might like one?",
               "Soap in the wash tub makes bubbles, and bubbles float up into the apple tree.",
               "Foam up the tub, then give the apple to a squirrel. Keep the soap away from them."};
    registerStage(d);
}

} // namespace bc
