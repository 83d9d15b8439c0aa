#include "platform/web/web_host.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/world.h"
#include "platform/file_saves.h"
#include "platform/sdl/app_loop.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/system.h"
#include "platform/synced_saves.h"
#include "platform/system_clock.h"

// ---- the page's side, as JavaScript; `host` is the WebHost the answers go back to ----

EM_JS(void, bc_js_set_host, (void* host), { Module["boxcatsHost"] = host; });

// Mounts `dir` on IndexedDB and copies what was kept there into it; answers bc_web_saves_opened
// with 0 (read), 1 (no IndexedDB) or 2 (it could not be read).
EM_JS(void, bc_js_mount_saves, (void* host, const char* dirPtr), {
    var dir = UTF8ToString(dirPtr);
    var done = function(how, why) {
        Module.ccall("bc_web_saves_opened", null, ["number", "number", "string"], [host, how, String(why || "")]);
    };
    try {
        FS.mkdirTree(dir);
    } catch (e) {
    }
    // IDBFS aborts the whole program when the browser has no IndexedDB (some private modes): look first.
    var idb = null;
    try {
        idb = window.indexedDB || window.webkitIndexedDB || null;
    } catch (e) {
    }
    if (!idb) { setTimeout(function() { done(1, "no IndexedDB"); }, 0); return; }
    try {
        FS.mount(IDBFS, {}, dir);
        FS.syncfs(true, function(err) { done(err ? 2 : 0, err); });
    } catch (e) {
        setTimeout(function() { done(1, e); }, 0);
    }
});

// Copies the mounted folder to IndexedDB; answers bc_web_saves_synced with why it failed, or "".
EM_JS(void, bc_js_sync_saves, (void* host), {
    var done = function(err) {
        Module.ccall("bc_web_saves_synced", null, ["number", "string"], [host, err ? String(err) : ""]);
    };
    try {
        FS.syncfs(false, done);
    } catch (e) {
        setTimeout(function() { done(e || "error"); }, 0);
    }
});

EM_JS(void, bc_js_pending_url, (const char* urlPtr), {
    var b = window["boxcats"];
    if (b && b["_setPendingUrl"]) b["_setPendingUrl"](UTF8ToString(urlPtr));
});

EM_JS(int, bc_js_is_ios, (), {
    var ua = navigator.userAgent || "";
    return /iPhone|iPad|iPod/.test(ua) || (/Macintosh/.test(ua) && navigator.maxTouchPoints > 1) ? 1 : 0;
});

// The page's sound rests with its AudioContext suspended (SDL's lock does nothing in the page),
// once what it queued has played (1); a touch that resumed it meanwhile (the page unlocks sound on
// every touch) is undone (2); 0 lets it go on.
EM_JS(void, bc_js_audio_hold, (int how), {
    var ctx = Module["SDL2"] && Module["SDL2"].audioContext;
    if (!ctx) return;
    var rest = Module["boxcatsAudioRest"] || (Module["boxcatsAudioRest"] = {timer: 0});
    if (how === 2) {
        if (!rest.timer && ctx.state === "running") ctx.suspend();
        return;
    }
    if (rest.timer) clearTimeout(rest.timer);
    rest.timer = 0;
    if (how === 1) {
        rest.timer = setTimeout(function() {
            rest.timer = 0;
            if (ctx.state === "running") ctx.suspend();
        }, 200);
    } else if (ctx.state !== "running" && document.visibilityState === "visible") {
        ctx.resume();
    }
});

EM_JS(void, bc_js_event, (const char* namePtr), {
    var b = window["boxcats"];
    if (b && b["_event"]) b["_event"](UTF8ToString(namePtr));
});

