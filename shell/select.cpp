/*
 * Builds the stage choice screen and its buttons, where a stage takes two taps to start. The first
 * tap has the screen send all buttons back to frame 1 and then moves the tapped one to its
 * selected frame; the second sends the world's root to the label "stN". Frame scripts do the
 * arming: each frame removes the listener of the other state, so a single tap does not both select
 * and start. Buttons from 2 upward read their open state from the session's store whenever their
 * frame 1 script runs.
 */
#include "shell/select.h"

#include "engine/world.h"
#include "shell/bgm_controller.h"
#include "shell/buttons.h"
#include "shell/session.h"

namespace bc {

namespace {

constexpr uint32_t kInk = 0x4a3428;

// Null for a clip in no world or a world with no root, so callers test it before navigating.
Clip* sceneRoot(const Clip& from) {
    World* w = from.world();
    return w ? w->root() : nullptr;
}

// Centred on the clip's origin, because buttonX() and buttonY() give centres.
constexpr Rect kTile{-62, -62, 124, 124};

// Held, a tile sinks onto its lip like every other button, locked or not: the number and the
// glow go down with the face.
void tilePressLook(Clip& c) {
    for (const char* pic : {"assets/shell/stbtn_locked.svg", "assets/shell/stbtn_open.svg", "assets/shell/stbtn_selected.svg"})
        c.pressLookPicture(pic, 5);
}

// The selected button breathes, so the player sees which one a second tap starts.
ClipPtr selectedGlow() {
    auto c = make<Clip>("SelectedGlow", 40);
    // The glow reaches 80 from the centre, while the neighbouring tile starts at 132 - 62 = 70.
    // With input on, it would lie over part of that tile.
    c->inputEnabled = false;
    // Frames 1 and 40 carry the same scale and opacity, so the loop closes without a jump.
    c->place(1, 40, pictureClip("SelectedGlowPic", "assets/shell/stbtn_glow.svg", {-80, -80, 160, 160}))
        .key(1, 0, 0, 0.94f, 0, 0.6f).key(20, 0, 0, 1.06f, 0, 1, true).key(40, 0, 0, 0.94f, 0, 0.6f, true);
    return c;
}

void numberText(Clip& c, int n, int from, int to, float dy = 0) {
    // The name takes in the first frame, so a button's numbers for two frames stay apart, as
    // "num2" and "num3".
    c.text("num" + std::to_string(from), std::to_string(n), {-62, -38 + dy, 124, 70}, TextStyle{58, kInk, 0}, from, to);
}

} // namespace

// ---- screen ----

SelectScreen::SelectScreen() : Clip("SelectScreen", 2) {
    picture("assets/shell/select_bg.svg", {0, 0, kSceneW, kSceneH});
    text("heading", "Choose a stage", {0, 96, kSceneW, 80}, TextStyle{58, kInk, 0});
    place(1, 2, [] { return std::static_pointer_cast<Clip>(make<FirstStageButton>()); }, "st1")
        .at(buttonX(1), buttonY(1));
    // `n` is captured by value because the factory can run after the loop has moved on. btReset()
    // finds the buttons by these names. Button 7 stands at x = 96 + 132 * 1 = 228, y = 330 + 150 *
    // 1 = 480.
    for (int n = 2; n <= 25; ++n)
        place(1, 2, [n] { return std::static_pointer_cast<Clip>(make<StageButton>(n)); }, "st" + std::to_string(n))
            .at(buttonX(n), buttonY(n));
    auto nav = [](const std::string& pic, const std::string& caption) {
        // The strings are copied into the factory; references would dangle once nav() has
        // returned.
        return [pic, caption] {
            ButtonLook l;
            l.off = "assets/shell/" + pic + ".svg";
            l.on = "assets/shell/" + pic + "_on.svg";
            l.rect = {-130, -62, 260, 124};
            l.label = caption;
            l.style = TextStyle{44, kInk, 0};
            l.labelRect = {-44, -64, 170, 124};
            return std::static_pointer_cast<Clip>(make<PressButton>(PressKind::Silent, l));
        };
    };
    place(1, 2, nav("btn_home", "Home"), "home").at(200, 1120);
    place(1, 2, nav("btn_album", "Album"), "album").at(520, 1120);
    script(2, [this] {
        stop();
        // Looked up when the frame runs, since a clip still being constructed hangs in no tree.
        parentObject = sceneRoot(*this);
        if (Clip* h = child("home")) h->on(Ev::Click, "homeClick", [this](Event& e) { homeClick(e); }, this);
        if (Clip* a = child("album")) a->on(Ev::Click, "albumClick", [this](Event& e) { albumClick(e); }, this);
    });
}

void SelectScreen::btReset() {
    // Keeps the screen alive until the loop ends, whatever the buttons' frame scripts set off.
    auto keep = shared_from_this();
    for (int n = 1; n <= 25; ++n)
        if (Clip* b = child("st" + std::to_string(n))) b->gotoAndStop(1);
}

void SelectScreen::homeClick(Event&) {
    if (parentObject) parentObject->gotoAndStop("home");
}

void SelectScreen::albumClick(Event&) {
    if (parentObject) parentObject->gotoAndStop("album");
}

// ---- stage buttons 2..25 ----

StageButton::StageButton(int stage) : Clip("StageButton", 3), stage_(stage) {
    // For stage 2 this is "stc2", used both as the field's name and as the key in the store.
    std::string key = "stc" + std::to_string(stage);
    field("appid", &appid);
    field(key, &stc);
    picture("assets/shell/stbtn_locked.svg", kTile, 1, 1);
    picture("assets/shell/stbtn_open.svg", kTile, 2, 2);
    picture("assets/shell/stbtn_selected.svg", kTile, 3, 3);
    numberText(*this, stage, 2, 2);
    numberText(*this, stage, 3, 3);
    place(3, 3, [] { return selectedGlow(); }, "glowMc");
    tilePressLook(*this);
    script(1, [this, key] {
        stop();
        // storeOf() returns an empty store for a clip in no session, so `so` can be used without a
        // test and the stage then reads as locked.
        so = storeOf(*this);
        parentObject = holder<SelectScreen>();
        // A button coming back from frame 3 still carries its start listener; left on, a tap on
        // the unselected button would start the stage.
        off(Ev::Click, "stClick");
        stc = so->getBool(key);
        // A locked button stays on frame 1, which adds no click listener.
        if (stc) gotoAndStop(2);
    });
    script(2, [this] {
        stop();
        on(Ev::Click, "btClick", [this](Event& e) { btClick(e); });
    });
    script(3, [this] {
        stop();
        // Selected carries the start listener alone: the reset above re-armed the select one.
        off(Ev::Click, "btClick");
        on(Ev::Click, "stClick", [this](Event& e) { stClick(e); });
    });
}

void StageButton::ClickSound() { playSE(*this, "ClickSE"); }

void StageButton::btClick(Event&) {
    auto keep = shared_from_this();
    off(Ev::Click, "btClick");
    ClickSound();
    // The reset includes this button: it goes to frame 1 and, being open, on to 2, which arms the
    // select listener again. The move to frame 3 must therefore come last, or the reset would undo
    // the selection.
    if (parentObject) parentObject->btReset();
    gotoAndStop(3);
}

void StageButton::stClick(Event&) {
    // Removed first so a further tap cannot start the stage twice. The jump comes last because the
    // root may drop this screen while changing frame.
    off(Ev::Click, "stClick");
    ClickSound();
    if (Clip* r = sceneRoot(*this)) r->gotoAndStop("st" + std::to_string(stage_));
}

// ---- stage 1 ----

FirstStageButton::FirstStageButton() : Clip("FirstStageButton", 2) {
    // This button has no locked frame and reads no store, so its frame 1 arms the select listener
    // directly.
    picture("assets/shell/stbtn_open.svg", kTile, 1, 1);
    picture("assets/shell/stbtn_selected.svg", kTile, 2, 2);
    numberText(*this, 1, 1, 1);
    numberText(*this, 1, 2, 2);
    place(2, 2, [] { return selectedGlow(); }, "glowMc");
    tilePressLook(*this);
    script(1, [this] {
        stop();
        parentObject = holder<SelectScreen>();
        off(Ev::Click, "stClick");
        on(Ev::Click, "btClick", [this](Event& e) { btClick(e); });
    });
    script(2, [this] {
        stop();
        off(Ev::Click, "btClick");
        on(Ev::Click, "stClick", [this](Event& e) { stClick(e); });
    });
}

void FirstStageButton::ClickSound() { playSE(*this, "ClickSE"); }

void FirstStageButton::btClick(Event&) {
    auto keep = shared_from_this();
    off(Ev::Click, "btClick");
    ClickSound();
    // As with the other stages, the reset has to precede the move to the selected frame, since it
    // sends this button to frame 1 as well.
    if (parentObject) parentObject->btReset();
    gotoAndStop(2);
}

void FirstStageButton::stClick(Event&) {
    off(Ev::Click, "stClick");
    ClickSound();
    if (Clip* r = sceneRoot(*this)) r->gotoAndStop("st1");
}

} // namespace bc
