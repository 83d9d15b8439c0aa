#pragma once
#include <string>
#include <vector>

namespace bc {

// The text font; every screen needs it, so it also tells the assets folder from any other.
inline constexpr const char* kFontAsset = "assets/fonts/Comfortaa-Bold.ttf";

// The game's assets folder (what the sources keep under assets/). $BOXCATS_ASSETS names it when
// set: the folder itself, or a folder holding assets/. Otherwise the first of these that holds the
// font: PREFIX/share/boxcats beside the executable's bin/ (installed), then assets/ beside the
// executable and in its parent (a build tree, whose assets/ links to the sources).
struct AssetsFolder {
    std::string dir;                  // empty when none was found
    std::vector<std::string> looked;  // the folders looked in, in order
    bool fromVariable = false;        // named by BOXCATS_ASSETS
};
AssetsFolder findAssets();
// The same from a given executable's folder.
AssetsFolder findAssets(const std::string& exeDir);

// Full path of a file named relative to the repo root ("assets/common/x.svg"): in the assets folder.
// Absolute paths and paths outside assets/ come back unchanged, and so does everything when there
// is no assets folder.
std::string assetPath(const std::string& rel);

// Like assetPath, but a bare name ("bgm.ogg") is also looked for under assets/.
std::string resolveAsset(const std::string& file);

} // namespace bc