EM_JS(void, bc_js_probe_start, (void* host, int id, const char* urlPtr, int pollMs, int timeoutMs), {
    var url = UTF8ToString(urlPtr);
    var probes = Module["boxcatsProbes"] || (Module["boxcatsProbes"] = {});
    var p = probes[id] = {timer: 0, busy: false};
    var report = function(up) {
        if (probes[id] === p) Module["_bc_web_probe_report"](host, id, up ? 1 : 0);
    };
    p.once = function() {
        if (probes[id] !== p) return;
        clearTimeout(p.timer);
        p.timer = setTimeout(p.once, pollMs);
        if (navigator.onLine === false) { report(false); return; }
        if (p.busy) return;
        p.busy = true;
        // An opaque answer still means the host was reached; only a failure to connect is "down".
        var ctl = typeof AbortController !== "undefined" ? new AbortController() : null;
        var t = setTimeout(function() { if (ctl) ctl.abort(); }, timeoutMs);
        fetch(url, {mode: "no-cors", cache: "no-store", credentials: "omit", signal: ctl ? ctl.signal : undefined})
            .then(function() { report(true); }, function() { report(false); })
            .then(function() { clearTimeout(t); p.busy = false; });
    };
    if (!Module["boxcatsProbeListening"]) {
        Module["boxcatsProbeListening"] = true;
        var all = function() { for (var k in probes) if (probes[k] && probes[k].once) probes[k].once(); };
        window.addEventListener("online", all);
        window.addEventListener("offline", all);
    }
    p.once();
});

EM_JS(void, bc_js_probe_stop, (int id), {
    var probes = Module["boxcatsProbes"];
    if (!probes || !probes[id]) return;
    clearTimeout(probes[id].timer);
    delete probes[id];
});

// 1 when the page found that its WebGL is drawn by the CPU (or that it has none).
EM_JS(int, bc_js_gl_on_cpu, (), {
    var b = window["boxcats"];
    return b && b["glOnCpu"] ? 1 : 0;
});

// Puts the repainted rectangles of the frame (RGBA bytes at `pixels`, w x h) on the page's canvas.
// The image data is a view of the game's memory, so only the rectangles are copied.
EM_JS(void, bc_js_show_frame, (const void* pixels, int w, int h, const int* rects, int n), {
    var s = Module["boxcatsFrame"] || (Module["boxcatsFrame"] = {});
    var canvas = Module["canvas"];
    if (s.canvas !== canvas) {
        s.canvas = canvas;
        // desynchronized: the browser may show the canvas without a copy per frame for its compositor
        s.ctx = canvas.getContext("2d", {alpha: false, desynchronized: true});
        s.img = null;
    }
    if (!s.ctx) return;
    if (!s.img || s.img.data.buffer !== HEAPU8.buffer || s.ptr !== pixels || s.w !== w || s.h !== h) {
        s.img = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, w * h * 4), w, h);
        s.ptr = pixels;
        s.w = w;
        s.h = h;
    }
    for (var i = 0; i < n; ++i) {
        var r = (rects >> 2) + 4 * i;
        s.ctx.putImageData(s.img, 0, 0, HEAP32[r], HEAP32[r + 1], HEAP32[r + 2], HEAP32[r + 3]);
    }
});

