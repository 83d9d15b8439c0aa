// What the desktop game costs a phone-sized machine: memory over the whole game, and wakeups at rest.
//   bc_resources memory W H     the whole game (tests/play/game/full_game.play) played in a real window
//                               of W x H pixels, drawn after every tick; the most private memory
//                               (RssAnon) seen, sampled every 2 ms, and the most resident (VmHWM)
//   bc_resources wakeups [on|off] [SECONDS]
//                               the windowed game on a still screen (stage 14's second view) with the
//                               sound off (or on): how often its threads wake, counted by the kernel
//                               (voluntary and involuntary context switches of every thread) per second
// Each measure runs in a child process of its own, so one does not inherit the other's heap. Wants a
// display (Xvfb: SDL_VIDEODRIVER=x11); the sound is SDL's dummy device unless SDL_AUDIODRIVER says.
// bench/desktop.sh runs them beside the other desktop benchmarks.
#include <SDL.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/app_hooks.h"
#include "driver/play_runner.h"
#include "engine/world.h"
#include "platform/desktop/desktop_host.h"
#include "platform/file_saves.h"
#include "platform/null_host.h"
#include "platform/sdl/app_loop.h"
#include "platform/sdl/paths.h"
#include "platform/sdl/sdl_audio.h"
#include "services/settings.h"
#include "services/test_services.h"
#include "shell/save_store.h"
#include "shell/session.h"

using namespace bc;

namespace {

// A field of /proc/PID/status (or /proc/PID/task/TID/status) in its own unit (kB, a count); -1 when absent.
long statusField(const std::string& file, const char* name) {
    std::ifstream in(file);
    std::string line;
    size_t n = std::strlen(name);
    while (std::getline(in, line))
        if (line.compare(0, n, name) == 0 && line.size() > n && line[n] == ':') return std::atol(line.c_str() + n + 1);
    return -1;
}

std::shared_ptr<const Settings> shippedSettings() {
    return std::make_shared<const Settings>(loadSettings(assetPath("assets/settings.ini")).settings);
}

// The null host's fake clock, store and network, with the real sound device: the game's memory
// holds its decoded sounds as a player's does.
class PlayedHost : public Host {
public:
    explicit PlayedHost(SaveBackend* saves) : null_(saves) {}
    NullHost& null() { return null_; }
    SdlAudio& sound() { return audio_; }
    Clock& clock() override { return null_.clock(); }
    AudioOut& audio() override { return audio_; }
    SaveBackend& saves() override { return null_.saves(); }
    NetTransport& net() override { return null_.net(); }
    bool openUrl(const std::string& url) override { return null_.openUrl(url); }
    std::string platformName() override { return null_.platformName(); }
    int run(World& world) override { return null_.run(world); }

private:
    NullHost null_;
    SdlAudio audio_;
};

// The game on PlayedHost in a real window of w x h pixels, with the desktop's own window options,
// drawn after every tick a play script makes (and through `each` after that).
struct PlayedWindow {
    char dir[32] = "/tmp/boxcats-bench-XXXXXX";
    std::unique_ptr<FileSaves> saves;
    std::unique_ptr<PlayedHost> host;
    std::unique_ptr<Session> session;
    std::unique_ptr<WindowLoop> loop;
    PlayHooks hooks;
    WindowOptions opt;
    std::function<void(double showMs)> each;

