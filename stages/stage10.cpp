// Stage 10. Two snowy pines, `ki1` and `ki2`, shed a layer of snow at each beat of the stick
// (taken from the snowman's arm). The second pine, once shaken bare, drops the fish frozen on its
// branch: the right food. The stick is no food, and a swing at the drinks machine `jihan` is the
// trap. The scene root is the one of stage 2.
//
//   view 1: the cat (dBox, hMc) and the snowman with the stick (Stage10Item19Pickup)
//   view 2: the pines `ki1` and `ki2`
//   view 3: the hot-drinks machine `jihan`
#include "stages/stage10.h"

#include "stage/blocks.h"
#include "stages/items_common.h"
#include "stages/scene_kit.h"
#include "stages/stage02.h"

namespace bc {
namespace {

const std::string kArt = "assets/stages/st10/";
const Rect kPine{-200, -640, 400, 670};

// ---- givers ------------------------------------------------------------------------------------

// The snowman's stick arm: a direct child of the scene root, depth 2.
struct Stage10Item19Pickup : ItemPickup {
    Stage10Item19Pickup() : ItemPickup("Stage10Item19Pickup", itemOf<Item19>(), 2) {
        picture(kArt + "arm.svg", {-80, -60, 160, 90}, 1, 1);
        hitArea({-85, -75, 170, 110}, 1, 1);
    }
};

// On the bare pine's frame 5: the fish drops from its branch into the snow (frames 1-10), then
// waits to be taken; depth 3 (pine, scene root, container).
struct Stage10Item21Pickup : ItemPickup {
    Stage10Item21Pickup() : ItemPickup("Stage10Item21Pickup", itemOf<Item21>(), 3, 11) {
        armOn(10, true);
        restOn(11);
        place<Sprite>(1, 10, "", kArt + "fish_ice.svg", Rect{-60, -60, 120, 110})
            .key(1, -75, -330, 1, 0)
            .key(3, -75, -320, 1, 10)
            .key(9, -70, -40, 1, -160, 1, true)
            .key(10, -70, -45, 1, -180);
        hitArea({-150, -120, 160, 130}, 10, 10);
    }
};

// ---- the pines ---------------------------------------------------------------------------------

// A beat: the pine shivers and a clump of snow drops off its branches (plays once on arrival).
struct Stage10SnowFall : Clip {
    explicit Stage10SnowFall(const std::string& pine) : Clip("Stage10SnowFall", 12) {
        inputEnabled = false;
        auto& p = place<Sprite>(1, 12, "", kArt + pine, kPine);
        const float tilt[] = {0, 3, -3, 2, -1, 0};
        for (int i = 0; i < 6; ++i) p.key(1 + i * 2, 0, 0, 1, tilt[i]);
        for (int i = 0; i < 3; ++i)
            place<Sprite>(1, 12, "", kArt + "snow_clump.svg", Rect{-40, -30, 80, 60})
                .key(1, -110.f + 110.f * i, -420.f + 90.f * (i % 2), 1, 0)
                .key(12, -130.f + 130.f * i, -20, 1.2f, 40, 0);
        stopOn(12);
    }
};

// On the second pine's frame 3: the pine shakes off the rest of its snow by itself and at
// frame 14 sends the pine on to frame 5.
struct Stage10TreeAnimation : StageClip {
    Stage10TreeAnimation() : StageClip("Stage10TreeAnimation", 14) {
        inputEnabled = false;
        auto& p = place<Sprite>(1, 14, "", kArt + "pine_2.svg", kPine);
        const float tilt[] = {0, 4, -4, 4, -4, 3, -2, 0};
        for (int i = 0; i < 8; ++i) p.key(1 + i * 13 / 7, 0, 0, 1, tilt[i]);
        for (int i = 0; i < 4; ++i)
            place<Sprite>(3, 14, "", kArt + "snow_clump.svg", Rect{-40, -30, 80, 60})
                .key(3, -120.f + 80.f * i, -480.f + 60.f * (i % 2), 1, 0)
                .key(14, -150.f + 100.f * i, -20, 1.2f, -40, 0);
        script(14, [this] {
            stop();
            if (Clip* tree = holder().get()) tree->gotoAndStop(5);
        });
    }
};

// One pine design: five frames, each a layer of snow less; the flag is true at frame 5. Frame 1
// is drawn here, the others by the animation that brought the pine there (it rests on its end).
struct Stage10Pine : StageClip {
    bool flag = false;
    Stage10Pine(const std::string& cls, const std::string& flagName) : StageClip(cls, 5) {
        field(flagName, &flag);
        picture(kArt + "pine_4.svg", kPine, 1, 1).hit = false;
        script(1, [this] {
            stop();
            flag = false;
        });
        stopsOn(2, 4);
        script(5, [this] {
            stop();
            flag = true;
        });
    }
};

struct Stage10Tree1 : Stage10Pine {
    Stage10Tree1() : Stage10Pine("Stage10Tree1", "k1flag") {
        for (int f = 2; f <= 5; ++f) place<Stage10SnowFall>(f, f, "", "pine_" + std::to_string(5 - f) + ".svg");
        // a robin comes out once the pine is bare
        place<Loop>(5, 5, "", kArt + "robin.svg", Rect{-35, -30, 70, 60}, 40, keyAt(-40, -300, 1, -4),
                    keyAt(-40, -306, 1, 4));
        place<DropArea>(1, 5, "hMc", Rect{-80, -380, 160, 300});
    }
};

struct Stage10Tree2 : Stage10Pine {
    Stage10Tree2() : Stage10Pine("Stage10Tree2", "k2flag") {
        for (int f : {2, 4, 5}) place<Stage10SnowFall>(f, f, "", "pine_" + std::to_string(5 - f) + ".svg");
        place<Stage10TreeAnimation>(3, 3);
        // the fish frozen on a low branch until the pine is bare
        place<Sprite>(1, 4, "", kArt + "fish_ice.svg", Rect{-60, -60, 120, 110}).at(-75, -330);
        place<Stage10Item21Pickup>(5, 5);
        place<DropArea>(1, 5, "hMc", Rect{-80, -380, 160, 300});
    }
};

// ---- the drinks machine ------------------------------------------------------------------------

// jihan frame 3: the struck machine clangs and rains cans; the cat ends up dizzy (picture 5).
struct Stage10MachineFailure : FailureTrigger {
    Stage10MachineFailure() : FailureTrigger("Stage10MachineFailure", 9, 9, 5, 2) {
        inputEnabled = false;
        for (int i = 0; i < 3; ++i)
            place<Sprite>(1, 9, "", kArt + "cup.svg", Rect{-25, -35, 50, 70})
                .key(1, -40.f + 40.f * i, -260, 0.8f, 0)
                .key(3, -60.f + 30.f * i, -380, 1, -60.f + 60.f * i)
                .key(9, -260.f - 60.f * i, -120.f + 50.f * i, 1, -300.f + 120.f * i);
        place<Sprite>(1, 9, "", "assets/stages/st02/bang.svg", Rect{-80, -80, 160, 160})
            .key(1, -110, -230, 0.4f, 0)
            .key(4, -110, -230, 1.1f, 10, 1, true)
            .key(9, -110, -230, 1, 20, 0);
    }
};

// `jihan`: 1 idle (it steams), 2 lit (nothing sends it there in this stage), 3 struck.
struct Stage10VendingMachine : StageClip {
    Stage10VendingMachine() : StageClip("Stage10VendingMachine", 3) {
        picture(kArt + "machine_1.svg", {-120, -440, 240, 450}, 1, 2);
        picture(kArt + "machine_3.svg", {-120, -440, 240, 450}, 3, 3);
        place<Loop>(1, 2, "", "assets/stages/st03/steam.svg", Rect{-40, -90, 80, 90}, 40,
                    keyAt(60, -440, 1, 0, 0.8f), keyAt(60, -470, 1.1f, 0, 0.3f));
        place<Stage10MachineFailure>(3, 3);
        stopsOn(1, 3);
    }
};

// ---- the scene ---------------------------------------------------------------------------------

void layout(Stage2Scene& s) {
    s.picture(kArt + "bg.svg", {0, 0, 1970, 1280}).hit = false;
    // view 1
    s.putCat<AlbumCatBox>(260, 730, 10);
    s.put<Stage10Item19Pickup>("").at(465, 780);
    // view 2
    s.put<Stage10Tree1>("ki1").at(860, 940);
    s.put<Stage10Tree2>("ki2").at(1140, 940);
    // view 3
    s.put<Stage10VendingMachine>("jihan").at(1640, 920);
}

} // namespace

void registerStage10() {
    StageDef d(10);
    d.scene = [] { return make<Stage2Scene>(layout); };
    d.hints = {"Something is frozen up in one of the pines. How could you shake it loose?",
               "The snowman will lend you his stick. Knock the snow off the pines with it.",
               "Beat the second pine until it is bare: the fish drops into the snow. Give it to the cat."};
    registerStage(d);
}

} // namespace bc
