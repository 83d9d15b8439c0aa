#pragma once
// Small display pieces the stage scenes are drawn with.
#include <string>

#include "engine/clip.h"
#include "stage/cat_box.h"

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

// The box of album cat `n`, whose success frame plays that cat's unlock clip: stage N's cat box,
// put with its feeding area by `putCat<AlbumCatBox>(x, y, N)`.
class AlbumCatBox : public CatBox {
public:
    explicit AlbumCatBox(int n);
};

} // namespace bc
