#pragma once
// The first-run lesson at "t1": look right, open the bush, take the food, go back, feed the cat.
#include "stage/stage_def.h"

namespace bc {
StageDef tutorialDef();  // what registerTutorial registers
void registerTutorial();
} // namespace bc
