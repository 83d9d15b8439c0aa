#pragma once
// The common part of every stage's scene root (`bg`), the view arrows and the drop area.
#include <memory>
#include <string>
#include <vector>

#include "stage/cat_box.h"
#include "stage/stage_clip.h"

namespace bc {

class StageContainer;

// The cat's feeding area and other drop targets: an invisible box that takes no touch
// unless `touchable` (then taps on it reach its holders' listeners).
class DropArea : public Clip {
public:
    explicit DropArea(Rect r, bool touchable = false);
};

// The cat box's size in a scene, and its feeding area around the box's origin.
constexpr float kCatScale = 1.3f;
constexpr Rect kCatFeedArea{-170, -190, 340, 330};

// Two frames: frame 1 shows for one tick, frame 2 stops and starts the try (records the
// container, clears `itemflag` and the declared stage flags, then runs started()).
// A stage subclasses it, declares its flags with flag() and its children with put().
class SceneRoot : public StageClip {
public:
    explicit SceneRoot(std::string className);

    // End-of-try clean-up: itReset when itemflag, arrows and bottom bar to frame 2, menu button hidden.
    // It also ends the try: from here on no giver gives and no other end shows a panel.
    void Reset();
    // Shows the arrows that fit the container's stflag (1: right, 2: both, 3: left; else nothing).
    virtual void btnOn();
    // Hides both arrows.
    void btnOff();

    bool itemflag = false;
    StageContainer* parentObject = nullptr;  // the container, from frame 2
    StageContainer* game() const;            // the container (holder), also before frame 2

    // One outcome per try. claimOutcome() is true for the first end of the try only (an end
    // that does not reset, as a stage's own success end may); endTry() claims and runs Reset, false when
    // the try had already ended (the caller then shows nothing).
    bool tryOver() const { return over_; }
    bool claimOutcome();
    bool endTry();

    // A child of the scene by dotted path ("ki1.hMc"); nullptr when missing.
    Clip* find(const std::string& path) const;

protected:
    // Declares a stage flag: a named field, set to `start` on frame 2 of every try.
    void flag(const std::string& name, bool* p, bool start = false);
    void flag(const std::string& name, int* p, int start = 0);
    // A scene child present for the whole try (both frames of the scene root).
    template <class T, class... A>
    Placement& put(const std::string& instanceName, A... args) {
        return place<T>(1, 2, instanceName, args...);
    }
    Placement& put(const std::string& instanceName, ClipFactory f) { return place(1, 2, std::move(f), instanceName); }
    // The cat: its box `dBox` (a Box made of `args`, drawn 1.3 times its size) and its feeding
    // area `hMc` over the box's head and top, both at (x, y).
    template <class Box = CatBox, class... A>
    void putCat(float x, float y, A... args) {
        put<Box>("dBox", args...).at(x, y).scale(kCatScale);
        put<DropArea>("hMc", kCatFeedArea).at(x, y);
    }
    // Runs at the end of frame 2's steps, once per try.
    virtual void started() {}

private:
    struct FlagReset {
        bool* b = nullptr;
        int* i = nullptr;
        bool bStart = false;
        int iStart = 0;
    };
    std::vector<FlagReset> flags_;
    bool over_ = false;
};

// `rightBtn` / `leftBtn`: pans the scene root between x = 0, -625 and -1250 and sets stflag.
// Frame 1 on, frame 2 off (nothing to touch, and the handler ignores taps there).
class ViewArrow : public StageClip {
public:
    explicit ViewArrow(bool right);
    bool right;
    StageContainer* parentObject = nullptr;
    void onTouchEnd();
};

// A descendant by dotted instance-name path ("ki1.hMc"); nullptr when any step is missing.
Clip* findUnder(const Clip* from, const std::string& path);

constexpr float kView1 = 0, kView2 = -625, kView3 = -1250;

} // namespace bc
