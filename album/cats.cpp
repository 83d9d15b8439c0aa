#include "album/cats.h"

#include <algorithm>
#include <cstdio>

namespace bc {

namespace {
// Keep in step with the cats' looks in tools/art/cats.py (same order).
const CatInfo kCats[kCatCount] = {
    {"Mikan", "Loves warm boxes and the first sunbeam of the day."},
    {"Mochi", "Soft as a rice cake, and just as sweet."},
    {"Kuro", "A quiet shadow who purrs the moment you sit down."},
    {"Sora", "Watches the clouds for hours and names every one."},
    {"Kinako", "Smells faintly of warm toast. Nobody knows why."},
    {"Hana", "Brings you a flower petal whenever she is happy."},
    {"Tora", "A brave little tiger, scared only of the vacuum."},
    {"Momo", "Sleeps curled into a perfect peach-shaped ball."},
    {"Socks", "Tiptoes everywhere in four clean white socks."},
    {"Biscuit", "Kneads every blanket until it is a proper bed."},
    {"Pepper", "Sneezes when surprised, then acts very cool about it."},
    {"Latte", "Chats all morning about everything she has seen."},
    {"Choco", "Rich brown fur and a heart just as sweet."},
    {"Yuki", "Arrived on a snowy day and decided to stay."},
    {"Maru", "Perfectly round and perfectly content."},
    {"Tux", "Always dressed for dinner, and always early."},
    {"Kiki", "Hops up every shelf to see what is on top."},
    {"Nori", "Small, curious and full of quiet questions."},
    {"Pudding", "Wobbles a little when she walks and does not mind at all."},
    {"Ginger", "Follows you from room to room, just to be near."},
    {"Luna", "Sits at the window each night to greet the moon."},
    {"Azuki", "Small as a bean, loud as a drum at dinnertime."},
    {"Taro", "Naps on the warm laundry, every single time."},
    {"Hime", "A little princess who always shares her cushion."},
};

int clampCat(int n) { return std::clamp(n, 1, kCatCount); }

std::string numbered(const char* pattern, int n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, clampCat(n));
    return buf;
}
} // namespace

const CatInfo& catInfo(int n) { return kCats[clampCat(n) - 1]; }

std::string catKey(int n) { return "fcat" + std::to_string(n); }

std::string catEntryPicture(int n) { return numbered("assets/album/cat%02d.svg", n); }
std::string catProfilePicture(int n) { return numbered("assets/album/profile%02d.svg", n); }
std::string catFacePicture(int n) { return numbered("assets/album/face%02d.svg", n); }

} // namespace bc
