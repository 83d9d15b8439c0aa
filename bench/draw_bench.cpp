// What drawing costs on the real screens, against a bare SDL program doing the same kind of work.
//   frame/WxH   the busiest stage view, repainted whole every frame, vs a bare loop (background and
//               60 alpha-blended item pictures rasterized once, drawn 1:1); interleaved, medians, ratio.
//   idle/SCREEN what each screen at rest repaints per 300 ticks (home, select, album, every stage view).
//   start       the game's start to its first present vs a bare program that opens a window, makes
//               a renderer and presents once.
// Run: build/rel/bench/bc_bench --benchmark_filter='^(frame|idle|start)'
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <map>
#include <ctime>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_hooks.h"
#include "driver/play_runner.h"
#include "engine/world.h"
#include "platform/desktop/desktop_host.h"
#include "platform/file_saves.h"
#include "platform/null_host.h"
#include "platform/sdl/app_loop.h"
#include "platform/sdl/paths.h"
#include "platform/sdl/sdl_canvas.h"
#include "services/settings.h"
#include "services/test_services.h"
#include "shell/save_store.h"
#include "shell/session.h"

using namespace bc;
using Steady = std::chrono::steady_clock;

namespace {

double msSince(Steady::time_point t0) { return std::chrono::duration<double, std::milli>(Steady::now() - t0).count(); }

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void registerOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    registerAll();
}

std::shared_ptr<const Settings> shippedSettings() {
    return std::make_shared<const Settings>(loadSettings(assetPath("assets/settings.ini")).settings);
}

// The whole game on a fake clock, driven by play lines.
struct Rig {
    NullHost host;
    ManualClock& clock = host.manualClock();
    Session session{host, shippedSettings(), makeTestServices};
    World* world = &session.world();
    PlayHooks hooks;

    Rig() {
        registerOnce();
        session.start();
        hooks = playHooks(session, &host);
        hooks.screenshot = nullptr;
        play("store ft true\nwait-until screen == home 900\n");
    }
    bool play(const std::string& text) {
        std::ostringstream out;
        int rc = runPlayText(*world, clock, text, "bench.play", hooks, out);
        if (rc != 0) std::fprintf(stderr, "bench: %s", out.str().c_str());
        return rc == 0;
    }
    void tick() {
        hooks.afterTick = nullptr;
        play("wait 1\n");
    }
    // Into a stage, past its intro and its first moves.
    bool enterStage(const std::string& label) {
        return play("goto " + label + "\nwait-until game.frame == 2 60\nwait 45\n");
    }
    // The next view to the right, when there is one.
    bool nextView() {
        Clip* r = findPath(world->root(), "game.rightBtn");
        if (!r || !r->visible) return false;
        return play("tap game.rightBtn\nwait 45\n");
    }
};

std::vector<std::string> stageLabels() {
    std::vector<std::string> v{"t1"};
    for (int n = 1; n <= 25; ++n) v.push_back("st" + std::to_string(n));
    return v;
}

// A software renderer on an offscreen surface.
struct Target {
    SDL_Surface* surf;
    SDL_Renderer* ren;
    Target(int w, int h)
        : surf(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
          ren(SDL_CreateSoftwareRenderer(surf)) {}
    ~Target() {
        SDL_DestroyRenderer(ren);
        SDL_FreeSurface(surf);
    }
};

// A frame of the game: tick, display list, draw, present. `whole`: everything repainted, as if
// all of it had changed; otherwise only what changed, as the game draws.
double gameFrame(World& world, ManualClock& clock, SdlCanvas& canvas, SDL_Renderer* ren, bool whole = true) {
    auto t0 = Steady::now();
    clock.now += 33;
    world.tick();
    bool changed = world.buildDisplayList();
    if (whole) canvas.invalidate();
    if ((whole || changed || canvas.wantsRedraw()) && canvas.draw(world)) SDL_RenderPresent(ren);
    return msSince(t0);
}

// The bare loop: a full background and 60 alpha-blended item pictures, rasterized once, drawn 1:1.
struct Bare {
    Target t;
    SDL_Texture* bg = nullptr;
    std::vector<SDL_Texture*> items;
    std::vector<SDL_Rect> at;
    int step = 0;
    Bare(int w, int h) : t(w, h) {
        auto load = [&](const std::string& path, int pw, int ph) -> SDL_Texture* {
            SDL_RWops* rw = SDL_RWFromFile(assetPath(path).c_str(), "rb");
            SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, pw, ph) : nullptr;
            if (rw) SDL_RWclose(rw);
            if (!s) return nullptr;
            SDL_Texture* tex = SDL_CreateTextureFromSurface(t.ren, s);
            SDL_FreeSurface(s);
            return tex;
        };
        bg = load("assets/shell/home_bg.svg", w, h);
        float scale = std::min(w / 720.f, h / 1280.f);
        int side = int(std::lround(100 * scale));
        for (int i = 0; i < 60; ++i) {
            items.push_back(load("assets/items/item" + std::to_string(i % 40 + 1) + ".svg", side, side));
            at.push_back(SDL_Rect{int((60 + (i % 6) * 110) * scale), int((80 + (i / 6) * 110) * scale), side, side});
        }
    }
    ~Bare() {
        SDL_DestroyTexture(bg);
        for (auto* i : items) SDL_DestroyTexture(i);
    }
    double frame() {
        auto t0 = Steady::now();
        ++step;
        SDL_SetRenderDrawColor(t.ren, 0, 0, 0, 255);
        SDL_RenderClear(t.ren);
        SDL_RenderCopy(t.ren, bg, nullptr, nullptr);
        for (size_t i = 0; i < items.size(); ++i) {
            SDL_Rect r = at[i];
            r.x += (step + int(i)) % 7;  // they move a little, as a game's pictures would
            int w = 0, h = 0;
            SDL_QueryTexture(items[i], nullptr, nullptr, &w, &h);
            r.w = w;
            r.h = h;
            SDL_RenderCopy(t.ren, items[i], nullptr, &r);
        }
        SDL_RenderPresent(t.ren);
        return msSince(t0);
    }
};

