// The browser build's entry: the page loads the saved progress, then runs the game in its frame loop.
// main returns at once; the host and the session live on the heap for the page's life.
#include <cstdio>
#include <memory>

#include "app/app_hooks.h"
#include "app/page_hooks.h"
#include "platform/sdl/paths.h"
#include "platform/web/web_host.h"
#include "services/settings.h"
#include "shell/session.h"

using namespace bc;

namespace {
// The folder of the page's file system the store lives in; IndexedDB keeps it.
constexpr const char* kSaveDir = "/boxcats-save";
} // namespace

int main() {
    SettingsResult sr = loadSettings(assetPath("assets/settings.ini"));
    if (!sr.ok) {
        std::fprintf(stderr, "boxcats: cannot start: %s\n", sr.error.c_str());
        return 2;
    }
    auto settings = std::make_shared<const Settings>(sr.settings);
    registerAll();
    auto* host = new WebHost(kSaveDir);  // never freed: the page ends the program
    host->openSaves([host, settings] {
        auto* session = new Session(*host, settings);
        addPageHooks(*host, *session);
        session->start();
        host->run(session->world());
    });
    return 0;
}