namespace bc {

namespace {

class PageAudioRest : public AudioRest::Device {
public:
    void hold() override { bc_js_audio_hold(1); }
    void release() override { bc_js_audio_hold(0); }
    void stillHeld() override { bc_js_audio_hold(2); }
};


// The software frame on the page: SDL leaves the alpha byte as its blending made it, and the page
// wants every pixel opaque.
void showFrame(SDL_Surface* f, const std::vector<SDL_Rect>& changed) {
    if (f->pitch != f->w * 4) return;  // a 32-bit surface of SDL's own has no padding
    for (const SDL_Rect& r : changed) {
        for (int y = r.y; y < r.y + r.h; ++y) {
            Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(f->pixels) + y * f->pitch) + r.x;
            for (int x = 0; x < r.w; ++x) row[x] |= 0xff000000u;
        }
    }
    bc_js_show_frame(f->pixels, f->w, f->h, reinterpret_cast<const int*>(changed.data()), int(changed.size()));
}

// IndexedDB, as the lasting copy of the page's store files.
class IndexedDbCopy : public LastingCopy {
public:
    IndexedDbCopy(WebHost* host, std::string dir) : host_(host), dir_(std::move(dir)) {}
    void open(std::function<void(Opened, const std::string&)> done) override {
        opened_ = std::move(done);
        bc_js_mount_saves(host_, dir_.c_str());
    }
    void sync(std::function<void(const std::string&)> done) override {
        synced_ = std::move(done);
        bc_js_sync_saves(host_);
    }
    void openedAnswer(int how, const std::string& why) {
        auto done = std::move(opened_);
        opened_ = nullptr;
        if (done) done(how == 0 ? Opened::Ready : how == 1 ? Opened::Unavailable : Opened::Unreadable, why);
    }
    void syncedAnswer(const std::string& why) {
        auto done = std::move(synced_);
        synced_ = nullptr;
        if (done) done(why);
    }

private:
    WebHost* host_;
    std::string dir_;
    std::function<void(Opened, const std::string&)> opened_;
    std::function<void(const std::string&)> synced_;
};

// fetch from the page, one poll timer per watch.
class FetchTransport : public NetTransport {
public:
    explicit FetchTransport(WebHost* host) : host_(host) {}
    struct Probe {
        std::function<void(bool)> report;
    };
    struct FetchWatch : Watch {
        FetchTransport* t;
        int id;
        ~FetchWatch() override {
            t->probes.erase(id);
            bc_js_probe_stop(id);
        }
    };
    std::unique_ptr<Watch> watch(const std::string& url, int pollMs, int timeoutMs,
                                 std::function<void(bool)> report) override {
        int id = next_++;
        probes[id] = Probe{std::move(report)};
        auto w = std::make_unique<FetchWatch>();
        w->t = this;
        w->id = id;
        bc_js_probe_start(host_, id, url.c_str(), pollMs, timeoutMs);
        return w;
    }
    void answer(int id, bool up) {
        auto it = probes.find(id);
        if (it != probes.end() && it->second.report) it->second.report(up);
    }
    std::map<int, Probe> probes;

private:
    WebHost* host_;
    int next_ = 1;
};

} // namespace

// Everything the page's calls reach, on the heap for the page's life.
struct WebHost::Parts {
    SystemClock clock;
    SdlAudio audio{std::make_unique<PageAudioRest>()};
    FileSaves files;
    IndexedDbCopy idb;
    SyncedSaves saves;
    FetchTransport net;
    World* world = nullptr;
    std::unique_ptr<WindowLoop> loop;
    std::function<void(double, double)> drawn;
    long frames = 0;
    bool quit = false;

    Parts(WebHost* host, const std::string& dir) : files(dir), idb(host, dir), saves(files, idb), net(host) {}

    void afterDraw(double ms) {
        if (drawn) {
            const Letterbox& lb = loop->canvas().letterbox();
            drawn(ms, double(loop->canvas().lastDrawnPixels()) / (double(lb.outW) * double(lb.outH)));
        }
        if (frames++ == 0) bc_js_event("firstFrame");
    }
    bool live() const { return loop && !quit; }
};

namespace {

void frame(void* arg) {
    auto* p = static_cast<WebHost::Parts*>(arg);
    if (p->quit) return;
    if (!p->loop->step()) {
        p->quit = true;
        emscripten_cancel_main_loop();
        bc_js_event("quit");
    }
}

} // namespace

WebHost::WebHost(const std::string& saveDir) : p_(std::make_unique<Parts>(this, saveDir)) { bc_js_set_host(this); }

WebHost::~WebHost() = default;

void WebHost::openSaves(std::function<void()> ready) { p_->saves.open(std::move(ready)); }

Clock& WebHost::clock() { return p_->clock; }
AudioOut& WebHost::audio() { return p_->audio; }
SaveBackend& WebHost::saves() { return p_->saves; }
NetTransport& WebHost::net() { return p_->net; }

