#pragma once
// Small display pieces the stage scenes are drawn with.
#include <string>

#include "engine/clip.h"

namespace bc {

// One picture that takes no touches: scenery, and the moving parts of animations
// (place it and give the placement tween keys).
class Sprite : public Clip {
public:
    Sprite(std::string path, Rect r, float opacity = 1.f);
};

// A picture that sways or bobs for ever: `frames` long, from key state a to b and back.
// Used for idle life in a scene (a fruit on its stem, a butterfly, a pointer).
class Loop : public Clip {
public:
    Loop(std::string path, Rect r, int frames, KeyState a, KeyState b);
};

// A key state for Loop.
KeyState keyAt(float x, float y, float scale = 1, float rot = 0, float alpha = 1);

} // namespace bc
