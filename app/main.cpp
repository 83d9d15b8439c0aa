// The boxcats binary: the windowed game, or headless runs of play scripts.
//   boxcats [--settings FILE] [--store DIR] [--version]
//   boxcats --headless [--play FILE] [--ticks N] [--settings FILE] [--store DIR]
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/app_hooks.h"
#include "driver/play_runner.h"
#include "platform/desktop/desktop_host.h"
#include "platform/file_saves.h"
#include "platform/null_host.h"
#include "platform/sdl/paths.h"
#include "services/local_services.h"
#include "services/settings.h"
#include "services/test_services.h"
#include "shell/session.h"

using namespace bc;

namespace {

// An empty string means the option was not given. parseArgs refuses empty values, so the two
// cannot be mixed up.
struct Args {
    bool headless = false;
    std::string play, store, settings;
    int ticks = 300;
};

void usage(FILE* to) {
    std::fprintf(to,
                 "usage: boxcats [--settings FILE] [--store DIR] [--version]\n"
                 "       boxcats --headless [--play FILE] [--ticks N] [--settings FILE] [--store DIR]\n"
                 "  --headless       no window, no sound; a fake clock; a fresh store unless --store\n"
                 "  --play FILE      run a play script (headless only); the exit code tells how it went\n"
                 "  --ticks N        headless without a script: run N ticks (default 300)\n"
                 "  --store DIR      keep the saved progress in DIR\n"
                 "  --settings FILE  deployment settings (default: the settings.ini shipped with the game)\n"
                 "  --version        print the version and exit\n"
                 "  Every option with a value also takes the form --name=VALUE.\n"
                 "  In the window, F11 or Alt+Enter toggles full screen.\n");
}

// Prints the reason before returning false, and main then exits with 2. --help and --version end
// the process with 0 on the spot, so arguments after them are not looked at.
bool parseArgs(int argc, char** argv, Args& a) {
    for (int i = 1; i < argc; ++i) {
        std::string s = argv[i];
        // "--name=value" works like "--name value"
        std::optional<std::string> inline_;
        // Only arguments that begin with "--" are split, and at the first "=": --store=/a=b
        // becomes --store with the value /a=b. Cutting s down to the bare name lets the
        // comparisons and messages below serve both forms.
        if (auto eq = s.find('='); s.rfind("--", 0) == 0 && eq != std::string::npos) {
            inline_ = s.substr(eq + 1);
            s.resize(eq);
        }
        // An empty value is refused, not taken for the option left out: `--play=` runs no script.
        auto value = [&](std::string& out, const char* what) {
            // Taking the next argument also advances i, so the loop does not read the value as an
            // option of its own.
            if (inline_) out = *inline_;
            else if (i + 1 < argc) out = argv[++i];
            else out.clear();
            if (out.empty()) std::fprintf(stderr, "boxcats: %s needs %s\n", s.c_str(), what);
            return !out.empty();
        };
        auto flag = [&] {
            if (inline_) std::fprintf(stderr, "boxcats: %s takes no value\n", s.c_str());
            return !inline_;
        };
        if (s == "--headless") { if (!flag()) return false; a.headless = true; }
        else if (s == "--play") { if (!value(a.play, "a file")) return false; }
        else if (s == "--store") { if (!value(a.store, "a folder")) return false; }
        else if (s == "--settings") { if (!value(a.settings, "a file")) return false; }
        else if (s == "--ticks") {
            std::string n;
            if (!value(n, "a number of ticks")) return false;
            char* end = nullptr;
            long v = std::strtol(n.c_str(), &end, 10);
            // strtol stops at the first character it cannot use, so "12x" leaves *end at 'x' and
            // is refused. Zero is allowed. The upper limit also catches overflow, where strtol
            // gives LONG_MAX, and keeps the cast to int within range.
            if (n.empty() || *end || v < 0 || v > 10'000'000) {
                std::fprintf(stderr, "boxcats: --ticks wants a number of ticks, not \"%s\"\n", n.c_str());
                return false;
            }
            a.ticks = int(v);
        } else if (s == "--help" || s == "-h") {
            if (!flag()) return false;
            usage(stdout);
            std::exit(0);
        } else if (s == "--version") {
            if (!flag()) return false;
            std::printf("boxcats %s\n", BOXCATS_VERSION);
            std::exit(0);
        } else {
            std::fprintf(stderr, "boxcats: unknown argument \"%s\"\n", argv[i]);
            usage(stderr);
            return false;
        }
    }
    // Checked after the loop so that the order of the options does not matter: --play may come
    // before --headless.
    if (!a.play.empty() && !a.headless) {
        std::fprintf(stderr, "boxcats: --play runs headless only; add --headless\n");
        return false;
    }
    return true;
}

// An unset or empty TMPDIR falls back to /tmp. mkdtemp creates the folder and writes its final
// name over the X's, so it needs a writable buffer. An empty result means failure, which main
// reports.
std::string freshStoreDir() {
    const char* tmp = std::getenv("TMPDIR");
    std::string tpl = std::string(tmp && *tmp ? tmp : "/tmp") + "/boxcats-store-XXXXXX";
    std::string buf = tpl;
    if (!mkdtemp(buf.data())) return "";
    return buf;
}

// Recording doubles, and the game's own exit question (to tap in scripts).
Services headlessServices(const ServiceContext& c) {
    Services s = makeTestServices(c);
    s.games = std::make_shared<LocalGameServices>(c);
    return s;
}

// The host points at the saves and the session uses the host, so they are declared in that order
// and destroyed in reverse. Without a script the host runs for its set number of ticks; with one,
// the script moves the host's manual clock and its result becomes the exit code.
int runHeadless(const Args& a, std::shared_ptr<const Settings> settings, const std::string& dir) {
    FileSaves saves(dir);
    NullHost host(&saves);
    host.ticks = a.ticks;
    Session session(host, settings, headlessServices);
    session.start();
    if (a.play.empty()) return host.run(session.world());
    PlayHooks hooks = playHooks(session, &host);
    return runPlayScript(session.world(), host.manualClock(), a.play, hooks, std::cout);
}

int runWindowed(std::shared_ptr<const Settings> settings, const std::string& dir) {
    DesktopHost host({dir});
    Session session(host, settings);
    session.start();
    return host.run(session.world());
}

} // namespace

