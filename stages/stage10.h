#pragma once
// Stage 10: the snowy yard. Knock the snow off two pines with a stick until the frozen fish falls.

namespace bc {
void registerStage10();
} // namespace bc
