#pragma once
#include <string>

namespace bc {

// Full path of a file named relative to the repo root ("assets/common/x.svg").
// Looks, in order, in $BOXCATS_ASSETS (the assets directory itself, or a directory holding assets/),
// in ../share/boxcats beside the executable's directory (installed: assets/x there is share/boxcats/x),
// then beside the executable and in its parent (a build tree, whose assets/ links to the sources).
// Absolute paths come back unchanged; when nothing matches, the path comes back as given.
std::string assetPath(const std::string& rel);

// Like assetPath, but a bare name ("bgm.ogg") is also looked for under assets/.
std::string resolveAsset(const std::string& file);

// Directory for saved data, ending in a separator; SDL's per-user location, else ./.boxcats/.
std::string prefPath();

} // namespace bc
