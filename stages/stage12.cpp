// Stage 12. An island of stone heads. The flower garland marks the three heads `moa1` to `moa3`
// (it stays in the hand). The muddy stone tablet, wiped clean, checks the heads once: all three
// garlanded, and the treasure chest `takara` opens on a tin of cat food. The stick lit at the
// campfire `khMc` becomes a torch that wakes any head it touches, which ends the try.
//
//   view 1: the cat (dBox, hMc), the campfire `khMc`, the flower bush with the garland
//   view 2: the three stone heads `moa1`, `moa2`, `moa3`
//   view 3: the muddy tablet (Stage12Tablet, its stain `yogore`), the chest `takara`, the woodpile
#include "stages/stage12.h"

#include "stage/blocks.h"
#include "stages/items_common.h"
#include "stages/scene_kit.h"

namespace bc {
namespace {

const std::string kArt = "assets/stages/st12/";

// ---- items -------------------------------------------------------------------------------------

// The flower garland: marks each head once and stays in the hand; the cat will not eat flowers.
struct Item33 : InventoryItem {
    Item33() : InventoryItem("item33mc", 33) {
        for (const char* n : {"1", "2", "3"}) {
            std::string moa = std::string("moa") + n, flag = std::string("m") + n + "flag";
            target(moa).when(rule::flagIs(flag, false)).then(rule::childTo(moa, 2)).then(rule::setFlag(flag, true)).kept();
        }
        target("hMc").then(rule::wrongFood(5)).usedUp();  // failure picture 6
    }
};

// The lit torch: wakes the head it touches; the cat runs from the flame.
struct Item35 : InventoryItem {
    Item35() : InventoryItem("item35mc", 35) {
        target("moa1").then(rule::childTo("moa1", 5)).usedUp();
        target("moa2").then(rule::childTo("moa2", 5)).usedUp();
        target("moa3").then(rule::childTo("moa3", 5)).usedUp();
        target("hMc").then(rule::wrongFood(21)).usedUp();  // failure picture 22
    }
};

// The stick: held into the campfire it becomes the lit torch.
struct Item34 : InventoryItem {
    Item34() : InventoryItem("item34mc", 34) {
        target("khMc").then(rule::give(itemOf<Item35>())).usedUp();
        target("hMc").then(rule::wrongFood(5)).usedUp();  // failure picture 6
    }
};

// ---- givers ------------------------------------------------------------------------------------

// The garland hanging on the flower bush: depth 3.
struct Stage12Item33Pickup : ItemPickup {
    Stage12Item33Pickup() : ItemPickup("Stage12Item33Pickup", itemOf<Item33>(), 3) {
        itemPicture({-55, -55, 110, 110});
    }
};

// The stick on top of the woodpile: depth 3.
struct Stage12Item34Pickup : ItemPickup {
    Stage12Item34Pickup() : ItemPickup("Stage12Item34Pickup", itemOf<Item34>(), 3) {
        itemPicture({-55, -55, 110, 110});
    }
};

// The tin of cat food in the opened chest: depth 3.
struct Stage12Item20Pickup : ItemPickup {
    Stage12Item20Pickup() : ItemPickup("Stage12Item20Pickup", itemOf<Item20>(), 3) {
        itemPicture({-55, -75, 110, 110});
    }
};

// ---- the heads ---------------------------------------------------------------------------------

// A head woken by the torch: its eyes flash (bikaSE at 35) and it shakes an apple loose from the
// tree above, which drops towards the cat. The cat is set aside at once; picture 10 at 60.
struct Stage12HeadFlash : FailureTrigger {
    Stage12HeadFlash() : FailureTrigger("Stage12HeadFlash", 60, 60, 10, 2) {
        catAsideAt(1);
        soundAt(35, "bikaSE");
        inputEnabled = false;
        auto& shake = place<Sprite>(1, 60, "", kArt + "moai_awake.svg", Rect{-80, -300, 160, 310});
        for (int f = 1; f <= 33; f += 4) shake.key(f, 0, 0, 1, (f / 4) % 2 ? 3.f : -3.f);
        shake.key(35, 0, 0, 1, 0);
        place<Sprite>(30, 60, "", kArt + "glow.svg", Rect{-60, -30, 120, 60})
            .key(30, 0, -200, 0.5f, 0, 0)
            .key(35, 0, -200, 1.3f, 0, 1, true)
            .key(60, 0, -200, 1, 0, 0.8f);
        place<Sprite>(36, 60, "", kArt + "apple.svg", Rect{-30, -30, 60, 60})
            .key(36, 40, -420, 1, 0)
            .key(44, 0, -470, 1, -60, 1, true)
            .key(60, -420, -60, 1, -300);
    }
};

// A head woken by the torch spits a fountain (jyabaSE at 35), and out of the pool it makes a
// snake rears up. The cat is set aside at once; picture 11 at 60.
struct Stage12HeadSpout : FailureTrigger {
    Stage12HeadSpout() : FailureTrigger("Stage12HeadSpout", 60, 60, 11, 2) {
        catAsideAt(1);
        soundAt(35, "jyabaSE");
        inputEnabled = false;
        place<Sprite>(1, 60, "", kArt + "moai_awake.svg", Rect{-80, -300, 160, 310});
        place<Sprite>(35, 60, "", kArt + "spout.svg", Rect{-60, -200, 120, 200})
            .key(35, 0, -130, 0.3f, 0, 0)
            .key(40, 0, -130, 1, 0, 1, true)
            .key(60, 0, -130, 1.1f, 0, 0.7f);
        place<Sprite>(40, 60, "", kArt + "snake.svg", Rect{-50, -110, 100, 120})
            .key(40, -110, 20, 0.4f, 0, 0)
            .key(48, -120, 10, 1, -10, 1, true)
            .key(54, -120, 10, 1, 10)
            .key(60, -120, 10, 1.05f, 0);
    }
};

// `moa1` to `moa3`: 1 bare, 2 garlanded (3 and 4 are the same, never reached), 5 woken by the
// torch: the failure animation plays there.
template <class Wake>
struct Stage12Head : StageClip {
    explicit Stage12Head(const char* cls) : StageClip(cls, 5) {
        picture(kArt + "moai.svg", {-80, -300, 160, 310}, 1, 1);
        picture(kArt + "moai_lei.svg", {-80, -300, 160, 310}, 2, 4);
        place<Wake>(5, 5);
        stopsOn(1, 5);
    }
};
struct Stage12Head1 : Stage12Head<Stage12HeadFlash> { Stage12Head1() : Stage12Head("Stage12Head1") {} };
struct Stage12Head2 : Stage12Head<Stage12HeadSpout> { Stage12Head2() : Stage12Head("Stage12Head2") {} };
struct Stage12Head3 : Stage12Head<Stage12HeadFlash> { Stage12Head3() : Stage12Head("Stage12Head3") {} };

// ---- the tablet and the chest ------------------------------------------------------------------

// `yogore`: 1 mud over the tablet's carving, 2 wiped off.
struct Stage12Stain : Clip {
    Stage12Stain() : Clip("Stage12Stain", 2) {
        picture(kArt + "stain.svg", {-90, -230, 180, 200}, 1, 1);
        place<Loop>(2, 2, "", kArt + "sparkles.svg", Rect{-60, -60, 120, 120}, 30, keyAt(60, -220, 0.8f, 0),
                    keyAt(60, -230, 1, 30));
        stopOn(1);
        stopOn(2);
    }
};

// On the tablet's frame 4: a sponge scrubs the mud (wipeSE at 1); at 52 the stain is gone, at
// 75 the tablet moves on to frame 3, where it checks the heads.
struct Stage12Wipe : StageClip {
    Stage12Wipe() : StageClip("Stage12Wipe", 75) {
        inputEnabled = false;
        auto& s = place<Sprite>(1, 75, "", kArt + "sponge.svg", Rect{-40, -30, 80, 60});
        s.key(1, 60, -260, 1, 0, 0).key(6, 50, -200, 1, 0, 1);
        for (int i = 0; i < 7; ++i) s.key(10 + 6 * i, i % 2 ? 50.f : -50.f, -200.f + 12.f * float(i), 1, i % 2 ? 15.f : -15.f);
        s.key(60, 0, -120, 1, 0, 1).key(75, 90, -60, 1, 0, 0);
        for (int i = 0; i < 3; ++i)
            place<Sprite>(12 + 12 * i, 75, "", kArt + "bubbles.svg", Rect{-30, -30, 60, 60})
                .key(12 + 12 * i, -40.f + 40.f * i, -170, 0.5f, 0, 1)
                .key(75, -60.f + 60.f * i, -290, 1.1f, 0, 0);
        soundAt(1, "wipeSE");
        script(52, [this] {
            if (Clip* t = holder().get())
                if (Clip* y = t->child("yogore")) y->gotoAndStop(2);
        });
        script(75, [this] {
            auto self = shared_from_this();
            stop();
            if (Clip* t = holder().get()) t->gotoAndStop(3);
        });
    }
};

// The muddy stone tablet: one tap per try starts the wiping; when it ends (frame 3) the
// tablet checks the three marks once and opens the chest if all are set.
struct Stage12Tablet : StageClip {
    Stage12Tablet() : StageClip("Stage12Tablet", 5) {
        picture(kArt + "tablet.svg", {-110, -270, 220, 280});
        place<Stage12Stain>(1, 5, "yogore");
        place<Stage12Wipe>(4, 4);
        stopsOn(1, 5);
        script(1, [this] {
            parentObject = holder<SceneRoot>().get();
            armTap([this] { gotoAndStop(4); });
        });
        script(3, [this] {
            if (!parentObject) return;
            for (const char* f : {"m1flag", "m2flag", "m3flag"})
                if (!boolField(parentObject, f)) return;
            if (Clip* t = parentObject->child("takara")) t->gotoAndStop(2);
        });
    }
    SceneRoot* parentObject = nullptr;
};

// `takara`, the unlocking clip: 1 locked; 2 the lid springs open (unlSE) on a tin of cat food.
struct Stage12Chest : StageClip {
    Stage12Chest() : StageClip("Stage12Chest", 2) {
        picture(kArt + "chest.svg", {-110, -180, 220, 190}, 1, 1);
        picture(kArt + "chest_open_back.svg", {-110, -180, 220, 190}, 2, 2).hit = false;
        place<Stage12Item20Pickup>(2, 2).at(0, -110);
        place<Sprite>(2, 2, "", kArt + "chest_open_front.svg", Rect{-110, -180, 220, 190});
        place<Loop>(2, 2, "", kArt + "sparkles.svg", Rect{-60, -60, 120, 120}, 30, keyAt(0, -190, 0.8f, 0),
                    keyAt(0, -200, 1, 30));
        stopOn(1);
        stopOn(2);
        soundAt(2, "unlSE");
    }
};

// ---- holders -----------------------------------------------------------------------------------

// The flower bush with the garland hung on it.
struct Stage12Bush : Clip {
    Stage12Bush() : Clip("Stage12Bush", 1) {
        picture(kArt + "bush.svg", {-100, -150, 200, 160}).hit = false;
        place<Stage12Item33Pickup>(1, 1).at(0, -80);
    }
};

// The woodpile with a stick lying on top.
struct Stage12Woodpile : Clip {
    Stage12Woodpile() : Clip("Stage12Woodpile", 1) {
        picture(kArt + "woodpile.svg", {-80, -110, 166, 120}).hit = false;
        place<Stage12Item34Pickup>(1, 1).at(0, -130);
    }
};

// The campfire: flickers for ever; its `khMc` is a separate drop area.
struct Stage12Campfire : Clip {
    Stage12Campfire() : Clip("Stage12Campfire", 1) {
        inputEnabled = false;
        picture(kArt + "campfire.svg", {-80, -40, 160, 60}).hit = false;
        place<Loop>(1, 1, "", kArt + "flame.svg", Rect{-50, -110, 100, 110}, 16, keyAt(0, -20, 1, -3),
                    keyAt(0, -20, 1.08f, 3));
    }
};

// ---- the scene ---------------------------------------------------------------------------------

struct Stage12Scene : SceneRoot {
    bool m1flag = false, m2flag = false, m3flag = false;
    Stage12Scene() : SceneRoot("Stage12Scene") {
        flag("m1flag", &m1flag);
        flag("m2flag", &m2flag);
        flag("m3flag", &m3flag);
        picture(kArt + "bg.svg", {0, 0, 1970, 1280}).hit = false;
        // view 1
        putCat<AlbumCatBox>(240, 760, 12);
        put<Stage12Campfire>("").at(530, 930);
        put<DropArea>("khMc", Rect{-75, -110, 150, 150}).at(530, 930);
        put<Stage12Bush>("").at(510, 640);
        // view 2
        put<Stage12Head1>("moa1").at(812, 900);
        put<Stage12Head2>("moa2").at(985, 880);
        put<Stage12Head3>("moa3").at(1158, 900);
        // view 3
        put<Stage12Tablet>("").at(1470, 900);
        put<Stage12Chest>("takara").at(1695, 930);
        put<Stage12Woodpile>("").at(1866, 930);  // clear of the view's right edge
    }
};

} // namespace

void registerStage12() {
    StageDef d(12);
    d.scene = [] { return make<Stage12Scene>(); };
    d.hints = {"The old tablet is caked in mud. What did it show? Best not wipe it too soon.",
               "The tablet wants every stone head dressed up before it is cleaned. Keep fire away from them!",
               "Hang the flower garland on all three heads, then wipe the tablet and open the chest."};
    registerStage(d);
}

} // namespace bc
