#pragma once
// Stage 12: the island of stone heads. Garlands on all three open the chest.

namespace bc {
void registerStage12();
} // namespace bc
