#pragma once
// The page's test and benchmark entry points, in the hooks build of the page only (tools/web.sh
// build --hooks): tools/web/hooks.js puts them on window.boxcats as query, where, frameStats and goto.
#include "driver/play_runner.h"

namespace bc {

class WebHost;
class World;

// Answers the page's hooks from `world` on `host`, through `hooks` (store, inventory); for the page's life.
void attachPageHooks(WebHost& host, World& world, PlayHooks hooks);

} // namespace bc
