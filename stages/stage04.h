#pragma once
// Stage 4: the zoo. Bribe the gorilla with a banana, take the honey first, then the fish.

namespace bc {
void registerStage4();
} // namespace bc
