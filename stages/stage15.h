#pragma once
// Stage 15: the autumn shrine yard. Ten sparrows to shoo, then the maple blazes red.

namespace bc {
void registerStage15();
} // namespace bc
