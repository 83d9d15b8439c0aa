#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/event.h"
#include "engine/geometry.h"

namespace bc {

class Clip;
class World;
using ClipPtr = std::shared_ptr<Clip>;
using ClipFactory = std::function<ClipPtr()>;

using FieldValue = std::variant<bool, int, double, std::string>;
std::string fieldToString(const FieldValue& v);

struct TextStyle {
    float size = 36;
    uint32_t color = 0x4a3428;  // 0xRRGGBB
    int align = 0;              // -1 left, 0 centre, 1 right
};

// Something a clip draws or hit-tests in its own coordinates.
struct Drawable {
    enum Kind { Picture, Text, Fill, HitArea } kind = Picture;
    int from = 0, to = 0;  // frame span; 0 = every frame
    Rect rect;
    std::string path;  // picture file under assets/
    std::string id;    // text id, for setText
    std::string text;
    TextStyle style;
    uint32_t color = 0;  // fill colour
    float opacity = 1;   // fill/picture opacity
    bool hit = true;     // takes input
    // With a pressed look: drawn only while the clip shows pressed (its pressed picture), or only
    // while it does not (the picture that one replaces).
    enum class Press : uint8_t { Always, Unpressed, Pressed } press = Press::Always;

    bool onFrame(int f) const { return from == 0 || (f >= from && f <= to); }
};

// State of a placed child at a keyframe of its holder.
struct KeyState {
    int frame = 1;
    float x = 0, y = 0, scale = 1, rotation = 0, alpha = 1;
    bool ease = false;  // ease in-out towards the next key
};

// A child that the holder's own frames create and discard.
struct Placement {
    int from = 1, to = 1;
    ClipFactory make;
    std::string name;
    std::vector<KeyState> keys;
    bool hasBase = false;
    KeyState base;
    ClipPtr inst;

    Placement& at(float x, float y) { hasBase = true; base.x = x; base.y = y; return *this; }
    Placement& scale(float s) { hasBase = true; base.scale = s; return *this; }
    Placement& rotation(float r) { hasBase = true; base.rotation = r; return *this; }
    Placement& alpha(float a) { hasBase = true; base.alpha = a; return *this; }
    // Tween key: at holder frame `frame` the child stands in this state.
    Placement& key(int frame, float x, float y, float s = 1, float rot = 0, float a = 1, bool ease = false);
    bool covers(int f) const { return f >= from && f <= to; }
};

// A handler kept by a clip (or application-wide by the world): it goes when its owner is discarded,
// and one added while an event is dispatched misses that event (its serial is newer).
struct Listener {
    Ev type;
    std::string key;
    std::weak_ptr<Clip> owner;
    const Clip* ownerRaw;
    Handler fn;
    uint64_t serial;
    bool removed = false;
    // Tick listeners: while this says false a tick's run changes nothing (World::resting). Unset:
    // always busy.
    std::function<bool()> busy;
};

class Clip : public std::enable_shared_from_this<Clip> {
public:
    explicit Clip(std::string className = "Clip", int frames = 1);
    virtual ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // identity
    std::string name;  // instance name
    const std::string& className() const { return cls_; }

    // placement state
    float x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    bool inputEnabled = true;  // false: the clip and its children let touches through
    void setScale(float s) { scaleX = scaleY = s; }
    void setPos(float px, float py) { x = px; y = py; }

    // timeline
    int totalFrames() const { return frames_; }
    int currentFrame() const { return cur_; }
    bool isPlaying() const { return playing_; }
    std::string currentLabel() const;  // last label at or before the current frame
    int labelFrame(const std::string& label) const;  // 0 when unknown
    void stop() { playing_ = false; }
    void play() { playing_ = true; }
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void nextFrame();
    void prevFrame();

    // tree
    Clip* parent() const { return parent_; }
    ClipPtr parentPtr() const;
    // The holder `levels` steps up, as type T (nullptr when missing or of another type).
    template <class T = Clip>
    std::shared_ptr<T> holder(int levels = 1) const {
        const Clip* c = this;
        for (int i = 0; i < levels && c; ++i) c = c->parent_;
        if (!c) return nullptr;
        return std::dynamic_pointer_cast<T>(const_cast<Clip*>(c)->shared_from_this());
    }
    Clip* addChild(ClipPtr child);
    void removeChild(Clip* child);
    void removeFromParent();
    Clip* child(const std::string& instanceName) const;
    template <class T>
    T* childAs(const std::string& instanceName) const { return dynamic_cast<T*>(child(instanceName)); }
    ClipPtr childPtr(const std::string& instanceName) const;
    const std::vector<ClipPtr>& children() const { return children_; }
    bool contains(const Clip* c) const;  // self or descendant
    bool discarded() const { return discarded_; }
    bool started() const { return started_; }
    bool inTree() const;  // attached to a world's root
    // The world whose tree holds this clip: its root knows it. Null while detached.
    World* world() const;

    // content, declared by subclasses
    void setFrames(int n);
    void label(const std::string& label, int frame);
    void script(int frame, std::function<void()> fn);
    void stopOn(int frame) { script(frame, [this] { stop(); }); }
    Placement& place(int from, int to, ClipFactory make, const std::string& instanceName = "");
    template <class T, class... A>
    Placement& place(int from, int to, const std::string& instanceName = "", A... args) {
        return place(from, to, [=] { return std::static_pointer_cast<Clip>(std::make_shared<T>(args...)); }, instanceName);
    }
    Drawable& picture(const std::string& path, Rect r, int from = 0, int to = 0);
    Drawable& text(const std::string& id, const std::string& txt, Rect r, TextStyle st = {}, int from = 0, int to = 0);
    Drawable& fill(uint32_t rgb, float opacity, Rect r, int from = 0, int to = 0);
    Drawable& hitArea(Rect r, int from = 0, int to = 0);
    void setText(const std::string& id, const std::string& txt);
    const std::vector<Drawable>& drawables() const { return draw_; }

