// The browser build's entry: the page loads the saved progress, then runs the game in its frame loop.
// main returns at once; the game and everything it holds live on the heap for the page's life.
#include <cstdio>
#include <memory>

#include "app/app_hooks.h"
#include "engine/world.h"
#include "platform/paths.h"
#include "platform/sdl_audio.h"
#include "platform/system.h"
#include "platform/web_platform.h"
#include "services/settings.h"
#include "services/web_services.h"
#include "shell/app_root.h"
#include "shell/save_store.h"

using namespace bc;

namespace {

// The directory the store writes into; the browser keeps it in IndexedDB.
constexpr const char* kSaveDir = "/boxcats-save";

struct Game {
    SystemClock clock;
    SdlAudio audio;
    World world{clock, audio};
};

void start(std::shared_ptr<const Settings> settings) {
    auto* g = new Game;  // never freed: the page ends the program
    Services::install(makeWebServices(std::move(settings)));
    g->world.setRoot(make<AppRoot>());
    PlayHooks hooks;
    hooks.storeGet = storeGet;
    hooks.storeSet = storeSet;
    hooks.inventory = [g] { return inventoryOf(g->world); };
    webRun(g->world, &g->audio, std::move(hooks));
}

} // namespace

int main() {
    SettingsResult sr = loadSettings(assetPath("assets/settings.ini"));
    if (!sr.ok) {
        std::fprintf(stderr, "boxcats: cannot start: %s\n", sr.error.c_str());
        return 2;
    }
    auto settings = std::make_shared<const Settings>(sr.settings);
    SaveStore::setDirectory(kSaveDir);
    SaveStore::setOnWritten(webSyncSaves);
    registerAll();
    webMountSaves(kSaveDir, [settings] { start(settings); });
    return 0;
}
