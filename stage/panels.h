#pragma once
// Full-screen panels of a stage: failure panel, clear panel, hint panel, in-stage menu.
#include <array>
#include <memory>
#include <string>

#include "services/services.h"
#include "stage/stage_clip.h"

namespace bc {

class StageContainer;

// On every failure picture of the board. Frame 1 pauses the music, 10 plays sippaiSE, 30 stops
// and arms back / retry, starts its probe and the per-tick hint check.
class FailurePanel : public StageClip {
public:
    FailurePanel();
    ~FailurePanel() override;
    bool jflag = false;
    StageContainer* parentObject = nullptr;
    std::string hintNote;  // why the hint button is greyed, under it; empty while it is not
    void reSet();
    void onBack();
    void onRetry();
    void onHint();

private:
    void hintCheck();
    std::unique_ptr<NetworkProbe> probe_;
    bool checking_ = false;
    bool netDown_ = false;  // the last report said unreachable
};

// `instMc` of the failure panel: adds 1 to the root's `count` on its frame 1.
class PanelCountClip : public StageClip {
public:
    PanelCountClip();
    void reSet() {}
};

// `sc`: frame 1 empty, frame 2 the panel. Stage N (1..24) stores stc<N+1>, next leads to
// "st<N+1>"; the tutorial's (0) stores ft and leads to "st1". Per-stage settings (hides the
// menu button, next/retry on touch end) follow the stage number.
class ClearPanel : public StageClip {
public:
    explicit ClearPanel(int stage);
    StageContainer* parentObject = nullptr;
    void reSet();
    void nextBtnClick();
    void reBtnClick();
    void homeClick();
    void sePlay();
    void bon();   // shows the three buttons (stage 9's overlay)
    void boff();  // hides them
    int stage() const { return stage_; }
    std::string storedKey() const;  // "ft", "stc2".."stc25"; empty when none
    std::string nextLabel() const;  // "st1".."st25"; "home" after the last stage
    bool hidesMenuButton() const;
    bool buttonsOnTouchEnd() const { return stage_ == 8; }

private:
    void arrive();
    int stage_;
    bool armed_ = false;
};

// `reb` on stage 9's container: two frames, rests on frame 1. Nothing in the game moves it on or
// calls it; its reSet would store `reb`, show the clear panel's buttons and go back to frame 1.
class Stage9Overlay : public StageClip {
public:
    Stage9Overlay();
    void reSet();
};

// Root child `hint`: frame 1 closed, frame 2 reveals the next of the stage's three texts
// (counter st<N>hint, 0..2). The tutorial's (stage 0) keeps its count in memory only.
class HintPanel : public StageClip {
public:
    HintPanel(int stage, std::array<std::string, 3> texts);
    int hint = 0;
    void onClose();

private:
    void open();
    int stage_;
    int shown_ = 0;  // tutorial count
};

// Root child `me`: frame 1 closed, frame 2 open. Sound toggle (soundd), close, home, restart
// and hint (armed once this opening's probe reports reachable).
class StageMenu : public StageClip {
public:
    StageMenu();
    bool jflag = false;
    bool sound = false;  // true = sound off
    Clip* parentObject = nullptr;
    std::string hintNote;  // why the hint button is greyed, under it; empty while it is not
    void reSet();
    void onSound();
    void onClose();
    void onHome();
    void onRestart();
    void onHint();

protected:
    // The root can leave the stage while the menu is open (stage 25's end cue): the mute of the
    // opening must not outlive it.
    void leaving(World& w) override;

private:
    void open();
    void hintCheck();
    std::unique_ptr<NetworkProbe> probe_;
    int probeGen_ = 0;
    bool checking_ = false;
    bool netDown_ = false;  // the latest opening's probe last said unreachable
};

// The line under a hint button greyed by a network that is down.
inline constexpr const char* kHintNeedsNetwork = "Hints need a connection";

} // namespace bc