    // events
    // Adding an already added (type, key, owner) listener adds nothing; removing a missing one does nothing.
    void on(Ev type, const std::string& key, Handler fn, Clip* owner = nullptr);
    void off(Ev type, const std::string& key, Clip* owner = nullptr);
    bool hasListener(Ev type, const std::string& key, Clip* owner = nullptr) const;
    bool hasListeners(Ev type) const;
    void dispatch(Event& e);  // to this clip's own listeners
    // A tick listener that matters only while `busy()` holds; otherwise its run changes nothing (it
    // re-applies what only input, posted work or other ticks change), so it lets the world rest.
    void onTick(const std::string& key, Handler fn, std::function<bool()> busy);

    // named fields, for tests and play scripts
    void field(const std::string& n, bool* p) { fields_[n] = p; }
    void field(const std::string& n, int* p) { fields_[n] = p; }
    void field(const std::string& n, double* p) { fields_[n] = p; }
    void field(const std::string& n, std::string* p) { fields_[n] = p; }
    std::optional<FieldValue> getField(const std::string& n) const;
    bool setField(const std::string& n, const FieldValue& v);
    std::vector<std::string> fieldNames() const;

    // geometry
    Affine localTransform() const { return Affine::make(x, y, scaleX, scaleY, rotation); }
    Affine globalTransform() const;
    Rect ownRect() const;  // union of this frame's drawables, local coordinates
    Rect bounds() const;   // own and children's rectangles in scene coordinates
    bool hitTestObject(const Clip& other) const;  // box overlap in scene coordinates
    Vec2 globalToLocal(Vec2 p) const;
    Vec2 localToGlobal(Vec2 p) const;
    bool effectivelyVisible() const;

    // A control (a button) acts on the lift of the finger that pressed it: a touch end reaches its
    // own listeners only from a touch that went down on it (or on one of its parts) and lifts over
    // it; other touch ends pass it by, on to its holders. (Clicks hold to that by what they are.)
    // A clip with a pressed look is a control, also while the look is off.
    void makeControl() { control_ = true; }
    bool isControl() const { return control_; }

    // Pressed look: while a finger that went down on this clip (or on one of its parts) stays
    // over it, the clip draws a little smaller and lower, as if pushed in. Only the picture
    // changes: hit tests, events and what the clip does stay as they are. The field "pressed"
    // tells whether it shows pressed.
    void pressLook(float scale = 0.93f, float sink = 5);
    // The pressed look of a button with a pressed picture: while pressed, `picture` gives way to
    // its variant (the same name ending "_on.svg", drawn where it stands: a face sunk onto its
    // lip) and everything else the clip draws sinks by `sink`.
    void pressLookPicture(const std::string& picture, float sink);
    // Off and on again with the same look (a greyed button that does not answer takes none).
    void setPressLookOn(bool on);
    bool hasPressLook() const { return pressOn_; }
    bool pressed() const { return pressed_; }
    // The drawing transform of the pressed look (identity while not pressed), in local units.
    Affine pressTransform() const;

    // An ornament: its timeline only moves its own pictures, all inside `reach` (local coordinates,
    // over every frame), and nothing reads its frame. While its reach is off the scene, or it is
    // hidden, its ticks can wait (World::resting); one with frame scripts never waits.
    void ornament(Rect reach) { ornament_ = true; reach_ = reach; }
    bool isOrnament() const { return ornament_; }
    Rect ornamentReach() const { return reach_; }
    bool hasScripts() const { return !scripts_.empty(); }

    // engine use
    void startIfNeeded();
    void discard();  // drops children, listeners and scripts' hold on the world
    uint64_t bornTick = 0;

protected:
    // Runs once as the clip is discarded from a world's tree, before its children go: what the clip
    // did to the world that must not outlive it is undone here.
    virtual void leaving(World& w) {}

private:
    void discardIn(World* w);
    void enterFrame(int f);
    void applyKeys(Placement& p);
    void insertPlaced(const ClipPtr& c, size_t placementIndex);
    void boundsInto(const Affine& parentM, Rect& acc) const;

    std::string cls_;
    World* world_ = nullptr;  // set on a world's root only
    int frames_ = 1;
    int cur_ = 0;
    bool playing_ = true;
    bool started_ = false;
    bool discarded_ = false;
    Clip* parent_ = nullptr;
    std::vector<ClipPtr> children_;
    std::map<ClipPtr::element_type*, size_t> placedIndex_;
    std::vector<std::pair<std::string, int>> labels_;
    std::map<int, std::vector<std::function<void()>>> scripts_;
    std::vector<Placement> placements_;
    std::vector<Drawable> draw_;
    std::vector<std::shared_ptr<Listener>> listeners_;
    std::map<std::string, std::variant<bool*, int*, double*, std::string*>> fields_;

    // pressed look, kept by the World's touch bookkeeping
    void holdBy(int delta);
    bool ornament_ = false;
    Rect reach_;
    bool control_ = false;
    bool pressOn_ = false;
    bool pressed_ = false;
    int holds_ = 0;
    float pressScale_ = 1, pressSink_ = 0;

    friend class World;
};

template <class T, class... A>
std::shared_ptr<T> make(A&&... args) {
    return std::make_shared<T>(std::forward<A>(args)...);
}

} // namespace bc
