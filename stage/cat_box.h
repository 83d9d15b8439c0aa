#pragma once
// The cat box (`dBox`), its end clips and the failure board (`gover`).
#include <string>

#include "stage/stage_clip.h"

namespace bc {

// Eight frames, each stops: 1 waits, 2 success (SuccessEndClip), 3 failure (FailureEndClip),
// 4 reaction, 5 cat set aside, 6-8 single-stage events. `sf` is the failure variant.
// `cat` picks the cat in the box (stageCat(): album cat N, or 0 for a stage's own cat).
// `onSuccess` adds one more clip on frame 2 (a stage's cat-unlock clip). A scene puts it with
// its feeding area by SceneRoot::putCat.
class CatBox : public StageClip {
public:
    explicit CatBox(int cat = 0, ClipFactory onSuccess = nullptr);
    int sf = 0;
    int cat() const { return cat_; }

    // Puts a stage clip on a frame of the box (a giver on frame 6, an end clip on frame 8).
    // Call from a subclass constructor.
    void placeOn(int frame, ClipFactory f, const std::string& instanceName = "");

private:
    int cat_;
};

// 30 frames on cat box frame 2: at frame 30 stops, ends the try (Reset) and shows `sc`.
class SuccessEndClip : public StageClip {
public:
    SuccessEndClip();
};

// 30 frames on cat box frame 3: at frame 30 stops, ends the try and shows gover at sf + 1.
class FailureEndClip : public StageClip {
public:
    FailureEndClip();
    int i = 0;
};

// Frame 1 empty; frames 2-25 a failure picture each (drawn with `cat`, see stageCat()), with the
// failure panel. Shown, it covers the whole screen and takes every touch.
class FailureBoard : public StageClip {
public:
    explicit FailureBoard(int cat = 0);
    // Board frame for a failure picture request; anything outside 2..25 becomes a real picture.
    static int boardFrame(int requested);
};

} // namespace bc
