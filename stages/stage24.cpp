// Stage 24. A bath house with a painted mountain on the wall. The soap from the bath bucket goes
// on the shower twice: the first spray knocks down a box of matches that lights the boiler (and
// the boiler cooks a bath-house egg); the second wakes the old dragon spout over the big tub. The
// awake dragon tells endless stories to anyone who pats it, so give it the egg instead: it dozes
// off content and leaves out a bottle of milk, the cat's right food.
//
//   view 1: the cat (dBox, hMc) and the bath bucket with the soap (Stage24Bucket)
//   view 2: the shower `syuMc` with its soap dish `khMc`, and the boiler `konroMc`
//   view 3: the dragon spout `ryuMc` (its head `hMc`) over the big tub
#include "stages/stage24.h"

#include "stage/blocks.h"
#include "stages/scene_kit.h"

namespace bc {
namespace {

const std::string kArt = "assets/stages/st24/";

// ---- items -------------------------------------------------------------------------------------

// The bubble soap: on the shower's dish it sets the cat aside and runs the shower. The first
// run keeps it (it goes back to its slot), the second uses it up.
struct Item60b : InventoryItem {
    Item60b() : InventoryItem("item60bmc", 60) {
        target("khMc")
            .then(rule::catBox(5))
            .then(rule::childTo("syuMc", 2))
            .usedUpIf(rule::flagIs("flag", 1));
    }
};

// The box of matches: lights the boiler. The cat hisses at it (failure picture 6).
struct Item64 : InventoryItem {
    Item64() : InventoryItem("item64mc", 64) {
        target("hMc").then(rule::wrongFood(5)).usedUp();
        target("konroMc").then(rule::childTo("konroMc", 2)).usedUp();
    }
};

// The hot bath-house egg: the dragon's favourite. The cat runs from it (failure picture 22).
struct Item65 : InventoryItem {
    Item65() : InventoryItem("item65mc", 65) {
        target("hMc").then(rule::wrongFood(21)).usedUp();
        target("ryuMc.hMc").then(rule::childTo("ryuMc", 3)).usedUp();
    }
};

// The bottle of milk: the right food.
struct Item66 : InventoryItem {
    Item66() : InventoryItem("item66mc", 66) { target("hMc").then(rule::rightFood()).usedUp(); }
};

// ---- givers ------------------------------------------------------------------------------------

// The soap in the bath bucket: depth 3 (bucket, scene root, container).
struct Stage24Item60bPickup : ItemPickup {
    Stage24Item60bPickup() : ItemPickup("Stage24Item60bPickup", itemOf<Item60b>(), 3) {
        itemPicture({-55, -90, 110, 110}, 10);
    }
};

// The egg in the boiler's pot, on its frame 3: depth 3.
struct Stage24Item65Pickup : ItemPickup {
    Stage24Item65Pickup() : ItemPickup("Stage24Item65Pickup", itemOf<Item65>(), 3) {
        itemPicture({-50, -80, 100, 100}, 10);
    }
};

// The milk the dozing dragon leaves out: depth 4 (gift, dragon, scene root, container).
struct Stage24Item66Pickup : ItemPickup {
    Stage24Item66Pickup() : ItemPickup("Stage24Item66Pickup", itemOf<Item66>(), 4) {
        itemPicture({-55, -100, 110, 110}, 10);
    }
};

// ---- the shower --------------------------------------------------------------------------------

struct Stage24Scene;

// Shower frame 2: it sputters and sprays for 20 frames; then the scene's `flag` says what comes:
// 0 the matches fall (frame 3), 1 the big splash towards the dragon (frame 4).
struct Stage24ShowerCheck : StageClip {
    Stage24ShowerCheck() : StageClip("Stage24ShowerCheck", 20) {
        inputEnabled = false;
        spray(this, 1, 20);
        script(20, [this] {
            stop();
            SceneRoot* bg = sceneUp(2);
            Clip* shower = holder().get();
            if (!bg || !shower) return;
            int flag = intField(bg, "flag");
            if (flag == 0) shower->gotoAndStop(3);
            else if (flag == 1) shower->gotoAndStop(4);
        });
    }
    static void spray(Clip* c, int from, int to) {
        for (int i = 0; i < 5; ++i) {
            float x = -60.f + 30.f * i;
            c->place<Sprite>(from, to, "", kArt + "drop.svg", Rect{-12, -18, 24, 36})
                .key(from, x * 0.3f, -400, 0.6f, 0, 0)
                .key(from + 3 + i % 3, x, -300, 1, 0, 1)
                .key(from + 8 + i % 3, x * 1.3f, -150, 1, 0, 1)
                .key(to, x * 1.5f, -20, 1, 0, 0.2f);
        }
    }
};

// Shower frame 3: the spray knocks the matches off the shower head; given at frame 10 (flag 1,
// the cat back), then the shower rests on frame 1.
struct Stage24Item64Pickup : TimedPickup {
    Stage24Item64Pickup() : TimedPickup("Stage24Item64Pickup", itemOf<Item64>(), 10, 10) {
        inputEnabled = false;
        place<Sprite>(1, 10, "", "assets/items/item64.svg", Rect{-50, -50, 100, 100})
            .key(1, 70, -470, 0.8f, 0)
            .key(4, 80, -440, 0.8f, 30, 1, true)
            .key(9, 110, -120, 0.9f, 200)
            .key(10, 110, -140, 0.9f, 220);
        beforeWindow([this] {
            SceneRoot* bg = sceneUp(2);
            if (!bg) return;
            bg->setField("flag", 1);
            if (Clip* box = bg->child("dBox")) box->gotoAndStop(1);
        });
        thenHolderTo(1);
    }
};

// Shower frame 4: a great splash of hot water arcs over to the dragon (jyabaSE), which wakes.
struct Stage24ArmingAnimation : StageClip {
    Stage24ArmingAnimation() : StageClip("Stage24ArmingAnimation", 10) {
        inputEnabled = false;
        place<Sprite>(1, 10, "", kArt + "splash.svg", Rect{-120, -90, 240, 180})
            .key(1, 0, -380, 0.5f, 0, 1)
            .key(5, 300, -560, 1.1f, 20, 1, true)
            .key(10, 640, -300, 1.2f, 40, 0.3f);
        soundAt(1, "jyabaSE");
        script(10, [this] {
            stop();
            SceneRoot* bg = sceneUp(2);
            if (!bg) return;
            if (Clip* dragon = bg->child("ryuMc")) dragon->gotoAndStop(2);
            bg->setField("flag", 2);
            // Only a cat still set aside comes back: one fed in the meantime keeps its end clip.
            if (!bg->tryOver())
                if (Clip* box = bg->child("dBox"); box && box->currentFrame() == 5) box->gotoAndStop(1);
            if (Clip* shower = holder().get()) shower->gotoAndStop(1);
        });
    }
};

// `syuMc`: 1 idle, 2 the check, 3 the matches, 4 the splash. Drawn from its floor point.
struct Stage24Shower : StageClip {
    Stage24Shower() : StageClip("Stage24Shower", 4) {
        picture(kArt + "shower.svg", {-130, -560, 260, 580}).hit = false;
        place<Sprite>(1, 2, "", "assets/items/item64.svg", Rect{-50, -50, 100, 100}).at(70, -470).scale(0.8f);
        place<Stage24ShowerCheck>(2, 2);
        place<Stage24Item64Pickup>(3, 3);
        place<Stage24ArmingAnimation>(4, 4);
        stopOn(1);
    }
};

// ---- the boiler --------------------------------------------------------------------------------

// Boiler frame 2: the fire takes and the pot bubbles; at 60 the boiler goes on to frame 3.
struct Stage24KonroAnimation : StageClip {
    Stage24KonroAnimation() : StageClip("Stage24KonroAnimation", 60) {
        inputEnabled = false;
        place<Sprite>(1, 60, "", kArt + "fire.svg", Rect{-60, -80, 120, 90})
            .key(1, 0, -20, 0.2f, 0, 0.5f)
            .key(10, 0, -20, 1, 0, 1, true)
            .key(20, 0, -20, 0.9f, 4)
            .key(30, 0, -20, 1.05f, -4)
            .key(40, 0, -20, 0.95f, 3)
            .key(50, 0, -20, 1.05f, -3)
            .key(60, 0, -20, 1, 0);
        for (int i = 0; i < 3; ++i)
            place<Sprite>(15 + 12 * i, 60, "", kArt + "steam.svg", Rect{-40, -90, 80, 90})
                .key(15 + 12 * i, -30.f + 30.f * i, -200, 0.5f, 0, 0)
                .key(25 + 12 * i, -30.f + 30.f * i, -260, 1, 0, 0.9f)
                .key(60, -30.f + 30.f * i, -320, 1.2f, 0, 0);
        script(60, [this] {
            stop();
            if (Clip* k = holder().get()) k->gotoAndStop(3);
        });
    }
};

// `konroMc`: 1 cold, 2 lit (the animation), 3 the lid pops (pakaSE) on a hot egg.
struct Stage24Konro : StageClip {
    Stage24Konro() : StageClip("Stage24Konro", 3) {
        picture(kArt + "konro.svg", {-120, -250, 240, 270}, 1, 2);
        picture(kArt + "konro_open.svg", {-120, -250, 240, 270}, 3, 3);
        place<Stage24KonroAnimation>(2, 2);
        place<Loop>(3, 3, "", kArt + "steam.svg", Rect{-40, -90, 80, 90}, 40, keyAt(-10, -230, 1, 0, 0.9f),
                    keyAt(10, -260, 1.1f, 0, 0.4f));
        place<Stage24Item65Pickup>(3, 3).at(0, -160);
        stopsOn(1, 2);
        script(3, [this] {
            stop();
            sound("pakaSE");
        });
    }
};

// ---- the dragon --------------------------------------------------------------------------------

// Dragon frame 3: it munches the egg and dozes off; the milk it leaves out on the tub's rim.
struct Stage24Gift : StageClip {
    Stage24Gift() : StageClip("Stage24Gift", 1) {
        place<Stage24Item66Pickup>(1, 1).at(-170, 250);
        place<Loop>(1, 1, "", kArt + "zzz.svg", Rect{-40, -40, 80, 80}, 45, keyAt(110, -190, 0.8f, 0, 1),
                    keyAt(130, -230, 1, 8, 0.5f));
        stopOn(1);
    }
};

// `ryuMc`: 1 asleep (not armed), 2 awake (armed: a pat starts its endless story), 3 content,
// 4-10 the story; at 10 the cat has nodded off (failure picture 19).
struct Stage24Dragon : FailureTrigger {
    Stage24Dragon() : FailureTrigger("Stage24Dragon", 10, 10, 19, 1) {
        waitOnFirst();
        picture(kArt + "dragon_sleep.svg", {-190, -230, 380, 400}, 1, 1);
        picture(kArt + "dragon_awake.svg", {-190, -230, 380, 400}, 2, 2);
        picture(kArt + "dragon_happy.svg", {-190, -230, 380, 400}, 3, 3);
        picture(kArt + "dragon_talk.svg", {-190, -230, 380, 400}, 4, 10);
        place<DropArea>(1, 10, "hMc", Rect{-150, -200, 300, 260});
        place<Stage24Gift>(3, 3);
        place<Sprite>(4, 10, "", kArt + "story.svg", Rect{-110, -80, 220, 160})
            .key(4, -160, -260, 0.4f, 0, 0)
            .key(7, -190, -300, 1, 0, 1, true)
            .key(10, -190, -310, 1.05f, 0, 1);
        script(2, [this] {
            stop();
            armTap([this] { gotoAndPlay(4); });
        });
        script(3, [this] {
            stop();
            disarmTap();
        });
    }
};

// ---- the bucket --------------------------------------------------------------------------------

// The yellow bath bucket with the soap standing in it.
struct Stage24Bucket : StageClip {
    Stage24Bucket() : StageClip("Stage24Bucket", 1) {
        picture(kArt + "bucket.svg", {-110, -120, 220, 140});
        place<Stage24Item60bPickup>(1, 1).at(20, -90);
        picture(kArt + "bucket_front.svg", {-110, -120, 220, 140}).hit = false;
        stopOn(1);
    }
};

// ---- the scene ---------------------------------------------------------------------------------

struct Stage24Scene : SceneRoot {
    int flagValue = 0;
    Stage24Scene() : SceneRoot("Stage24Scene") {
        flag("flag", &flagValue);
        picture(kArt + "bg.svg", {0, 0, 1970, 1280}).hit = false;
        // view 1
        putCat<AlbumCatBox>(240, 720, 24);
        put<Stage24Bucket>("").at(480, 960);
        // view 2
        put<Stage24Shower>("syuMc").at(880, 900);
        put<DropArea>("khMc", Rect{-120, -150, 240, 170}).at(880, 900);
        put<Stage24Konro>("konroMc").at(1130, 930);
        // view 3
        put<Stage24Dragon>("ryuMc").at(1640, 600);
    }
};

} // namespace

void registerStage24() {
    StageDef d(24);
    d.clearHidesMenuButton = false;
    d.scene = [] { return make<Stage24Scene>(); };
    d.hints = {"Everything in a bath house starts with a good soap at the shower. Maybe more than once.",
               "The boiler needs lighting, and the old dragon loves a hot egg. Don't pat it while it's awake!",
               "Soap on the shower, matches in the boiler, soap again; then feed the egg to the dragon."};
    registerStage(d);
}

} // namespace bc
