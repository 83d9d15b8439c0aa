// Stage 14. A snowy back yard. The fish for the cat is frozen in a block of ice `tanMc`; the
// bucket of hot water from the porch melts it, and the fish can be taken from the puddle. The
// pot of hot soup on the stove is a trap: a tap sloshes it over the cat. The snowman, the
// birdhouse door (it clacks open and shut as often as you like; the bird flies out to the branch
// `miMc`) and the fairy lights `raiMc` that switch on by themselves are the yard's life.
//
//   view 1: the cat (dBox, hMc), the snowman (Stage14Snowman), the fairy lights `raiMc`
//   view 2: the block of ice `tanMc`, the birdhouse (Stage14Birdhouse), the branch `miMc`
//   view 3: the porch with the bucket (Stage14Porch), the stove with the soup (Stage14SoupStove)
#include "stages/stage14.h"

#include "stage/blocks.h"
#include "stages/scene_kit.h"

namespace bc {
namespace {

const std::string kArt = "assets/stages/st14/";

// ---- items -------------------------------------------------------------------------------------

// The fish thawed out of the ice: the right food.
struct Item52 : InventoryItem {
    Item52() : InventoryItem("item52mc", 52) { target("hMc").then(rule::rightFood()).usedUp(); }
};

// The bucket of hot water: tipped over the cat it soaks it; poured on the ice it melts it.
struct Item67 : InventoryItem {
    Item67() : InventoryItem("item67mc", 67) {
        target("hMc").then(rule::wrongFood(2)).usedUp();  // failure picture 3
        target("tanMc").then(rule::childTo("tanMc", 2)).usedUp();
    }
};

// ---- givers ------------------------------------------------------------------------------------

// The fish in the puddle: two levels inside tanMc (puddle, tanMc, scene root, container). It
// keeps its frame after the give, no longer listening, and moves tanMc on to frame 3.
struct Stage14Item52Pickup : ItemPickup {
    Stage14Item52Pickup() : ItemPickup("Stage14Item52Pickup", itemOf<Item52>(), 4) {
        itemPicture({-55, -60, 110, 110});
        afterGive([this] {
            Clip* p = parent();
            if (Clip* holder = p ? p->parent() : nullptr) holder->gotoAndStop(3);
        });
    }
};

// The bucket on the porch step: depth 3; the tap is taken on its own `hMc`.
struct Stage14Item67Pickup : ItemPickup {
    Stage14Item67Pickup() : ItemPickup("Stage14Item67Pickup", itemOf<Item67>(), 3) {
        tapOn("hMc");
        itemPicture({-60, -65, 120, 120}).hit = false;
        place<Loop>(1, 1, "", kArt + "steam.svg", Rect{-30, -50, 60, 50}, 40, keyAt(0, -60, 1, 0, 0.9f),
                    keyAt(0, -75, 1.1f, 0, 0.3f));
        place<DropArea>(1, 1, "hMc", Rect{-65, -75, 130, 130}, true);
    }
};

// ---- tanMc: the block of ice -------------------------------------------------------------------

// The puddle the ice leaves, with the fish lying in it.
struct Stage14Puddle : Clip {
    Stage14Puddle() : Clip("Stage14Puddle", 1) {
        picture(kArt + "puddle.svg", {-140, -50, 280, 70}).hit = false;
        place<Stage14Item52Pickup>(1, 1).at(0, -30);
    }
};

// `tanMc`: 1 the fish frozen in a block of ice, 2 melted (the fish in the puddle), 3 the puddle
// alone after the fish is taken.
struct Stage14IceBlock : StageClip {
    Stage14IceBlock() : StageClip("Stage14IceBlock", 3) {
        picture(kArt + "ice.svg", {-130, -230, 260, 240}, 1, 1);
        place<Stage14Puddle>(2, 2);
        place<Sprite>(2, 2, "", kArt + "melt_steam.svg", Rect{-110, -150, 220, 120}, 0.8f);
        picture(kArt + "puddle.svg", {-140, -50, 280, 70}, 3, 3).hit = false;
        stopsOn(1, 3);
    }
};

// ---- the soup trap -----------------------------------------------------------------------------

// `rMc`: waits on frame 1; played from 2, the pot tips and the hot soup sloshes off towards the
// cat; at frame 10 the try ends with picture 7.
struct Stage14SoupSlosh : FailureTrigger {
    Stage14SoupSlosh() : FailureTrigger("Stage14SoupSlosh", 10, 10, 7, 2) {
        waitOnFirst();
        inputEnabled = false;
        place<Sprite>(2, 10, "", kArt + "slosh.svg", Rect{-90, -60, 180, 90})
            .key(2, -20, -150, 0.4f, 0, 0)
            .key(5, -90, -170, 1, -20, 1, true)
            .key(10, -260, -80, 1.2f, -40, 0.6f);
        place<Sprite>(2, 10, "", kArt + "steam.svg", Rect{-30, -50, 60, 50})
            .key(2, -40, -190, 1, 0, 1)
            .key(10, -200, -200, 1.4f, 0, 0);
    }
};

// The pot of soup on the little stove: one tap plays rMc from frame 2.
struct Stage14SoupStove : StageClip {
    Stage14SoupStove() : StageClip("Stage14SoupStove", 2) {
        picture(kArt + "stove.svg", {-110, -260, 220, 270}, 1, 2);
        place<Loop>(1, 2, "", kArt + "steam.svg", Rect{-30, -50, 60, 50}, 36, keyAt(0, -250, 1, 0, 0.9f),
                    keyAt(6, -270, 1.1f, 0, 0.3f));
        place<Stage14SoupSlosh>(1, 2, "rMc");
        script(1, [this] {
            stop();
            armTap([this] {
                if (Clip* r = child("rMc")) r->gotoAndPlay(2);
            });
        });
        stopOn(2);
    }
};

// ---- the other props ---------------------------------------------------------------------------

// `tMc` of the snowman: on frame 1 it waits; played from 2, the snowman's bucket hat hops off and
// lands back on its head.
struct Stage14SnowmanHat : StageClip {
    Stage14SnowmanHat() : StageClip("Stage14SnowmanHat", 24) {
        inputEnabled = false;
        place<Sprite>(1, 24, "", kArt + "hat.svg", Rect{-45, -40, 90, 50})
            .key(1, 0, -226)
            .key(2, 0, -226)
            .key(9, 20, -316, 1, 25, 1, true)
            .key(16, 0, -238, 1, -8)
            .key(20, 0, -226, 1, 4)
            .key(24, 0, -226);
        place<Sprite>(9, 18, "", kArt + "sparkles.svg", Rect{-50, -50, 100, 100})
            .key(9, 30, -306, 0.6f, 0, 1)
            .key(18, 40, -336, 1, 40, 0);
        stopOn(1);
        stopOn(24);
    }
};

// The snowman: one tap plays its tMc from frame 2.
struct Stage14Snowman : StageClip {
    Stage14Snowman() : StageClip("Stage14Snowman", 2) {
        picture(kArt + "snowman.svg", {-90, -260, 180, 270}, 1, 2);
        place<Stage14SnowmanHat>(1, 2, "tMc");
        script(1, [this] {
            stop();
            armTap([this] {
                if (Clip* t = child("tMc")) t->gotoAndPlay(2);
            });
        });
        script(2, [this] {
            stop();
            disarmTap();
        });
    }
};

// On the birdhouse's open frame: the bird flies out to the branch; at frame 22 the branch
// `miMc` shows it perched.
struct Stage14BirdFlight : StageClip {
    Stage14BirdFlight() : StageClip("Stage14BirdFlight", 22) {
        inputEnabled = false;
        place<Sprite>(1, 21, "", kArt + "bird_fly.svg", Rect{-35, -30, 70, 50})
            .key(1, 0, -70, 0.5f, 0, 0)
            .key(4, 20, -80, 1, 0, 1)
            .key(12, 180, -150, 1, -10, 1, true)
            .key(21, 350, -120, 1, 0, 1);
        script(22, [this] {
            stop();
            if (SceneRoot* bg = sceneUp(2))
                if (Clip* m = bg->child("miMc")) m->gotoAndStop(2);
        });
    }
};

// The birdhouse door: answers every tap with katyaSE, open (2) and shut (1) in turn; frame 3
// passes straight back to 1.
struct Stage14Birdhouse : StageClip {
    Stage14Birdhouse() : StageClip("Stage14Birdhouse", 3) {
        picture(kArt + "birdhouse.svg", {-80, -200, 160, 210}, 1, 1);
        picture(kArt + "birdhouse_open.svg", {-80, -200, 160, 210}, 2, 3);
        place<Stage14BirdFlight>(2, 2);
        script(1, [this] {
            stop();
            arm();
        });
        stopOn(2);
        script(3, [this] { gotoAndStop(1); });
    }
    void arm() {
        armTap([this] {
            sound("katyaSE");
            arm();  // never disarmed: one-shot taps armed anew
            gotoAndStop(currentFrame() + 1);
        });
    }
};

// `miMc`, the branch: 1 bare, 2 with the bird on it.
struct Stage14Branch : Clip {
    Stage14Branch() : Clip("Stage14Branch", 2) {
        inputEnabled = false;
        picture(kArt + "branch.svg", {-130, -50, 260, 80}).hit = false;
        place<Loop>(2, 2, "", kArt + "bird.svg", Rect{-35, -60, 70, 60}, 40, keyAt(20, -14, 1, -4),
                    keyAt(20, -14, 1, 4));
        stopOn(1);
        stopOn(2);
    }
};

// On the fairy lights' frame 1: the bulbs come on one by one; at frame 20 the string `raiMc`
// shows them all lit.
struct Stage14LightsOn : StageClip {
    Stage14LightsOn() : StageClip("Stage14LightsOn", 20) {
        inputEnabled = false;
        for (int i = 0; i < 6; ++i)
            place(2 + 3 * i, 20, [i] {
                auto c = make<Clip>("Bulb");
                c->picture(kArt + "bulb_" + std::to_string(i % 3) + ".svg", {-16, -10, 32, 40}).hit = false;
                c->inputEnabled = false;
                return std::static_pointer_cast<Clip>(c);
            }).at(-250.f + 100.f * float(i), bulbY(i));
        script(20, [this] {
            stop();
            if (SceneRoot* bg = sceneUp(2))
                if (Clip* r = bg->child("raiMc")) r->gotoAndStop(2);
        });
    }
    static float bulbY(int i) { return 10.f + 14.f * float((i % 2)); }
};

// `raiMc`, the string of fairy lights along the eaves: 1 switching on, 2 all lit, twinkling.
struct Stage14Lights : Clip {
    Stage14Lights() : Clip("Stage14Lights", 2) {
        inputEnabled = false;
        picture(kArt + "wire.svg", {-300, -10, 600, 40}).hit = false;
        place<Stage14LightsOn>(1, 1);
        for (int i = 0; i < 6; ++i)
            place<Loop>(2, 2, "", kArt + "bulb_" + std::to_string(i % 3) + ".svg", Rect{-16, -10, 32, 40}, 30 + 6 * i,
                        keyAt(-250.f + 100.f * float(i), Stage14LightsOn::bulbY(i), 1, 0, 1),
                        keyAt(-250.f + 100.f * float(i), Stage14LightsOn::bulbY(i), 1, 0, 0.6f));
        stopOn(1);
        stopOn(2);
    }
};

// The porch step with the kettle and the bucket of hot water.
struct Stage14Porch : Clip {
    Stage14Porch() : Clip("Stage14Porch", 1) {
        picture(kArt + "porch.svg", {-150, -160, 300, 170}).hit = false;
        place<Stage14Item67Pickup>(1, 1).at(70, -150);
    }
};

// ---- the scene ---------------------------------------------------------------------------------

struct Stage14Scene : SceneRoot {
    Stage14Scene() : SceneRoot("Stage14Scene") {
        picture(kArt + "bg.svg", {0, 0, 1970, 1280}).hit = false;
        // view 1
        put<Stage14Lights>("raiMc").at(330, 300);
        putCat<AlbumCatBox>(240, 760, 14);
        put<Stage14Snowman>("").at(525, 930);
        // view 2
        put<Stage14IceBlock>("tanMc").at(985, 920);
        put<Stage14Birdhouse>("").at(800, 440);
        put<Stage14Branch>("miMc").at(1150, 360);
        // view 3
        put<Stage14Porch>("").at(1480, 930);
        put<Stage14SoupStove>("").at(1790, 930);
    }
};

} // namespace

void registerStage14() {
    StageDef d(14);
    d.clearHidesMenuButton = false;
    d.scene = [] { return make<Stage14Scene>(); };
    d.hints = {"There is a fish for the cat, but it is frozen solid. Leave the soup pot alone!",
               "Something warm would melt the ice. Look on the porch.",
               "Pour the bucket of hot water over the block of ice, then take the fish for the cat."};
    registerStage(d);
}

} // namespace bc
