/*
 * Builds the quit question as an eight-frame clip and turns the first button click into at most
 * one callback. The constructor lays down the veil, panel and buttons, and a frame 1 script routes
 * both clicks to answer(), which plays the sound, removes the dialog and then calls the matching
 * function.
 */
#include "services/exit_confirm.h"

#include "engine/world.h"

namespace bc {

namespace {

// A dialog button: pressed look while held, answers on click.
class DialogButton : public Clip {
public:
    DialogButton(const std::string& label, bool main) : Clip("DialogButton", 1) {
        const char* pic = main ? "assets/shell/btn_coral.svg" : "assets/shell/btn_cream.svg";
        uint32_t ink = main ? 0xfff4e0 : 0x4a3428;
        picture(pic, {-110, -50, 220, 100});
        text("label", label, {-110, -34, 220, 60}, TextStyle{42, ink, 0});
        stopOn(1);
        pressLookPicture(pic, 6);  // the face sinks onto its 6 px lip
    }
};

} // namespace

ExitConfirmClip::ExitConfirmClip(std::function<void()> onYes, std::function<void()> onNo)
    : Clip("ExitConfirmClip", 8), onYes_(std::move(onYes)), onNo_(std::move(onNo)) {
    // LocalGameServices::requestExit looks for a child of this name to keep a second question from
    // opening.
    name = kName;
    // The veil takes every touch, so nothing under the dialog answers while it shows.
    fill(0x4a3428, 0.5f, {0, 0, kSceneW, kSceneH});
    auto panel = [] {
        auto p = make<Clip>("ExitPanel", 1);
        p->picture("assets/shell/exit_panel.svg", {-290, -250, 580, 500});
        p->text("q", "Quit the game?", {-270, 0, 540, 70}, TextStyle{48, 0x4a3428, 0});
        return std::static_pointer_cast<Clip>(p);
    };
    place(1, 8, panel, "panel").key(1, 360, 600, 0.7f, 0, 0).key(6, 360, 600, 1.04f, 0, 1, true).key(8, 360, 600, 1, 0, 1);
    auto& yes = place(1, 8, [] { return std::static_pointer_cast<Clip>(make<DialogButton>("Yes", true)); }, "yesBtn");
    yes.key(1, 230, 770, 0.7f, 0, 0).key(6, 230, 735, 1.04f, 0, 1, true).key(8, 230, 735, 1, 0, 1);
    auto& no = place(1, 8, [] { return std::static_pointer_cast<Clip>(make<DialogButton>("No", false)); }, "noBtn");
    no.key(1, 490, 770, 0.7f, 0, 0).key(6, 490, 735, 1.04f, 0, 1, true).key(8, 490, 735, 1, 0, 1);
    stopOn(8);
    // Looks the buttons up by the names given to place(); an absent one is skipped. Stopping the
    // event first keeps the click from travelling on to the clip's ancestors.
    script(1, [this] {
        if (auto* y = child("yesBtn")) y->on(Ev::Click, "yes", [this](Event& e) { e.stopPropagation(); answer(true); }, this);
        if (auto* n = child("noBtn")) n->on(Ev::Click, "no", [this](Event& e) { e.stopPropagation(); answer(false); }, this);
    });
}

void ExitConfirmClip::answer(bool yes) {
    // A second click, or yes after no, changes nothing.
    if (answered_) return;
    answered_ = true;
    if (auto w = world()) w->playSound("ClickSE");
    // discard() may drop the last outside reference, so self keeps the clip alive until this
    // method returns.
    auto self = shared_from_this();
    auto cb = yes ? onYes_ : onNo_;
    discard();  // out of its holder too
    if (cb) cb();
}

} // namespace bc
