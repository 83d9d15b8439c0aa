/*
 * Looks up a cat's name and profile line, and builds its store key and picture paths.
 */
#include "album/cats.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace bc {

namespace {
// Names and profile lines come from the cats' one table, tools/art/cats.py.
const CatInfo kCats[] = {
#include "album/cat_table.inc"
};
static_assert(std::size(kCats) == kCatCount, "the table in tools/art/cats.py has another count");

// Keeps the index into kCats within 0 to 23.
int clampCat(int n) { return std::clamp(n, 1, kCatCount); }

// The pattern must take exactly one int; cat 7 gives "cat07.svg".
std::string numbered(const char* pattern, int n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, clampCat(n));
    return buf;
}
} // namespace

const CatInfo& catInfo(int n) { return kCats[clampCat(n) - 1]; }

// Not clamped, unlike the lookups: 25 gives "fcat25".
std::string catKey(int n) { return "fcat" + std::to_string(n); }

std::string catEntryPicture(int n) { return numbered("assets/album/cat%02d.svg", n); }
std::string catProfilePicture(int n) { return numbered("assets/album/profile%02d.svg", n); }
std::string catFacePicture(int n) { return numbered("assets/album/face%02d.svg", n); }

} // namespace bc
