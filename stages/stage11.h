#pragma once
// Stage 11: the fishing pier. Sea water and bait in the barrel bring out a fish.

namespace bc {
void registerStage11();
} // namespace bc
