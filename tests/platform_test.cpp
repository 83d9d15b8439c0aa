#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/world.h"
#include "platform/audio_rest.h"
#include "platform/sdl/app_loop.h"
#include "platform/sdl/paths.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/sdl_canvas.h"
#include "host/web_url.h"
#include "platform/desktop/desktop_host.h"
#include "platform/null_host.h"
#include "platform/sdl/system.h"
#include "platform/system_clock.h"

using namespace bc;
namespace fs = std::filesystem;

namespace {

// A folder of this run's own, removed with everything in it when the tests end.
fs::path tempDir() {
    static const struct Folder {
        fs::path path = fs::temp_directory_path() / ("bc_platform_test_" + std::to_string(::getpid()));
        ~Folder() {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    } d;
    fs::create_directories(d.path);
    return d.path;
}

struct Rgba {
    int r, g, b, a;
};

Rgba pixelAt(SDL_Surface* s, int x, int y) {
    Uint32 px = 0;
    auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    std::memcpy(&px, p, s->format->BytesPerPixel);
    Uint8 r, g, b, a;
    SDL_GetRGBA(px, s->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

bool near(Rgba p, uint32_t rgb, int tol = 24) {
    return std::abs(p.r - int(rgb >> 16 & 255)) <= tol && std::abs(p.g - int(rgb >> 8 & 255)) <= tol &&
           std::abs(p.b - int(rgb & 255)) <= tol;
}

// A star spinning on its own clip, a rounded box, a caption and a tinted panel.
struct Scene : Clip {
    Scene() : Clip("Scene", 1) {
        fill(0x8ecae6, 0.5f, {0, 0, 720, 200});
        picture("assets/test/rounded_box.svg", {110, 300, 500, 400});
        auto star = make<Clip>("Star", 1);
        star->picture("assets/test/star.svg", {-160, -160, 320, 320});
        star->setPos(360, 880);
        star->rotation = 20;
        addChild(star);
        text("cap", "Box Cats", {60, 1100, 600, 120}, TextStyle{72, 0x4a3428, 0});
        text("note", "a cat for every box", {40, 20, 260, 160}, TextStyle{40, 0x4a3428, -1});
    }
};

struct PlatformFixture : ::testing::Test {
    ManualClock clock;
    NullAudio audio;
    World world{clock, audio};
};

} // namespace

TEST_F(PlatformFixture, ScreenshotDrawsPicturesAndText) {
    world.setRoot(make<Scene>());
    fs::path png = tempDir() / "scene.png";
    ASSERT_TRUE(savePng(world, png.string()));
    SDL_Surface* s = IMG_Load(png.string().c_str());
    ASSERT_NE(s, nullptr) << IMG_GetError();
    ASSERT_EQ(s->w, 720);
    ASSERT_EQ(s->h, 1280);
    SDL_LockSurface(s);
    EXPECT_TRUE(near(pixelAt(s, 700, 260), kSceneColour, 2));   // background
    EXPECT_TRUE(near(pixelAt(s, 360, 520), 0xd9a066));            // box front
    EXPECT_TRUE(near(pixelAt(s, 360, 880), 0xf6c945));            // star body
    EXPECT_TRUE(near(pixelAt(s, 360, 100), 0xc6dfe3, 12));        // half-transparent sky over cream
    int dark = 0;
    for (int y = 1100; y < 1220; ++y)
        for (int x = 60; x < 660; ++x) dark += near(pixelAt(s, x, y), 0x4a3428, 40);
    EXPECT_GT(dark, 2000);  // the caption's strokes
    // The note wraps inside its 260 px rect, left aligned: ink on two or more line bands, none past the rect.
    int bands = 0, beyond = 0;
    bool inInk = false;
    for (int y = 20; y < 180; ++y) {
        bool ink = false;
        for (int x = 40; x < 300; ++x) ink |= near(pixelAt(s, x, y), 0x4a3428, 40);
        for (int x = 310; x < 700; ++x) beyond += near(pixelAt(s, x, y), 0x4a3428, 40);
        bands += ink && !inInk;
        inInk = ink;
    }
    EXPECT_GE(bands, 2);
    EXPECT_EQ(beyond, 0);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    // The window still gets to draw the same picture.
    EXPECT_TRUE(world.buildDisplayList());
}

TEST_F(PlatformFixture, MissingOrBrokenPictureDrawsNothingAndDoesNotStopTheFrame) {
    fs::path bad = tempDir() / "broken.svg";
    std::ofstream(bad) << "<svg width='10' height='10'><rect";
    auto root = make<Clip>("Root", 1);
    root->picture("assets/test/no_such_picture.svg", {0, 0, 720, 1280});
    root->picture(bad.string(), {0, 0, 720, 1280});
    root->picture("assets/test/star.svg", {200, 200, 320, 320});
    world.setRoot(root);
    fs::path png = tempDir() / "missing.png";
    ASSERT_TRUE(savePng(world, png.string()));
    ASSERT_TRUE(savePng(world, png.string()));  // warned once; second frame fine too
    SDL_Surface* s = IMG_Load(png.string().c_str());
    ASSERT_NE(s, nullptr);
    SDL_LockSurface(s);
    EXPECT_TRUE(near(pixelAt(s, 360, 360), 0xf6c945));
    EXPECT_TRUE(near(pixelAt(s, 20, 20), kSceneColour, 2));
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
}

TEST(Letterbox, FitsSceneAndMapsPointersBack) {
    struct Case {
        int w, h;
        float scale, offX, offY;
    } cases[] = {
        {720, 1280, 1, 0, 0},
        {450, 800, 0.625f, 0, 0},
        {1000, 800, 0.625f, 275, 0},   // bars left and right
        {450, 1000, 0.625f, 0, 100},   // bars above and below
        {1440, 2560, 2, 0, 0},
    };
    for (auto& c : cases) {
        Letterbox lb = Letterbox::fit(c.w, c.h);
        EXPECT_FLOAT_EQ(lb.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(lb.offX, c.offX) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(lb.offY, c.offY) << c.w << "x" << c.h;
        for (Vec2 p : {Vec2{0, 0}, Vec2{720, 1280}, Vec2{123.5f, 987.25f}}) {
            Vec2 w = lb.sceneToWindow(p.x, p.y);
            Vec2 back = lb.windowToScene(w.x, w.y);
            EXPECT_NEAR(back.x, p.x, 1e-3) << c.w << "x" << c.h;
            EXPECT_NEAR(back.y, p.y, 1e-3) << c.w << "x" << c.h;
        }
    }
    Letterbox lb = Letterbox::fit(1000, 800);
    EXPECT_LT(lb.windowToScene(100, 400).x, 0);  // a click on the bar lies off the scene
}

TEST(PixelBucket, StepsUpSoTweensShareTextures) {
    EXPECT_EQ(pixelBucket(10), 10);
    int prev = 0;
    for (float px = 17; px < 3000; px *= 1.013f) {
        int b = pixelBucket(px);
        EXPECT_GE(b, int(std::floor(px)));
        EXPECT_LE(b, px * 1.1f + 1);
        EXPECT_GE(b, prev);
        prev = b;
    }
    EXPECT_LE(pixelBucket(100000), 4096);
}

// A strip of a backdrop is made on its own, and shows what the whole raster shows there (nanosvg's
// rounding aside); a picture that cannot be cut so is cut from its whole raster.
TEST(Raster, StripsOfAPictureAreItsWholeRasterInColumns) {
    struct Case {
        const char* path;
        int w, h, strip;
    };
    for (Case c : {Case{"assets/stages/st13/bg.svg", 1231, 800, 160}, Case{"assets/stages/st01/bg.svg", 1970, 1280, 240},
                   Case{"assets/items/item17.svg", 333, 200, 100}}) {  // drawn in a box of another shape
        SDL_Surface* whole = rasterSvg(c.path, c.w, c.h);
        ASSERT_NE(whole, nullptr) << c.path;
        int worst = 0;
        for (int x0 = 0; x0 < c.w; x0 += c.strip) {
            SDL_Surface* s = rasterSvgStrip(c.path, c.w, c.h, x0, c.strip);
            ASSERT_NE(s, nullptr);
            ASSERT_EQ(s->w, std::min(c.strip, c.w - x0));
            ASSERT_EQ(s->h, c.h);
            for (int y = 0; y < c.h; ++y) {
                const Uint8* a = static_cast<const Uint8*>(whole->pixels) + y * whole->pitch + x0 * 4;
                const Uint8* b = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
                for (int k = 0; k < s->w * 4; ++k) worst = std::max(worst, std::abs(a[k] - b[k]));
            }
            SDL_FreeSurface(s);
        }
        SDL_FreeSurface(whole);
        EXPECT_LE(worst, 6) << c.path;
    }
}

namespace {

SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
    }
    return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

} // namespace

TEST_F(PlatformFixture, InputRouterMapsMouseFingersKeysAndFocus) {
    auto root = make<Clip>("Root", 1);
    auto box = make<Clip>("Box", 1);
    box->hitArea({0, 0, 200, 200});
    box->setPos(260, 540);
    root->addChild(box);
    world.setRoot(root);
    std::vector<std::string> log;
    auto rec = [&](const char* what) {
        return [&log, what](Event& e) {
            log.push_back(std::string(what) + " " + std::to_string(e.touchId) + " " +
                          std::to_string(int(e.stagePos.x)) + "," + std::to_string(int(e.stagePos.y)));
        };
    };
    box->on(Ev::TouchBegin, "b", rec("begin"));
    box->on(Ev::TouchEnd, "e", rec("end"));
    box->on(Ev::Click, "c", rec("click"));
    box->on(Ev::TouchCancel, "x", rec("cancel"));
    int backs = 0, deacts = 0, acts = 0;
    world.on(Ev::KeyDown, "k", root.get(), [&](Event& e) { backs += e.key == Key::Back; });
    world.on(Ev::Deactivate, "d", root.get(), [&](Event&) { ++deacts; });
    world.on(Ev::Activate, "a", root.get(), [&](Event&) { ++acts; });

    // 1000x800 window: scene scale 0.625, 275 px bars at the sides.
    InputRouter in;
    in.setView(Letterbox::fit(1000, 800), 1, 1, 1000, 800);
    Vec2 c = Letterbox::fit(1000, 800).sceneToWindow(360, 640);
    in.handle(world, mouse(SDL_MOUSEBUTTONDOWN, int(c.x), int(c.y)));
    in.handle(world, mouse(SDL_MOUSEBUTTONUP, int(c.x), int(c.y)));
    // SDL's mouse copies of touches are not a second pointer.
    in.handle(world, mouse(SDL_MOUSEBUTTONDOWN, int(c.x), int(c.y), SDL_TOUCH_MOUSEID));
    in.handle(world, mouse(SDL_MOUSEBUTTONUP, int(c.x), int(c.y), SDL_TOUCH_MOUSEID));
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "begin 0 360,640");
    EXPECT_EQ(log[2], "click 0 360,640");
    log.clear();

    // Two fingers: the first is the primary pointer, the second a further touch.
    float fx = c.x / 1000, fy = c.y / 800;
    in.handle(world, finger(SDL_FINGERDOWN, 77, fx, fy));
    in.handle(world, finger(SDL_FINGERDOWN, 99, fx, fy));
    EXPECT_TRUE(world.touchActive(0));
    EXPECT_TRUE(world.touchActive(1));
    in.handle(world, finger(SDL_FINGERUP, 77, fx, fy));
    in.handle(world, finger(SDL_FINGERUP, 99, fx, fy));
    EXPECT_FALSE(world.touchActive(0));
    EXPECT_FALSE(world.touchActive(1));
    // every finger clicks: a button acts on the lift of whichever finger pressed it
    EXPECT_EQ(log, (std::vector<std::string>{"begin 0 360,640", "begin 1 360,640", "end 0 360,640", "click 0 360,640",
                                             "end 1 360,640", "click 1 360,640"}));
    log.clear();

    // A finger the host marks cancelled (the browser's touchcancel reaches SDL as a lift) is no lift;
    // the next touch of the same id lifts as usual.
    in.handle(world, finger(SDL_FINGERDOWN, 5, fx, fy));
    in.markCancelled(5);
    in.handle(world, finger(SDL_FINGERUP, 5, fx, fy));
    in.handle(world, finger(SDL_FINGERDOWN, 5, fx, fy));
    in.handle(world, finger(SDL_FINGERUP, 5, fx, fy));
    EXPECT_EQ(log, (std::vector<std::string>{"begin 0 360,640", "cancel 0 360,640", "begin 0 360,640", "end 0 360,640",
                                             "click 0 360,640"}));
    log.clear();

    SDL_Event esc{};
    esc.type = SDL_KEYDOWN;
    esc.key.keysym.sym = SDLK_ESCAPE;
    in.handle(world, esc);
    esc.key.repeat = 1;  // held key
    in.handle(world, esc);
    esc.key.repeat = 0;
    esc.key.keysym.sym = SDLK_AC_BACK;
    in.handle(world, esc);
    EXPECT_EQ(backs, 2);

    // F11 and Alt+Enter toggle full screen; Enter alone and a held F11 do not.
    struct KeyCase { SDL_Keycode key; Uint16 mod; Uint8 repeat; bool toggles; };
    for (KeyCase k : {KeyCase{SDLK_F11, 0, 0, true}, KeyCase{SDLK_RETURN, KMOD_LALT, 0, true},
                      KeyCase{SDLK_KP_ENTER, KMOD_RALT, 0, true}, KeyCase{SDLK_RETURN, 0, 0, false},
                      KeyCase{SDLK_F11, 0, 1, false}, KeyCase{SDLK_ESCAPE, KMOD_LALT, 0, false}}) {
        SDL_Event ke{};
        ke.type = SDL_KEYDOWN;
        ke.key.keysym.sym = k.key;
        ke.key.keysym.mod = k.mod;
        ke.key.repeat = k.repeat;
        EXPECT_EQ(bool(in.handle(world, ke) & InputRouter::ToggleFullscreen), k.toggles) << k.key << " " << k.mod;
    }
    EXPECT_EQ(backs, 3);  // Alt+Escape is still the back key

    // Losing focus then minimising is one deactivation; coming back is one activation. What was held
    // when the focus went is cancelled, and its later lifts are nothing.
    in.handle(world, mouse(SDL_MOUSEBUTTONDOWN, int(c.x), int(c.y)));
    in.handle(world, finger(SDL_FINGERDOWN, 6, fx, fy));
    EXPECT_EQ(in.handle(world, windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)), 0u);
    EXPECT_FALSE(world.touchActive(0));
    EXPECT_FALSE(world.touchActive(1));
    in.handle(world, mouse(SDL_MOUSEBUTTONUP, int(c.x), int(c.y)));
    in.handle(world, finger(SDL_FINGERUP, 6, fx, fy));
    EXPECT_EQ(log, (std::vector<std::string>{"begin 0 360,640", "begin 1 360,640", "cancel 1 360,640",
                                             "cancel 0 360,640"}));
    EXPECT_TRUE(in.handle(world, windowEvent(SDL_WINDOWEVENT_MINIMIZED)) & InputRouter::WentBackground);
    EXPECT_TRUE(in.handle(world, windowEvent(SDL_WINDOWEVENT_RESTORED)) & InputRouter::CameForeground);
    in.handle(world, windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(deacts, 1);
    EXPECT_EQ(acts, 1);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    in.handle(world, quit);
    EXPECT_TRUE(world.quitRequested());
}

TEST_F(PlatformFixture, HeadlessTicksAdvanceTheClockByAThirtiethOfASecond) {
    world.setRoot(make<Clip>("Root", 1));
    int64_t t0 = clock.now;
    runHeadlessTicks(world, clock, 30);
    EXPECT_EQ(clock.now - t0, 1000);
    for (int i = 0; i < 15; ++i) runHeadlessTicks(world, clock, 1);
    EXPECT_EQ(clock.now - t0, 1500);
    EXPECT_EQ(world.tickCount(), 45u);
}

TEST_F(PlatformFixture, WindowLoopTicksDeliversKeysAndQuits) {
    int ticks = 0, backs = 0;
    auto root = make<Scene>();
    root->on(Ev::Tick, "t", [&](Event&) { ++ticks; });
    world.setRoot(root);
    world.on(Ev::KeyDown, "k", root.get(), [&](Event&) { ++backs; });
    WindowOptions opt;
    opt.maxTicks = 60;
    opt.onTick = [&] {
        if (world.tickCount() == 3) {
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.keysym.sym = SDLK_ESCAPE;
            SDL_PushEvent(&e);
        }
        if (world.tickCount() == 5) {
            SDL_Event q{};
            q.type = SDL_QUIT;
            SDL_PushEvent(&q);
        }
    };
    ASSERT_EQ(runWindow(world, nullptr, opt), 0);
    EXPECT_TRUE(world.quitRequested());
    EXPECT_GE(ticks, 5);
    EXPECT_LT(ticks, 60);
    EXPECT_EQ(backs, 1);
}

TEST_F(PlatformFixture, F11InTheWindowTogglesFullScreen) {
    world.setRoot(make<Scene>());
    std::vector<bool> full;
    WindowOptions opt;
    opt.maxTicks = 12;
    opt.onTick = [&] {
        SDL_Window* w = nullptr;  // the loop's window: the newest one
        for (Uint32 id = 1; id < 1000; ++id)
            if (SDL_Window* x = SDL_GetWindowFromID(id)) w = x;
        ASSERT_TRUE(w);
        uint64_t t = world.tickCount();
        if (t == 2 || t == 6) full.push_back(SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN);
        if (t == 2 || t == 6) {
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.keysym.sym = SDLK_F11;
            SDL_PushEvent(&e);
        }
        if (t == 10) full.push_back(SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN);
    };
    ASSERT_EQ(runWindow(world, nullptr, opt), 0);
    EXPECT_EQ(full, (std::vector<bool>{false, true, false}));
}

// A still world stops the loop's ticks: it waits for an event, and what wakes it (another thread's
// pushWake, input) gets one tick at once, not the ticks the rest would have owed.
TEST_F(PlatformFixture, WindowLoopRestsUntilWokenAndOwesNoTicksForTheRest) {
    int ticks = 0;
    auto root = make<Scene>();
    root->onTick("count", [&](Event&) { ++ticks; }, [] { return false; });
    world.setRoot(root);
    auto loop = WindowLoop::open(world, nullptr, {});
    ASSERT_TRUE(loop);
    for (int i = 0; i < 40 && !loop->resting(); ++i) {
        loop->step();
        loop->waitForNext(50);
    }
    ASSERT_TRUE(loop->resting());
    int before = ticks;
    SDL_Delay(300);  // nine ticks' time
    std::thread waker([] {
        SDL_Delay(50);
        pushWake();
    });
    loop->waitForNext(5000);
    waker.join();
    EXPECT_FALSE(loop->resting());  // woken: a tick is owed
    loop->step();
    EXPECT_EQ(ticks, before + 1);
    EXPECT_TRUE(loop->resting());

    // a press keeps it awake until the finger lifts; nothing is owed for the rest before it
    SDL_Delay(200);
    Vec2 at = loop->canvas().letterbox().sceneToWindow(360, 520);
    auto press = [&](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = int(at.x);
        e.button.y = int(at.y);
        SDL_PushEvent(&e);
    };
    press(SDL_MOUSEBUTTONDOWN);
    before = ticks;
    loop->waitForNext(5000);
    loop->step();
    EXPECT_EQ(ticks, before + 1);
    EXPECT_TRUE(world.touchActive(0));
    EXPECT_FALSE(loop->resting());
    press(SDL_MOUSEBUTTONUP);
    loop->step();
    for (int i = 0; i < 10 && !loop->resting(); ++i) {
        loop->waitForNext(50);
        loop->step();
    }
    EXPECT_TRUE(loop->resting());

    // counting ticks (maxTicks), a loop never rests
    WindowOptions counted;
    counted.maxTicks = 1000;
    loop.reset();
    auto again = WindowLoop::open(world, nullptr, counted);
    ASSERT_TRUE(again);
    for (int i = 0; i < 5; ++i) {
        again->step();
        again->waitForNext(50);
    }
    EXPECT_FALSE(again->resting());
}

// A window needs a display, unless SDL_VIDEODRIVER chose the driver: the user's choice (CI's dummy).
TEST_F(PlatformFixture, TheDesktopFindsADisplayOrSaysThereIsNone) {
    const char* none = "no display to open a window on (set DISPLAY or WAYLAND_DISPLAY, or use --headless)";
    struct Case {
        const char *driver, *display, *wayland;
        const char* problem;  // how it starts
    } cases[] = {
        {"dummy", "", "", ""},
        {"dummy", ":9999", nullptr, ""},  // whatever the display says
        {"", "", "", none},
        {nullptr, nullptr, nullptr, none},
        {"no-such-driver", ":0", "", "no video: "},
    };
    auto set = [](const char* name, const char* v) {
        if (v) setenv(name, v, 1);
        else unsetenv(name);
    };
    std::string was[3];
    const char* names[3] = {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"};
    for (int i = 0; i < 3; ++i) was[i] = std::getenv(names[i]) ? std::getenv(names[i]) : "\x01";
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.driver ? c.driver : "(unset)"));
        set("SDL_VIDEODRIVER", c.driver);
        set("DISPLAY", c.display);
        set("WAYLAND_DISPLAY", c.wayland);
        DesktopHost host({tempDir().string(), false});
        WindowOptions opt;
        opt.maxTicks = 1;
        std::string driver;
        opt.onTick = [&] { driver = SDL_GetCurrentVideoDriver(); };
        World w{clock, audio};  // one that has not quit yet
        ::testing::internal::CaptureStderr();
        int rc = host.run(w, opt);
        std::string said = ::testing::internal::GetCapturedStderr();
        if (*c.problem) {
            EXPECT_EQ(rc, 1);
            EXPECT_EQ(said.rfind(std::string("boxcats: ") + c.problem, 0), 0u) << said;
            EXPECT_EQ(driver, "");  // no window
        } else {
            EXPECT_EQ(rc, 0) << said;
            EXPECT_EQ(driver, c.driver);
        }
    }
    for (int i = 0; i < 3; ++i) set(names[i], was[i] == "\x01" ? nullptr : was[i].c_str());
}

