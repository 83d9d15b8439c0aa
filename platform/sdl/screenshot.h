#pragma once
#include <string>

namespace bc {

class World;

// Renders the world's current picture at 720x1280 without a window and writes it as PNG.
// Works headless (SDL_VIDEODRIVER=dummy). Returns false and says why on stderr when it fails.
bool savePng(World& world, const std::string& path);

} // namespace bc
