#pragma once
#include <memory>
#include <string>

#include "engine/clip.h"
#include "shell/save_store.h"

namespace bc {

// Shown at "init": sets the ambient playback mode at its frame 10 and sends the root home.
class OpeningClip : public Clip {
public:
    OpeningClip();
    Clip* parentObject = nullptr;
};

// Shown at "home". Frame 1: start button armed (tutorial cleared). Frame 2: first run, the intro plays.
class HomeScreen : public Clip {
public:
    HomeScreen();
    void stBtnClick(Event& e);
    void reSet();

    std::string appid = kAppId;
    std::shared_ptr<SaveStore> so;
    bool ft = false;
};

// 180 frames that lead a first-time player into the tutorial with no tap.
class FirstRunIntroClip : public Clip {
public:
    FirstRunIntroClip();
    void ClickSound();
};

// Two frames with a `cmwind_btn`; rests on frame 1 and carries no behaviour.
class CmWindow : public Clip {
public:
    CmWindow();
};

} // namespace bc