using View = std::pair<std::string, int>;

// Whole-repaint cost of every stage view at 720x1280; the three busiest, busiest first, and stage 14's
// first view (the busiest before the canvas repainted only what changed).
std::vector<View> busiestViews() {
    static std::vector<View> found;
    if (!found.empty()) return found;
    if (const char* v = std::getenv("BC_BENCH_VIEW")) {  // "st14:1": skip the search
        std::string s = v;
        size_t colon = s.find(':');
        found = {{s.substr(0, colon), colon == std::string::npos ? 1 : std::atoi(s.c_str() + colon + 1)}};
        return found;
    }
    std::vector<std::pair<double, View>> all;
    {
        Rig g;
        Target t(720, 1280);
        SdlCanvas canvas(t.ren);
        for (const std::string& label : stageLabels()) {
            if (!g.enterStage(label)) continue;
            for (int view = 1; view <= 3; ++view) {
                if (view > 1 && !g.nextView()) break;
                std::vector<double> ms;
                for (int i = 0; i < 50; ++i) gameFrame(*g.world, g.clock, canvas, t.ren);  // a loop's rasters made
                for (int i = 0; i < 30; ++i) ms.push_back(gameFrame(*g.world, g.clock, canvas, t.ren));
                all.push_back({median(ms), {label, view}});
            }
        }
    }
    std::sort(all.begin(), all.end(), [](auto& a, auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < all.size() && i < 3; ++i) {
        std::fprintf(stderr, "frame: %s view %d  %.3f ms\n", all[i].second.first.c_str(), all[i].second.second,
                     all[i].first);
        found.push_back(all[i].second);
    }
    if (std::find(found.begin(), found.end(), View{"st14", 1}) == found.end()) found.push_back({"st14", 1});  // the old worst
    return found;
}

// Each of the busiest views against the bare loop, frames interleaved; the worst ratio counts.
void BM_Frame(benchmark::State& state, int w, int h) {
    for (auto _ : state) {
        double worst = -1;
        for (const View& v : busiestViews()) {
            Rig g;
            g.enterStage(v.first);
            for (int i = 1; i < v.second; ++i) g.nextView();
            Target t(w, h);
            SdlCanvas canvas(t.ren);
            Bare bare(w, h);
            for (int i = 0; i < 50; ++i) gameFrame(*g.world, g.clock, canvas, t.ren), bare.frame();  // warm caches
            std::vector<double> game, base;
            for (int i = 0; i < 400; ++i) {
                game.push_back(gameFrame(*g.world, g.clock, canvas, t.ren));
                base.push_back(bare.frame());
            }
            std::vector<double> partial;
            for (int i = 0; i < 400; ++i) partial.push_back(gameFrame(*g.world, g.clock, canvas, t.ren, false));
            double gm = median(game), bm = median(base), ratio = bm > 0 ? gm / bm : 0;
            double pm = 0;
            for (double ms : partial) pm += ms / double(partial.size());
            std::fprintf(stderr,
                         "frame %dx%d: %s view %d  game %.3f ms  bare %.3f ms  game/bare %.2f  (only what changed: "
                         "%.3f ms a frame on average)\n",
                         w, h, v.first.c_str(), v.second, gm, bm, ratio, pm);
            if (ratio > worst) {
                worst = ratio;
                state.counters["game_ms"] = gm;
                state.counters["bare_ms"] = bm;
                state.counters["game/bare"] = ratio;
                state.counters["partial_ms"] = pm;
                state.SetLabel(v.first + " view " + std::to_string(v.second));
            }
        }
    }
}

// Repaints and repainted pixels over 300 ticks of a screen at rest, at 450x800.
void idleRun(benchmark::State& state, Rig& g) {
    Target t(450, 800);
    SdlCanvas canvas(t.ren);
    g.world->buildDisplayList();
    canvas.draw(*g.world);
    for (int i = 0; i < 60; ++i) {  // let it come to rest, the picture kept up to date
        g.tick();
        if (g.world->buildDisplayList() || canvas.wantsRedraw()) canvas.draw(*g.world);
    }
    int redraws = 0;
    double pixels = 0;
    for (auto _ : state) {
        for (int i = 0; i < 300; ++i) {
            g.tick();
            if ((g.world->buildDisplayList() || canvas.wantsRedraw()) && canvas.draw(*g.world)) {
                ++redraws;
                pixels += double(canvas.lastDrawnPixels());
            }
        }
    }
    double screen = 450.0 * 800.0 * double(state.iterations()) * 300;
    state.counters["redraws"] = redraws / double(state.iterations());
    state.counters["px%/tick"] = 100.0 * pixels / screen;
}

void BM_IdleShell(benchmark::State& state, const std::string& screen) {
    Rig g;
    if (screen == "select") g.play("tap homeMc.stBtn\nwait 30\n");
    if (screen == "album") g.play("goto album\nwait 30\n");
    idleRun(state, g);
}

void BM_IdleStage(benchmark::State& state, const std::string& label, int view) {
    Rig g;
    if (!g.enterStage(label)) return state.SkipWithError("stage does not start");
    for (int v = 1; v < view; ++v)
        if (!g.nextView()) return state.SkipWithError("no such view");
    idleRun(state, g);
}

// --- start ---

double bareStart() {
    auto t0 = Steady::now();
    SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    SDL_Window* win = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450, 800,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!ren) ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    SDL_SetRenderDrawColor(ren, 42, 28, 21, 255);
    SDL_RenderClear(ren);
    SDL_RenderPresent(ren);
    double ms = msSince(t0);
    SDL_DestroyRenderer(ren);
    SDL_DestroyWindow(win);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return ms;
}

