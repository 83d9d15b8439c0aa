#pragma once

namespace bc {
// Registers the in-stage menu with the root's screen table.
void registerStageFramework();
} // namespace bc
