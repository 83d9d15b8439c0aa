#pragma once
// What the desktop asks the X server itself, where SDL does not say or says wrong. Elsewhere (and on
// a window of another video driver) these fall back to SDL's answers.

struct SDL_Window;

namespace bc {

// Whether the window can go full screen: on X11 only a window manager that does full screen
// (_NET_WM_STATE_FULLSCREEN) can make it, and with none SDL would draw for a size the window
// never takes.
bool canFullscreen(SDL_Window* w);

// The window's size as the display server has it.
void realWindowSize(SDL_Window* w, int& width, int& height);

// From now on, an X error from a wakeup that SDL sent to a window as it was destroyed is no
// reason to stop the program (Xlib's own handler exits at any error). Other errors still do.
// Call before SDL's video starts, so that SDL's handlers stand in front of this one.
void tolerateLateWakeups();

} // namespace bc
