#pragma once
// Stage 17: the witch's garden. Sow the seeds, wake the witch, pour her rain, pick the fish.

namespace bc {
void registerStage17();
} // namespace bc
