/*
 * Draws the cat's box and plays out how a try ends. Entering the box's frame 2 or 3 brings in a
 * 30-frame end clip; on its last frame that clip asks the scene to end the try and, if the scene
 * agrees, opens the container's `sc` or `gover` child. For a failure, the box's `sf` picks the
 * page of the board, so it must be set before the end clip finishes.
 */
#include "stage/cat_box.h"

#include <algorithm>

#include "stage/container.h"
#include "stage/failure_lines.h"
#include "stage/panels.h"
#include "stage/scene_root.h"
#include "stage/stage_cat.h"

namespace bc {

CatBox::CatBox(int cat, ClipFactory onSuccess) : StageClip("CatBox", 8), cat_(cat) {
    field("sf", &sf);
    // 300 x 300 pictures, drawn with the box's bottom centre at the clip's origin
    const Rect r{-150, -290, 300, 300};
    // Frame f shows faces[f - 1], so the order is part of the box's meaning: "happy" must stay on
    // frame 2 with the success end and "sad" on frame 3 with the failure end. Frames 6 to 8 reuse
    // earlier faces.
    const char* faces[8] = {"idle", "happy", "sad", "surprised", "empty", "idle", "surprised", "sad"};
    for (int f = 1; f <= 8; ++f) picture(catBoxPicture(cat, faces[f - 1]), r, f, f);
    stopsOn(1, 8);
    place<SuccessEndClip>(2, 2, "").at(0, -150);
    place<FailureEndClip>(3, 3, "").at(0, -150);
    // Optional extra for the success frame, shown along with the hearts; an empty factory is
    // skipped.
    if (onSuccess) place(2, 2, std::move(onSuccess));
}

void CatBox::placeOn(int frame, ClipFactory f, const std::string& instanceName) {
    // First and last frame are the same, so the child belongs to that one frame of the box.
    place(frame, frame, std::move(f), instanceName);
}

// Hearts and sparkles rise over the box while the success end plays out.
SuccessEndClip::SuccessEndClip() : StageClip("SuccessEndClip", 30) {
    // Start x, end x, top y, scale and first frame of one heart. The first heart passes its middle
    // key at frame 9, at x = (-60 - 95) / 2 = -77.5 and y = -190 * 0.6 = -114, and ends at (-95,
    // -190).
    struct P { float x0, x1, y1, s; int from; };
    const P hearts[] = {{-60, -95, -190, 0.8f, 1}, {40, 80, -220, 1.0f, 4}, {0, -10, -260, 0.7f, 9}};
    for (auto& h : hearts) {
        always([] {
            auto c = make<Clip>("Heart");
            c->picture("assets/stage/heart.svg", {-30, -28, 60, 56}).hit = false;
            return std::static_pointer_cast<Clip>(c);
        }).key(h.from, h.x0, -40, 0.3f, 0, 0).key(h.from + 8, (h.x0 + h.x1) / 2, h.y1 * 0.6f, h.s, 0, 1, true)
            .key(30, h.x1, h.y1, h.s, 0, 0.6f);
    }
    always([] {
        auto c = make<Clip>("Sparkle");
        c->picture("assets/stage/sparkle.svg", {-60, -60, 120, 120}).hit = false;
        return std::static_pointer_cast<Clip>(c);
    }).key(1, 0, -160, 0.2f, 0, 0).key(10, 0, -170, 1.1f, 90, 1, true).key(30, 0, -170, 0.9f, 180, 0.9f);
    script(30, [this] {
        stop();
        SceneRoot* bg = sceneUp(2);
        StageContainer* g = gameUp(3);
        // endTry() is asked last, so a try is not ended when the scene or the container is not
        // found. If it answers false, the clip stops here and opens nothing.
        if (!bg || !g || !bg->endTry()) return;
        if (Clip* sc = g->child("sc")) sc->gotoAndStop(2);
    });
}

// A little storm cloud gathers over the box and drips.
FailureEndClip::FailureEndClip() : StageClip("FailureEndClip", 30) {
    field("i", &i);
    always([] {
        auto c = make<Clip>("Cloud");
        c->picture("assets/stage/cloud.svg", {-80, -50, 160, 100}).hit = false;
        return std::static_pointer_cast<Clip>(c);
    }).key(1, 0, -200, 0.3f, 0, 0).key(10, 0, -210, 1, 0, 1, true).key(20, 6, -210, 1, -4, 1).key(30, -6, -210, 1, 4, 1);
    for (int k = 0; k < 3; ++k) {
        // The drops hang at -40, 0 and 40 and start at frames 12, 16 and 20; all have faded out by
        // frame 30.
        float dx = -40.f + 40.f * float(k);
        place(12 + 4 * k, 30, [] {
            auto c = make<Clip>("Drop");
            c->picture("assets/stage/drop.svg", {-12, -18, 24, 36}).hit = false;
            return std::static_pointer_cast<Clip>(c);
        }).key(12 + 4 * k, dx, -160, 1, 0, 1).key(30, dx, -60, 1, 0, 0);
    }
    script(30, [this] {
        stop();
        SceneRoot* bg = sceneUp(2);
        StageContainer* g = gameUp(3);
        if (!bg || !g || !bg->endTry()) return;
        auto box = holder<CatBox>();
        // `sf` is read only now, so a value set while the cloud was playing still counts. With sf
        // = 4 the board opens at frame 5; with no box, 0 + 1 is raised to 2.
        i = box ? box->sf : 0;
        if (Clip* board = g->child("gover")) board->gotoAndStop(FailureBoard::boardFrame(i + 1));
    });
}

FailureBoard::FailureBoard(int cat) : StageClip("FailureBoard", 25) {
    stopsOn(1, 25);
    // Shown, the board dims the scene and takes every touch.
    fill(0x4a3428, 0.55f, {0, 0, kSceneW, kSceneH}, 2, 25);
    hitArea({0, 0, kSceneW, kSceneH}, 2, 25);
    // Tall enough to keep the lowest button as far from the border as the other panels do.
    picture("assets/stage/fail_card.svg", {40, 120, 640, 1100}, 2, 25);
    // Each page is one frame with its own picture and line; frame 1 has neither, which is the
    // hidden state.
    for (int f = 2; f <= 25; ++f) {
        picture(failurePicture(cat, f), {90, 250, 540, 468}, f, f).hit = false;
        text("line", failureLine(f), {80, 740, 560, 60}, TextStyle{32, 0x4a3428, 0}, f, f);
    }
    place<FailurePanel>(2, 25, "");
}

// Frame 1 would leave the board hidden, so the lowest page is 2: a request for 1 gives 2, and 40
// gives 25.
int FailureBoard::boardFrame(int requested) { return std::clamp(requested, 2, 25); }

} // namespace bc
