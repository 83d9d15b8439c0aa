#include "stages/items_common.h"

namespace bc {

Item10::Item10() : InventoryItem("item10mc", 10) {
    target("kin").then(rule::childTo("kin", 2)).usedUp();
    target("hMc").then(rule::wrongFood(5)).usedUp();  // failure picture 6
}

Item20::Item20() : InventoryItem("item20mc", 20) {
    target("hMc").then(rule::rightFood()).usedUp();
}

Item21::Item21() : InventoryItem("item21mc", 21) {
    target("hMc").then(rule::rightFood()).usedUp();
}

} // namespace bc
