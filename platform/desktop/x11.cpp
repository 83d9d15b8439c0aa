#include "platform/desktop/x11.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <vector>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#endif

namespace bc {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// The window's X connection and window id, when it is an X11 window.
bool x11Of(SDL_Window* w, Display*& dpy, Window& win) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!w || !SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    dpy = info.info.x11.display;
    win = info.info.x11.window;
    return dpy && win;
}

// A window property of one 32-bit item list; empty when there is none of that type.
std::vector<unsigned long> property(Display* dpy, Window win, const char* name, Atom type) {
    std::vector<unsigned long> out;
    Atom actual = 0;
    int format = 0;
    unsigned long n = 0, left = 0;
    unsigned char* data = nullptr;
    Atom prop = XInternAtom(dpy, name, True);
    if (prop == 0) return out;
    if (XGetWindowProperty(dpy, win, prop, 0, 4096, False, type, &actual, &format, &n, &left, &data) == Success &&
        actual == type && format == 32 && data) {
        auto* items = reinterpret_cast<unsigned long*>(data);
        out.assign(items, items + n);
    }
    if (data) XFree(data);
    return out;
}

bool caught = false;
int catchAny(Display*, XErrorEvent*) {
    caught = true;
    return 0;
}

int (*nextHandler)(Display*, XErrorEvent*) = nullptr;
int lateWakeup(Display* d, XErrorEvent* e) {
    // SDL wakes its loop, waiting for events, with a message to the window that it sends from a
    // connection of its own, also from the loop's thread as an event comes in: the "yes" of the
    // quit question sends one, and the window is destroyed at once. When the server takes the other
    // connection's message after the window is gone, it fails as BadWindow.
    if (e->error_code == BadWindow && e->request_code == X_SendEvent) return 0;
    return nextHandler ? nextHandler(d, e) : 0;
}

} // namespace

bool canFullscreen(SDL_Window* w) {
    Display* dpy = nullptr;
    Window win = 0;
    if (!x11Of(w, dpy, win)) return true;
    // A window manager names its own check window on the root window and on itself (EWMH); the
    // window a dead one left behind is gone, which the error handler hears of.
    Window root = DefaultRootWindow(dpy);
    XSync(dpy, False);
    auto prev = XSetErrorHandler(catchAny);
    caught = false;
    auto check = property(dpy, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    bool wm = check.size() == 1;
    if (wm) {
        auto self = property(dpy, Window(check[0]), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
        wm = self.size() == 1 && self[0] == check[0];
    }
    XSync(dpy, False);
    wm = wm && !caught;
    XSetErrorHandler(prev);
    if (!wm) return false;
    Atom full = XInternAtom(dpy, "_NET_WM_STATE_FULLSCREEN", True);
    for (unsigned long a : property(dpy, root, "_NET_SUPPORTED", XA_ATOM))
        if (full != 0 && Atom(a) == full) return true;
    return false;
}

void realWindowSize(SDL_Window* w, int& width, int& height) {
    Display* dpy = nullptr;
    Window win = 0;
    XWindowAttributes a;
    if (x11Of(w, dpy, win) && XGetWindowAttributes(dpy, win, &a)) {
        width = a.width;
        height = a.height;
        return;
    }
    SDL_GetWindowSize(w, &width, &height);
}

void tolerateLateWakeups() {
    static bool once = false;
    if (once) return;
    once = true;
    nextHandler = XSetErrorHandler(lateWakeup);
}

#else

bool canFullscreen(SDL_Window*) { return true; }
void realWindowSize(SDL_Window* w, int& width, int& height) { SDL_GetWindowSize(w, &width, &height); }
void tolerateLateWakeups() {}

#endif

} // namespace bc
