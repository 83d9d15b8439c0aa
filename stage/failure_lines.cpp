#include "stage/failure_lines.h"

#include <algorithm>

namespace bc {

namespace {
// Board frames 2..25, in order; each says what the picture above it shows.
const char* const kLines[24] = {
    "Bleh! Far too bitter.",           // 2: a bitter leaf
    "Splash! Soaked to the whiskers.", // 3: a bucket of water
    "That mushroom upset a tummy.",    // 4: a strange mushroom
    "Round and round and round...",    // 5: dizzy
    "A beetle! Hiss!",                 // 6: fur on end at a beetle
    "Too hot! Poor little tongue.",    // 7: hot soup
    "Achoo! Pepper up the nose.",      // 8: a cloud of pepper
    "All tangled up in string.",       // 9: a ball of string
    "Bonk! An apple from above.",      // 10: a falling apple
    "A snake! Frozen with fright.",    // 11: a snake
    "Sticky honey all over!",          // 12: a tipped honey pot
    "Ouch! A bee sting on the nose.",  // 13: a bee
    "Buried in sand. Pfft, pfft!",     // 14: sand
    "Zap! Fur all frizzed up.",        // 15: an electric shock
    "Caught in the net. Not fun.",     // 16: a net
    "Whoops! Off the branch.",         // 17: a fall from a branch
    "An empty bowl. So hungry...",     // 18: an empty food bowl
    "So boring... fast asleep.",       // 19: asleep from boredom
    "Brrr! Frozen in a block of ice.", // 20: ice
    "Sour! What a puckered face.",     // 21: a lemon
    "Too much! The cat ran off.",      // 22: ran away
    "Stuck in the pipe. Help!",        // 23: a pipe
    "Drenched in the rain.",           // 24: rain
    "Woof! Scared by a barking dog.",  // 25: a dog
};
} // namespace

const char* failureLine(int boardFrame) { return kLines[std::clamp(boardFrame, 2, 25) - 2]; }

} // namespace bc
