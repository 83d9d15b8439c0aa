#pragma once
// Items that more than one stage gives.
#include "stage/givers.h"
#include "stage/inventory_item.h"

namespace bc {

// The little brass key: opens `kin` (stages 9 and 23); the cat will not eat it.
struct Item10 : InventoryItem {
    Item10();
};

// The tin of cat food: the right food of the tutorial and of stage 3.
struct Item20 : InventoryItem {
    Item20();
};

// The fish: the right food of stages 1, 4 and 23.
struct Item21 : InventoryItem {
    Item21();
};

// The birdhouse: hung on the tree `ki1` (its hMc) it sets the scene's `kiflag`; no food.
// Stages 13 and 19.
struct Item29 : InventoryItem {
    Item29();
};

// The birdhouse's giver, placed inside a direct child of the scene (depth 3). Stages 13 and 19.
struct Stage13Item29Pickup : ItemPickup {
    Stage13Item29Pickup();
};

// The stick: beats the trees `ki1` and `ki2` of stages 2, 10 and 23 (each until its flag turns true);
// the cat will not eat it, and a swing at the machine `jihan` strikes it.
struct Item19 : InventoryItem {
    Item19();
};

} // namespace bc
