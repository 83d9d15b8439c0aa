#pragma once
#include <string>

namespace bc {

// Opens a web address in the system browser (SDL_OpenURL, never a shell). Anything but http/https
// is refused; returns false then or when SDL fails.
bool openUrlWithSdl(const std::string& url);

// "Linux", "Windows", "Mac OS X", "Android", "iOS", "Emscripten", ...
std::string sdlPlatformName();

} // namespace bc
