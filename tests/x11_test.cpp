// What the desktop asks of the X server itself, on a real one (tests/window/xvfb_run.sh); elsewhere
// these skip. (Apart from the other window tests: Xlib's names clash with the game's.)
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <cstdlib>
#include <cstring>

#include "platform/desktop/x11.h"

namespace {

bool onX11() {
    const char* d = std::getenv("SDL_VIDEODRIVER");
    return d && std::strcmp(d, "x11") == 0 && std::getenv("DISPLAY");
}

// A wakeup as SDL sends it: a client message to the window, from a connection of its own.
void sendWakeup(Display* from, Window to) {
    XClientMessageEvent e{};
    e.type = ClientMessage;
    e.display = from;
    e.window = to;
    e.format = 8;
    XSendEvent(from, to, False, NoEventMask, reinterpret_cast<XEvent*>(&e));
}

} // namespace

// SDL's wakeup can reach the server after the window it was sent to is gone (the quit question's
// "yes" sends one, and the window goes at once). That error must not end the game, as Xlib's own
// handler would with status 1; any other error still goes on to it.
TEST(RealWindowX11, AWakeupReachingAWindowThatIsGoneIsNoError) {
    if (!onX11()) GTEST_SKIP() << "needs SDL_VIDEODRIVER=x11 and a DISPLAY (tests/window/xvfb_run.sh)";
    bc::tolerateLateWakeups();
    Display* game = XOpenDisplay(nullptr);
    Display* sdl = XOpenDisplay(nullptr);
    if (!game || !sdl) {
        if (game) XCloseDisplay(game);
        if (sdl) XCloseDisplay(sdl);
        FAIL() << "cannot open the display " << std::getenv("DISPLAY");
    }
    Window w = XCreateSimpleWindow(game, DefaultRootWindow(game), 0, 0, 10, 10, 0, 0, 0);
    XSync(game, False);
    sendWakeup(sdl, w);
    XSync(sdl, False);  // while the window is there: delivered
    XDestroyWindow(game, w);
    XSync(game, False);
    sendWakeup(sdl, w);
    XSync(sdl, False);  // BadWindow comes back here
    EXPECT_EXIT(
        {
            Display* other = XOpenDisplay(nullptr);
            XMapWindow(other, w);  // another failed request, an error of another kind of call
            XSync(other, False);
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "BadWindow");
    XCloseDisplay(sdl);
    XCloseDisplay(game);
}
