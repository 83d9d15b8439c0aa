#include "stages/ending.h"

#include <string>

#include "shell/bgm_controller.h"
#include "shell/save_store.h"
#include "shell/screens.h"
#include "shell/session.h"
#include "stage/container.h"
#include "stage/scene_root.h"
#include "stages/scene_kit.h"

namespace bc {
namespace {

const std::string kArt = "assets/ending/";

std::string catPicture(int n, bool eating) {
    std::string num = (n < 10 ? "0" : "") + std::to_string(n);
    return kArt + "cat" + num + (eating ? "_eat.svg" : ".svg");
}

BgmController* bgmOf(Clip* root) { return root ? dynamic_cast<BgmController*>(root->child("bgmc")) : nullptr; }

// Where each album cat sits at the picnic (the host, cat 1, behind the platter; then the back
// row, both sides and the front row), the side it comes in from and when it sets off.
struct Seat {
    float x, y, scale;
    int from;  // frame it starts walking in
};

Seat seatOf(int n) {
    if (n == 1) return {360, 640, 1.05f, 1};
    int i = n - 2;  // 0..22
    if (i < 8) return {60.f + 85.f * float(i), 770, 0.82f, 40 + 9 * i};                        // back row
    if (i < 14) {                                                                            // sides
        int k = i - 8;
        float x = k < 3 ? 50.f + 62.f * float(k) : 530.f + 62.f * float(k - 3);
        return {x, 960.f - 20.f * float(k % 3), 0.9f, 95 + 8 * k};
    }
    int k = i - 14;                                                                          // front row
    // A cat's picture reaches 56 px left and 64 px right of its seat (the tail): the row keeps 8 px
    // from both screen edges.
    return {64.f + 73.f * float(k), 1175, 1.0f, 130 + 7 * k};
}

// A cat of the album hopping in to its seat: happy until the feast starts at 241, then eating,
// with a start at the thump of the platter (201).
void placeCat(Clip& c, int n) {
    Seat s = seatOf(n);
    bool fromLeft = s.x < 360 || (s.x == 360 && n % 2 == 1);
    float start = fromLeft ? -120.f : 840.f;
    int arrive = s.from + 36;
    Rect r{-80, -190, 160, 200};
    auto& walk = c.place<Sprite>(1, 240, "", catPicture(n, false), r);
    walk.key(1, start, s.y, s.scale, 0, 0).key(s.from, start, s.y, s.scale, 0, 1);
    for (int h = 0; h < 4; ++h) {
        float t0 = float(h) / 4.f, t1 = (float(h) + 0.5f) / 4.f;
        int f0 = s.from + h * 9, f1 = f0 + 4;
        walk.key(f0, start + (s.x - start) * t0, s.y, s.scale, fromLeft ? 4.f : -4.f)
            .key(f1, start + (s.x - start) * t1, s.y - 34, s.scale, fromLeft ? -4.f : 4.f, 1, true);
    }
    walk.key(arrive, s.x, s.y, s.scale, 0)
        .key(201, s.x, s.y, s.scale, 0)
        .key(205, s.x, s.y - 46, s.scale * 1.04f, 0, 1, true)
        .key(211, s.x, s.y, s.scale, 0)
        .key(240, s.x, s.y, s.scale, 0);
    auto& eat = c.place<Sprite>(241, 481, "", catPicture(n, true), r);
    for (int f = 241; f <= 481; f += 20)
        eat.key(f, s.x, s.y, s.scale).key(std::min(f + 10, 481), s.x, s.y - 6, s.scale * 1.02f, 0, 1, true);
}

// The card at the end of the picnic.
class EndingCard : public Clip {
public:
    EndingCard() : Clip("EndingCard", 1) {
        inputEnabled = false;
        picture(kArt + "card.svg", {-300, -170, 600, 340}).hit = false;
        text("thanks", "Thank you for playing", {-290, -90, 580, 80}, TextStyle{44, 0x4a3428, 0});
        text("sub", "All the cats are fed and happy.", {-270, 10, 540, 50}, TextStyle{30, 0x8a5a34, 0});
        stopOn(1);
    }
};

// The finale panel's caption card.
class FinaleCard : public Clip {
public:
    FinaleCard() : Clip("FinaleCard", 1) {
        inputEnabled = false;
        picture(kArt + "finale_card.svg", {-280, -150, 560, 300}).hit = false;
        text("title", "The picnic is ready!", {-260, -90, 520, 80}, TextStyle{42, 0x4a3428, 0});
        text("sub", "Here come the guests...", {-250, 10, 500, 50}, TextStyle{30, 0x8a5a34, 0});
        stopOn(1);
    }
};

} // namespace

// ---- stage 25's success end --------------------------------------------------------------------

Stage25SuccessEndClip::Stage25SuccessEndClip() : StageClip("Stage25SuccessEndClip", 17) {
    inputEnabled = false;
    const float cx[] = {-120, -40, 40, 120, 0};
    for (int i = 0; i < 5; ++i)
        place<Sprite>(1, 17, "", kArt + "confetti.svg", Rect{-40, -40, 80, 80})
            .key(1, 0, -60, 0.3f, 0, 0)
            .key(8, cx[i], -220.f - 30.f * float(i % 2), 1, 90.f * float(i), 1, true)
            .key(17, cx[i] * 1.3f, -160, 1, 200.f * float(i), 0.6f);
    place<Sprite>(1, 17, "", "assets/stage/sparkle.svg", Rect{-60, -60, 120, 120})
        .key(1, 0, -100, 0.2f, 0, 0)
        .key(9, 0, -120, 1.3f, 90, 1, true)
        .key(17, 0, -120, 1, 180, 0.8f);
    script(17, [this] {
        stop();
        SceneRoot* bg = sceneUp(2);
        StageContainer* g = gameUp(3);
        if (!bg || !g || bg->tryOver()) return;  // one outcome per try
        sound("jyabaSE");
        if (!bg->endTry()) return;
        if (Clip* sc = g->child("sc")) sc->gotoAndStop(2);
    });
}

// ---- the finale panel and its cue ---------------------------------------------------------------

FinalePanel::FinalePanel() : StageClip("FinalePanel", 2) {
    stopOn(1);
    place<EndCueClip>(2, 2, "endCue");
    script(2, [this] {
        stop();
        if (BgmController* bgm = bgmOf(holder(2).get())) bgm->Pause();
        auto so = storeOf(*this);
        so->setBool("endf", true);
        so->flush();
    });
}

EndCueClip::EndCueClip() : StageClip("EndCueClip", 60) {
    inputEnabled = false;
    // The scene dims under a sunburst, the caption drops in, the guests' faces pop up round it,
    // and everything fades into the cream of the ending's first frame.
    place<Sprite>(1, 60, "", kArt + "cream.svg", Rect{0, 0, 720, 1280}).key(1, 0, 0, 1, 0, 0).key(12, 0, 0, 1, 0, 0.55f);
    place<Sprite>(1, 60, "", kArt + "burst.svg", Rect{-400, -400, 800, 800})
        .key(1, 360, 560, 0.3f, 0, 0)
        .key(14, 360, 560, 1, 40, 1, true)
        .key(60, 360, 560, 1.1f, 120, 1);
    place<FinaleCard>(1, 60)
        .key(1, 360, -200, 0.8f, 0, 1)
        .key(14, 360, 560, 1.05f, 0, 1, true)
        .key(18, 360, 540, 1, 0, 1, true)
        .key(60, 360, 550, 1, 0, 1);
    const int guests[] = {2, 5, 9, 14, 19, 24};
    for (int i = 0; i < 6; ++i) {
        float x = 110.f + 100.f * float(i);
        float y = i % 2 ? 830.f : 790.f;
        place<Sprite>(16 + 4 * i, 60, "", kArt + "face" + std::string(guests[i] < 10 ? "0" : "") +
                                           std::to_string(guests[i]) + ".svg",
                      Rect{-60, -60, 120, 120})
            .key(16 + 4 * i, x, y + 60, 0.2f, 0, 0)
            .key(22 + 4 * i, x, y - 10, 1.1f, 0, 1, true)
            .key(26 + 4 * i, x, y, 1, 0, 1)
            .key(60, x, y, 1, 0, 1);
    }
    place<Sprite>(44, 60, "", kArt + "cream.svg", Rect{0, 0, 720, 1280}).key(44, 0, 0, 1, 0, 0).key(60, 0, 0, 1, 0, 1);
    script(60, [this] {
        stop();
        if (Clip* root = holder(3).get()) root->gotoAndStop("end");
    });
}

// ---- the ending ----------------------------------------------------------------------------------

EndingClip::EndingClip() : Clip("EndingClip", 481) {
    inputEnabled = false;
    picture(kArt + "bg.svg", {0, 0, 720, 1280}).hit = false;
    // the picnic blanket's platter of fish drops in with a thump at 201
    place<Sprite>(185, 481, "", kArt + "platter.svg", Rect{-170, -110, 340, 180})
        .key(185, 360, -200, 0.9f, -10)
        .key(201, 360, 985, 1, 0)
        .key(203, 360, 992, 1.12f, 0)
        .key(207, 360, 985, 1, 0, 1, true);
    place<Sprite>(201, 215, "", kArt + "dust.svg", Rect{-220, -60, 440, 100})
        .key(201, 360, 1000, 0.6f, 0, 1)
        .key(215, 360, 990, 1.2f, 0, 0);
    for (int n = 1; n <= 24; ++n) placeCat(*this, n);
    // the feast: confetti and hearts from 241
    for (int i = 0; i < 10; ++i) {
        float x = 60.f + 66.f * float(i);
        int f0 = 241 + (i % 5) * 3;
        place<Sprite>(f0, 481, "", kArt + "confetti.svg", Rect{-40, -40, 80, 80})
            .key(f0, 360, 980, 0.3f, 0, 0)
            .key(f0 + 14, x, 380.f + 60.f * float(i % 3), 1, 120.f * float(i), 1, true)
            .key(f0 + 120, x + (i % 2 ? 30.f : -30.f), 760, 0.9f, 360.f * float(i), 0.8f)
            .key(481, x, 900, 0.9f, 500.f * float(i), 0);
    }
    for (int i = 0; i < 6; ++i) {
        float x = 120.f + 96.f * float(i);
        int f0 = 255 + 22 * i;
        place<Sprite>(f0, 481, "", "assets/stage/heart.svg", Rect{-30, -28, 60, 56})
            .key(f0, x, 900, 0.3f, 0, 0)
            .key(f0 + 12, x + 10, 820, 1, -10, 1, true)
            .key(std::min(f0 + 60, 481), x - 10, 640, 0.8f, 10, 0);
    }
    // the card
    place<EndingCard>(300, 481)
        .key(300, 360, -260, 0.9f, -6)
        .key(326, 360, 300, 1.04f, 2, 1, true)
        .key(334, 360, 280, 1, 0, 1, true)
        .key(481, 360, 290, 1, 0, 1);
    const float sx[] = {70, 650, 360}, sy[] = {110, 130, 490};
    for (int i = 0; i < 3; ++i)
        place<Sprite>(330 + 8 * i, 481, "", "assets/stage/sparkle.svg", Rect{-60, -60, 120, 120})
            .key(330 + 8 * i, sx[i], sy[i], 0.2f, 0, 0)
            .key(346 + 8 * i, sx[i], sy[i] - 10, 0.8f, 90, 1, true)
            .key(481, sx[i], sy[i] - 10, 0.7f, 300, 0.6f);
    // fades from and back to cream
    place<Sprite>(1, 24, "", kArt + "cream.svg", Rect{0, 0, 720, 1280}).key(1, 0, 0, 1, 0, 1).key(24, 0, 0, 1, 0, 0);
    place<Sprite>(446, 481, "", kArt + "cream.svg", Rect{0, 0, 720, 1280}).key(446, 0, 0, 1, 0, 0).key(481, 0, 0, 1, 0, 1);

    script(1, [this] { playSE(*this, "winSE"); });
    script(201, [this] { playSE(*this, "dosaSE"); });
    script(241, [this] { playSE(*this, "dgSE"); });
    script(481, [this] {
        stop();
        Clip* root = holder().get();
        if (BgmController* bgm = bgmOf(root)) bgm->unPause();
        if (root) root->gotoAndStop("home");
    });
}

void registerEnding() {
    Screens::registerScreen("end", [] { return std::static_pointer_cast<Clip>(make<EndingClip>()); });
}

} // namespace bc
