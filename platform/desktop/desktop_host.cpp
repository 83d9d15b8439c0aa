#include "platform/desktop/desktop_host.h"

#include <SDL.h>
#if defined(__linux__) && !defined(__ANDROID__)
#define BC_LINUX_DESKTOP 1
#include <SDL_opengl.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/world.h"
#include "platform/desktop/curl_transport.h"
#include "platform/desktop/x11.h"
#include "platform/file_saves.h"
#include "platform/sdl/app_loop.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/system.h"
#include "platform/system_clock.h"

namespace bc {

namespace {

// An OpenGL renderer that is a CPU rasterizer underneath (Mesa's llvmpipe, as on a machine with no
// GPU or under Xvfb) spends several times what SDL's own software drawing does on a 2D frame.
bool glOnCpu(SDL_Renderer* r) {
#if !defined(BC_LINUX_DESKTOP)
    (void)r;
    return false;
#else
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    if (!name) return false;
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (std::strstr(name, soft)) return true;
    return false;
#endif
}

// A Linux desktop without a GPU device node: any OpenGL here would be drawn by the CPU, and only
// trying it loads a driver that keeps some 20 MB.
bool noGpuDevice() {
#if defined(BC_LINUX_DESKTOP)
    const char* video = SDL_GetCurrentVideoDriver();
    if (!video || (std::strcmp(video, "x11") != 0 && std::strcmp(video, "wayland") != 0)) return false;
    std::error_code ec;
    for (const char* dev : {"/dev/dri", "/dev/nvidiactl"})
        if (std::filesystem::exists(dev, ec)) return false;
    return true;
#else
    return false;
#endif
}

SDL_Renderer* desktopRenderer(SDL_Window* win) {
    SDL_Renderer* ren = nullptr;
    if (noGpuDevice()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    else ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (ren && glOnCpu(ren)) {
        SDL_DestroyRenderer(ren);
        ren = nullptr;
        // SDL would otherwise show the software frame through that same GL.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (!ren) ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    return ren;
}

// glibc keeps what rasterizing freed for later; after a burst, the system gets it back.
void giveBackMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// A picture's texels go back to the system as soon as it is freed, not into a heap that keeps them
// (glibc otherwise raises this threshold to the largest buffer freed so far).
void bigBuffersApart() {
#if defined(__GLIBC__)
    static bool done = false;
    if (!done) mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    done = true;
#endif
}

// Rasters made on another thread while the window opens; those nobody took are freed. The thread
// has its own copy of the list: the world's is built again meanwhile.
class AsyncRasters : public RastersAhead {
public:
    AsyncRasters(const std::vector<DrawCmd>& list, const Letterbox& lb)
        : job_(std::async(std::launch::async, [list, lb] { return rasterizeUpright(list, lb); })) {}
    std::vector<Raster> take() override { return job_.valid() ? job_.get() : std::vector<Raster>{}; }
    ~AsyncRasters() override {
        for (Raster& r : take()) SDL_FreeSurface(r.surf);
    }

private:
    std::future<std::vector<Raster>> job_;
};

// No sound at all: music never ends, so a world at rest need not wait for it.
struct Silence : NullAudio {
    bool reportsMusicEnd() const override { return true; }
};

bool unset(const char* name) {
    const char* v = std::getenv(name);
    return !v || !*v;
}

// SDL's drivers that show nothing on any screen. SDL falls back to the off-screen one when it
// reaches no display, and then a window opens that nobody sees.
bool drawsNowhere(const char* driver) {
    for (const char* none : {"offscreen", "dummy", "evdev"})
        if (driver && std::strcmp(driver, none) == 0) return true;
    return !driver;
}

// The display a window can open on, found before the sound starts (so that a start with none says
// so, not what the audio device thinks of it) and held while the window is open. A driver named in
// SDL_VIDEODRIVER is the user's choice, whatever it shows.
struct VideoHold {
    std::string problem;  // "" when a window can open
    bool held = false;
    VideoHold() {
        const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        bool userChose = chosen && *chosen;
        const char* none = "no display to open a window on (set DISPLAY or WAYLAND_DISPLAY, or use --headless)";
#if defined(BC_LINUX_DESKTOP)
        if (!userChose && unset("DISPLAY") && unset("WAYLAND_DISPLAY")) {
            problem = none;
            return;
        }
#endif
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            problem = userChose ? std::string("no video: ") + SDL_GetError() : none;
            return;
        }
        held = true;
        if (!userChose && drawsNowhere(SDL_GetCurrentVideoDriver())) problem = none;
    }
    ~VideoHold() {
        if (held) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    VideoHold(const VideoHold&) = delete;
    VideoHold& operator=(const VideoHold&) = delete;
};

} // namespace

struct DesktopHost::Parts {
    SystemClock clock;
    std::unique_ptr<SdlAudio> sdlAudio;  // its device opens once a window can
    Silence silent;
    FileSaves saves;
    CurlTransport net;
    explicit Parts(const Options& o)
        : sdlAudio(o.sound ? std::make_unique<SdlAudio>(false) : nullptr), saves(o.saveDir) {
        if (sdlAudio) sdlAudio->onMusicEnd(pushWake);  // the world at rest hears the end
    }
};

DesktopHost::DesktopHost(Options opt) : p_(std::make_unique<Parts>(opt)) {}

// The desktop's host is the process's use of SDL: what SDL keeps until SDL_Quit (its D-Bus
// connection) goes with it.
DesktopHost::~DesktopHost() {
    p_.reset();
    SDL_Quit();
}

std::string DesktopHost::userDataDir(const std::string& appId) {
    if (char* p = SDL_GetPrefPath("boxcats", appId.c_str())) {
        std::string d = p;
        SDL_free(p);
        return d;
    }
    std::error_code ec;
    std::filesystem::create_directories(".boxcats", ec);
    return std::filesystem::is_directory(".boxcats", ec) ? "./.boxcats/" : "";
}

Clock& DesktopHost::clock() { return p_->clock; }
AudioOut& DesktopHost::audio() {
    if (p_->sdlAudio) return *p_->sdlAudio;
    return p_->silent;
}
SaveBackend& DesktopHost::saves() { return p_->saves; }
NetTransport& DesktopHost::net() { return p_->net; }
bool DesktopHost::openUrl(const std::string& url) { return openUrlWithSdl(url); }
std::string DesktopHost::platformName() { return sdlPlatformName(); }
void DesktopHost::wake() { pushWake(); }

void DesktopHost::addDesktopOptions(WindowOptions& opt) {
    if (!opt.makeRenderer) opt.makeRenderer = desktopRenderer;
    if (!opt.giveBackMemory) opt.giveBackMemory = giveBackMemory;
    bigBuffersApart();
    if (!opt.canFullscreen) opt.canFullscreen = canFullscreen;
    if (!opt.rasterAhead)
        opt.rasterAhead = [](const std::vector<DrawCmd>& list, const Letterbox& lb) -> std::unique_ptr<RastersAhead> {
            return std::make_unique<AsyncRasters>(list, lb);
        };
}

int DesktopHost::run(World& world) { return run(world, WindowOptions{}); }

int DesktopHost::run(World& world, WindowOptions opt) {
    addDesktopOptions(opt);
    // The first frame's pictures rasterize while the display is found, the sound starts and the
    // window opens; the window takes them from here.
    std::unique_ptr<RastersAhead> early;
    if (opt.rasterAhead) {
        world.buildDisplayList();
        early = opt.rasterAhead(world.displayList(), Letterbox::fit(opt.width, opt.height));
        opt.rasterAhead = [&early](const std::vector<DrawCmd>&, const Letterbox&) { return std::move(early); };
    }
    tolerateLateWakeups();  // before SDL's video, whose own handlers then pass other errors on to it
    VideoHold video;
    if (!video.problem.empty()) {
        std::fprintf(stderr, "boxcats: %s\n", video.problem.c_str());
        return 1;
    }
    if (p_->sdlAudio) p_->sdlAudio->open();
    return runWindow(world, p_->sdlAudio.get(), opt);
}

} // namespace bc
