#pragma once
// What each item picture shows, in a few words, for the item window.
#include <string>

namespace bc {

// Picture numbers run from 1 to kItemPictures; a number without a picture has an empty name.
constexpr int kItemPictures = 79;
const std::string& itemName(int picture);

} // namespace bc