namespace {

void quitAudio() {
    while (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A short mono 16-bit tone, enough for the mixer to play through.
void writeWav(const fs::path& p, int ms) {
    int rate = 22050, n = rate * ms / 1000;
    std::vector<int16_t> pcm(n);
    for (int i = 0; i < n; ++i) pcm[i] = int16_t(((i / 25) % 2 ? 1 : -1) * 3000);
    std::ofstream f(p, std::ios::binary);
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<char*>(&v), 2); };
    f.write("RIFF", 4); u32(36 + n * 2); f.write("WAVEfmt ", 8); u32(16); u16(1); u16(1);
    u32(rate); u32(rate * 2); u16(2); u16(16); f.write("data", 4); u32(n * 2);
    f.write(reinterpret_cast<char*>(pcm.data()), n * 2);
}

} // namespace

TEST(SdlAudioTest, WithoutADeviceItIsSilentAndHarmless) {
    quitAudio();
    const char* old = std::getenv("SDL_AUDIODRIVER");
    std::string keep = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no_such_audio_driver", 1);
    {
        SdlAudio a;
        EXPECT_FALSE(a.available());
        a.playSound("ClickSE");
        a.playMusic("bgm.ogg", 500, 2);
        a.setVolume(0.3f);
        EXPECT_FLOAT_EQ(a.volume(), 0.3f);
        a.pauseAll();
        a.resumeAll();
        EXPECT_FALSE(a.musicFinished());
        EXPECT_TRUE(a.reportsMusicEnd());  // without a device nothing ends
        a.stopMusic();
        ManualClock clock;
        World w(clock, a);
        w.setRoot(make<Clip>("Root", 1));
        w.playSound("ClickSE");
        w.tick();
    }
    if (old) setenv("SDL_AUDIODRIVER", keep.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlAudioTest, SoundsOverlapAndMusicReportsItsEndOnce) {
    quitAudio();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio a;
    if (!a.available()) GTEST_SKIP() << "no dummy audio driver";
    a.playSound("ClickSE");
    a.playSound("ClickSE");
    EXPECT_EQ(Mix_Playing(-1), 2);
    a.playSound("NoSuchSoundSE");  // reported, then ignored
    EXPECT_EQ(Mix_Playing(-1), 2);
    a.setVolume(0.5f);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

    // the device tells of every end on its own thread, so a resting host hears it
    std::atomic<int> ends{0};
    EXPECT_FALSE(a.reportsMusicEnd());
    a.onMusicEnd([&] { ++ends; });
    EXPECT_TRUE(a.reportsMusicEnd());
    fs::path tune = tempDir() / "tune.wav";
    writeWav(tune, 120);
    a.playMusic(tune.string(), 0, 1);
    a.stopMusic();  // stopping is not finishing
    EXPECT_FALSE(a.musicFinished());
    EXPECT_EQ(ends, 1);
    a.playMusic(tune.string(), 0, 1);
    bool done = false;
    for (int i = 0; i < 300 && !done; ++i) {
        SDL_Delay(10);
        done = a.musicFinished();
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(a.musicFinished());
}

namespace {

// A sound device that notes what it was told.
struct FakeDevice : AudioRest::Device {
    std::string log;
    bool held = false;
    void hold() override {
        log += "hold ";
        held = true;
    }
    void release() override {
        log += "release ";
        held = false;
    }
};

} // namespace

// The device rests after a few quiet ticks, and goes on before anything starts.
TEST(AudioRestTest, TheDeviceRestsWhileNothingCanBeHeardAndGoesOnBeforeASound) {
    FakeDevice dev;
    {
        AudioRest rest(dev);
        auto ticks = [&](int n, bool effects, bool music) {
            for (int i = 0; i < n; ++i) rest.tick(effects, music);
        };
        ticks(AudioRest::kQuietTicks - 1, false, false);
        EXPECT_FALSE(dev.held);  // what the device queued plays out first
        ticks(1, false, false);
        EXPECT_TRUE(dev.held);

        // An effect asked at rest: the device goes on first, and stays on while it plays.
        rest.starting();
        EXPECT_EQ(dev.log, "hold release ");
        ticks(3 * AudioRest::kQuietTicks, true, false);
        EXPECT_FALSE(dev.held);
        ticks(AudioRest::kQuietTicks, false, false);  // it ended
        EXPECT_TRUE(dev.held);

        // The sound off: music that plays is not heard, so the device rests.
        rest.starting();  // music starts
        rest.setAudible(false);
        ticks(AudioRest::kQuietTicks, false, true);
        EXPECT_TRUE(dev.held);
        // An effect asked then runs its silent course (the sound may come back meanwhile), then rests.
        rest.starting();
        EXPECT_FALSE(dev.held);
        ticks(5, true, true);
        EXPECT_FALSE(dev.held);
        ticks(AudioRest::kQuietTicks, false, true);
        EXPECT_TRUE(dev.held);
        // The sound on again: the music goes on at once, where it was.
        rest.setAudible(true);
        EXPECT_FALSE(dev.held);
        ticks(3 * AudioRest::kQuietTicks, false, true);
        EXPECT_FALSE(dev.held);

        // In the background (nothing heard, everything held there) it rests at once: a page gets no
        // ticks there. Back in front with nothing playing, it rests again soon.
        rest.setAudible(false);
        rest.holdNow();
        EXPECT_TRUE(dev.held);
        ticks(AudioRest::kQuietTicks, false, false);
        EXPECT_TRUE(dev.held);
        rest.setAudible(true);
        EXPECT_FALSE(dev.held);
        ticks(AudioRest::kQuietTicks, false, false);
        EXPECT_TRUE(dev.held);
        dev.log.clear();
    }
    EXPECT_EQ(dev.log, "release ");  // gone, it leaves the device going: it is closed after
}

namespace {

// Context switches of this process's threads named `name` so far.
long threadSwitches(const std::string& name) {
    long sum = 0;
    for (auto& t : fs::directory_iterator("/proc/self/task")) {
        std::ifstream comm(t.path() / "comm");
        std::string n;
        std::getline(comm, n);
        if (n.rfind(name, 0) != 0) continue;
        std::ifstream st(t.path() / "status");
        std::string line;
        while (std::getline(st, line))
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                sum += std::atol(line.c_str() + line.find(':') + 1);
    }
    return sum;
}

} // namespace

// With SDL's own device: at rest its audio thread sleeps on the lock; an effect asked then plays whole.
TEST(SdlAudioTest, AtRestTheAudioThreadSleepsAndAnEffectThenPlaysWhole) {
    quitAudio();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio a;
    if (!a.available()) GTEST_SKIP() << "no dummy audio driver";
    for (int i = 0; i < AudioRest::kQuietTicks; ++i) a.tick();
    ASSERT_TRUE(a.resting());
    long before = threadSwitches("SDLAudio");
    SDL_Delay(300);
    EXPECT_LE(threadSwitches("SDLAudio") - before, 2);  // a playing device wakes every 23 ms

    a.playSound("ClickSE");
    EXPECT_FALSE(a.resting());
    EXPECT_EQ(Mix_Playing(-1), 1);
    for (int i = 0; i < 300 && Mix_Playing(-1); ++i) {
        SDL_Delay(10);
        a.tick();
    }
    EXPECT_EQ(Mix_Playing(-1), 0);  // it was mixed to its end
    EXPECT_FALSE(a.resting());      // and the device plays out what it queued before it rests
    for (int i = 0; i < AudioRest::kQuietTicks; ++i) a.tick();
    EXPECT_TRUE(a.resting());

    // The sound off with music playing: nothing can be heard, the device rests with the music kept.
    fs::path tune = tempDir() / "long.wav";
    writeWav(tune, 2000);
    a.setVolume(0);
    a.playMusic(tune.string(), 0, 1);
    EXPECT_FALSE(a.resting());
    for (int i = 0; i < AudioRest::kQuietTicks; ++i) a.tick();
    EXPECT_TRUE(a.resting());
    EXPECT_TRUE(Mix_PlayingMusic());
    a.setVolume(0.5f);  // heard again at once
    EXPECT_FALSE(a.resting());
    a.stopMusic();
}

// The window loop stops ticking only once the sound device needs no ticks: an effect is seen to end
// and the device rests first. Music that is heard keeps the device on and asks for no tick.
TEST_F(PlatformFixture, TheLoopRestsOnlyOnceTheSoundDeviceNeedsNoTicks) {
    quitAudio();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio a;
    if (!a.available()) GTEST_SKIP() << "no dummy audio driver";
    world.setRoot(make<Scene>());
    auto loop = WindowLoop::open(world, &a, {});
    ASSERT_TRUE(loop);
    auto settle = [&] {
        for (int i = 0; i < 100 && !loop->resting(); ++i) {
            loop->step();
            loop->waitForNext(50);
        }
        return loop->resting();
    };
    ASSERT_TRUE(settle());
    EXPECT_TRUE(a.resting());

    a.playSound("ClickSE");
    EXPECT_TRUE(a.needsTicks());
    EXPECT_FALSE(loop->resting());
    ASSERT_TRUE(settle());
    EXPECT_TRUE(a.resting());
    EXPECT_EQ(Mix_Playing(-1), 0);

    fs::path tune = tempDir() / "heard.wav";
    writeWav(tune, 3000);
    a.playMusic(tune.string(), 0, 1);
    EXPECT_FALSE(a.needsTicks());
    ASSERT_TRUE(settle());
    EXPECT_FALSE(a.resting());
    EXPECT_TRUE(Mix_PlayingMusic());
    a.stopMusic();
    loop.reset();
}

TEST(Paths, TheAssetsFolderIsTheVariablesElseInstalledDataElseTheBuildTree) {
    fs::path src = fs::path(BOXCATS_SOURCE_DIR);
    auto same = [](const std::string& a, const fs::path& b) { return fs::equivalent(fs::path(a), b); };
    EXPECT_TRUE(same(assetPath("assets/test/star.svg"), src / "assets/test/star.svg"));  // the build tree's link
    EXPECT_TRUE(same(resolveAsset("bgm.ogg"), src / "assets/bgm.ogg"));
    EXPECT_TRUE(same(resolveAsset("assets/bgm.ogg"), src / "assets/bgm.ogg"));
    EXPECT_EQ(assetPath("/etc/hosts"), "/etc/hosts");
    EXPECT_EQ(assetPath("tests/x.play"), "tests/x.play");

    // Folders of executables, and which assets folder each finds: the first that holds the font.
    fs::path t = tempDir() / "trees";
    auto assets = [](const fs::path& d) {
        fs::create_directories(d / "fonts");
        std::ofstream(d / "fonts" / "Comfortaa-Bold.ttf") << "font";
        return d;
    };
    assets(t / "inst/share/boxcats");
    assets(t / "build/assets");
    assets(t / "side/assets");
    assets(t / "both/share/boxcats");
    assets(t / "both/assets");
    assets(t / "half/assets");
    fs::create_directories(t / "half/share/boxcats");  // no font: not the assets
    for (const char* d : {"inst/bin", "build/tests", "both/bin", "none/bin", "half/bin"}) fs::create_directories(t / d);
    struct Case {
        const char* exe;
        const char* env;  // BOXCATS_ASSETS, or null
        const char* found;
    } cases[] = {
        {"inst/bin/", nullptr, "inst/share/boxcats"},  // installed (SDL ends the folder with a separator)
        {"build/tests", nullptr, "build/assets"},      // the build tree: its parent's assets/
        {"side", nullptr, "side/assets"},              // beside the executable
        {"both/bin", nullptr, "both/share/boxcats"},   // installed data comes first
        {"half/bin", nullptr, "half/assets"},
        {"none/bin", nullptr, ""},
        {"none/bin", "inst/share/boxcats", "inst/share/boxcats"},  // the variable: the folder itself
        {"inst/bin", "build", "build/assets"},                     // or a folder holding assets/
        {"inst/bin", "none", ""},                                  // and nothing else when it names neither
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.exe) + " " + (c.env ? c.env : "-"));
        if (c.env) setenv("BOXCATS_ASSETS", (t / c.env).string().c_str(), 1);
        AssetsFolder f = findAssets((t / c.exe).string());
        unsetenv("BOXCATS_ASSETS");
        EXPECT_EQ(f.dir.empty() ? "" : fs::path(f.dir).lexically_relative(t).string(), c.found);
        EXPECT_EQ(f.fromVariable, c.env != nullptr);
        if (!*c.found && c.env) {
            EXPECT_EQ(f.looked, std::vector<std::string>{(t / c.env).string()});
        }
    }
    AssetsFolder none = findAssets((t / "none/bin").string());
    EXPECT_EQ(none.looked, (std::vector<std::string>{(t / "none/share/boxcats").string(),
                                                     (t / "none/bin/assets").string(), (t / "none/assets").string()}));

    // One folder: with the variable set, its files, not the build tree's.
    setenv("BOXCATS_ASSETS", (t / "inst/share/boxcats").string().c_str(), 1);
    EXPECT_EQ(fs::path(assetPath("assets/test/star.svg")), t / "inst/share/boxcats/test/star.svg");
    EXPECT_EQ(fs::path(assetPath(kFontAsset)), t / "inst/share/boxcats/fonts/Comfortaa-Bold.ttf");
    unsetenv("BOXCATS_ASSETS");

    std::string pref = DesktopHost::userDataDir("boxcats");
    ASSERT_FALSE(pref.empty());
    EXPECT_TRUE(fs::is_directory(pref));
}