    bool open(int w, int h) {
        if (!mkdtemp(dir)) return false;
        registerAll();
        saves = std::make_unique<FileSaves>(dir);
        host = std::make_unique<PlayedHost>(saves.get());
        session = std::make_unique<Session>(*host, shippedSettings(), makeTestServices);
        session->start();
        DesktopHost::addDesktopOptions(opt);
        opt.width = w;
        opt.height = h;
        loop = WindowLoop::open(world(), &host->sound(), opt);
        if (!loop) return false;
        hooks = playHooks(*session, &host->null());
        hooks.screenshot = nullptr;
        hooks.afterTick = [this] {
            auto t0 = std::chrono::steady_clock::now();
            loop->pollEvents();
            loop->show();
            if (each) each(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        };
        return true;
    }
    World& world() { return session->world(); }
    const TextureCache& cache() const { return loop->canvas().cache(); }
    int play(const std::string& text, const std::string& name, std::ostream& out) {
        return runPlayText(world(), host->null().manualClock(), text, name, hooks, out);
    }
    ~PlayedWindow() {
        loop.reset();
        session.reset();
        host.reset();
        saves.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

int memoryChild(int w, int h, const std::string& script) {
    std::atomic<bool> done{false};
    std::atomic<long> peakAnon{0};
    // Sampled often: a rasterizing burst's temporary buffers live for milliseconds.
    std::thread sampler([&] {
        while (!done) {
            long kb = statusField("/proc/self/status", "RssAnon");
            if (kb > peakAnon) peakAnon = kb;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    int rc = 1;
    long ticks = 0, givebacks = 0;
    size_t made = 0, cacheMax = 0, useMax = 0, budget = 0;
    double madeMb = 0, givebackMs = 0, givebackMax = 0;
    {
        PlayedWindow g;
        auto timed = [&](std::function<void()> giveBack) {
            return [&, giveBack] {
                auto t0 = std::chrono::steady_clock::now();
                if (giveBack) giveBack();
                double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
                ++givebacks;
                givebackMs += ms;
                givebackMax = std::max(givebackMax, ms);
            };
        };
        DesktopHost::addDesktopOptions(g.opt);
        g.opt.giveBackMemory = timed(g.opt.giveBackMemory);
        if (g.open(w, h)) {
            g.each = [&](double) {
                ++ticks;
                cacheMax = std::max(cacheMax, g.cache().bytes());
                useMax = std::max(useMax, g.cache().bytesInUse());
            };
            std::ostringstream out;
            rc = g.play(readFile(script), script, out);
            if (rc != 0) std::fprintf(stderr, "%s", out.str().c_str());
            made = g.cache().made();
            madeMb = double(g.cache().madeBytes()) / (1 << 20);
            budget = g.cache().budget();
        }
    }
    done = true;
    sampler.join();
    long peakHwm = statusField("/proc/self/status", "VmHWM");
    std::printf("memory %dx%d, the whole game (%ld ticks%s): RssAnon peak %.1f MB, VmHWM %.1f MB\n", w, h, ticks,
                rc ? ", THE SCRIPT FAILED" : "", double(peakAnon) / 1024, double(peakHwm) / 1024);
    std::printf("  pictures: the cache at most %.1f MB (budget %.1f MB), a frame's at most %.1f MB; %zu rasters made "
                "(%.0f MB); memory given back %ld times, %.2f ms on average, at most %.2f ms\n",
                double(cacheMax) / (1 << 20), double(budget) / (1 << 20), double(useMax) / (1 << 20), made, madeMb,
                givebacks, givebacks ? givebackMs / double(givebacks) : 0.0, givebackMax);
    return rc;
}

// Every stage's views in a real window of w x h pixels: into the stage, two seconds, then to the
// right and back to the left a view at a time, `dwell` ticks at each. What the first frame of each
// new view costs (the step that draws it: its draw and the rasters it had to make then), against the
// tick it has; and the longest step that made a picture ahead.
int viewsChild(int w, int h, int dwell) {
    std::vector<double> first;
    long rastered = 0;
    double aheadMax = 0;
    {
        PlayedWindow g;
        if (!g.open(w, h)) return 1;
        Clip* lastBg = nullptr;
        float lastX = 0;
        size_t made = 0;
        bool ahead = false;
        g.each = [&](double ms) {
            Clip* bg = findPath(g.world().root(), "game.bg");
            bool change = bg && bg == lastBg && bg->x != lastX;  // the same backdrop at another place
            lastBg = bg;
            lastX = bg ? bg->x : 0;
            if (change) {
                first.push_back(ms);
                if (g.cache().made() != made) ++rastered;
            } else if (ahead && g.cache().made() != made) {
                aheadMax = std::max(aheadMax, ms);
            }
            made = g.cache().made();
            ahead = g.loop->canvas().workAhead();
        };
        std::ostringstream out;
        auto play = [&](const std::string& text) { return g.play(text, "views.play", out) == 0; };
        play("store ft true\nwait-until screen == home 900\n");
        const std::string wait = "wait " + std::to_string(dwell) + "\n";
        for (int n = 1; n <= 25; ++n) {
            if (!play("goto st" + std::to_string(n) + "\nwait-until game.frame == 2 60\nwait 60\n")) continue;
            for (const char* arrow : {"rightBtn", "rightBtn", "leftBtn", "leftBtn"}) {
                Clip* b = findPath(g.world().root(), std::string("game.") + arrow);
                if (b && b->visible) play(std::string("tap game.") + arrow + "\n" + wait);
            }
        }
    }
    std::sort(first.begin(), first.end());
    double med = first.empty() ? 0 : first[first.size() / 2], worst = first.empty() ? 0 : first.back();
    long over = long(std::count_if(first.begin(), first.end(), [](double ms) { return ms > 1000.0 / World::kTickRate; }));
    std::printf("views %dx%d, %d ticks at each: %zu view changes, their first frame median %.2f ms, worst %.2f ms, "
                "%ld over a tick (%.1f ms); %ld made a picture then; a picture made ahead took a step at most %.1f ms\n",
                w, h, dwell, first.size(), med, worst, over, 1000.0 / World::kTickRate, rastered, aheadMax);
    return 0;
}

// The windowed game as a player runs it, sent to stage 14's second view; says "ready" on stdout once
// there and settled, then runs until killed.
int wakeupsChild(bool sound) {
    char dirTpl[] = "/tmp/boxcats-bench-XXXXXX";
    if (!mkdtemp(dirTpl)) return 1;
    {
        FileSaves saves(dirTpl);
        SaveStore so(saves, kAppId);
        so.setBool("ft", true);
        so.setBool("soundd", !sound);  // set: the sound is off
        so.flush();
    }
    registerAll();
    DesktopHost host({dirTpl, true});
    Session session(host, shippedSettings(), makeTestServices);
    World& world = session.world();
    session.start();
    WindowOptions opt;
    int phase = 0;
    long at = 0;
    // The loop may rest on the way there; it is woken until the still screen is reached, then left alone.
    std::atomic<bool> there{false};
    std::thread waker([&] {
        while (!there) {
            pushWake();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    opt.onTick = [&] {
        long t = world.tickCount();
        Clip* root = world.root();
        if (!root) return;
        if (phase == 0 && root->currentLabel() == "init") {  // the start-up screens are over
            root->gotoAndStop("st14");
            phase = 1, at = t;
        } else if (phase == 1 && t - at >= 90) {
            Vec2 p{668, 560};  // the right arrow
            world.touchDown(0, p);
            world.touchUp(0, p);
            phase = 2, at = t;
        } else if (phase == 2 && t - at >= 150) {
            there = true;
            waker.join();  // gone before the count starts: a thread that ends takes its switches with it
            std::printf("ready\n");
            std::fflush(stdout);
            phase = 3;
        }
    };
    int rc = host.run(world, opt);
    there = true;
    if (waker.joinable()) waker.join();
    return rc;
}

// Context switches of every thread of `pid` so far.
long switches(pid_t pid) {
    long sum = 0;
    std::error_code ec;
    for (auto& t : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::string f = t.path().string() + "/status";
        long v = statusField(f, "voluntary_ctxt_switches"), n = statusField(f, "nonvoluntary_ctxt_switches");
        if (v > 0) sum += v;
        if (n > 0) sum += n;
    }
    return sum;
}

long threads(pid_t pid) { return statusField("/proc/" + std::to_string(pid) + "/status", "Threads"); }

int wakeups(const char* self, bool sound, double seconds) {
    int fd[2];
    if (pipe(fd) != 0) return 1;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fd[1], 1);
        close(fd[0]);
        close(fd[1]);
        execl(self, self, "--child-wakeups", sound ? "on" : "off", (char*)nullptr);
        _exit(127);
    }
    close(fd[1]);
    FILE* in = fdopen(fd[0], "r");
    char line[64] = {};
    bool ready = in && std::fgets(line, sizeof line, in) && std::strncmp(line, "ready", 5) == 0;
    double rate = -1;
    long nthreads = 0;
    if (ready) {
        long s0 = switches(pid);
        auto t0 = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        long s1 = switches(pid);
        double dt = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        nthreads = threads(pid);
        rate = double(s1 - s0) / dt;
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    if (in) std::fclose(in);
    if (rate < 0) {
        std::printf("wakeups, sound %s: the game did not reach the still screen\n", sound ? "on" : "off");
        return 1;
    }
    std::printf("wakeups, sound %s, still screen (st14 view 2): %.1f a second (%ld threads, over %.0f s)\n",
                sound ? "on" : "off", rate, nthreads, seconds);
    return 0;
}

int runChild(const char* self, const std::vector<std::string>& args) {
    pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv{const_cast<char*>(self)};
        for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(self, argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

} // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::vector<std::string> a(argv + 1, argv + argc);
    const char* self = "/proc/self/exe";
    std::string script = BOXCATS_SOURCE_DIR "/tests/play/game/full_game.play";
    if (a.size() == 3 && a[0] == "--child-memory") return memoryChild(std::atoi(a[1].c_str()), std::atoi(a[2].c_str()), script);
    if (a.size() == 2 && a[0] == "--child-wakeups") return wakeupsChild(a[1] == "on");
    if (a.size() == 4 && a[0] == "--child-views") return viewsChild(std::atoi(a[1].c_str()), std::atoi(a[2].c_str()), std::atoi(a[3].c_str()));
    if (a.size() == 3 && a[0] == "memory") return runChild(self, {"--child-memory", a[1], a[2]});
    if ((a.size() == 3 || a.size() == 4) && a[0] == "views") return runChild(self, {"--child-views", a[1], a[2], a.size() == 4 ? a[3] : "30"});
    if (!a.empty() && a[0] == "wakeups") {
        bool sound = a.size() > 1 && a[1] == "on";
        double seconds = a.size() > 2 ? std::atof(a[2].c_str()) : 10;
        return wakeups(self, sound, seconds);
    }
    std::fprintf(stderr, "usage: %s memory W H | views W H [TICKS] | wakeups [on|off] [SECONDS]\n", argv[0]);
    return 2;
}
