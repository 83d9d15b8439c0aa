// The boxcats binary: the windowed game, or headless runs of play scripts.
//   boxcats [--settings FILE] [--store DIR]
//   boxcats --headless [--play FILE] [--ticks N] [--settings FILE] [--store DIR]
#include <SDL.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "app/app_hooks.h"
#include "engine/world.h"
#include "platform/app_loop.h"
#include "platform/paths.h"
#include "platform/play_runner.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_canvas.h"
#include "platform/system.h"
#include "services/desktop_services.h"
#include "services/game_thread.h"
#include "services/settings.h"
#include "services/test_services.h"
#include "shell/app_root.h"
#include "shell/save_store.h"

using namespace bc;

namespace {

struct Args {
    bool headless = false;
    std::string play, store, settings;
    int ticks = 300;
};

void usage(FILE* to) {
    std::fprintf(to,
                 "usage: boxcats [--settings FILE] [--store DIR]\n"
                 "       boxcats --headless [--play FILE] [--ticks N] [--settings FILE] [--store DIR]\n"
                 "  --headless       no window, no sound; a fake clock; a fresh store unless --store\n"
                 "  --play FILE      run a play script (headless only); the exit code tells how it went\n"
                 "  --ticks N        headless without a script: run N ticks (default 300)\n"
                 "  --store DIR      keep the saved progress in DIR\n"
                 "  --settings FILE  deployment settings (default: assets/settings.ini)\n");
}

bool parseArgs(int argc, char** argv, Args& a) {
    for (int i = 1; i < argc; ++i) {
        std::string s = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "boxcats: %s needs a value\n", s.c_str());
                return false;
            }
            out = argv[++i];
            return true;
        };
        if (s == "--headless") a.headless = true;
        else if (s == "--play") { if (!value(a.play)) return false; }
        else if (s == "--store") { if (!value(a.store)) return false; }
        else if (s == "--settings") { if (!value(a.settings)) return false; }
        else if (s == "--ticks") {
            std::string n;
            if (!value(n)) return false;
            char* end = nullptr;
            long v = std::strtol(n.c_str(), &end, 10);
            if (*end || v < 0 || v > 10'000'000) {
                std::fprintf(stderr, "boxcats: --ticks wants a number of ticks, not \"%s\"\n", n.c_str());
                return false;
            }
            a.ticks = int(v);
        } else if (s == "--help" || s == "-h") {
            usage(stdout);
            std::exit(0);
        } else {
            std::fprintf(stderr, "boxcats: unknown argument \"%s\"\n", s.c_str());
            usage(stderr);
            return false;
        }
    }
    if (!a.play.empty() && !a.headless) {
        std::fprintf(stderr, "boxcats: --play runs headless only; add --headless\n");
        return false;
    }
    return true;
}

std::string freshStoreDir() {
    const char* tmp = std::getenv("TMPDIR");
    std::string tpl = std::string(tmp && *tmp ? tmp : "/tmp") + "/boxcats-store-XXXXXX";
    std::string buf = tpl;
    if (!mkdtemp(buf.data())) return "";
    return buf;
}

std::string windowedStoreDir(const Settings& s) {
    if (char* p = SDL_GetPrefPath("boxcats", s.appId.c_str())) {
        std::string d = p;
        SDL_free(p);
        return d;
    }
    return prefPath();
}

int runHeadless(const Args& a, std::shared_ptr<const Settings> settings) {
    ManualClock clock;
    NullAudio audio;
    World world(clock, audio);
    Services sv = makeTestServices(settings);
    sv.games = std::make_shared<DesktopGameServices>();  // the in-game exit question, to tap in scripts
    Services::install(sv);
    FakeNetwork::reset();
    world.setRoot(make<AppRoot>());
    int rc = 0;
    if (!a.play.empty()) {
        PlayHooks hooks;
        hooks.storeGet = storeGet;
        hooks.storeSet = storeSet;
        hooks.setNetwork = [](bool up) { FakeNetwork::set(up); };
        hooks.screenshot = [&world](const std::string& f) { return savePng(world, f); };
        hooks.inventory = [&world] { return inventoryOf(world); };
        rc = runPlayScript(world, clock, a.play, hooks, std::cout);
    } else {
        runHeadlessTicks(world, clock, a.ticks);
    }
    world.setRoot(nullptr);
    services::clearQueue();
    Services::install({});
    return rc;
}

int runWindowed(std::shared_ptr<const Settings> settings) {
    SystemClock clock;
    SdlAudio audio;
    World world(clock, audio);
    Services::install(makeDesktopServices(settings));
    world.setRoot(make<AppRoot>());
    int rc = runWindow(world, &audio);
    world.setRoot(nullptr);
    shutdownNetworkProbes();
    services::clearQueue();
    Services::install({});
    return rc;
}

} // namespace

int main(int argc, char** argv) {
    Args a;
    if (!parseArgs(argc, argv, a)) return 2;
    std::string settingsFile = a.settings.empty() ? assetPath("assets/settings.ini") : a.settings;
    SettingsResult sr = loadSettings(settingsFile);
    if (!sr.ok) {
        std::fprintf(stderr, "boxcats: cannot start: %s\n", sr.error.c_str());
        return 2;
    }
    auto settings = std::make_shared<const Settings>(sr.settings);

    std::string dir = a.store;
    bool temporary = dir.empty() && a.headless;
    if (dir.empty()) dir = a.headless ? freshStoreDir() : windowedStoreDir(*settings);
    std::error_code ec;
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    if (dir.empty() || !std::filesystem::is_directory(dir, ec)) {
        std::fprintf(stderr, "boxcats: cannot make a directory for the saved progress\n");
        return 2;
    }
    SaveStore::setDirectory(dir);
    registerAll();
    int rc = a.headless ? runHeadless(a, settings) : runWindowed(settings);
    SaveStore::closeAll();
    if (temporary) std::filesystem::remove_all(dir, ec);
    return rc;
}
