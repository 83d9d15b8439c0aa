/*
 * Gives the wall clock, the platform's name and a guarded way to open web addresses: openUrl()
 * hands SDL only what isWebUrl() accepts, and logs refusals and failures to stderr.
 */
#include "platform/system.h"

#include <SDL.h>

#include <cctype>
#include <chrono>
#include <cstdio>

namespace bc {

int64_t SystemClock::nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

bool isWebUrl(const std::string& url) {
    std::string lower;
    for (char c : url.substr(0, 8)) lower += char(std::tolower(static_cast<unsigned char>(c)));
    size_t hostAt;
    if (lower.compare(0, 7, "http://") == 0) hostAt = 7;
    else if (lower.compare(0, 8, "https://") == 0) hostAt = 8;
    else return false;
    if (hostAt >= url.size() || url[hostAt] == '/' || url[hostAt] == ':') return false;
    // Unsigned, so UTF-8 bytes from 0x80 up pass instead of comparing as negative, below 0x20.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f || c == '"' || c == '\\') return false;
    return true;
}

bool openUrl(const std::string& url) {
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

std::string platformName() { return SDL_GetPlatform(); }

} // namespace bc
