/*
 * Feeds SDL's events to a world and draws it at a fixed tick rate. InputRouter turns events into
 * touches, keys and activity changes, and returns flags that WindowLoop::handle acts on for
 * redraws, sound and full screen. A loop turn is advance (events, then due ticks), show (draw what
 * changed) and waitForNext (sleep until a tick or an event). The flags owed_, changed_, dirty_ and
 * rested_ carry state between these, and together they decide whether the loop may sleep without a
 * time limit.
 */
#include "platform/sdl/app_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/world.h"
#include "platform/sdl/sdl_audio.h"

namespace bc {

// ppx and ppy are output pixels per window unit. Mouse positions come in window units: with 720
// pixels across a window 360 wide, ppx is 2 and x = 100 is pixel 200. Values of zero or less are
// replaced, so the divisions here stay defined.
void InputRouter::setView(const Letterbox& lb, float ppx, float ppy, int winW, int winH) {
    lb_ = lb;
    ppx_ = ppx > 0 ? ppx : 1;
    ppy_ = ppy > 0 ? ppy : 1;
    winW_ = winW > 0 ? winW : int(lb.outW / ppx_);
    winH_ = winH > 0 ? winH : int(lb.outH / ppy_);
}

Vec2 InputRouter::toScene(float x, float y) const { return lb_.windowToScene(x * ppx_, y * ppy_); }

// Gives a finger the lowest free touch id and keeps it until the finger lifts or is cancelled. The
// mouse counts as id 0 while pressed: with the button down, the first finger gets 1; with ids 0
// and 2 held, the next gets 1. Without create, an unknown finger gives -1.
int InputRouter::touchIdFor(int64_t finger, bool create) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    int id = 0;
    auto taken = [&](int t) {
        if (t == 0 && mouseDown_) return true;
        for (auto& [f, tid] : fingers_)
            if (tid == t) return true;
        return false;
    };
    while (taken(id)) ++id;
    fingers_[finger] = id;
    return id;
}

unsigned InputRouter::handle(World& w, const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONUP: return mouse(w, e);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return finger(w, e);
    case SDL_KEYDOWN: return key(w, e);
    case SDL_WINDOWEVENT: return window(w, e);
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND: return app(w, e);
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: return LostTextures | Redraw;
    case SDL_QUIT: w.requestQuit(); break;
    }
    return None;
}

unsigned InputRouter::mouse(World& w, const SDL_Event& e) {
    if (e.type == SDL_MOUSEMOTION) {
        // Mouse events that SDL makes out of touches are dropped, since the same touch also
        // arrives as a finger event.
        if (e.motion.which == SDL_TOUCH_MOUSEID) return None;
        Vec2 p = toScene(float(e.motion.x), float(e.motion.y));
        // A pressed mouse drags touch 0. Unpressed, it only hovers, and not while a finger holds
        // that id.
        if (mouseDown_) w.touchMove(0, p);
        else if (!w.touchActive(0)) w.pointerMove(p);
        return None;
    }
    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return None;
    Vec2 p = toScene(float(e.button.x), float(e.button.y));
    if (e.type == SDL_MOUSEBUTTONDOWN) {
        if (mouseDown_ || w.touchActive(0)) return None;  // pressed already, or a finger holds the primary pointer
        mouseDown_ = true;
        w.touchDown(0, p);
    } else if (mouseDown_) {
        // A release without a press known here, as after goInactive cancelled it, does nothing.
        mouseDown_ = false;
        w.touchUp(0, p);
    }
    return None;
}

