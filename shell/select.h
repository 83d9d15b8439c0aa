#pragma once
#include <memory>
#include <string>

#include "engine/clip.h"
#include "shell/save_store.h"

namespace bc {

// Shown at "select": 25 stage buttons `st1`..`st25`, and `home` and `album` armed from frame 2.
class SelectScreen : public Clip {
public:
    SelectScreen();
    void btReset();  // every stage button back to its frame 1, st1 first
    void homeClick(Event& e);
    void albumClick(Event& e);
    Clip* parentObject = nullptr;

    // Where button N stands (centre), 5 to a row.
    static float buttonX(int n) { return 96.f + 132.f * float((n - 1) % 5); }
    static float buttonY(int n) { return 330.f + 150.f * float((n - 1) / 5); }
};

// Stage 2..25: 1 locked, 2 open, 3 selected. Opens when the store holds stcN as true.
class StageButton : public Clip {
public:
    explicit StageButton(int stage);
    void btClick(Event& e);
    void stClick(Event& e);
    void ClickSound();
    int stage() const { return stage_; }

    std::string appid = kAppId;
    std::shared_ptr<SaveStore> so;
    std::shared_ptr<SelectScreen> parentObject;
    bool stc = false;  // the field is named after the key, e.g. "stc2"

private:
    int stage_;
};

// Stage 1: always open. 1 open, 2 selected.
class FirstStageButton : public Clip {
public:
    FirstStageButton();
    void btClick(Event& e);
    void stClick(Event& e);
    void ClickSound();
    std::shared_ptr<SelectScreen> parentObject;
};

} // namespace bc
