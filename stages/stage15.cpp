// Stage 15. Ten sparrows have settled all over the autumn shrine yard. Each tap sends one off;
// when the tenth has flown, the scene moves to the middle view (`tend`) and the whole flock
// comes back over the maple `ki3Mc`, which blazes red and shows the grilled fish they left on
// a branch: the right food. No wrong food and no trap.
//
//   view 1: the cat (dBox, hMc) under the shrine gate, three sparrows
//   view 2: the maple `ki3Mc` (frame 2 holds the fish's giver), four sparrows
//   view 3: the shrine hall and its lanterns, three sparrows
#include "stages/stage15.h"

#include "stage/blocks.h"
#include "stage/container.h"
#include "stages/scene_kit.h"

namespace bc {
namespace {

const std::string kArt = "assets/stages/st15/";
constexpr float kTreeX = 985, kTreeY = 900;

// Where the ten sparrows sit: scene point and which way the flight goes (-1 left, +1 right).
struct Perch { float x, y; int dir; };
constexpr Perch kPerches[10] = {
    {470, 250, 1},   {160, 380, -1},  {560, 900, 1},                     // view 1
    {850, 430, -1},  {1110, 360, 1},  {970, 640, -1}, {1170, 880, 1},  // view 2
    {1450, 400, -1}, {1720, 900, 1},  {1870, 300, 1},                    // view 3
};

// ---- items -------------------------------------------------------------------------------------

// The grilled autumn fish on its skewer.
struct Item58 : InventoryItem {
    Item58() : InventoryItem("item58mc", 58) { target("hMc").then(rule::rightFood()).usedUp(); }
};

// ---- givers ------------------------------------------------------------------------------------

// The fish hanging from the red maple: depth 3, on the tree's frame 2.
struct Stage15Item58Pickup : ItemPickup {
    Stage15Item58Pickup() : ItemPickup("Stage15Item58Pickup", itemOf<Item58>(), 3) {
        picture(kArt + "string.svg", {-10, -140, 20, 80}, 1, 1).hit = false;
        itemPicture({-60, -80, 120, 120}, 10);
    }
};

// ---- the scene and its birds -------------------------------------------------------------------

// `ki3Mc`: 1 the green maple, 2 the red maple with the fish on a branch.
struct Stage15Tree : StageClip {
    Stage15Tree() : StageClip("Stage15Tree", 2) {
        picture(kArt + "maple.svg", {-300, -700, 600, 720}, 1, 1).hit = false;
        picture(kArt + "maple_red.svg", {-300, -700, 600, 720}, 2, 2).hit = false;
        place<Stage15Item58Pickup>(2, 2).at(120, -230);
        stopsOn(1, 2);
    }
};

struct Stage15Scene;

// In the first bird's "end" frame: the flock flies back over the maple (toriSE), the maple
// blazes red (moeSE at 60) and at 90 the tree shows its fish and the arrows come back.
struct Stage15ClosingAnimation : StageClip {
    // Placed with its origin at the maple's foot.
    Stage15ClosingAnimation() : StageClip("Stage15ClosingAnimation", 90) {
        inputEnabled = false;
        for (int i = 0; i < 10; ++i) {
            float fx = -250.f + 55.f * float(i), fy = -560.f + 40.f * float(i % 3);
            place<Sprite>(1, 90, "", kArt + "sparrow_fly.svg", Rect{-40, -30, 80, 60})
                .key(1, -700.f - 40.f * float(i), -760.f + 30.f * float(i % 4), 0.8f, 10)
                .key(30 + i, fx, fy - 60, 1, -8, 1, true)
                .key(58, fx + 20, fy, 1, 8, 1, true)
                .key(88, 700.f + 30.f * float(i), -900.f + 25.f * float(i % 3), 0.8f, -10, 0)
                .key(90, 700.f + 30.f * float(i), -900.f, 0.8f, -10, 0);
        }
        place<Sprite>(60, 90, "", kArt + "maple_red.svg", Rect{-300, -700, 600, 720})
            .key(60, 0, 0, 1, 0, 0).key(80, 0, 0, 1, 0, 1, true);
        for (int i = 0; i < 6; ++i)
            place<Sprite>(60, 90, "", kArt + "leaf_red.svg", Rect{-20, -20, 40, 40})
                .key(60, -200.f + 80.f * float(i), -500.f + 30.f * float(i % 2), 0.6f, 0, 1)
                .key(90, -240.f + 90.f * float(i), -120.f - 40.f * float(i % 3), 1, 240, 0);
        place<Sprite>(62, 90, "", kArt + "glow.svg", Rect{-320, -720, 640, 740})
            .key(62, 0, 0, 0.8f, 0, 0).key(72, 0, 0, 1.05f, 0, 0.8f, true).key(90, 0, 0, 1.1f, 0, 0);
        soundAt(1, "toriSE");
        soundAt(60, "moeSE");
        script(90, [this] {
            stop();
            SceneRoot* bg = sceneUp(2);
            if (!bg) return;
            if (Clip* tree = bg->child("ki3Mc")) tree->gotoAndStop(2);
            bg->btnOn();
        });
    }
};

// One sparrow: frame 1 hops on its perch, listening; the tap (basaSE) flies it off over frames
// 2 to 16, where the flight is counted; frame 17 "end".
struct Stage15Bird : StageClip {
    Stage15Bird(int index, int dir) : StageClip("Stage15Bird", 17) {
        label("end", 17);
        hitArea({-50, -60, 100, 70}, 1, 1);
        place<Loop>(1, 1, "", kArt + "sparrow.svg", Rect{-40, -55, 80, 60}, 24 + 4 * index, keyAt(0, 0, 1, -4),
                    keyAt(0, -6, 1, 4));
        place<Sprite>(2, 16, "", kArt + "sparrow_fly.svg", Rect{-40, -30, 80, 60})
            .key(2, 0, -30, 1, 0)
            .key(6, 40.f * float(dir), -120, 1, -10.f * float(dir), 1, true)
            .key(16, 340.f * float(dir), -700, 0.7f, -20.f * float(dir), 0);
        place<Sprite>(2, 8, "", kArt + "feather.svg", Rect{-15, -15, 30, 30})
            .key(2, 0, -30, 1, 0).key(8, -10.f * float(dir), 20, 1, 90, 0);
        if (index == 0) {
            place<Stage15ClosingAnimation>(17, 17).at(kTreeX - kPerches[0].x, kTreeY - kPerches[0].y);
        }
        script(1, [this] {
            stop();
            armTap([this] {
                sound("basaSE");
                gotoAndPlay(2);
            });
        });
        script(16, [this] { flown(); });
        stopOn(17);
    }
    void flown();
};

struct Stage15Scene : SceneRoot {
    int tflag = 0;
    Stage15Scene() : SceneRoot("Stage15Scene") {
        flag("tflag", &tflag);
        picture(kArt + "bg.svg", {0, 0, 1970, 1280}).hit = false;
        putCat<AlbumCatBox>(260, 730, 15);
        put<Stage15Tree>("ki3Mc").at(kTreeX, kTreeY);
        for (int i = 0; i < 10; ++i)
            put<Stage15Bird>("tri" + std::to_string(i + 1) + "Mc", i, kPerches[i].dir)
                .at(kPerches[i].x, kPerches[i].y);
    }

    // The tenth flight has ended: the middle view with the arrows hidden, every bird to "end".
    void tend() {
        btnOff();
        x = kView2;
        if (StageContainer* g = game()) g->stflag = 2;
        for (int i = 1; i <= 10; ++i)
            if (Clip* b = child("tri" + std::to_string(i) + "Mc")) b->gotoAndStop("end");
    }

};

void Stage15Bird::flown() {
    stop();
    auto* bg = dynamic_cast<Stage15Scene*>(sceneUp(1));
    if (!bg) return;
    bg->tflag += 1;
    if (bg->tflag >= 10) bg->tend();
}

} // namespace

void registerStage15() {
    StageDef d(15);
    d.clearHidesMenuButton = false;
    d.scene = [] { return make<Stage15Scene>(); };
    d.hints = {"So many sparrows in the shrine yard! Perhaps they are waiting for something.",
               "Shoo every sparrow away with a tap: look in all three views, there are ten of them.",
               "Tap all ten sparrows, then watch the maple tree: take the fish it shows and feed the cat."};
    registerStage(d);
}

} // namespace bc
