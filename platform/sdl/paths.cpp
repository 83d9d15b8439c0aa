/*
 * Finds the assets folder and turns repo-relative names into paths inside it. A folder counts when
 * it holds the text font, and findAssets() notes each one it tries. assetPath() repeats that
 * search on each call, and resolveAsset() adds a check that the file exists.
 */
#include "platform/sdl/paths.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace bc {

namespace {

const std::string kPrefix = "assets/";

bool isFile(const fs::path& p) {
    // With an error_code a failed lookup reads as false instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

bool holdsAssets(const fs::path& dir) { return isFile(dir / std::string(kFontAsset).substr(kPrefix.size())); }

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

AssetsFolder findAssets(const std::string& exeDirName) {
    AssetsFolder f;
    auto tryDir = [&](const fs::path& d) {
        f.looked.push_back(d.lexically_normal().string());
        if (holdsAssets(d)) f.dir = d.string();
        return !f.dir.empty();
    };
    if (const char* env = std::getenv("BOXCATS_ASSETS"); env && *env) {
        f.fromVariable = true;
        fs::path dir(env);
        if (!holdsAssets(dir) && holdsAssets(dir / "assets")) dir /= "assets";
        tryDir(dir);
        // A variable that names no assets folder ends the search with dir empty; the places beside
        // the executable are not tried.
        return f;
    }
    if (exeDirName.empty()) return f;
    fs::path exeDir(exeDirName);
    // "/opt/bin/" becomes "/opt/bin", so that the parent_path() below gives "/opt" and not
    // "/opt/bin" again.
    if (!exeDir.has_filename()) exeDir = exeDir.parent_path();  // SDL ends it with a separator
    // installed: PREFIX/bin/boxcats with the assets in PREFIX/share/boxcats
    if (tryDir(exeDir.parent_path() / "share" / "boxcats")) return f;
    // build tree: the build directory links assets/ to the source tree's
    for (const fs::path& d : {exeDir, exeDir.parent_path()})
        if (tryDir(d / "assets")) return f;
    return f;
}

AssetsFolder findAssets() { return findAssets(baseDir()); }

std::string assetPath(const std::string& rel) {
    if (rel.compare(0, kPrefix.size(), kPrefix) != 0) return rel;
    AssetsFolder f = findAssets();
    if (f.dir.empty()) return rel;
    return (fs::path(f.dir) / rel.substr(kPrefix.size())).string();
}

std::string resolveAsset(const std::string& file) {
    if (file.empty() || fs::path(file).is_absolute()) return file;
    std::string p = assetPath(file);
    if (isFile(p)) return p;
    if (file.compare(0, kPrefix.size(), kPrefix) != 0) {
        std::string q = assetPath(kPrefix + file);
        if (isFile(q)) return q;
    }
    // Neither file exists: the first candidate goes back, so the caller's own open fails on it.
    return p;
}

} // namespace bc
