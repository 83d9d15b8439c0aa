// The desktop side of the browser frame benchmark: the real game in an SDL window of a given pixel
// size (the browser canvas's), sent to a label and left to play, measured by the same draw hook the
// browser reports through boxcats.frameStats (canvas draw + present of every frame that changed).
//   bc_web_frame_desktop [--size W H] [--label st14] [--view N] [--seconds 8] [--server-pid PID] [--rest]
// Prints "desktop frame: N frames ..., median X ms, mean Y ms, cpu Z ms per drawn frame" (the process's
// whole CPU time while measuring, over the frames drawn). SDL_VIDEODRIVER=dummy draws in memory and
// shows nothing; in a real X window (Xvfb) each frame is shown, and --server-pid adds the X server's
// CPU time, as the browser's figure holds its compositor's. --view N first steps to the stage's view N
// with clicks on its right arrow; --rest prints the CPU share instead ("desktop rest: ... % of a core"),
// for a still screen where nothing is drawn.
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "app/app_hooks.h"
#include "driver/play_runner.h"
#include "engine/world.h"
#include "platform/desktop/desktop_host.h"
#include "platform/sdl/app_loop.h"
#include "platform/sdl/paths.h"
#include "services/settings.h"
#include "services/test_services.h"
#include "shell/session.h"

using namespace bc;

