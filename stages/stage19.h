#pragma once
// Stage 19: the forest clearing. Two birds, a squirrel's trade and a basket on a yarn rope.

namespace bc {
void registerStage19();
} // namespace bc
