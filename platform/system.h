#pragma once
#include <cstdint>
#include <string>

#include "engine/platform_api.h"

namespace bc {

// Wall time in ms since the epoch.
class SystemClock : public Clock {
public:
    int64_t nowMs() override;
};

// True for an http:// or https:// address with a host and no control characters or spaces.
bool isWebUrl(const std::string& url);

// Opens a web address in the system browser (SDL_OpenURL, never a shell).
// Anything but http/https is refused; returns false then or when SDL fails.
bool openUrl(const std::string& url);

// "Linux", "Windows", "Mac OS X", "Android", "iOS", "Emscripten", ...
std::string platformName();

} // namespace bc
