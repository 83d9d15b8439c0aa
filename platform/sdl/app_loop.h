#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/platform_api.h"
#include "platform/sdl/sdl_canvas.h"

union SDL_Event;
struct SDL_Surface;
struct SDL_Window;
struct SDL_Renderer;

namespace bc {

class World;
class SdlAudio;

// The first frame's pictures, rasterized while the window opens (the desktop does it on a thread).
class RastersAhead {
public:
    virtual ~RastersAhead() = default;  // frees what was not taken
    virtual std::vector<Raster> take() = 0;
};

struct WindowOptions {
    int width = 450, height = 800;  // window size in points; the scene letterboxes into it
    std::string title = "Box Cats";
    int maxTicks = 0;               // stop after this many ticks; 0 runs until the world asks to quit
    std::function<void()> onTick;   // after every world tick, on the game thread
    std::function<void(double ms)> onDraw;  // after every presented frame, with what drawing it cost
    std::function<void()> onPresent;        // after every present (start-up measurement)
    // Set: SDL's software renderer draws into a frame of the window's pixel size (RGBA bytes, the
    // alpha byte undefined) and this shows it, given the rectangles repainted since the last call,
    // in place of SDL_RenderPresent. The browser uses it where WebGL would be drawn by the CPU.
    std::function<void(SDL_Surface* frame, const std::vector<SDL_Rect>& changed)> showFrame;
    // After a burst of rasterizing (the first step that made no picture after steps that did), every
    // third of a second while one goes on, and before a picture of a megabyte or more is rasterized:
    // the desktop hands what rasterizing freed back to the system.
    std::function<void()> giveBackMemory;
    // Whether the window can go full screen now (unset: always); where not, F11 and Alt+Enter leave
    // it as it is.
    std::function<bool(SDL_Window*)> canFullscreen;
    // Makes the window's renderer (unset: an accelerated one with vsync, else SDL's software one).
    std::function<SDL_Renderer*(SDL_Window*)> makeRenderer;
    // Starts rasterizing the first frame's pictures for an output of that letterbox before the window
    // opens; unset, they are rasterized at the first draw.
    std::function<std::unique_ptr<RastersAhead>(const std::vector<DrawCmd>& list, const Letterbox& lb)> rasterAhead;
};

// Turns SDL events into World input. The mouse is touch point 0 (the primary pointer); fingers
// are real touches: the first finger down while no primary pointer is pressed becomes point 0 too
// (so taps click on phones), further fingers get 1, 2, ... SDL's mouse events made from touches
// are ignored. A touch the system takes is a cancel, never a lift: every touch and mouse press held
// when the window loses focus or the app goes to the background, and a finger the host marks
// cancelled before SDL reports it lifted (the browser's touchcancel reaches SDL as a lift).
class InputRouter {
public:
    enum Result : unsigned {
        None = 0,
        Redraw = 1,          // window resized or exposed
        LostTextures = 2,    // the renderer dropped its textures
        WentBackground = 4,  // minimised / app in background
        CameForeground = 8,
        ToggleFullscreen = 16,  // F11 or Alt+Enter
    };
    // Letterbox in output pixels; pixelsPerPoint converts SDL's window coordinates to them.
    void setView(const Letterbox& lb, float pixelsPerPointX = 1, float pixelsPerPointY = 1, int winW = 0,
                 int winH = 0);
    unsigned handle(World& world, const SDL_Event& e);
    // SDL's next lift of this finger is a cancel.
    void markCancelled(int64_t finger) { cancelled_.insert(finger); }
    Vec2 toScene(float winX, float winY) const;
    bool active() const { return active_; }

private:
    int touchIdFor(int64_t finger, bool create);
    unsigned mouse(World& w, const SDL_Event& e);
    unsigned finger(World& w, const SDL_Event& e);
    unsigned key(World& w, const SDL_Event& e);
    unsigned window(World& w, const SDL_Event& e);
    unsigned app(World& w, const SDL_Event& e);
    void goInactive(World& w);  // focus lost or gone to the background: held touches are cancelled
    void goActive(World& w);

