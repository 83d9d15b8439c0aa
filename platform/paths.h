#pragma once
#include <string>

namespace bc {

// Full path of a file named relative to the repo root ("assets/common/x.svg").
// Looks, in order, in $BOXCATS_ASSETS (the assets directory itself, or a directory holding assets/),
// beside the executable and in its parent (installed layout), then in the source tree.
// Absolute paths and paths that exist as given come back unchanged. When nothing matches, the
// source-tree path is returned so error messages name a sensible place.
std::string assetPath(const std::string& rel);

// Like assetPath, but a bare name ("bgm.mp3") is also looked for under assets/.
std::string resolveAsset(const std::string& file);

// Directory for saved data, ending in a separator; SDL's per-user location, else ./.boxcats/.
std::string prefPath();

} // namespace bc
