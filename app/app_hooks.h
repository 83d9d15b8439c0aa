#pragma once
// What both the desktop and the browser builds wire into the game and into their play hooks.
#include <optional>
#include <string>
#include <vector>

#include "engine/world.h"

namespace bc {

// Every clip class of the game, by name.
void registerAll();

// store.KEY and `store KEY VALUE` of play expressions, on the game's own save store.
std::optional<FieldValue> storeGet(const std::string& key);
void storeSet(const std::string& key, const FieldValue& v);

// Class names of the held items, in list order (none outside a stage).
std::vector<std::string> inventoryOf(World& world);

} // namespace bc
