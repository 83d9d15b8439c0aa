#include "platform/web_platform.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <deque>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/world.h"
#include "platform/app_loop.h"
#include "platform/sdl_audio.h"

// ---- the page's side, as JavaScript ----

EM_JS(void, bc_js_mount_saves, (const char* dirPtr), {
    var dir = UTF8ToString(dirPtr);
    var done = function(ok) { Module["_bc_web_saves_loaded"](ok ? 1 : 0); };
    var without = function(why) {
        console.warn("boxcats: no lasting storage for the saved progress (" + why + "); it is kept for this visit");
        setTimeout(function() { done(false); }, 0);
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
    if (!idb) { without("no IndexedDB"); return; }
    try {
        FS.mount(IDBFS, {}, dir);
        FS.syncfs(true, function(err) {
            // What could not be read is never overwritten: this visit plays on without saving.
            if (err)
                console.warn("boxcats: the saved progress could not be read from the browser's storage (" + err +
                             "); playing on with what could be read, progress will not be kept");
            Module["boxcatsSavesMounted"] = !err;
            done(!err);
        });
    } catch (e) {
        without(e);
    }
});

EM_JS(void, bc_js_sync_saves, (), {
    if (!Module["boxcatsSavesMounted"]) return;
    var s = Module["boxcatsSaves"] || (Module["boxcatsSaves"] = {busy: false, again: false, warned: false});
    if (s.busy) { s.again = true; return; }
    s.busy = true;
    var done = function(err) {
        if (err && !s.warned) {
            s.warned = true;
            console.warn("boxcats: could not keep the saved progress in the browser's storage (" + err + ")");
        }
        if (s.again) { s.again = false; run(); return; }
        s.busy = false;
    };
    var run = function() {
        try {
            FS.syncfs(false, done);
        } catch (e) {
            done(e);
        }
    };
    run();
});

EM_JS(void, bc_js_pending_url, (const char* urlPtr), {
    var b = window["boxcats"];
    if (b && b["_setPendingUrl"]) b["_setPendingUrl"](UTF8ToString(urlPtr));
});

EM_JS(int, bc_js_is_ios, (), {
    var ua = navigator.userAgent || "";
    return /iPhone|iPad|iPod/.test(ua) || (/Macintosh/.test(ua) && navigator.maxTouchPoints > 1) ? 1 : 0;
});

EM_JS(void, bc_js_event, (const char* namePtr), {
    var b = window["boxcats"];
    if (b && b["_event"]) b["_event"](UTF8ToString(namePtr));
});

EM_JS(void, bc_js_probe_start, (int id, const char* urlPtr, int pollMs, int timeoutMs), {
    var url = UTF8ToString(urlPtr);
    var probes = Module["boxcatsProbes"] || (Module["boxcatsProbes"] = {});
    var p = probes[id] = {timer: 0, busy: false};
    var report = function(up) {
        if (probes[id] === p) Module["_bc_web_probe_report"](id, up ? 1 : 0);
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

std::function<void()> g_savesReady;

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

// All the loop's state, on the heap: the browser calls in from its own stack every frame.
struct WebState {
    World* world = nullptr;
    PlayHooks hooks;
    std::unique_ptr<WindowLoop> loop;
    long frames = 0;
    std::deque<double> drawMs;  // the last kKeep draw costs, oldest first
    std::deque<double> drawShare;  // and the share of the frame's pixels each repainted
    bool quit = false;
    static constexpr size_t kKeep = 600;

    void drawn(double ms) {
        drawMs.push_back(ms);
        if (drawMs.size() > kKeep) drawMs.pop_front();
        const Letterbox& lb = loop->canvas().letterbox();
        drawShare.push_back(double(loop->canvas().lastDrawnPixels()) / (double(lb.outW) * double(lb.outH)));
        if (drawShare.size() > kKeep) drawShare.pop_front();
        if (frames++ == 0) bc_js_event("firstFrame");
    }
};

WebState* g_state = nullptr;
std::string g_reply;  // what the last bc_web_* call returned to the page

const char* reply(std::string s) {
    g_reply = std::move(s);
    return g_reply.c_str();
}

void frame(void* arg) {
    auto* st = static_cast<WebState*>(arg);
    if (st->quit) return;
    if (!st->loop->step()) {
        st->quit = true;
        emscripten_cancel_main_loop();
        bc_js_event("quit");
    }
}

struct Probe {
    std::function<void(bool)> report;
};
std::map<int, Probe> g_probes;
int g_nextProbe = 1;

std::string num(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.3f", v);
    return b;
}

} // namespace

void webMountSaves(const std::string& dir, std::function<void()> ready) {
    g_savesReady = std::move(ready);
    bc_js_mount_saves(dir.c_str());
}

void webSyncSaves() { bc_js_sync_saves(); }

void webRun(World& world, SdlAudio* audio, PlayHooks hooks) {
    auto* st = new WebState;  // lives as long as the page
    st->world = &world;
    st->hooks = std::move(hooks);
    WindowOptions opt;
    opt.onDraw = [st](double ms) { st->drawn(ms); };
    // WebGL drawn by the CPU (SwiftShader, llvmpipe) costs several times SDL's own software drawing,
    // which repaints only what changed and hands the page only those rectangles.
    if (bc_js_gl_on_cpu()) opt.showFrame = showFrame;
    st->loop = WindowLoop::open(world, audio, opt);
    if (!st->loop) {
        bc_js_event("failed");
        delete st;
        return;
    }
    g_state = st;
    emscripten_set_main_loop_arg(frame, st, 0, 0);
}

void webOpenUrlFromTouch(const std::string& url) { bc_js_pending_url(url.c_str()); }

std::string webPlatformName() {
    std::string name = SDL_GetPlatform();
    if (bc_js_is_ios()) name += " iOS";
    return name;
}

int webProbeStart(const std::string& url, int pollMs, int timeoutMs, std::function<void(bool)> report) {
    int id = g_nextProbe++;
    g_probes[id] = Probe{std::move(report)};
    bc_js_probe_start(id, url.c_str(), pollMs, timeoutMs);
    return id;
}

void webProbeStop(int id) {
    g_probes.erase(id);
    bc_js_probe_stop(id);
}

} // namespace bc

using namespace bc;

// ---- what the page calls ----
extern "C" {

EMSCRIPTEN_KEEPALIVE void bc_web_saves_loaded(int ok) {
    auto ready = std::move(g_savesReady);
    g_savesReady = nullptr;
    if (ready) ready();
}

EMSCRIPTEN_KEEPALIVE void bc_web_probe_report(int id, int up) {
    auto it = g_probes.find(id);
    if (it != g_probes.end() && it->second.report) it->second.report(up != 0);
}

// Input waiting in SDL's queue, delivered now: the page calls this from inside a touch so that what
// the touch asks for (a store page) happens while the browser still counts it as the user's doing.
EMSCRIPTEN_KEEPALIVE void bc_web_input() {
    if (g_state && !g_state->quit) g_state->loop->pollEvents();
}

// The device back key (browser history going back).
EMSCRIPTEN_KEEPALIVE void bc_web_back() {
    if (!g_state || g_state->quit) return;
    g_state->loop->pollEvents();
    g_state->world->keyDown(Key::Back);
}

// Page shown or hidden. A hidden page gets no frames, so this is handled at once, not at the next step.
EMSCRIPTEN_KEEPALIVE void bc_web_visibility(int visible) {
    if (!g_state || g_state->quit) return;
    g_state->loop->pollEvents();  // what SDL queued of the same change first, so it counts once
    SDL_Event ev{};
    ev.type = visible ? SDL_APP_DIDENTERFOREGROUND : SDL_APP_WILLENTERBACKGROUND;
    g_state->loop->handle(ev);
}

EMSCRIPTEN_KEEPALIVE const char* bc_web_query(const char* expr) {
    if (!g_state) return reply("error: the game is not running");
    return reply(evalPlayExpr(*g_state->world, g_state->hooks, expr ? expr : ""));
}

// The on-screen part of PATH in CSS pixels from the canvas's top left, as JSON; "null" when not shown.
EMSCRIPTEN_KEEPALIVE const char* bc_web_where(const char* path) {
    if (!g_state || g_state->quit) return reply("null");
    auto r = onScreenPart(*g_state->world, path ? path : "");
    if (!r) return reply("null");
    const Letterbox& lb = g_state->loop->canvas().letterbox();
    int ww = 1, wh = 1;
    SDL_GetWindowSize(g_state->loop->window(), &ww, &wh);
    float kx = float(ww) / std::max(lb.outW, 1), ky = float(wh) / std::max(lb.outH, 1);
    Vec2 a = lb.sceneToWindow(r->x, r->y), b = lb.sceneToWindow(r->x + r->w, r->y + r->h);
    return reply("{\"x\":" + num(a.x * kx) + ",\"y\":" + num(a.y * ky) + ",\"w\":" + num((b.x - a.x) * kx) +
                 ",\"h\":" + num((b.y - a.y) * ky) + "}");
}

// Frames drawn so far, and the mean and median cost of the last `last` draws (all kept when <= 0).
EMSCRIPTEN_KEEPALIVE const char* bc_web_frame_stats(int last) {
    if (!g_state) return reply("{\"frames\":0,\"n\":0,\"meanMs\":0,\"medianMs\":0}");
    const auto& kept = g_state->drawMs;
    size_t n = last > 0 ? std::min(kept.size(), size_t(last)) : kept.size();
    std::vector<double> v(kept.end() - long(n), kept.end());
    double mean = 0, median = 0, share = 0;
    for (size_t i = g_state->drawShare.size() - std::min(n, g_state->drawShare.size()); i < g_state->drawShare.size(); ++i)
        share += g_state->drawShare[i] / double(n);
    if (!v.empty()) {
        for (double d : v) mean += d;
        mean /= double(v.size());
        std::sort(v.begin(), v.end());
        median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    }
    return reply("{\"frames\":" + std::to_string(g_state->frames) + ",\"n\":" + std::to_string(v.size()) +
                 ",\"meanMs\":" + num(mean) + ",\"medianMs\":" + num(median) + ",\"repainted\":" + num(share) + "}");
}

// Sends the root to a frame label and stops there, as a play script's `goto` (benchmarks).
EMSCRIPTEN_KEEPALIVE int bc_web_goto(const char* label) {
    if (!g_state || !g_state->world->root() || !label) return 0;
    Clip* r = g_state->world->root();
    if (!r->labelFrame(label)) return 0;
    r->gotoAndStop(label);
    return 1;
}

} // extern "C"
