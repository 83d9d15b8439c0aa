#include "platform/desktop/desktop_host.h"

#include <SDL.h>
#if defined(__linux__) && !defined(__ANDROID__)
#define BC_LINUX_DESKTOP 1
#include <SDL_opengl.h>
#endif

#include <cstring>
#include <filesystem>
#include <future>

#include "platform/desktop/curl_transport.h"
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

// Rasters made on another thread while the window opens; those nobody took are freed.
class AsyncRasters : public RastersAhead {
public:
    AsyncRasters(const std::vector<DrawCmd>& list, const Letterbox& lb)
        : job_(std::async(std::launch::async, rasterizeUpright, std::cref(list), lb)) {}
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

} // namespace

struct DesktopHost::Parts {
    SystemClock clock;
    std::unique_ptr<SdlAudio> sdlAudio;
    Silence silent;
    FileSaves saves;
    CurlTransport net;
    explicit Parts(const Options& o) : sdlAudio(o.sound ? std::make_unique<SdlAudio>() : nullptr), saves(o.saveDir) {
        if (sdlAudio) sdlAudio->onMusicEnd(pushWake);  // the world at rest hears the end
    }
};

DesktopHost::DesktopHost(Options opt) : p_(std::make_unique<Parts>(opt)) {}

DesktopHost::~DesktopHost() = default;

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
    if (!opt.rasterAhead)
        opt.rasterAhead = [](const std::vector<DrawCmd>& list, const Letterbox& lb) -> std::unique_ptr<RastersAhead> {
            return std::make_unique<AsyncRasters>(list, lb);
        };
}

int DesktopHost::run(World& world) { return run(world, WindowOptions{}); }

int DesktopHost::run(World& world, WindowOptions opt) {
    addDesktopOptions(opt);
    return runWindow(world, p_->sdlAudio.get(), opt);
}

} // namespace bc
