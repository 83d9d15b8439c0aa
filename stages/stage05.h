#pragma once
// Stage 5, and its pinwheel, which stage 9 puts in its scene as `tanMc`.
#include "stage/givers.h"

namespace bc {

void registerStage5();

// The pinwheel's spin (`tMc`): waits on frame 1; played on from frame 2 it whirls until frame
// 10, where the cat, watching, is too dizzy to go on (failure picture 5).
class Stage5Failure5 : public FailureTrigger {
public:
    Stage5Failure5();
};

// The pinwheel on its stick: a tap on it, or `atak` from another clip, sets it spinning.
// Works the same wherever it is placed as a direct child of a scene root.
class Stage5AtakProp : public StageClip {
public:
    Stage5AtakProp();
    // Stops listening for the tap and plays `tMc` on from frame 2 (again, if it already runs).
    void atak();
};

} // namespace bc
