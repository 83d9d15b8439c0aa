#pragma once
// Stage 22: the orchard. Soap in the wash tub, an apple for a squirrel, a fish snack for the cat.

namespace bc {
void registerStage22();
} // namespace bc