unsigned InputRouter::finger(World& w, const SDL_Event& e) {
    int64_t f = e.tfinger.fingerId;
    if (e.type == SDL_FINGERDOWN) cancelled_.erase(f);  // a new touch of the same id lifts as it will
    int id = touchIdFor(f, e.type == SDL_FINGERDOWN);
    // A finger not known here, for one because goInactive let go of it: its moves and its lift
    // must not reach the world.
    if (id < 0) {
        if (e.type == SDL_FINGERUP) cancelled_.erase(f);
        return None;
    }
    // SDL gives finger positions as fractions of the window, so 0.5 across a window 360 wide is
    // 180 before the scene conversion.
    Vec2 p = toScene(e.tfinger.x * winW_, e.tfinger.y * winH_);
    if (e.type == SDL_FINGERDOWN) {
        w.touchDown(id, p);
    } else if (e.type == SDL_FINGERMOTION) {
        w.touchMove(id, p);
    } else {
        fingers_.erase(f);
        // erase returns how many it removed, so a finger marked as cancelled ends in a cancel and
        // leaves no mark behind.
        if (cancelled_.erase(f)) w.touchCancel(id);
        else w.touchUp(id, p);
    }
    return None;
}

unsigned InputRouter::key(World& w, const SDL_Event& e) {
    // A held key would otherwise go back, or switch full screen, again and again.
    if (e.key.repeat) return None;
    SDL_Keycode k = e.key.keysym.sym;
    if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) w.keyDown(Key::Back);
    bool alt = e.key.keysym.mod & KMOD_ALT;
    if (k == SDLK_F11 || (alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER))) return ToggleFullscreen;
    return None;
}

// Losing focus makes the world inactive but does not report the background, so the sound plays on.
// minimised_ lets a minimize followed by a hide report it once, and a restore report the
// foreground only after one of them.
unsigned InputRouter::window(World& w, const SDL_Event& e) {
    switch (e.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: {
        unsigned r = None;
        if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST && !minimised_) {
            minimised_ = true;
            r = WentBackground;
        }
        goInactive(w);
        return r;
    }
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN: {
        unsigned r = Redraw;
        if (e.window.event != SDL_WINDOWEVENT_FOCUS_GAINED && minimised_) {
            minimised_ = false;
            r |= CameForeground;
        }
        goActive(w);
        return r;
    }
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_EXPOSED: return Redraw;
    }
    return None;
}

unsigned InputRouter::app(World& w, const SDL_Event& e) {
    if (e.type == SDL_APP_WILLENTERBACKGROUND) {
        minimised_ = true;
        goInactive(w);
        return WentBackground;
    }
    minimised_ = false;
    goActive(w);
    return CameForeground | Redraw;
}

void InputRouter::goInactive(World& w) {
    // What the player was pressing is gone with the focus: cancelled, never lifted, so nothing is
    // dropped or pressed by it; SDL's later lifts of those fingers and of the mouse are ignored.
    auto held = std::move(fingers_);
    // A moved-from map may still hold anything, so it is emptied explicitly. Both maps are empty
    // before the world hears of the cancels.
    fingers_.clear();
    cancelled_.clear();
    for (auto& [f, id] : held) w.touchCancel(id);
    if (mouseDown_) {
        mouseDown_ = false;
        w.touchCancel(0);
    }
    // Focus loss and minimizing often come together; active_ lets the world hear of it once. The
    // cancels above come first, while the world is still active.
    if (active_) {
        active_ = false;
        w.deactivate();
    }
}

void InputRouter::goActive(World& w) {
    if (!active_) {
        active_ = true;
        w.activate();
    }
}

namespace {

// Tries an accelerated renderer in step with the display, then a software one; null when both
// fail.
SDL_Renderer* defaultRenderer(SDL_Window* win) {
    SDL_Renderer* ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    return ren ? ren : SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
}

} // namespace

std::unique_ptr<WindowLoop> WindowLoop::open(World& world, SdlAudio* audio, const WindowOptions& opt) {
    std::unique_ptr<WindowLoop> loop(new WindowLoop(world, audio, opt));
    // The constructor cannot return a failure. It makes the canvas only after the window and the
    // renderer, so a missing canvas means one of the steps failed, and the destructor releases
    // what was made.
    if (!loop->canvas_) return nullptr;
    return loop;
}