TEST(System, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool ok;
    } cases[] = {
        {"https://example.com/boxcats", true},
        {"http://example.com", true},
        {"HTTPS://example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:a@b.c", false},
        {"https://", false},
        {"https:///path", false},
        {"https://exa mple.com", false},
        {"https://example.com/\"; rm -rf ~", false},
        {"", false},
    };
    for (auto& c : cases) EXPECT_EQ(isWebUrl(c.url), c.ok) << c.url;
    EXPECT_FALSE(openUrlWithSdl("file:///etc/passwd"));
    EXPECT_FALSE(sdlPlatformName().empty());
    SystemClock clk;
    EXPECT_GT(clk.nowMs(), 1'600'000'000'000);
}

TEST_F(PlatformFixture, PictureCacheReusesSizesAndStaysWithinItsBound) {
    auto root = make<Clip>("Root", 1);
    auto star = make<Clip>("Star", 1);
    star->picture("assets/test/star.svg", {0, 0, 100, 100});
    root->addChild(star);
    world.setRoot(root);
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf);
    ASSERT_NE(r, nullptr);
    {
        SdlCanvas canvas(r, 8);
        auto frame = [&](float scale) {
            star->setScale(scale);
            world.buildDisplayList();
            canvas.draw(world);
        };
        frame(1.0f);
        frame(1.05f);  // tween steps share a raster of the size ladder
        frame(1.07f);
        EXPECT_EQ(canvas.cachedTextures(), 2u);
        EXPECT_TRUE(canvas.wantsRedraw());
        frame(1.07f);  // held still: its exact raster
        EXPECT_EQ(canvas.cachedTextures(), 3u);
        EXPECT_FALSE(canvas.wantsRedraw());
        for (int i = 0; i < 40; ++i) frame(0.5f + i * 0.15f);
        EXPECT_LE(canvas.cachedTextures(), 8u);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surf);
}
