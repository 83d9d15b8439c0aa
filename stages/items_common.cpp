#include "stages/items_common.h"

namespace bc {

Item20::Item20() : InventoryItem("item20mc", 20) {
    target("hMc").then(rule::rightFood()).usedUp();
}

Item21::Item21() : InventoryItem("item21mc", 21) {
    target("hMc").then(rule::rightFood()).usedUp();
}

Item19::Item19() : InventoryItem("item19mc", 19) {
    target("ki1.hMc").when(rule::flagIs("ki1.k1flag", false)).then(rule::stepOn("ki1")).then(rule::sound("bashiSE"))
        .kept();
    target("ki2.hMc").when(rule::flagIs("ki2.k2flag", false)).then(rule::stepOn("ki2")).then(rule::sound("bashiSE"))
        .kept();
    target("hMc").then(rule::wrongFood(5)).usedUp();  // failure picture 6
    target("jihan").then(rule::childTo("jihan", 3)).then(rule::sound("bashiSE")).usedUp();
}

} // namespace bc
