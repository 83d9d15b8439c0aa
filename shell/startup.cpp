/*
 * Builds three simple screens entirely in their constructors: a one-frame wait picture with three
 * looping child clips, a notice whose button sends the world's root to "home", and an overlay that
 * rests empty on frame 1 and draws on frame 2. Taps are handled by listeners that the frame
 * scripts add.
 */
#include "shell/startup.h"

#include "engine/world.h"
#include "shell/buttons.h"

namespace bc {

namespace {
constexpr uint32_t kInk = 0x4a3428;
}

StartupScreen::StartupScreen() : Clip("StartupScreen", 1) {
    picture("assets/shell/boot.svg", {0, 0, kSceneW, kSceneH});
    text("name", "Box Cats", {0, 860, kSceneW, 90}, TextStyle{72, kInk, 0});
    // Three paws that light up in turn while the game gets ready.
    for (int i = 0; i < 3; ++i) {
        place(1, 1, [i] {
            auto c = make<Clip>("BootPaw", 36);
            c->inputEnabled = false;
            // The paws start at frames 1, 9 and 17, each peaking 6 frames later and dim again
            // after 14. The last one ends at 17 + 14 = 31, inside the 36-frame loop; a fourth
            // would need frame 39. Each loop starts and ends on the same dim pose, so it repeats
            // smoothly.
            int at = 1 + i * 8;
            c->place(1, 36, pictureClip("BootPawPic", "assets/shell/boot_paw.svg", {-26, -26, 52, 52}))
                .key(1, 0, 0, 0.8f, 0, 0.25f).key(at, 0, 0, 0.8f, 0, 0.25f).key(at + 6, 0, -10, 1.1f, 0, 1, true)
                .key(at + 14, 0, 0, 0.8f, 0, 0.25f, true).key(36, 0, 0, 0.8f, 0, 0.25f);
            return std::static_pointer_cast<Clip>(c);
        }, "paw" + std::to_string(i + 1)).at(290 + 70 * i, 1010);
    }
}

MissingScreen::MissingScreen(const std::string& label) : Clip("MissingScreen", 1) {
    picture("assets/shell/select_bg.svg", {0, 0, kSceneW, kSceneH});
    text("msg", "This part is not built yet", {0, 520, kSceneW, 70}, TextStyle{46, kInk, 0});
    // Showing the label tells which screen was asked for.
    text("lbl", "(" + label + ")", {0, 600, kSceneW, 60}, TextStyle{34, kInk, 0});
    place(1, 1, [] {
        ButtonLook l;
        l.off = "assets/shell/btn_home.svg";
        l.on = "assets/shell/btn_home_on.svg";
        l.rect = {-130, -62, 260, 124};
        l.label = "Home";
        l.style = TextStyle{44, kInk, 0};
        l.labelRect = {-44, -64, 170, 124};
        auto b = make<PressButton>(PressKind::Silent, l);
        return std::static_pointer_cast<Clip>(b);
    }, "homeBtn").at(360, 820);
    script(1, [this] {
        stop();
        if (Clip* b = child("homeBtn"))
            b->on(Ev::Click, "home", [this](Event&) {
                // World and root are looked up at the tap, so nothing is held between taps, and a
                // clip outside a world ignores the click.
                if (World* w = world(); w && w->root()) w->root()->gotoAndStop("home");
            }, this);
    });
}

SpareHint::SpareHint() : Clip("SpareHint", 2) {
    fill(kInk, 0.45f, {0, 0, kSceneW, kSceneH}, 2, 2);
    picture("assets/shell/exit_panel.svg", {70, 390, 580, 500}, 2, 2);
    text("t", "Look closely at everything", {90, 624, 540, 50}, TextStyle{36, kInk, 0}, 2, 2);
    text("t2", "you can tap!", {90, 670, 540, 50}, TextStyle{36, kInk, 0}, 2, 2);
    stopOn(1);
    script(2, [this] {
        stop();
        // Closing leaves this listener in place; a tap handled on frame 1 merely asks for frame 1
        // again.
        on(Ev::Click, "close", [this](Event&) { gotoAndStop(1); });
    });
}

} // namespace bc