bool WebHost::openUrl(const std::string& url) {
    bc_js_pending_url(url.c_str());
    return true;
}

std::string WebHost::platformName() {
    std::string name = sdlPlatformName();
    if (bc_js_is_ios()) name += " iOS";
    return name;
}

int WebHost::run(World& world) {
    Parts* p = p_.get();
    p->world = &world;
    WindowOptions opt;
    opt.onDraw = [p](double ms) { p->afterDraw(ms); };
    // WebGL drawn by the CPU (SwiftShader, llvmpipe) costs several times SDL's own software drawing,
    // which repaints only what changed and hands the page only those rectangles.
    if (bc_js_gl_on_cpu()) opt.showFrame = showFrame;
    p->loop = WindowLoop::open(world, &p->audio, opt);
    if (!p->loop) {
        bc_js_event("failed");
        return 1;
    }
    emscripten_set_main_loop_arg(frame, p, 0, 0);
    return 0;
}

bool WebHost::running() const { return p_->live(); }

std::optional<Rect> WebHost::sceneToPage(const Rect& r) const {
    if (!p_->live()) return std::nullopt;
    const Letterbox& lb = p_->loop->canvas().letterbox();
    int ww = 1, wh = 1;
    SDL_GetWindowSize(p_->loop->window(), &ww, &wh);
    float kx = float(ww) / std::max(lb.outW, 1), ky = float(wh) / std::max(lb.outH, 1);
    Vec2 a = lb.sceneToWindow(r.x, r.y), b = lb.sceneToWindow(r.x + r.w, r.y + r.h);
    return Rect{a.x * kx, a.y * ky, (b.x - a.x) * kx, (b.y - a.y) * ky};
}

void WebHost::onDrawn(std::function<void(double, double)> fn) { p_->drawn = std::move(fn); }

} // namespace bc

using bc::WebHost;

// ---- what the page calls, with the host it was given ----
extern "C" {

EMSCRIPTEN_KEEPALIVE void bc_web_saves_opened(WebHost* host, int how, const char* why) {
    if (host) host->parts().idb.openedAnswer(how, why ? why : "");
}

EMSCRIPTEN_KEEPALIVE void bc_web_saves_synced(WebHost* host, const char* why) {
    if (host) host->parts().idb.syncedAnswer(why ? why : "");
}

EMSCRIPTEN_KEEPALIVE void bc_web_probe_report(WebHost* host, int id, int up) {
    if (host) host->parts().net.answer(id, up != 0);
}

// Input waiting in SDL's queue, delivered now: the page calls this from inside a touch so that what
// the touch asks for (a store page) happens while the browser still counts it as the user's doing.
EMSCRIPTEN_KEEPALIVE void bc_web_input(WebHost* host) {
    if (host && host->parts().live()) host->parts().loop->pollEvents();
}

// The system took a touch (touchcancel): the page says which before SDL's own handler queues it as
// a lift, so that lift arrives as a cancel.
EMSCRIPTEN_KEEPALIVE void bc_web_touch_cancel(WebHost* host, int identifier) {
    if (host && host->parts().live()) host->parts().loop->cancelFinger(identifier);
}

// The device back key (browser history going back).
EMSCRIPTEN_KEEPALIVE void bc_web_back(WebHost* host) {
    if (!host || !host->parts().live()) return;
    host->parts().loop->pollEvents();
    host->parts().world->keyDown(bc::Key::Back);
}

// Page shown or hidden. A hidden page gets no frames, so this is handled at once, not at the next step.
EMSCRIPTEN_KEEPALIVE void bc_web_visibility(WebHost* host, int visible) {
    if (!host || !host->parts().live()) return;
    auto& loop = *host->parts().loop;
    loop.pollEvents();  // what SDL queued of the same change first, so it counts once
    SDL_Event ev{};
    ev.type = visible ? SDL_APP_DIDENTERFOREGROUND : SDL_APP_WILLENTERBACKGROUND;
    loop.handle(ev);
}

} // extern "C"
