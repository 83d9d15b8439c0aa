#include "stages/items_common.h"

namespace bc {

Item20::Item20() : InventoryItem("item20mc", 20) {
    target("hMc").then(rule::rightFood()).usedUp();
}

Item21::Item21() : InventoryItem("item21mc", 21) {
    target("hMc").then(rule::rightFood()).usedUp();
}

} // namespace bc