    Letterbox lb_;
    float ppx_ = 1, ppy_ = 1;
    int winW_ = 450, winH_ = 800;
    bool mouseDown_ = false;
    bool active_ = true;
    bool minimised_ = false;
    std::map<int64_t, int> fingers_;  // SDL finger id -> touch id
    std::set<int64_t> cancelled_;     // fingers whose lift is a cancel
};

// One window and all its loop state. The desktop steps it in a loop of its own (runWindow); the
// browser ticks it on a timer and draws in animation frames, so nothing here may live on a caller's
// stack. While the world rests (World::resting) and everything is drawn, the host stops ticking
// until an event or a wake; the time it rested is not owed as ticks.
class WindowLoop {
public:
    // Null when no window could be made (says why on stderr).
    static std::unique_ptr<WindowLoop> open(World& world, SdlAudio* audio, const WindowOptions& opt = {});
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    // Delivers waiting events, runs the ticks the wall clock owes and draws when the picture changed.
    // False once the world asked to quit.
    bool step();
    // The two halves of a step, for a host whose ticks and frames come apart (the page ticks on a
    // timer and draws in animation frames): advance() delivers events and runs the ticks owed, true
    // when there is something to draw (or picture work left); show() draws it, if the window is shown.
    bool advance();
    bool quitting() const;
    // One event, at once: routed to the world, the view and the audio.
    void handle(const SDL_Event& ev);
    // The system took this finger (the browser's touchcancel): its coming lift is a cancel.
    void cancelFinger(int64_t finger) { input_.markCancelled(finger); }
    // Every waiting event, without ticking.
    void pollEvents();
    // Draws what changed since the last draw, without ticking (a driver that ticks the world itself).
    void show();
    // Picture work a show() would still do while nothing changes: a strip made ahead, memory to give
    // back after a burst. The loop does not rest before it is done.
    bool workLeft() const;
    // Milliseconds until the next tick is due.
    int msToNextTick() const;
    // True when the world rests, no input or wake came since the last tick and all is drawn: the
    // host may stop ticking until an event or wake(). Never with maxTicks (which counts ticks). The
    // first advance after a rest runs at most one tick.
    bool resting();
    // Something changed outside the loop (on the game thread): the next advance ticks at least once.
    void wake() { owed_ = true; }
    // Sleeps until the next tick is due, or while resting until an event comes (pushWake() from any
    // thread sends one), but at most maxMs (negative: no limit); handles the event that came.
    void waitForNext(int maxMs = -1);

    const InputRouter& input() const { return input_; }
    const SdlCanvas& canvas() const { return *canvas_; }
    SDL_Window* window() const { return win_; }

private:
    WindowLoop(World& world, SdlAudio* audio, const WindowOptions& opt);
    void refreshView();
    bool makeFrame();

    World& world_;
    SdlAudio* audio_;
    WindowOptions opt_;
    SDL_Window* win_ = nullptr;
    SDL_Renderer* ren_ = nullptr;
    SDL_Surface* frame_ = nullptr;  // what the renderer draws into, with showFrame
    std::unique_ptr<SdlCanvas> canvas_;
    InputRouter input_;
    bool dirty_ = true;
    bool changed_ = false;  // the display list changed since the last draw
    double freq_ = 1, acc_ = 0;
    uint64_t last_ = 0;
    int ticks_ = 0;
    bool owed_ = true;     // an event or a wake came since the last tick
    bool rested_ = false;  // resting() said so since the last advance
    size_t rastersSeen_ = 0;
    int burstSteps_ = 0;  // steps that rasterized since the memory was last given back
};

// Wakes a window loop resting in waitForNext, from any thread (an event it handles, then ticks).
void pushWake();

// Opens a resizable portrait window and runs the world at 30 ticks/s until it asks to quit.
// Draws only when the picture changed (or the window needs it) and sleeps between ticks, and
// while the world rests until an event or pushWake().
// Input is delivered as it arrives, so drags follow the finger between ticks.
// `audio` may be null; when given it is held while the app is in the background.
// Returns 0, or 1 when no window could be made.
int runWindow(World& world, SdlAudio* audio, const WindowOptions& opt = {});

} // namespace bc
