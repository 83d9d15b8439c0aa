#pragma once
// Stage 24: the bath house. Soap at the shower twice, the boiler lit, an egg for the dragon.

namespace bc {
void registerStage24();
} // namespace bc
