#pragma once
// Stage 14: the snowy yard. Hot water thaws the cat's fish out of the ice.

namespace bc {
void registerStage14();
} // namespace bc
