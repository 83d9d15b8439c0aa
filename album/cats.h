#pragma once
#include <string>

namespace bc {

constexpr int kCatCount = 24;

// What the album tells about one cat.
struct CatInfo {
    const char* name;
    const char* line;  // one short profile line
};

// Cat n, 1 to kCatCount; out-of-range numbers clamp.
const CatInfo& catInfo(int n);

// Store key of cat n's found state ("fcat1".."fcat24").
std::string catKey(int n);

// Picture paths for cat n.
std::string catEntryPicture(int n);    // found look on an album page
std::string catProfilePicture(int n);  // big picture on the profile viewer
std::string catFacePicture(int n);     // round portrait on its unlock clip

} // namespace bc
