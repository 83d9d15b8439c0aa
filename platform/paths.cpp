/*
 * Turns relative asset names into paths by trying a fixed list of places and taking the first
 * where a regular file stands, and finds the folder for saved data. resolveAsset builds on
 * assetPath and checks its answer again, because assetPath returns a path even when nothing was
 * found.
 */
#include "platform/paths.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace bc {

namespace {

// With the error code given, a missing or unreachable path is simply false and does not throw.
bool isFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Where the executable lives; SDL caches it after the first call.
const std::string& baseDir() {
    static const std::string dir = [] {
        std::string d;
        if (char* b = SDL_GetBasePath()) {
            d = b;
            SDL_free(b);
        }
        return d;
    }();
    return dir;
}

} // namespace

std::string assetPath(const std::string& rel) {
    if (rel.empty()) return rel;
    fs::path given(rel);
    if (given.is_absolute()) return rel;

    const std::string prefix = "assets/";
    bool underAssets = rel.compare(0, prefix.size(), prefix) == 0;
    if (const char* env = std::getenv("BOXCATS_ASSETS"); env && *env) {
        fs::path dir(env);
        // The variable may name the assets folder itself: "assets/a.svg" is tried as dir/a.svg
        // first, then as dir/assets/a.svg.
        if (underAssets && isFile(dir / rel.substr(prefix.size()))) return (dir / rel.substr(prefix.size())).string();
        if (isFile(dir / rel)) return (dir / rel).string();
    }
    const std::string& base = baseDir();
    if (!base.empty()) {
        fs::path exeDir(base);
        // "/opt/game/" has no file name, and its parent_path is "/opt/game"; without this step the
        // parent taken below would be the same folder again.
        if (!exeDir.has_filename()) exeDir = exeDir.parent_path();  // SDL ends it with a separator
        if (isFile(exeDir / rel)) return (exeDir / rel).string();
        fs::path up = exeDir.parent_path();
        if (isFile(up / rel)) return (up / rel).string();
    }
#ifdef BOXCATS_SOURCE_DIR
    fs::path src = fs::path(BOXCATS_SOURCE_DIR) / rel;
    if (isFile(src)) return src.string();
#endif
    if (isFile(given)) return rel;
#ifdef BOXCATS_SOURCE_DIR
    return src.string();
#else
    return rel;
#endif
}

std::string resolveAsset(const std::string& file) {
    if (file.empty() || fs::path(file).is_absolute()) return file;
    std::string p = assetPath(file);
    if (isFile(p)) return p;
    if (file.compare(0, 7, "assets/") != 0) {
        std::string q = assetPath("assets/" + file);
        if (isFile(q)) return q;
    }
    // Nothing matched: the answer for the name as given, not the one under assets/.
    return p;
}

std::string prefPath() {
    if (char* p = SDL_GetPrefPath("boxcats", "boxcats")) {
        std::string s = p;
        SDL_free(p);
        return s;
    }
    std::error_code ec;
    fs::create_directories(".boxcats", ec);
    return "./.boxcats/";
}

} // namespace bc
