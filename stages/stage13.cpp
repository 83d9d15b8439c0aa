// Stage 13. The town park's postman pigeon has no home: the birdhouse hung on the tree `ki1`
// brings it back, and then a tap on the mailbox has it drop a bundle of fish-shop flyers. The
// flyer shown to the cat calls the delivery bike (cat box frame 6), which hands over the bento
// box, the right food. The slingshot given to the monkey scares the pigeon off for good; the
// toy truck of sand by the cat is a trap.
//
//   view 1: the cat (dBox, hMc) and the toy sand truck (Stage13SandTruck)
//   view 2: the bench with the birdhouse (Stage13Bench) and the tree `ki1`
//   view 3: the mailbox (Stage13Mailbox), the monkey `saruMc` and the picnic basket (Stage13Basket)
#include "stages/stage13.h"

#include "stage/blocks.h"
#include "stages/items_common.h"
#include "stages/scene_kit.h"

namespace bc {
namespace {

const std::string kArt = "assets/stages/st13/";

// ---- items -------------------------------------------------------------------------------------

// The slingshot: the monkey takes it gladly and from then on the pigeon keeps away.
struct Item37 : InventoryItem {
    Item37() : InventoryItem("item37mc", 37) {
        target("hMc").then(rule::wrongFood(21)).usedUp();  // failure picture 22
        target("saruMc").then(rule::childTo("saruMc", 2)).then(rule::setFlag("aflag", true)).usedUp();
    }
};

// The fish-shop flyer: shown to the cat, it calls the delivery bike.
struct Item38 : InventoryItem {
    Item38() : InventoryItem("item38mc", 38) { target("hMc").then(rule::catBox(6)).usedUp(); }
};

// The bento box of fish that the bike brings.
struct Item39 : InventoryItem {
    Item39() : InventoryItem("item39mc", 39) { target("hMc").then(rule::rightFood()).usedUp(); }
};

// ---- givers ------------------------------------------------------------------------------------

// The slingshot in the opened picnic basket: depth 3.
struct Stage13Item37Pickup : ItemPickup {
    Stage13Item37Pickup() : ItemPickup("Stage13Item37Pickup", itemOf<Item37>(), 3) {
        itemPicture({-55, -95, 110, 110}, 10);
    }
};

// The bundle of flyers on the ground below the mailbox: depth 4 (fall animation, mailbox, scene).
struct Stage13Item38Pickup : ItemPickup {
    Stage13Item38Pickup() : ItemPickup("Stage13Item38Pickup", itemOf<Item38>(), 4) {
        itemPicture({-55, -95, 110, 110}, Rect{-70, -110, 140, 130});
    }
};

// Cat box frame 6: the delivery bike rings in, hands the bento box over at frame 57 and rides
// off again; at frame 100 the cat box goes back to idle.
struct Stage13CatBoxPickup : TimedPickup {
    Stage13CatBoxPickup() : TimedPickup("Stage13CatBoxPickup", itemOf<Item39>(), 100, 57) {
        thenPlayOn();
        inputEnabled = false;
        place<Sprite>(1, 100, "", kArt + "bike.svg", Rect{-120, -190, 240, 190})
            .key(1, 420, 0, 1, 0, 0)
            .key(18, 215, 0, 1, -3, 1, true)
            .key(22, 205, 0, 1, 0)
            .key(60, 205, 0, 1, 0)
            .key(66, 215, 0, 1, 3, 1, true)
            .key(100, 460, 0, 1, 0, 0);
        place<Sprite>(36, 57, "", "assets/items/item39.svg", Rect{-40, -40, 80, 80})
            .key(36, 225, -150, 0.7f)
            .key(46, 120, -230, 0.9f, -10, 1, true)
            .key(57, 20, -200, 1, 0, 0.4f);
        place<Sprite>(20, 34, "", kArt + "bell_ring.svg", Rect{-30, -30, 60, 60})
            .key(20, 150, -170, 0.6f, 0, 1).key(34, 140, -200, 1.1f, 20, 0);
        place<Sprite>(83, 97, "", kArt + "bell_ring.svg", Rect{-30, -30, 60, 60})
            .key(83, 260, -170, 0.6f, 0, 1).key(97, 270, -200, 1.1f, -20, 0);
        soundAt(20, "bikeSE");
        soundAt(83, "bikeSE");
        script(100, [this] {
            stop();
            if (Clip* box = holder().get()) box->gotoAndStop(1);
        });
    }
};

struct Stage13CatBox : AlbumCatBox {
    Stage13CatBox() : AlbumCatBox(13) {
        placeOn(6, [] { return make<Stage13CatBoxPickup>(); });
    }
};

// ---- the tree, the monkey, the mailbox ---------------------------------------------------------

// `ki1`: 1 a bare branch with a hook, 2 the birdhouse on it with the pigeon at home.
struct Stage13Tree : StageClip {
    Stage13Tree() : StageClip("Stage13Tree", 2) {
        picture(kArt + "tree.svg", {-260, -640, 520, 660}).hit = false;
        picture(kArt + "hook.svg", {-140, -330, 80, 80}, 1, 1).hit = false;
        picture(kArt + "birdhouse_hung.svg", {-180, -330, 160, 200}, 2, 2).hit = false;
        place<Loop>(2, 2, "", kArt + "pigeon_peek.svg", Rect{-40, -40, 80, 80}, 50, keyAt(-96, -318, 1, -6),
                    keyAt(-96, -322, 1, 6));
        place<DropArea>(1, 2, "hMc", Rect{-200, -360, 200, 240});
        stopsOn(1, 2);
    }
};

// `saruMc`: 1 the monkey on its stump, swinging its tail; 2 it has the slingshot and aims about.
struct Stage13Monkey : StageClip {
    Stage13Monkey() : StageClip("Stage13Monkey", 2) {
        picture(kArt + "stump.svg", {-110, -90, 220, 100}).hit = false;
        place<Loop>(1, 1, "", kArt + "monkey.svg", Rect{-110, -300, 220, 230}, 60, keyAt(0, 0, 1, -3),
                    keyAt(0, 0, 1, 3));
        place<Loop>(2, 2, "", kArt + "monkey_sling.svg", Rect{-110, -300, 220, 230}, 24, keyAt(0, 0, 1, -6),
                    keyAt(6, 0, 1, 5));
        hitArea({-110, -300, 220, 300});
        stopsOn(1, 2);
    }
};

// Mailbox frame 3: the pigeon swoops over from the tree with the bundle of flyers, lets it drop
// and flies home; the bundle lands with a thud at frame 33 and can be picked up.
struct Stage13MailFall : StageClip {
    Stage13MailFall() : StageClip("Stage13MailFall", 33) {
        place<Sprite>(1, 32, "", kArt + "pigeon_fly.svg", Rect{-60, -45, 120, 90})
            .key(1, -420, -520, 0.8f, 10)
            .key(12, -20, -330, 1, -5, 1, true)
            .key(16, 0, -320, 1, 0)
            .key(32, -380, -640, 0.8f, -15, 0);
        place<Sprite>(1, 32, "", "assets/items/item38.svg", Rect{-45, -45, 90, 90})
            .key(1, -420, -480, 0.7f, 0)
            .key(14, -10, -290, 0.8f, 0)
            .key(17, -10, -290, 0.8f, 0)
            .key(28, 120, -60, 1.1f, 160)
            .key(32, 130, -45, 1.2f, 200);
        place<Sprite>(30, 33, "", kArt + "dust.svg", Rect{-90, -50, 180, 60}).at(130, 10);
        place<Stage13Item38Pickup>(33, 33).at(130, 10);
        soundAt(33, "dosaSE");
        stopOn(33);
    }
};

// The red mailbox. Frame 1 listens: a tap acts only with the birdhouse on the tree and the
// slingshot not given away; any other tap leaves it listening. Frame 3 shows the fall.
struct Stage13Mailbox : StageClip {
    Stage13Mailbox() : StageClip("Stage13Mailbox", 3) {
        picture(kArt + "mailbox.svg", {-90, -300, 180, 310}, 1, 2);
        picture(kArt + "mailbox_open.svg", {-90, -300, 180, 310}, 3, 3);
        place<Stage13MailFall>(3, 3);
        script(1, [this] {
            stop();
            parentObject = sceneUp(1);
            arm();
        });
        stopsOn(2, 3);
    }
    void arm() {
        armTap([this] {
            if (boolField(parentObject, "kiflag") && !boolField(parentObject, "aflag")) gotoAndStop(3);
            else arm();
        });
    }
    SceneRoot* parentObject = nullptr;
};

// ---- trap and holders --------------------------------------------------------------------------

// The sand pouring out of the tipped truck, over the cat: failure picture 14.
struct Stage13SandFailure : FailureTrigger {
    Stage13SandFailure() : FailureTrigger("Stage13SandFailure", 15, 15, 14, 2) {
        inputEnabled = false;
        for (int i = 0; i < 4; ++i)
            place<Sprite>(1 + i * 2, 15, "", kArt + "sand_wave.svg", Rect{-90, -60, 180, 120})
                .key(1 + i * 2, -60, -120, 0.5f, 0, 1)
                .key(9 + i, -170.f - 20.f * i, -400.f + 30.f * i, 1.2f, -20, 1, true)
                .key(15, -270.f - 15.f * i, -330.f + 35.f * i, 1.6f, -40, 1);
    }
};

// The toy truck full of sand: a tap tips it over towards the cat.
struct Stage13SandTruck : TapProp {
    Stage13SandTruck() : TapProp("Stage13SandTruck", "sunaSE") {
        picture(kArt + "truck.svg", {-100, -140, 200, 150}, 1, 1);
        picture(kArt + "truck_tipped.svg", {-100, -140, 200, 150}, 2, 2);
        place<Stage13SandFailure>(2, 2);
    }
};

// The park bench; the birdhouse waits on it.
struct Stage13Bench : StageClip {
    Stage13Bench() : StageClip("Stage13Bench", 1) {
        picture(kArt + "bench.svg", {-130, -130, 260, 140}).hit = false;
        place<Stage13Item29Pickup>(1, 1).at(-30, -80);
        stopOn(1);
    }
};

// The picnic basket: its lid pops open on the slingshot.
struct Stage13Basket : TapProp {
    Stage13Basket() : TapProp("Stage13Basket", "pakaSE") {
        picture(kArt + "basket.svg", {-90, -120, 180, 130}, 1, 1);
        picture(kArt + "basket_open.svg", {-90, -120, 180, 130}, 2, 2);
        place<Stage13Item37Pickup>(2, 2).at(0, -60);
    }
};

// ---- the scene ---------------------------------------------------------------------------------

struct Stage13Scene : SceneRoot {
    bool kiflag = false;
    bool aflag = false;
    Stage13Scene() : SceneRoot("Stage13Scene") {
        flag("kiflag", &kiflag);
        flag("aflag", &aflag);
        picture(kArt + "bg.svg", {0, 0, 1970, 1280}).hit = false;
        // view 1
        putCat<Stage13CatBox>(240, 730);
        put<Stage13SandTruck>("").at(520, 960);
        // view 2
        put<Stage13Tree>("ki1").at(1060, 900);
        put<Stage13Bench>("").at(830, 960);
        // view 3
        put<Stage13Mailbox>("").at(1450, 900);
        put<Stage13Monkey>("saruMc").at(1770, 820);
        put<Stage13Basket>("").at(1850, 960);
    }
};

} // namespace

void registerStage13() {
    StageDef d(13);
    d.scene = [] { return make<Stage13Scene>(); };
    d.hints = {"The park's postman pigeon has nowhere to live. Could the tree take a little house?",
               "Hang the birdhouse on the tree, then tap the mailbox. Keep the slingshot from the monkey!",
               "Birdhouse on the tree, tap the mailbox, show the flyer to the cat, then wait for the bike."};
    registerStage(d);
}

} // namespace bc
