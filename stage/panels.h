#pragma once
// Full-screen panels of a stage: failure panel, clear panel, hint panel, in-stage menu.
#include <functional>
#include <memory>
#include <string>

#include "services/services.h"
#include "stage/stage_clip.h"
#include "stage/stage_def.h"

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

// `sc`: frame 1 empty, frame 2 the panel: stores the stage's clearKey, and offers next (to its
// nextLabel), retry and home. The rest of its form comes from the StageDef too.
class ClearPanel : public StageClip {
public:
    explicit ClearPanel(const StageDef& def);
    StageContainer* parentObject = nullptr;
    void reSet();
    void nextBtnClick();
    void reBtnClick();
    void homeClick();
    void sePlay();
    void bon();   // shows the three buttons
    void boff();  // hides them
    const std::string& storedKey() const { return key_; }  // empty when none
    const std::string& nextLabel() const { return next_; }
    bool hidesMenuButton() const { return hidesMenu_; }
    bool buttonsOnTouchEnd() const { return touchEnd_; }

private:
    void arrive();
    std::string key_, next_;
    bool hidesMenu_, touchEnd_;
    std::function<void(StageContainer&)> onClear_;
    bool armed_ = false;
};

// Root child `hint`: frame 1 closed, frame 2 reveals the next of the stage's three texts
// (counter hintKey, 0..2; a stage without one keeps its count in memory only).
class HintPanel : public StageClip {
public:
    explicit HintPanel(const StageDef& def);
    int hint = 0;
    void onClose();

private:
    void open();
    Ev closeOn() const { return closeOnTouchEnd_ ? Ev::TouchEnd : Ev::Click; }
    std::string key_;
    bool closeOnTouchEnd_;
    int shown_ = 0;  // the count without a key
};

// Root child `me`: frame 1 closed, frame 2 open. Sound toggle (soundd), close, home, restart
// and hint (armed while this opening's probe last reported reachable).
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
    // The root can leave the stage while the menu is open (a finale's end cue): the mute of the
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
