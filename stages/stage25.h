#pragma once
// Stage 25: the picnic on the farm. Three fruit sources fill the basket; the basket on the
// picnic blanket and a ring of the bell start the finale.

namespace bc {
void registerStage25();
} // namespace bc
