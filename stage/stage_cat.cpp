#include "stage/stage_cat.h"

#include <algorithm>
#include <cstdio>

namespace bc {

namespace {
constexpr int kCats = 24;

// The board frames each cat's stage can show: wrongFood(sf) shows sf + 1, a FailureTrigger (or
// a stage's own end clip) its own frame. Keep in step with FAIL_FRAMES in tools/art/cats.py.
const std::vector<int> kFailFrames[kCats + 1] = {
    {},
    {4, 6}, {3, 5, 6}, {7}, {6, 13, 18, 20, 22}, {5, 6, 21}, {25}, {5, 6}, {6, 16, 22},
    {5, 6, 21}, {5, 6}, {6, 8}, {6, 10, 11, 22}, {6, 14, 22}, {3, 7}, {}, {6, 8, 22},
    {6, 24}, {}, {6, 9}, {6, 12, 22}, {15, 22}, {10, 17}, {6, 8, 18}, {6, 19, 22},
};

int clampCat(int cat) { return cat >= 1 && cat <= kCats ? cat : 0; }

std::string catDir(int cat) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "assets/cats/cat%02d/", cat);
    return buf;
}
} // namespace

int stageCat(int stage) { return clampCat(stage); }

std::string catBoxPicture(int cat, const std::string& face) {
    cat = clampCat(cat);
    if (cat == 0) return "assets/common/catbox_" + face + ".svg";
    return catDir(cat) + "box_" + face + ".svg";
}

std::string failurePicture(int cat, int frame) {
    cat = clampCat(cat);
    char name[16];
    std::snprintf(name, sizeof name, "fail%02d.svg", frame);
    const auto& own = kFailFrames[cat];
    if (std::find(own.begin(), own.end(), frame) != own.end()) return catDir(cat) + name;
    return std::string("assets/fail/") + name;
}

const std::vector<int>& failureFrames(int cat) { return kFailFrames[clampCat(cat)]; }

} // namespace bc
