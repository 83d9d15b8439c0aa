#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/clip.h"
#include "engine/platform_api.h"

namespace bc {

enum class InputMode { TouchPoint, Gesture };

enum class MusicState { Stopped, Playing };

// One drawing instruction of a frame; equal lists mean an unchanged picture.
struct DrawCmd {
    const Drawable* d;
    const Clip* owner;
    Affine m;
    float alpha;
    std::string text;
    bool operator==(const DrawCmd& o) const;
};

// What owns a world and holds the rest of its game (the shell's Session): the engine keeps the
// pointer for the layers above and never looks inside.
class WorldOwner {
public:
    virtual ~WorldOwner() = default;
};

// The running game's display tree: root clip, ticks, input delivery, sound and services bookkeeping.
// Clips reach it through their root (Clip::world()); several worlds may run side by side.
class World {
public:
    World(Clock& clock, AudioOut& audio, WorldOwner* owner = nullptr);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    WorldOwner* owner() const { return owner_; }

    // root
    void setRoot(ClipPtr root);  // starts it
    Clip* root() const { return root_.get(); }

    // One tick: every playing clip advances a frame (display order, holder before children,
    // clips born this tick wait for the next), then tick listeners run in display order, each
    // clip's listeners in the order they were added. Finally finished music reports in.
    void tick();
    uint64_t tickCount() const { return ticks_; }
    // True when a tick now would change nothing the player sees or hears and nothing waits on the
    // clock: no touch down, no playing timeline (but ornaments off the scene), no busy tick listener,
    // no music ending awaited that the audio device would not report. A host may then stop ticking
    // until input comes or it is woken (Host::wake); the ticks it skips are not owed.
    bool resting() const;
    static constexpr int kTickRate = 30;
    Clock& clock() { return clock_; }
    int64_t nowMs() { return clock_.nowMs(); }

    // input, in scene coordinates
    void touchDown(int id, Vec2 p);
    void touchMove(int id, Vec2 p);
    void touchUp(int id, Vec2 p);
    // The system took the touch (touchcancel, the window losing focus mid-press): not a lift. Its
    // pressed look lets go and what it dragged stops; no touch end, release, click or swipe comes of
    // it, only a TouchCancel to what it went down on (and that clip's holders).
    void touchCancel(int id);
    void pointerMove(Vec2 p);  // primary pointer moving without a press (desktop mouse)
    bool keyDown(Key k);       // true when a listener prevented the default action
    void activate();
    void deactivate();
    InputMode inputMode = InputMode::TouchPoint;
    Clip* hitTest(Vec2 p) const;  // topmost visible input-taking clip under p
    bool touchActive(int id) const { return touches_.count(id) != 0; }
    Clip* pressTarget(int id) const;  // what touch `id` went down on, while it is down

    // application-wide listeners (KeyDown, Swipe, Activate, Deactivate, TouchEnd); they go when owner is
    // discarded. TouchEnd ones observe every touch end (touch-point mode) before the clips under it hear
    // it, so a clip that stops the event keeps it from its holders but not from them.
    void on(Ev type, const std::string& key, Clip* owner, Handler fn);
    void off(Ev type, const std::string& key, Clip* owner);

    // the clip follows touch `id`, keeping the offset where it was grabbed
    void startTouchDrag(Clip* c, int id);
    void stopTouchDrag(Clip* c);
    bool isDragged(const Clip* c) const;

    // sound
    void playSound(const std::string& cls);
    void playMusic(const std::string& file, int startMs, int loops, Clip* owner, std::function<void()> onComplete);
    void stopMusic();
    std::string findMusic(const std::string& file) { return audio_.findMusic(file); }
    MusicState musicState() const { return musicState_; }
    void setVolume(float v);
    float volume() const { return volume_; }
    void setAmbientMode();
    int plays(const std::string& cls) const;

    // outside-service call log
    void recordCall(const std::string& serviceOp);
    int calls(const std::string& serviceOp) const;
    const std::vector<std::string>& callLog() const { return callLog_; }

    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // drawing: returns false when the picture is the same as last time
    bool buildDisplayList();
    const std::vector<DrawCmd>& displayList() const { return list_; }
    // Pictures just off the scene, within a scene's width to its left or right: what a view change
    // may show next (a host may make them ready ahead). Not part of the picture: no change to it.
    const std::vector<DrawCmd>& nearList() const { return near_; }
    void forceRedraw() { list_.clear(); listValid_ = false; }

private:
    struct Touch {
        Vec2 start, pos;
        std::weak_ptr<Clip> pressTarget;
        std::weak_ptr<Clip> look;  // the clip whose pressed look this touch holds
        bool over = false;         // and whether it holds it now
    };
    struct Drag {
        std::weak_ptr<Clip> clip;
        int touchId;
        Vec2 offset;
    };
    // `pressedBy`: the clip the touch went down on, for touch ends (controls it is not in miss them).
    void bubble(Ev type, Clip* target, Event& e, const Clip* pressedBy = nullptr);
    void dispatchGlobal(Event& e);
    void followDrags(int id, Vec2 p);
    void collect(const Clip* c, const Affine& m, float alpha);
    void rollOutFrom(Clip* newTarget, bool rollOver);
    void followLook(Touch& t, Clip* hit, bool lifted);
    bool restingFrom(const Clip* c) const;

    Clock& clock_;
    AudioOut& audio_;
    WorldOwner* owner_;
    ClipPtr root_;
    uint64_t ticks_ = 0;
    uint64_t serial_ = 0;
    std::map<int, Touch> touches_;
    std::vector<Drag> drags_;
    std::vector<std::shared_ptr<Listener>> glisteners_;
    std::vector<std::weak_ptr<Clip>> hoverChain_;
    MusicState musicState_ = MusicState::Stopped;
    std::function<void()> musicDone_;
    std::weak_ptr<Clip> musicOwner_;
    float volume_ = 1;
    std::map<std::string, int> plays_;
    std::map<std::string, int> calls_;
    std::vector<std::string> callLog_;
    bool quit_ = false;
    std::vector<DrawCmd> list_, prev_, near_;
    bool listValid_ = false;
    size_t orderHint_ = 64;  // clips in the tree at the last tick
    friend class Clip;
};

} // namespace bc
