/*
 * Scene clips that turn a tap or a reached frame into an item, a failed try or a small scene
 * change. The givers climb to the container by depth and hand it their item maker; a failure
 * trigger ends the try through the scene, then shows the failure board. Most chained setters just
 * store values that the frame scripts read later, so they have to be called before those frames
 * run.
 */
#include "stage/givers.h"

#include "stage/cat_box.h"
#include "stage/container.h"
#include "stage/scene_root.h"

namespace bc {

// ---- touch giver ----

ItemPickup::ItemPickup(std::string cls, ItemMaker item, int depth, int frames)
    : StageClip(std::move(cls), frames), item_(std::move(item)), depth_(depth) {
    // Each frame gets the same script because armOn is called after this constructor; the frame to
    // arm on is read only when a frame runs. With armOn(5, true), frames 1 to 4 play on and frame
    // 5 stops and arms.
    for (int f = 1; f <= frames; ++f) {
        script(f, [this, f] {
            bool animating = animated_ && f < armFrame_;
            if (!animating) stop();
            if (f == armFrame_) arm();
        });
    }
}

ItemPickup& ItemPickup::armOn(int frame, bool animated) {
    armFrame_ = frame;
    animated_ = animated;
    // Armed on frame 2, the giver needs another frame for its taken look, so 3. Call restOn after
    // armOn, or this overwrites it.
    if (frame == 2 && !animated) restFrame_ = 3;
    return *this;
}

ItemPickup& ItemPickup::tapOn(const std::string& childName) { area_ = childName; return *this; }

ItemPickup& ItemPickup::onlyIf(std::function<bool()> guard, std::function<void()> refused) {
    guard_ = std::move(guard);
    refused_ = std::move(refused);
    return *this;
}

ItemPickup& ItemPickup::afterGive(std::function<void()> fn) { after_ = std::move(fn); return *this; }
ItemPickup& ItemPickup::restOn(int frame) { restFrame_ = frame; return *this; }

Drawable& ItemPickup::itemPicture(Rect r) {
    // Makes an item only to read its picture number, so the maker runs here as well as on a give.
    auto sample = item_ ? item_() : nullptr;  // the item knows its picture
    int n = sample ? sample->pictureNo() : 0;
    return picture("assets/items/item" + std::to_string(n) + ".svg", r, 1, 1);
}

void ItemPickup::itemPicture(Rect r, float pad) { itemPicture(r, pad, pad); }

void ItemPickup::itemPicture(Rect r, float padX, float padY) {
    // Grows on both sides: {-50, -30, 100, 60} with pads 10 and 20 becomes {-60, -50, 120, 100}.
    itemPicture(r, Rect{r.x - padX, r.y - padY, r.w + 2 * padX, r.h + 2 * padY});
}

void ItemPickup::itemPicture(Rect r, Rect tapArea) {
    itemPicture(r);
    hitArea(tapArea, 1, 1);
}

void ItemPickup::arm() {
    parentObject = gameUp(depth_);
    armTap([this] { onTap(); }, area_);
}

void ItemPickup::onTap() {
    if (guard_ && !guard_()) {
        if (refused_) refused_();
        if (!discarded()) arm();  // a refused tap leaves it armed
        return;
    }
    give();
}

void ItemPickup::give() {
    auto self = shared_from_this();
    StageContainer* g = gameUp(depth_);
    if (!g) return;
    // Disarmed before the give, so a second tap does not give again; it stays disarmed when the
    // container refuses.
    disarmTap(area_);
    mc = g->giveItem(item_, sceneUp(depth_ - 1));
    if (!mc) return;  // the try is over: nothing more is given
    gave(*mc);
    if (discarded()) return;
    if (after_) after_();
    else gotoAndStop(restFrame_);
}

// ---- timed giver ----

TimedPickup::TimedPickup(std::string cls, ItemMaker item, int frames, int actFrame, int depth)
    : StageClip(std::move(cls), frames), item_(std::move(item)), act_(actFrame), depth_(depth) {
    script(1, [this] {
        // act() stops the clip itself, so with actFrame 1 there is nothing to wait for.
        if (waitFirst_ && act_ != 1) stop();
    });
    script(actFrame, [this] { act(); });
}

TimedPickup& TimedPickup::waitOnFirst() { waitFirst_ = true; return *this; }

// This, thenSelfTo, thenPlayOn and afterGive all set after_, so the last one called wins.
TimedPickup& TimedPickup::thenHolderTo(int frame) {
    after_ = [this, frame] {
        if (Clip* h = parent()) h->gotoAndStop(frame);
    };
    return *this;
}

TimedPickup& TimedPickup::thenSelfTo(int frame) {
    after_ = [this, frame] { gotoAndStop(frame); };
    return *this;
}

TimedPickup& TimedPickup::thenPlayOn() {
    after_ = [this] { play(); };
    return *this;
}

TimedPickup& TimedPickup::beforeWindow(std::function<void()> fn) { before_ = std::move(fn); return *this; }
TimedPickup& TimedPickup::afterGive(std::function<void()> fn) { after_ = std::move(fn); return *this; }

void TimedPickup::act() {
    auto self = shared_from_this();
    stop();
    parentObject = gameUp(depth_);
    if (!parentObject) return;
    // A refused give leaves mc null, yet the end step still runs, so the timeline goes on as
    // usual.
    mc = parentObject->giveItem(item_, sceneUp(depth_ - 1), before_);
    if (discarded()) return;
    if (after_) after_();
}

// ---- failure trigger ----

FailureTrigger::FailureTrigger(std::string cls, int frames, int actFrame, int boardFrame, int sceneLevels)
    : StageClip(std::move(cls), frames), act_(actFrame), board_(boardFrame), levels_(sceneLevels), aside_(0) {
    script(1, [this] {
        parentObject = sceneUp(levels_);
        if (tapStart_ || waitFirst_) stop();
        if (tapStart_)
            armTap(
                [this] {
                    if (!tapSound_.empty()) sound(tapSound_);
                    gotoAndPlay(2);
                },
                tapArea_);
    });
    script(actFrame, [this] { act(); });
}

FailureTrigger& FailureTrigger::startOnTap(const std::string& area, const std::string& snd) {
    tapStart_ = true;
    tapArea_ = area;
    tapSound_ = snd;
    return *this;
}

FailureTrigger& FailureTrigger::waitOnFirst() { waitFirst_ = true; return *this; }

// Adds its script at once, and the nonzero aside_ tells act() not to move dBox again.
FailureTrigger& FailureTrigger::catAsideAt(int frame) {
    aside_ = frame;
    script(frame, [this] {
        SceneRoot* bg = sceneUp(levels_);
        if (!bg || bg->tryOver()) return;
        if (Clip* b = bg->child("dBox")) b->gotoAndStop(5);
    });
    return *this;
}

FailureTrigger& FailureTrigger::noCatBox() { noCat_ = true; return *this; }
FailureTrigger& FailureTrigger::onAct(std::function<void()> fn) { onAct_ = std::move(fn); return *this; }

void FailureTrigger::act() {
    auto self = shared_from_this();
    stop();
    SceneRoot* bg = sceneUp(levels_);
    StageContainer* g = gameUp(levels_ + 1);
    if (!bg || !g || bg->tryOver()) return;  // one outcome per try
    if (onAct_) onAct_();
    if (!aside_ && !noCat_)
        if (Clip* b = bg->child("dBox")) b->gotoAndStop(5);
    // onAct_ and the cat box move come before the try is ended; the board is shown only if endTry
    // returns true.
    if (!bg->endTry()) return;
    if (Clip* board = g->child("gover")) board->gotoAndStop(FailureBoard::boardFrame(board_));
}

// ---- tap prop ----

TapProp::TapProp(std::string cls, const std::string& snd, int frames, bool plays, const std::string& area)
    : StageClip(std::move(cls), frames) {
    script(1, [this, snd, plays, area] {
        stop();
        parentObject = parent();
        armTap(
            [this, snd, plays] {
                if (!snd.empty()) sound(snd);
                // Read at tap time, so it can be set after construction; it may also discard the
                // prop, hence the test before the frame change.
                if (onTap) onTap();
                if (discarded()) return;
                if (plays) gotoAndPlay(2);
                else gotoAndStop(2);
            },
            area);
    });
    if (plays) stopOn(frames);
    else stopsOn(2, frames);
}

} // namespace bc
