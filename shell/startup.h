#pragma once
#include <string>

#include "engine/clip.h"

namespace bc {

// What the two start-up waits show: the box with a peeking cat and paw prints that come and go.
class StartupScreen : public Clip {
public:
    StartupScreen();
};

// Stands in for a screen that no one registered, with a way home, so the player is never stuck.
class MissingScreen : public Clip {
public:
    explicit MissingScreen(const std::string& label);
};

// The root's `hint` where a stage brings no hint panel: frame 2 shows a short note, a tap closes it.
class SpareHint : public Clip {
public:
    SpareHint();
};

} // namespace bc
