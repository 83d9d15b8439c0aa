#pragma once
#include <functional>

#include "engine/clip.h"

namespace bc {

// "Quit the game?" with yes and no, drawn over everything and taking every touch while it shows.
class ExitConfirmClip : public Clip {
public:
    ExitConfirmClip(std::function<void()> onYes, std::function<void()> onNo);
    static constexpr const char* kName = "exitConfirm";

private:
    void answer(bool yes);
    std::function<void()> onYes_, onNo_;
    bool answered_ = false;
};

} // namespace bc
