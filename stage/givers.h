#pragma once
// Scene blocks: touch givers, timed givers, failure triggers and one-shot tap props.
#include <functional>
#include <memory>
#include <string>

#include "stage/inventory_item.h"
#include "stage/stage_clip.h"

namespace bc {

// Touch giver. Depth d: the container is d levels up, the scene root d - 1 (d = 2, 3, 4).
// Plain form: frames 1 (armed, stops) and 2 (taken, stops); a touch end on it or on a child
// gives the item once and shows frame 2. Variants are set in the subclass constructor.
class ItemPickup : public StageClip {
public:
    ItemPickup(std::string className, ItemMaker item, int depth, int frames = 2);

    // --- variants ---
    // Arm on reaching `frame` instead of frame 1 (frame 1 then only stops, or plays on when
    // `animated`, i.e. the giver's own animation runs up to that frame).
    ItemPickup& armOn(int frame, bool animated = false);
    // Listen on the named child (e.g. "hMc" or "itemMc") instead of on itself.
    ItemPickup& tapOn(const std::string& childName);
    // Gives only while the guard holds; otherwise runs `refused` and stays armed.
    ItemPickup& onlyIf(std::function<bool()> guard, std::function<void()> refused = {});
    // Replaces the end step (default: own frame restFrame()).
    ItemPickup& afterGive(std::function<void()> fn);
    // Frame shown after the give in the default end step (2, or 3 when armed on frame 2).
    ItemPickup& restOn(int frame);

    // --- what the player taps ---
    // The item it gives, in `r` on frame 1 (so it is gone once taken): the same picture the item
    // window then shows.
    Drawable& itemPicture(Rect r);
    // The same, with a tap area `pad` wider on every side (padX across, padY up and down), so that
    // a small picture is easy to hit.
    void itemPicture(Rect r, float pad);
    void itemPicture(Rect r, float padX, float padY);
    // The same, with a tap area of its own.
    void itemPicture(Rect r, Rect tapArea);

    // The give (what the touch runs); public for stage code that gives through a giver.
    void give();

    StageContainer* parentObject = nullptr;  // set on arming
    int depth() const { return depth_; }
    std::shared_ptr<InventoryItem> mc;       // the last item given

protected:
    // Extra effects right after the common steps (before the end step).
    virtual void gave(InventoryItem&) {}

private:
    void arm();
    void onTap();
    ItemMaker item_;
    int depth_;
    bool animated_ = false;
    int armFrame_ = 1;
    int restFrame_ = 2;
    std::string area_;
    std::function<bool()> guard_;
    std::function<void()> refused_, after_;
};

// Timed giver: plays from frame 1 when shown and gives at frame `actFrame` (container
// `depth` levels up, scene root depth - 1). Default end step: stays stopped on actFrame.
class TimedPickup : public StageClip {
public:
    TimedPickup(std::string className, ItemMaker item, int frames, int actFrame, int depth = 3);

    TimedPickup& waitOnFirst();                   // frame 1 stops: acts when sent to frame 2
    TimedPickup& thenHolderTo(int frame);         // holder goes to frame and stops
    TimedPickup& thenSelfTo(int frame);           // own frame, stopped
    TimedPickup& thenPlayOn();                    // plays on from actFrame + 1
    TimedPickup& beforeWindow(std::function<void()> fn);  // runs before the window opens
    TimedPickup& afterGive(std::function<void()> fn);     // custom end step

    StageContainer* parentObject = nullptr;
    std::shared_ptr<InventoryItem> mc;

private:
    void act();
    ItemMaker item_;
    int act_, depth_;
    bool waitFirst_ = false;
    std::function<void()> before_, after_;
};

// Failure trigger: a trap animation that ends the try without the cat's end clip. It plays
// from frame 1 when shown; at `actFrame` it stops, sends dBox to 5, calls Reset and shows
// failure picture `boardFrame`. `sceneLevels`: 1 for a direct child of the scene root, 2 inside one.
class FailureTrigger : public StageClip {
public:
    FailureTrigger(std::string className, int frames, int actFrame, int boardFrame, int sceneLevels = 1);

    // Frame 1 stops and arms a one-shot tap (on itself or on `area`); the tap plays `sound`
    // (if any) and plays on from frame 2.
    FailureTrigger& startOnTap(const std::string& area = "", const std::string& sound = "");
    FailureTrigger& waitOnFirst();           // frame 1 stops; another clip plays it on
    FailureTrigger& catAsideAt(int frame);   // dBox to 5 at this frame instead of at actFrame
    FailureTrigger& noCatBox();              // leaves the cat box alone
    FailureTrigger& onAct(std::function<void()> fn);  // more scene moves at actFrame, before Reset
    int boardFrame() const { return board_; }  // the failure picture it shows

    SceneRoot* parentObject = nullptr;

private:
    void act();
    int act_, board_, levels_;
    int aside_;  // 0: the cat is set aside at actFrame
    bool tapStart_ = false, waitFirst_ = false, noCat_ = false;
    std::string tapArea_, tapSound_;
    std::function<void()> onAct_;
};

// One-shot tap prop: frame 1 stops and arms a tap on itself (or `area`); the tap plays
// `sound` (empty: silent) and shows frame 2 (stopped), or plays on from 2 when `plays`.
class TapProp : public StageClip {
public:
    TapProp(std::string className, const std::string& sound = "", int frames = 2, bool plays = false,
            const std::string& area = "");
    Clip* parentObject = nullptr;
    std::function<void()> onTap;  // extra effect, after the sound and before the frame change
};

} // namespace bc
