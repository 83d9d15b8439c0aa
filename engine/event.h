#pragma once
#include <functional>
#include <string>

#include "engine/geometry.h"

namespace bc {

class Clip;

enum class Ev {
    TouchBegin,
    TouchEnd,
    TouchCancel,  // the system took the touch (a call, an app switch): no lift, to what it went down on
    MouseDown,    // primary pointer press
    MouseUp,      // primary pointer release
    Click,        // a touch that went down and lifted on the same object, any finger
    RollOut,      // primary pointer left the object
    RollOver,     // primary pointer came onto the object
    Tick,         // once per tick, after every playing clip has advanced
    KeyDown,      // application-wide
    Swipe,        // application-wide, gesture mode only
    Activate,     // application-wide
    Deactivate,   // application-wide
};

enum class Key { Back = 1, Other = 2 };

struct Event {
    Ev type = Ev::Tick;
    int touchId = 0;
    Vec2 stagePos;      // scene coordinates
    Vec2 startPos;      // touch ends and clicks: where that touch went down
    Key key = Key::Other;
    int direction = 0;  // swipes: +1 towards the right, -1 towards the left, 0 not horizontal
    Clip* target = nullptr;
    Clip* currentTarget = nullptr;
    bool stopped = false;
    bool defaultPrevented = false;

    void stopPropagation() { stopped = true; }
    void preventDefault() { defaultPrevented = true; }
};

using Handler = std::function<void(Event&)>;

const char* evName(Ev e);

} // namespace bc
