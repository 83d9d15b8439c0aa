#pragma once
// Stage 21: the inventor's workshop. Battery into the gadget, its key into the clock, the tuna.

namespace bc {
void registerStage21();
} // namespace bc
