#pragma once
// Stage 20: the beach camp. Join the rod, fish twice, light the fire with the sun, grill the fish.

namespace bc {
void registerStage20();
} // namespace bc