// As the windowed game starts: settings, services, audio, world and root, window, first frame.
double gameStart(const std::string& dir) {
    auto t0 = Steady::now();
    double ms = 0;
    {
        SettingsResult sr = loadSettings(assetPath("assets/settings.ini"));
        DesktopHost host({dir});
        Session session(host, std::make_shared<const Settings>(sr.settings), makeTestServices);
        World& world = session.world();
        session.start();
        WindowOptions opt;
        opt.onPresent = [&] {
            if (ms == 0) ms = msSince(t0);
            world.requestQuit();
        };
        host.run(world, opt);
    }
    return ms;
}

void BM_Start(benchmark::State& state) {
    registerOnce();
    std::string dir = std::filesystem::temp_directory_path() / ("bc-bench-start-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    bareStart();  // the first window of a process pays for the display connection's set-up
    std::vector<double> game, base;
    for (auto _ : state) {
        // Each start gets a display at rest, as a program started on its own would: the X server
        // is still tearing down the last window (and the bare program's GL) for tens of ms.
        SDL_Delay(150);
        base.push_back(bareStart());
        SDL_Delay(150);
        game.push_back(gameStart(dir));
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    double gm = median(game), bm = median(base);
    state.counters["game_ms"] = gm;
    state.counters["bare_ms"] = bm;
    state.counters["game/bare"] = bm > 0 ? gm / bm : 0;
}

// --- window ---

double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// RssAnon of /proc/self/status in MB: the process's own private memory.
double rssAnonMb() {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    double kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "RssAnon: %lf kB", &kb) == 1) break;
    std::fclose(f);
    return kb / 1024;
}

