/*
 * Sets up the drop rules of items shared between stages. Each item constructor names the scene
 * children it can be dropped on and chains what follows, ending in usedUp or kept. A stage that
 * gives an item has to use these names, as stage 2 does with ki1 and jihan.
 */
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

Item29::Item29() : InventoryItem("item29mc", 29) {
    target("ki1.hMc").then(rule::childTo("ki1", 2)).then(rule::setFlag("kiflag", true)).usedUp();
    target("hMc").then(rule::wrongFood(5)).usedUp();  // failure picture 6
}

Stage13Item29Pickup::Stage13Item29Pickup() : ItemPickup("Stage13Item29Pickup", itemOf<Item29>(), 3) {
    itemPicture({-60, -100, 120, 120}, 10);
}

Item19::Item19() : InventoryItem("item19mc", 19) {
    // Kept because a stage 2 palm takes two beats: the first goes through frame 2 to 3, the second
    // through 4 to 5, where k1flag turns true and the condition fails.
    target("ki1.hMc").when(rule::flagIs("ki1.k1flag", false)).then(rule::stepOn("ki1")).then(rule::sound("bashiSE"))
        .kept();
    target("ki2.hMc").when(rule::flagIs("ki2.k2flag", false)).then(rule::stepOn("ki2")).then(rule::sound("bashiSE"))
        .kept();
    target("hMc").then(rule::wrongFood(5)).usedUp();  // failure picture 6
    target("jihan").then(rule::childTo("jihan", 3)).then(rule::sound("bashiSE")).usedUp();
}

} // namespace bc
