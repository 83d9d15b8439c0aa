#pragma once
// The game's finale: stage 25's success end, the finale panel in its clear slot, the end cue,
// and the ending at the root's "end" label.
#include "engine/clip.h"
#include "stage/stage_clip.h"

namespace bc {

// Stage 25's success end, inside a direct child of the scene: at 17 the try ends (jyabaSE,
// Reset) and the finale panel shows.
class Stage25SuccessEndClip : public StageClip {
public:
    Stage25SuccessEndClip();
};

// Stage 25's `sc`: 1 hidden; 2 pauses the music, stores endf and runs the end cue. No buttons.
class FinalePanel : public StageClip {
public:
    FinalePanel();
};

// On the finale panel's frame 2: 60 frames, then the root goes to "end".
class EndCueClip : public StageClip {
public:
    EndCueClip();
};

// The root's "end": 481 frames of the cats' picnic; then the music again and "home".
class EndingClip : public Clip {
public:
    EndingClip();
};

// Screens::registerScreen("end", ...).
void registerEnding();

} // namespace bc
