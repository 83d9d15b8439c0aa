/*
 * Puts an address through isWebUrl before SDL sees it, so a refused one never reaches the system;
 * a refusal and an SDL failure both go to stderr.
 */
#include "platform/sdl/system.h"

#include <SDL.h>

#include <cstdio>

#include "host/web_url.h"

namespace bc {

bool openUrlWithSdl(const std::string& url) {
    if (!isWebUrl(url)) {
        std::fprintf(stderr, "boxcats: refusing to open \"%s\"\n", url.c_str());
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        std::fprintf(stderr, "boxcats: could not open %s: %s\n", url.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

std::string sdlPlatformName() { return SDL_GetPlatform(); }

} // namespace bc
