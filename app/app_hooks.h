#pragma once
// What the composition roots wire into a session and into the drivers that play it.
#include <optional>
#include <string>
#include <vector>

#include "driver/play_runner.h"
#include "engine/world.h"

namespace bc {

class NullHost;
class Session;

// Every clip class of the game, by name.
void registerAll();

// Play hooks on a session: store.KEY and `store KEY VALUE` on its store, the held items, screenshots,
// and `network up|down` on `net` when the session runs on a null host.
PlayHooks playHooks(Session& session, NullHost* net = nullptr);

// Class names of the held items, in list order (none outside a stage).
std::vector<std::string> inventoryOf(World& world);

} // namespace bc
