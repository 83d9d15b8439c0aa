/*
 * Maps an item picture number to the short English name shown for it. The names sit in one
 * constant array whose index is the picture number, so a lookup is a range check and an index.
 * Numbers outside the range share the empty entry at index 0 with pictures that have no name,
 * which lets callers treat both cases alike.
 */
#include "stage/item_names.h"

#include <array>

namespace bc {

namespace {
// One short, friendly name per picture of assets/items (index = picture number).
const std::array<std::string, kItemPictures + 1> kNames = {
    "",
    "A pink hand net",            // 1
    "A bar of chocolate",
    "An onion",
    "A fishing net",
    "A butterfly net",            // 5
    "A chili pepper",
    "An orange pond fish",
    "A beetle in a jar",
    "A star candy",
    "A golden key",               // 10
    "A lemon",
    "The head half of a bun",
    "The tail half of a bun",
    "A fish-shaped bun",
    "A watering can",             // 15
    "",                           // no picture
    "A can of cat milk",
    "A silver coin",
    "A stick",
    "A tin of fish",              // 20
    "A plump blue fish",
    "A coconut",
    "A bag of fish flakes",
    "A gold coin",
    "A bucket of sea water",      // 25
    "A tin of bait",
    "A big striped fish",
    "A pepper shaker",
    "A birdhouse",
    "An acorn",                   // 30
    "A walnut",
    "Two fish on a leaf",
    "A flower garland",
    "A candle",
    "A lit candle",               // 35
    "A bag of cat treats",
    "A slingshot",
    "A bundle of flyers",
    "A bento box",
    "A fishing rod",              // 40
    "A fishing reel",
    "A rod with a reel",
    "A magnifying glass",
    "A freshly caught fish",
    "A fish roasted on a stick",  // 45
    "A bunch of bananas",
    "A jar of honey",
    "A green battery",
    "A winding key",
    "A spare battery",            // 50
    "A tin of tuna",
    "A thawed fish",
    "A grilled fish on a plate",
    "A shovel",
    "A seed pouch",               // 55
    "A pink fish with a leaf",
    "A rain cloud in a bottle",
    "A grilled autumn fish",
    "A fish-shaped cake",
    "A bottle of bubble soap",    // 60
    "A red apple",
    "A packet of fish snacks",
    "A fish bib",
    "A box of matches",
    "A hot boiled egg",           // 65
    "A bottle of milk",
    "A bucket of hot water",
    "A rice ball",
    "A ladder",
    "A crank handle",             // 70
    "A bag of cat food",
    "A bag of dog food",
    "A forked stick",
    "A red ball",
    "A bunch of grapes",          // 75
    "A peach",
    "A picnic basket",
    "A red balloon",
    "A cucumber",
};
} // namespace

// Returns a reference into the constant table, so there is no copy, and the reference stays valid
// for the rest of the program once the table is built.
const std::string& itemName(int picture) {
    // Rejects 0, negatives and anything above 79 before the cast below, where -1 would become a
    // huge index. Both 0 and 80 yield the empty name.
    if (picture < 1 || picture > kItemPictures) return kNames[0];
    // Number 10 reads the entry marked 10, "A golden key"; 16 reads an empty string. Inserting or
    // removing a line in the table shifts the names after it.
    return kNames[size_t(picture)];
}

} // namespace bc
