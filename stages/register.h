#pragma once

namespace bc {
// Registers the tutorial and the stages with the root's screen table.
void registerStages();
} // namespace bc