int main(int argc, char** argv) {
    int w = 1170, h = 2532;
    std::string label = "st14";
    double seconds = 8;
    std::string serverPid;  // the display server's process: its CPU time counts too (it shows the frames)
    int view = 1;
    bool rest = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--size" && i + 2 < argc) { w = std::atoi(argv[++i]); h = std::atoi(argv[++i]); }
        else if (a == "--label" && i + 1 < argc) label = argv[++i];
        else if (a == "--seconds" && i + 1 < argc) seconds = std::atof(argv[++i]);
        else if (a == "--server-pid" && i + 1 < argc) serverPid = argv[++i];
        else if (a == "--view" && i + 1 < argc) view = std::atoi(argv[++i]);
        else if (a == "--rest") rest = true;
        else { std::fprintf(stderr, "usage: %s [--size W H] [--label L] [--view N] [--seconds S] [--rest]\n", argv[0]); return 2; }
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SettingsResult sr = loadSettings(assetPath("assets/settings.ini"));
    if (!sr.ok) { std::fprintf(stderr, "settings: %s\n", sr.error.c_str()); return 1; }
    char dirTpl[] = "/tmp/boxcats-bench-XXXXXX";
    if (!mkdtemp(dirTpl)) return 1;
    registerAll();

    std::vector<double> draws;
    bool measuring = false;
    auto cpuMs = [&serverPid] {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        double ms = double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
        if (!serverPid.empty()) {
            std::string st;
            if (FILE* f = std::fopen(("/proc/" + serverPid + "/stat").c_str(), "r")) {
                char buf[1024];
                size_t n = std::fread(buf, 1, sizeof buf - 1, f);
                std::fclose(f);
                st.assign(buf, n);
            }
            size_t at = st.rfind(')');
            // fields after the name: state is the 1st, utime the 12th, stime the 13th (in 1/100 s)
            std::vector<std::string> f;
            for (size_t i = at == std::string::npos ? st.size() : at + 2; i < st.size();) {
                size_t j = st.find(' ', i);
                if (j == std::string::npos) j = st.size();
                f.push_back(st.substr(i, j - i));
                i = j + 1;
            }
            if (f.size() > 12) ms += (std::atof(f[11].c_str()) + std::atof(f[12].c_str())) * 10;
        }
        return ms;
    };
    double cpu = 0, pixels = 0;
    uint64_t ticks = 0;
    int rc = 0;
    {
        DesktopHost host({dirTpl, /*sound*/ false});
        Session session(host, std::make_shared<const Settings>(sr.settings), makeTestServices);
        World& world = session.world();
        session.start();
        WindowOptions opt;
        DesktopHost::addDesktopOptions(opt);
        opt.width = w;
        opt.height = h;
        WindowLoop* lp = nullptr;
        opt.onDraw = [&](double ms) {
            if (!measuring) return;
            draws.push_back(ms);
            pixels += double(lp->canvas().lastDrawnPixels());
        };
        auto loop = WindowLoop::open(world, nullptr, opt);
        lp = loop.get();
        if (!loop) return 1;
        auto runFor = [&](double s) {
            uint64_t end = SDL_GetTicks64() + uint64_t(s * 1000);
            // as the desktop host runs it: sleeping between ticks, and while the world rests
            while (SDL_GetTicks64() < end && loop->step()) loop->waitForNext(int(int64_t(end) - int64_t(SDL_GetTicks64())));
        };
        // The start-up screens move on by themselves until the opening: only then does a goto stay.
        for (int i = 0; i < 100 && world.root() && world.root()->currentLabel() != "init"; ++i) runFor(0.1);
        Clip* root = world.root();
        if (!root || !root->labelFrame(label)) {
            std::fprintf(stderr, "no label %s\n", label.c_str());
            rc = 1;
        } else {
            root->gotoAndStop(label);
            loop->wake();
            runFor(3);  // the stage opens and its pictures are rasterized
            for (int v = 1; v < view; ++v) {
                auto r = onScreenPart(world, "game.rightBtn");
                if (!r) { std::fprintf(stderr, "no right arrow to view %d\n", v + 1); rc = 1; break; }
                Vec2 at = lp->canvas().letterbox().sceneToWindow(r->x + r->w / 2, r->y + r->h / 2);
                for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                    SDL_Event e{};
                    e.type = type;
                    e.button.windowID = SDL_GetWindowID(lp->window());
                    e.button.button = SDL_BUTTON_LEFT;
                    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
                    e.button.clicks = 1;
                    e.button.x = int(at.x);
                    e.button.y = int(at.y);
                    SDL_PushEvent(&e);
                    runFor(0.1);
                }
                runFor(2);  // the view slides over and settles
            }
            PlayHooks none;
            std::string at = "game.bg.x == " + std::to_string(-625 * (view - 1));
            if (!rc && view > 1 && evalPlayExpr(world, none, at) != "true") {
                std::fprintf(stderr, "not at view %d (%s is not true)\n", view, at.c_str());
                rc = 1;
            }
            measuring = true;
            double c0 = cpuMs();
            uint64_t t0 = world.tickCount();
            runFor(seconds);
            cpu = cpuMs() - c0;
            ticks = world.tickCount() - t0;
        }
        loop.reset();
    }
    std::error_code ec;
    std::filesystem::remove_all(dirTpl, ec);
    if (rc) return rc;
    if (rest) {
        std::printf("desktop rest: %s view %d at %dx%d, cpu %.3f %% of a core over %.0f s, %zu frames drawn, %llu ticks\n",
                    label.c_str(), view, w, h, 100.0 * cpu / (seconds * 1000.0), seconds, draws.size(),
                    static_cast<unsigned long long>(ticks));
        return 0;
    }
    if (draws.empty()) { std::printf("desktop frame: no frame drawn\n"); return 1; }
    std::vector<double> s = draws;
    std::sort(s.begin(), s.end());
    double med = s.size() % 2 ? s[s.size() / 2] : (s[s.size() / 2 - 1] + s[s.size() / 2]) / 2;
    double mean = std::accumulate(s.begin(), s.end(), 0.0) / double(s.size());
    std::printf("desktop frame: %zu frames at %dx%d, median %.3f ms, mean %.3f ms, cpu %.3f ms per drawn frame, "
                "%.1f %% of the pixels repainted per frame\n",
                s.size(), w, h, med, mean, cpu / double(s.size()), 100.0 * pixels / double(s.size()) / (double(w) * h));
    return 0;
}