WindowLoop::WindowLoop(World& world, SdlAudio* audio, const WindowOptions& opt)
    : world_(world), audio_(audio), opt_(opt) {
    // The hints are set before the video starts. This one keeps a mouse press from also arriving
    // as a finger, which would touch the world twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Makes Android's back button arrive as the key SDLK_AC_BACK, which key() hands on.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    // Opening the window is mostly waiting on the display: the first frame's pictures may be
    // rasterized meanwhile (at the size the window asks for; another size rasterizes again).
    std::unique_ptr<RastersAhead> early;
    if (opt.rasterAhead) {
        world.buildDisplayList();
        early = opt.rasterAhead(world.displayList(), Letterbox::fit(opt.width, opt.height));
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "boxcats: no video: %s\n", SDL_GetError());
        return;
    }
    win_ = SDL_CreateWindow(opt.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opt.width,
                            opt.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!win_) {
        std::fprintf(stderr, "boxcats: no window: %s\n", SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(win_, 180, 320);
    if (opt.showFrame) {
        // With showFrame set, drawing goes to a surface in memory that the callback receives, and
        // no renderer is made for the window itself.
        if (!makeFrame()) return;
    } else {
        ren_ = opt.makeRenderer ? opt.makeRenderer(win_) : defaultRenderer(win_);
        if (!ren_) {
            std::fprintf(stderr, "boxcats: no renderer: %s\n", SDL_GetError());
            return;
        }
        canvas_ = std::make_unique<SdlCanvas>(ren_);
        canvas_->setGiveBack(opt.giveBackMemory);
    }
    if (early) {
        std::vector<Raster> first = early->take();
        canvas_->adopt(first);
    }
    refreshView();
    freq_ = double(SDL_GetPerformanceFrequency());
    // The clock starts last, so the time spent opening is not made up in ticks.
    last_ = SDL_GetPerformanceCounter();
}

// A software renderer on a frame of the window's pixel size, and a canvas for it; those of an
// earlier size go (their pictures were rasterized for it).
bool WindowLoop::makeFrame() {
    int pw = 1, ph = 1;
    SDL_GetWindowSizeInPixels(win_, &pw, &ph);
    // At least 1 by 1, as a surface without pixels could not carry a renderer.
    pw = std::max(pw, 1);
    ph = std::max(ph, 1);
    if (frame_ && frame_->w == pw && frame_->h == ph) return true;
    // RGBA bytes in memory, as the browser's image data holds them.
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_Renderer* ren = frame ? SDL_CreateSoftwareRenderer(frame) : nullptr;
    if (!ren) {
        std::fprintf(stderr, "boxcats: no renderer: %s\n", SDL_GetError());
        if (frame) SDL_FreeSurface(frame);
        return false;  // an earlier frame, if any, stays in use
    }
    // The new pair exists by now, so a failure above has cost nothing. The canvas goes before the
    // renderer it uses, and the renderer before the surface it draws on.
    canvas_.reset();
    if (ren_) SDL_DestroyRenderer(ren_);
    if (frame_) SDL_FreeSurface(frame_);
    frame_ = frame;
    ren_ = ren;
    canvas_ = std::make_unique<SdlCanvas>(ren_);
    canvas_->setFrameFormat(SDL_PIXELFORMAT_ABGR8888);
    canvas_->setGiveBack(opt_.giveBackMemory);
    dirty_ = true;
    return true;
}

WindowLoop::~WindowLoop() {
    // The same order as in makeFrame, with the window last.
    canvas_.reset();
    if (ren_) SDL_DestroyRenderer(ren_);
    if (frame_) SDL_FreeSurface(frame_);
    if (win_) SDL_DestroyWindow(win_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Order matters: makeFrame may replace the canvas, the canvas then fits its letterbox to the new
// output, and the input takes its scale from that letterbox. Without this after a size change,
// touches would land beside what is drawn.
void WindowLoop::refreshView() {
    if (frame_) makeFrame();
    canvas_->updateLetterbox();
    int ww = 1, wh = 1;
    SDL_GetWindowSize(win_, &ww, &wh);
    const Letterbox& lb = canvas_->letterbox();
    input_.setView(lb, float(lb.outW) / std::max(ww, 1), float(lb.outH) / std::max(wh, 1), ww, wh);
}

void WindowLoop::handle(const SDL_Event& ev) {
    // Any event owes the world a tick, so resting() stays false until one has run.
    owed_ = true;
    // Before the router sees the event, so the view it converts with already fits the window.
    if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) refreshView();
    unsigned r = input_.handle(world_, ev);
    if (r & InputRouter::ToggleFullscreen) {
        // The desktop kind of full screen includes this bit, so one test finds both kinds.
        bool full = SDL_GetWindowFlags(win_) & SDL_WINDOW_FULLSCREEN;
        // Where it cannot go full screen, SDL would take the screen's size for the window's.
        if (full || !opt_.canFullscreen || opt_.canFullscreen(win_)) {
            SDL_SetWindowFullscreen(win_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            refreshView();
            dirty_ = true;
        }
    }
    if (r & InputRouter::LostTextures) canvas_->clearCache();
    if (r & InputRouter::Redraw) dirty_ = true;
    if (audio_ && (r & InputRouter::WentBackground)) audio_->pauseAll();
    if (audio_ && (r & InputRouter::CameForeground)) audio_->resumeAll();
}

void WindowLoop::pollEvents() {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) handle(ev);
}

bool WindowLoop::step() {
    advance();
    // After a quit request nothing more is drawn.
    if (quitting()) return false;
    show();
    return true;
}

bool WindowLoop::quitting() const { return world_.quitRequested(); }

// Runs the ticks that are due and tells whether show() has something to do. Time gathers in acc_
// and is spent a tick at a time; the rest stays for the next call. At 30 ticks/s, 80 ms gives two
// ticks and leaves about 13 ms.
bool WindowLoop::advance() {
    const double tickSec = 1.0 / World::kTickRate;
    pollEvents();

    uint64_t now = SDL_GetPerformanceCounter();
    acc_ += double(now - last_) / freq_;
    last_ = now;
    // ticks skipped at rest would have changed nothing: one now, for what woke the loop
    if (rested_) acc_ = std::min(acc_, tickSec);
    rested_ = false;
    // At 30 ticks/s that is about 267 ms: after a stall of two seconds, 8 ticks run and the others
    // are dropped.
    if (acc_ > 8 * tickSec) acc_ = 8 * tickSec;  // after a stall, catch up a little, not all of it
    while (acc_ >= tickSec && !world_.quitRequested()) {
        acc_ -= tickSec;
        owed_ = false;
        world_.tick();
        if (audio_) audio_->tick();
        ++ticks_;
        if (opt_.onTick) opt_.onTick();
        // Ends through the ordinary quit request, which also stops this while loop.
        if (opt_.maxTicks > 0 && ticks_ >= opt_.maxTicks) world_.requestQuit();
    }
    if (world_.quitRequested()) return false;
    // Only ever set here; show() clears it after drawing, so a change that comes while the window
    // is hidden waits for its return.
    if (world_.buildDisplayList()) changed_ = true;
    return changed_ || dirty_ || canvas_->wantsRedraw() || workLeft();
}

void WindowLoop::show() {
    if (world_.buildDisplayList()) changed_ = true;
    bool hidden = SDL_GetWindowFlags(win_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
    if (!hidden && (changed_ || dirty_ || canvas_->wantsRedraw())) {
        // dirty_ means the output itself can no longer be relied on, so the canvas must not count
        // on what it drew before.
        if (dirty_) canvas_->invalidate();
        uint64_t t0 = SDL_GetPerformanceCounter();
        // The canvas repaints only what changed and says when the output is already right.
        if (canvas_->draw(world_)) {
            if (frame_) {
                SDL_RenderFlush(ren_);
                opt_.showFrame(frame_, canvas_->lastRegions());
            } else {
                SDL_RenderPresent(ren_);
            }
            if (opt_.onPresent) opt_.onPresent();
            if (opt_.onDraw) opt_.onDraw(double(SDL_GetPerformanceCounter() - t0) * 1000 / freq_);
        }
        // Cleared also when draw() found nothing to present, else the loop would never rest.
        changed_ = false;
        dirty_ = false;
    }
    // A strip of a wide picture that a view change would show next, made before it is needed.
    if (!hidden) canvas_->rasterizeAhead();
    // After a burst of rasterizing, and every third of a second while one goes on.
    size_t made = canvas_->cache().made();
    bool madeSome = made != rastersSeen_;
    rastersSeen_ = made;
    if (madeSome) ++burstSteps_;
    // Pictures made in steps 1 to 4 and none in step 5: memory is given back in step 5. If they
    // are made in every step, it happens at the tenth, with 30 ticks/s.
    if (burstSteps_ && (!madeSome || burstSteps_ >= World::kTickRate / 3)) {
        burstSteps_ = 0;
        if (opt_.giveBackMemory) opt_.giveBackMemory();
    }
}

bool WindowLoop::workLeft() const {
    bool hidden = SDL_GetWindowFlags(win_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
    // An unfinished burst counts as work, so the loop takes the quiet step that ends it before it
    // rests.
    return burstSteps_ > 0 || (!hidden && canvas_->workAhead());
}

int WindowLoop::msToNextTick() const {
    // Sleep until the next tick is due (input wakes us sooner); never spin.
    double wait = 1.0 / World::kTickRate - acc_ - double(SDL_GetPerformanceCounter() - last_) / freq_;
    // Rounded up, so the loop does not wake just before the tick and turn once for nothing: 18.3
    // ms becomes 19. Zero or less means the tick is due.
    return int(std::ceil(wait * 1000));
}

// True when only an event could change anything. A loop with a tick limit never rests, since it
// must reach its count. A true answer also sets rested_, so the next advance() does not make up
// the time slept.
bool WindowLoop::resting() {
    bool r = opt_.maxTicks <= 0 && !owed_ && !changed_ && !dirty_ && !canvas_->wantsRedraw() && !workLeft() &&
             !quitting() && world_.resting() && !(audio_ && audio_->needsTicks());
    if (r) rested_ = true;  // until the next advance
    return r;
}

void WindowLoop::waitForNext(int maxMs) {
    // -1 stands for no time limit.
    int ms = resting() ? -1 : std::max(0, msToNextTick());
    // A negative maxMs sets no cap; with 100, a resting loop waits 100 ms at most, and 0 does not
    // wait at all.
    if (maxMs >= 0 && (ms < 0 || ms > maxMs)) ms = maxMs;
    SDL_Event ev;
    // The wait takes the event off the queue, so it is handled here; pollEvents would not see it
    // again.
    if (ms != 0 && (ms < 0 ? SDL_WaitEvent(&ev) : SDL_WaitEventTimeout(&ev, ms))) handle(ev);
}

// The event carries nothing. Its arrival ends the wait, and handle() then owes the world a tick.
void pushWake() {
    SDL_Event ev{};
    ev.type = SDL_USEREVENT;
    SDL_PushEvent(&ev);  // nothing when no loop's events run
}

// Returns 1 when the window could not be opened, 0 after a quit.
int runWindow(World& world, SdlAudio* audio, const WindowOptions& opt) {
    auto loop = WindowLoop::open(world, audio, opt);
    if (!loop) return 1;
    while (loop->step()) loop->waitForNext();
    return 0;
}

} // namespace bc
