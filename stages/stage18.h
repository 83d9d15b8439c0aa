#pragma once
// Stage 18: the night fair. Light the lanterns, ring the puppet theatre's bell, take the cake.

namespace bc {
void registerStage18();
} // namespace bc
