// The game's window on a real X server (tests/window/xvfb_run.sh starts a private one with no window
// manager); elsewhere these skip.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/world.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/x11.h"
#include "platform/sdl/app_loop.h"

using namespace bc;

namespace {

bool onX11() {
    const char* d = std::getenv("SDL_VIDEODRIVER");
    return d && std::strcmp(d, "x11") == 0 && std::getenv("DISPLAY");
}

struct Scene : Clip {
    Scene() : Clip("Scene", 1) { fill(0x8ecae6, 1, {0, 0, 720, 1280}); }
};

struct RealWindow : ::testing::Test {
    ManualClock clock;
    NullAudio audio;
    World world{clock, audio};
    std::unique_ptr<WindowLoop> loop;

    void SetUp() override {
        if (!onX11()) GTEST_SKIP() << "needs SDL_VIDEODRIVER=x11 and a DISPLAY (tests/window/xvfb_run.sh)";
        world.setRoot(make<Scene>());
        WindowOptions opt;
        DesktopHost::addDesktopOptions(opt);
        loop = WindowLoop::open(world, nullptr, opt);
        ASSERT_TRUE(loop);
        settle();
    }
    void TearDown() override { loop.reset(); }

    // Steps the loop until the X server has done what was asked and SDL has heard of it.
    void settle(int ms = 300) {
        for (int t = 0; t < ms; t += 10) {
            loop->pollEvents();
            loop->step();
            SDL_Delay(10);
        }
    }
    // The window's size as the X server has it.
    void realSize(int& w, int& h) { realWindowSize(loop->window(), w, h); }
    void press(SDL_Keycode k, Uint16 mod = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        e.key.keysym.mod = mod;
        e.key.windowID = SDL_GetWindowID(loop->window());
        loop->handle(e);
        settle();
    }
    // The letterbox fits the scene into the window as it really is.
    void expectLetterboxFitsTheWindow(const char* what) {
        SCOPED_TRACE(what);
        int w = 0, h = 0;
        realSize(w, h);
        const Letterbox& lb = loop->canvas().letterbox();
        Letterbox want = Letterbox::fit(w, h);
        EXPECT_EQ(lb.outW, w);
        EXPECT_EQ(lb.outH, h);
        EXPECT_FLOAT_EQ(lb.scale, want.scale);
        EXPECT_FLOAT_EQ(lb.offX, want.offX);
        EXPECT_FLOAT_EQ(lb.offY, want.offY);
        int sw = 0, sh = 0;
        SDL_GetWindowSize(loop->window(), &sw, &sh);
        EXPECT_EQ(sw, w);
        EXPECT_EQ(sh, h);
    }
};

} // namespace

// Without a window manager nothing can make the window full screen: F11 and Alt+Enter leave it as
// it was, and the scene stays letterboxed in it, whatever size it is given.
TEST_F(RealWindow, FullScreenKeysWithoutAWindowManagerLeaveTheWindowAsItWas) {
    int w0 = 0, h0 = 0;
    realSize(w0, h0);
    expectLetterboxFitsTheWindow("at start");
    for (int i = 0; i < 2; ++i) {
        press(SDLK_F11);
        int w = 0, h = 0;
        realSize(w, h);
        EXPECT_EQ(w, w0);
        EXPECT_EQ(h, h0);
        EXPECT_FALSE(SDL_GetWindowFlags(loop->window()) & SDL_WINDOW_FULLSCREEN);
        expectLetterboxFitsTheWindow("after F11");
        press(SDLK_RETURN, KMOD_LALT);
        expectLetterboxFitsTheWindow("after Alt+Enter");
    }
    SDL_SetWindowSize(loop->window(), 700, 400);  // landscape: bars left and right
    settle();
    expectLetterboxFitsTheWindow("resized");
    EXPECT_EQ(loop->canvas().letterbox().outW, 700);
}
