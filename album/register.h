#pragma once

namespace bc {
// Registers the album screen with the root's screen table.
void registerAlbum();
} // namespace bc