// The game in a real window with its sound (SDL_AUDIODRIVER may be dummy) on the wall clock:
// CPU share over 20 s on home, on stage 14's first view (small loops) and its second (still),
// and the most private memory seen through home, select, album and three stages.
void BM_Window(benchmark::State& state) {
    const char* drv = SDL_GetCurrentVideoDriver();
    if (drv && std::string(drv) == "dummy") return state.SkipWithError("needs a display: DISPLAY=:99 SDL_VIDEODRIVER=x11");
    registerOnce();
    std::string dir = std::filesystem::temp_directory_path() / ("bc-bench-window-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        FileSaves saves(dir);
        SaveStore so(saves, kAppId);
        so.setBool("ft", true);
        so.flush();
    }
    auto settings = shippedSettings();
    std::map<std::string, double> cpu;
    double rssMax = 0;
    std::string renderer;
    for (auto _ : state) {
        DesktopHost host({dir});
        Session session(host, settings, makeTestServices);
        World& world = session.world();
        session.start();
        // Each step: a screen to go to (or a tap), seconds to settle, seconds to measure.
        struct Step {
            std::string go, name;
            double settle, measure;
        };
        std::vector<Step> steps = {{"", "home", 6, 20},      {"select", "", 3, 0},   {"album", "", 3, 0},
                                   {"st3", "", 4, 0},        {"st7", "", 4, 0},      {"st14", "st14 view 1", 4, 20},
                                   {"tap:668,560", "st14 view 2", 3, 20}};
        size_t at = 0;
        auto t0 = Steady::now();
        double phaseStart = 0, cpuStart = 0;
        bool measuring = false;
        WindowOptions opt;
        opt.onTick = [&] {
            double now = std::chrono::duration<double>(Steady::now() - t0).count();
            if (world.tickCount() % 30 == 0) rssMax = std::max(rssMax, rssAnonMb());
            if (at >= steps.size()) return world.requestQuit();
            const Step& s = steps[at];
            if (!measuring && now - phaseStart >= s.settle) {
                if (s.measure <= 0) {
                    ++at;
                } else {
                    measuring = true;
                    cpuStart = cpuSeconds();
                }
                phaseStart = now;
            } else if (measuring && now - phaseStart >= s.measure) {
                cpu[s.name] = 100 * (cpuSeconds() - cpuStart) / (now - phaseStart);
                measuring = false;
                ++at;
                phaseStart = now;
            } else {
                return;
            }
            if (at < steps.size() && !measuring) {
                const std::string& go = steps[at].go;
                if (go.rfind("tap:", 0) == 0) {
                    Vec2 p{std::stof(go.substr(4)), std::stof(go.substr(go.find(',') + 1))};
                    world.touchDown(0, p);
                    world.touchUp(0, p);
                } else if (!go.empty()) {
                    world.root()->gotoAndStop(go);
                }
            }
        };
        opt.onPresent = [&] {
            if (!renderer.empty()) return;
            SDL_RendererInfo info{};
            if (SDL_Renderer* r = SDL_GetRenderer(SDL_GetMouseFocus() ? SDL_GetMouseFocus() : SDL_GetKeyboardFocus()))
                if (SDL_GetRendererInfo(r, &info) == 0) renderer = info.name;
        };
        // the schedule is read at ticks, and a still screen rests without any: a tick five times a second
        SDL_TimerID clockTimer = SDL_AddTimer(200, [](Uint32 ms, void*) -> Uint32 { pushWake(); return ms; }, nullptr);
        host.run(world, opt);
        SDL_RemoveTimer(clockTimer);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    for (auto& [name, pct] : cpu) state.counters[name + " cpu%"] = pct;
    state.SetLabel(renderer);
    state.counters["RssAnon max MB"] = rssMax;
}

struct Registrar {
    Registrar() {
        benchmark::RegisterBenchmark("frame/720x1280", BM_Frame, 720, 1280)->Iterations(1)->Unit(benchmark::kSecond);
        benchmark::RegisterBenchmark("frame/450x800", BM_Frame, 450, 800)->Iterations(1)->Unit(benchmark::kSecond);
        for (const char* s : {"home", "select", "album"})
            benchmark::RegisterBenchmark((std::string("idle/") + s).c_str(), BM_IdleShell, std::string(s))
                ->Iterations(1)->Unit(benchmark::kMillisecond);
        for (const std::string& l : stageLabels())
            for (int v = 1; v <= 3; ++v)
                benchmark::RegisterBenchmark(("idle/" + l + "/view" + std::to_string(v)).c_str(), BM_IdleStage, l, v)
                    ->Iterations(1)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("window", BM_Window)->Iterations(1)->Unit(benchmark::kSecond);
        benchmark::RegisterBenchmark("start", BM_Start)->Iterations(30)->Unit(benchmark::kMillisecond);
    }
} registrar;

} // namespace
