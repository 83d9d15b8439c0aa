#pragma once
// Stage 6: the pet shop. Hold the button until the shutter is up, then choose the right food.

namespace bc {
void registerStage6();
} // namespace bc