// Says where it looked for the assets and how to point at them, when it found none.
bool assetsFound() {
    AssetsFolder f = findAssets();
    if (!f.dir.empty()) return true;
    if (f.fromVariable) {
        // The message names the first folder looked in, so the list must not be empty when
        // fromVariable is set.
        std::fprintf(stderr, "boxcats: BOXCATS_ASSETS names %s, which does not hold the game's assets\n",
                     f.looked.front().c_str());
        return false;
    }
    std::string where;
    // Joins the folders as a sentence would: "A", "A and B", "A, B and C".
    for (size_t i = 0; i < f.looked.size(); ++i)
        where += (i == 0 ? "" : i + 1 == f.looked.size() ? " and " : ", ") + f.looked[i];
    std::fprintf(stderr,
                 "boxcats: cannot find the game's assets (looked in %s); set BOXCATS_ASSETS to the folder that "
                 "holds them\n",
                 where.empty() ? "no folder: the game does not know where it is" : where.c_str());
    return false;
}

// Returns 2 when arguments, assets, settings or the save folder stop the start; otherwise the
// run's own code. The assets are checked before the settings because the default settings file
// lies among them.
int main(int argc, char** argv) {
    Args a;
    if (!parseArgs(argc, argv, a)) return 2;
    if (!assetsFound()) return 2;
    std::string settingsFile = a.settings.empty() ? assetPath("assets/settings.ini") : a.settings;
    SettingsResult sr = loadSettings(settingsFile);
    if (!sr.ok) {
        std::fprintf(stderr, "boxcats: cannot start: %s\n", sr.error.c_str());
        return 2;
    }
    auto settings = std::make_shared<const Settings>(sr.settings);

    std::string dir = a.store;
    // Has to be worked out before the next line fills dir, since an empty dir is what shows that
    // no --store was given. Only a folder made for this run is removed at the end.
    bool temporary = dir.empty() && a.headless;
    if (dir.empty()) dir = a.headless ? freshStoreDir() : DesktopHost::userDataDir(settings->appId);
    std::error_code ec;
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    // This test decides, not the ec of the creation: it accepts a folder that was already there
    // and refuses a path that names a plain file.
    if (dir.empty() || !std::filesystem::is_directory(dir, ec)) {
        std::fprintf(stderr, "boxcats: cannot make a directory for the saved progress\n");
        return 2;
    }
    // Comes before either run makes its session, so the classes and screens are known by name when
    // it starts.
    registerAll();
    int rc = a.headless ? runHeadless(a, settings, dir) : runWindowed(settings, dir);
    // By now runHeadless has returned and its session, host and saves are destroyed, so none of
    // them still uses the folder. A failed removal goes into ec and leaves the exit code as it is.
    if (temporary) std::filesystem::remove_all(dir, ec);
    return rc;
}
