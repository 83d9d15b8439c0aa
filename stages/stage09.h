#pragma once
#include "stage/stage_clip.h"

namespace bc {

// `reb` on stage 9's container: two frames, rests on frame 1. Nothing in the game moves it on or
// calls it; its reSet would store `reb`, show the clear panel's buttons and go back to frame 1.
class Stage9Overlay : public StageClip {
public:
    Stage9Overlay();
    void reSet();
};

void registerStage9();
} // namespace bc
