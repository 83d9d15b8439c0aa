#pragma once
// Stage 1: the fish tree. Water the sprout, let it grow, shake the fish down, feed the cat.

namespace bc {
void registerStage1();
} // namespace bc
