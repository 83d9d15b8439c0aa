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
// with 0 (read), 1 (no IndexedDB) or 2 (it could not be read). Module.boxcatsSaves is how later
// copies reach IndexedDB: write() puts named files in one transaction, straight after the change,
// sync() copies the whole folder; `busy` counts those still running.
EM_JS(void, bc_js_mount_saves, (void* host, const char* dirPtr), {
    var dir = UTF8ToString(dirPtr);
    var S = Module["boxcatsSaves"] = {busy: 0};
    S.write = function(names, done) {
        IDBFS.getDB(dir, function(err, db) {
            if (err) return done(err);
            var answered = false;
            var once = function(e) { if (!answered) { answered = true; done(e); } };
            try {
                var tx = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
                var store = tx.objectStore(IDBFS.DB_STORE_NAME);
                names.forEach(function(n) {
                    var path = PATH.join2(dir, n);
                    var st = FS.stat(path);
                    // the record IDBFS itself keeps, so its next pass finds nothing new
                    store.put({"timestamp": st.mtime, "mode": st.mode, "contents": FS.readFile(path)}, path);
                });
                tx.oncomplete = function() { once(null); };
                tx.onerror = function(e) { e.preventDefault(); once(tx.error || "error"); };
                tx.onabort = function() { once(tx.error || "aborted"); };
                if (tx.commit) tx.commit();  // no waiting for the task to end
            } catch (e) {
                once(e);
            }
        });
    };
    S.sync = function(done) { FS.syncfs(false, done); };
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

// Copies files (names one a line; none: the whole folder) to IndexedDB; answers bc_web_saves_synced
// with why it failed, or "".
EM_JS(void, bc_js_sync_saves, (void* host, const char* namesPtr), {
    var S = Module["boxcatsSaves"];
    var names = UTF8ToString(namesPtr).split("\n").filter(function(n) { return n; });
    S.busy += 1;
    var answered = false;
    var done = function(err) {
        if (answered) return;
        answered = true;
        S.busy -= 1;
        Module.ccall("bc_web_saves_synced", null, ["number", "string"], [host, err ? String(err) : ""]);
    };
    try {
        if (names.length) S.write(names, done);
        else S.sync(done);
    } catch (e) {
        setTimeout(function() { done(e || "error"); }, 0);
    }
});

// The journal in localStorage: its length in UTF-8 bytes, -1 when there is none, -2 when it cannot be read.
EM_JS(int, bc_js_journal_length, (), {
    try {
        var t = window.localStorage.getItem("boxcats-journal");
        return t === null ? -1 : lengthBytesUTF8(t);
    } catch (e) {
        return -2;
    }
});

EM_JS(void, bc_js_journal_read, (char* out, int size), {
    var t = "";
    try {
        t = window.localStorage.getItem("boxcats-journal") || "";
    } catch (e) {
    }
    stringToUTF8(t, out, size);
});

// 0, or 1 when localStorage refused it (no room, storage turned off).
EM_JS(int, bc_js_journal_write, (const char* textPtr), {
    try {
        window.localStorage.setItem("boxcats-journal", UTF8ToString(textPtr));
        return 0;
    } catch (e) {
        return 1;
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
// once what it queued has played (1; at once when the page is hidden); 0 lets it go on. While it
// rests, whatever resumes the context (the page unlocks sound on every touch) is undone as the
// context says so, since a page at rest may have no tick to notice (2 asks the same at a tick).
EM_JS(void, bc_js_audio_hold, (int how), {
    var ctx = Module["SDL2"] && Module["SDL2"].audioContext;
    if (!ctx) return;
    var rest = Module["boxcatsAudioRest"];
    if (!rest || rest.ctx !== ctx) {
        rest = Module["boxcatsAudioRest"] = {timer: 0, held: false, ctx: ctx};
        ctx.addEventListener("statechange", function() {
            if (rest.held && !rest.timer && ctx.state === "running") ctx.suspend();
        });
    }
    if (how === 2) {
        if (!rest.timer && ctx.state === "running") ctx.suspend();
        return;
    }
    if (rest.timer) clearTimeout(rest.timer);
    rest.timer = 0;
    rest.held = how === 1;
    if (how === 1 && document.visibilityState === "hidden") {
        if (ctx.state === "running") ctx.suspend();  // the page went away: at once
    } else if (how === 1) {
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

// The frame loop. The game ticks on a timer at its tick rate and asks for an animation frame only
// when there is something to draw, or input came (a drag follows the finger at the display's rate);
// while the world rests there is no timer either, until input or a wake (kick). A hidden page
// neither ticks nor draws; its sound is held by the game's own rest of the device (the background
// holds it at once), which alone suspends and resumes the AudioContext.
EM_JS(void, bc_js_loop_start, (void* host), {
    var L = Module["boxcatsLoop"] = {timer: 0, frame: 0, hidden: document.visibilityState === "hidden", over: false};
    // -1: over; else the milliseconds to the next tick times 4, plus 2 at rest, plus 1 to draw
    var answer = function(r) {
        if (r < 0) {
            L.over = true;
            clearTimeout(L.timer);
            L.timer = 0;
            if (L.frame) cancelAnimationFrame(L.frame);
            L.frame = 0;
            return;
        }
        if (r & 1) L.wake();
        if (r & 2) {
            clearTimeout(L.timer);
            L.timer = 0;
        } else if (!L.timer) {
            L.timer = setTimeout(L.tick, Math.max(1, r >> 2));
        }
    };
    L.tick = function() {
        L.timer = 0;
        if (L.over || L.hidden) return;
        answer(Module["_bc_web_tick"](host));
    };
    L.draw = function() {
        L.frame = 0;
        if (L.over || L.hidden) return;
        answer(Module["_bc_web_frame"](host));
    };
    L.wake = function() {
        if (!L.frame && !L.over && !L.hidden) L.frame = requestAnimationFrame(L.draw);
    };
    // something came (input, a report, work posted): a loop at rest ticks again
    L.kick = function() {
        if (!L.timer && !L.over && !L.hidden) L.timer = setTimeout(L.tick, 0);
    };
    L.show = function(visible) {
        if (!visible) {
            L.hidden = true;
            clearTimeout(L.timer);
            L.timer = 0;
            if (L.frame) cancelAnimationFrame(L.frame);
            L.frame = 0;
        } else if (L.hidden) {
            L.hidden = false;
            if (!L.over) { L.tick(); L.wake(); }
        }
    };
    var input = function() { L.kick(); L.wake(); };
    ["touchstart", "touchmove", "touchend", "touchcancel", "mousedown", "mousemove", "mouseup", "keydown", "keyup",
     "wheel"].forEach(function(t) { window.addEventListener(t, input, {passive: true}); });
    if (!L.hidden) { L.tick(); L.wake(); }
});

EM_JS(void, bc_js_loop_kick, (), {
    var L = Module["boxcatsLoop"];
    if (L) L.kick();
});

EM_JS(void, bc_js_loop_visible, (int visible), {
    var L = Module["boxcatsLoop"];
    if (L) L.show(!!visible);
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
    void sync(const std::vector<std::string>& names, std::function<void(const std::string&)> done) override {
        synced_.push_back(std::move(done));
        std::string list;
        for (const std::string& n : names) list += n + "\n";
        bc_js_sync_saves(host_, list.c_str());
    }
    void openedAnswer(int how, const std::string& why) {
        auto done = std::move(opened_);
        opened_ = nullptr;
        if (done) done(how == 0 ? Opened::Ready : how == 1 ? Opened::Unavailable : Opened::Unreadable, why);
    }
    // IndexedDB answers transactions in the order they began.
    void syncedAnswer(const std::string& why) {
        if (synced_.empty()) return;
        auto done = std::move(synced_.front());
        synced_.erase(synced_.begin());
        if (done) done(why);
    }

private:
    WebHost* host_;
    std::string dir_;
    std::function<void(Opened, const std::string&)> opened_;
    std::vector<std::function<void(const std::string&)>> synced_;
};

// localStorage, written before a change returns.
class LocalStorageJournal : public Journal {
public:
    SaveBackend::Loaded read() override {
        SaveBackend::Loaded got;
        int n = bc_js_journal_length();
        if (n == -1) return got;
        if (n < 0) {
            got.status = SaveBackend::Loaded::Unreadable;
            return got;
        }
        std::vector<char> buf(size_t(n) + 1);
        bc_js_journal_read(buf.data(), int(buf.size()));
        got.status = SaveBackend::Loaded::Read;
        got.bytes.assign(buf.data(), size_t(n));
        return got;
    }
    bool write(const std::string& text, std::string& why) override {
        if (bc_js_journal_write(text.c_str()) == 0) return true;
        why = "localStorage refused it";
        return false;
    }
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
    LocalStorageJournal journal;
    SyncedSaves saves;
    FetchTransport net;
    World* world = nullptr;
    std::unique_ptr<WindowLoop> loop;
    std::function<void(double, double)> drawn;
    long frames = 0;
    bool quit = false;

    Parts(WebHost* host, const std::string& dir) : files(dir), idb(host, dir), saves(files, idb, &journal), net(host) {
        saves.onNotKept([] { bc_js_event("savesNotKept"); });
        audio.onMusicEnd([this] { wake(); });  // the mixer runs on the page's thread
    }

    void afterDraw(double ms) {
        if (drawn) {
            const Letterbox& lb = loop->canvas().letterbox();
            drawn(ms, double(loop->canvas().lastDrawnPixels()) / (double(lb.outW) * double(lb.outH)));
        }
        if (frames++ == 0) bc_js_event("firstFrame");
    }
    bool live() const { return loop && !quit; }
    // The world asked to quit: the page leaves.
    void leave() {
        quit = true;
        bc_js_event("quit");
    }
    // What a tick or a frame tells the page's loop: -1 once over, else the milliseconds to the next
    // tick times 4, plus 2 when the world rests (no timer until something wakes it), plus 1 when
    // there is something to draw.
    int answer(bool wantsDraw) {
        if (loop->quitting()) {
            leave();
            return -1;
        }
        bool rest = !wantsDraw && loop->resting();
        return std::max(loop->msToNextTick(), 1) * 4 + (rest ? 2 : 0) + (wantsDraw ? 1 : 0);
    }
    // Something changed outside the frame: the next tick runs soon, and at least one runs.
    void wake() {
        if (!live()) return;
        loop->wake();
        bc_js_loop_kick();
    }
};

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

void WebHost::wake() { p_->wake(); }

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
    bc_js_loop_start(this);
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
    if (!host) return;
    host->parts().idb.syncedAnswer(why ? why : "");
    host->parts().wake();
}

EMSCRIPTEN_KEEPALIVE void bc_web_probe_report(WebHost* host, int id, int up) {
    if (host) host->parts().net.answer(id, up != 0);  // posted: the queue wakes the loop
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
    host->parts().wake();
}

// The loop's timer: the ticks owed; the page asks for an animation frame when the answer says so.
EMSCRIPTEN_KEEPALIVE int bc_web_tick(WebHost* host) {
    if (!host || !host->parts().live()) return -1;
    auto& p = host->parts();
    return p.answer(p.loop->advance());
}

// An animation frame: input since the last tick, the ticks owed, and the draw.
EMSCRIPTEN_KEEPALIVE int bc_web_frame(WebHost* host) {
    if (!host || !host->parts().live()) return -1;
    auto& p = host->parts();
    p.loop->advance();
    if (p.loop->quitting()) return p.answer(false);
    p.loop->show();
    return p.answer(p.loop->canvas().wantsRedraw() || p.loop->workLeft());
}

// Page shown or hidden, handled at once: a hidden page gets no ticks and no frames.
EMSCRIPTEN_KEEPALIVE void bc_web_visibility(WebHost* host, int visible) {
    if (!host || !host->parts().live()) return;
    auto& p = host->parts();
    p.loop->pollEvents();  // what SDL queued of the same change first, so it counts once
    SDL_Event ev{};
    ev.type = visible ? SDL_APP_DIDENTERFOREGROUND : SDL_APP_WILLENTERBACKGROUND;
    p.loop->handle(ev);
    if (!visible) p.saves.flushNow();  // the page may not come back
    bc_js_loop_visible(visible);
}

} // extern "C"
