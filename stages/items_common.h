#pragma once
// Items that more than one stage gives.
#include "stage/inventory_item.h"

namespace bc {

// The tin of cat food: the right food of the tutorial and of stage 3.
struct Item20 : InventoryItem {
    Item20();
};

// The fish: the right food of stages 1, 4 and 23.
struct Item21 : InventoryItem {
    Item21();
};

// The stick: beats the trees `ki1` and `ki2` of stages 2, 10 and 23 (each until its flag turns true);
// the cat will not eat it, and a swing at the machine `jihan` strikes it.
struct Item19 : InventoryItem {
    Item19();
};

} // namespace bc
