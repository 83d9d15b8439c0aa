#include "platform/sdl/paths.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace bc {

namespace {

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
    std::string inData = underAssets ? rel.substr(prefix.size()) : rel;
    if (const char* env = std::getenv("BOXCATS_ASSETS"); env && *env) {
        fs::path dir(env);
        if (underAssets && isFile(dir / inData)) return (dir / inData).string();
        if (isFile(dir / rel)) return (dir / rel).string();
    }
    const std::string& base = baseDir();
    if (!base.empty()) {
        fs::path exeDir(base);
        if (!exeDir.has_filename()) exeDir = exeDir.parent_path();  // SDL ends it with a separator
        // installed: PREFIX/bin/boxcats with the assets in PREFIX/share/boxcats
        fs::path data = exeDir.parent_path() / "share" / "boxcats";
        if (isFile(data / inData)) return (data / inData).string();
        // build tree: the build directory links assets/ to the source tree's
        for (const fs::path& d : {exeDir, exeDir.parent_path()})
            if (isFile(d / rel)) return (d / rel).string();
    }
    return rel;  // as given, from the working directory
}

std::string resolveAsset(const std::string& file) {
    if (file.empty() || fs::path(file).is_absolute()) return file;
    std::string p = assetPath(file);
    if (isFile(p)) return p;
    if (file.compare(0, 7, "assets/") != 0) {
        std::string q = assetPath("assets/" + file);
        if (isFile(q)) return q;
    }
    return p;
}

} // namespace bc
