#pragma once
// Stage 8: the witch's pond. A net set in the pond catches the cat its fish.

namespace bc {
void registerStage8();
} // namespace bc
