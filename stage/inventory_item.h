#pragma once
// Draggable inventory items and the table of their drop rules.
//
//   struct Item15 : InventoryItem {
//       Item15() : InventoryItem("item15mc", 15) {
//           target("kihMc").then(rule::stepOn("ki")).usedUp();
//           target("hMc").then(rule::wrongFood(5)).usedUp();
//       }
//   };
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "stage/stage_clip.h"

namespace bc {

class InventoryItem;
class SceneRoot;
class StageContainer;

// What a rule sees when it runs: the released item, its container and the scene root.
struct ItemContext {
    InventoryItem& item;
    StageContainer* game;  // never null while rules run
    SceneRoot* bg;         // may be null in a broken scene: helpers then do nothing
    Clip* find(const std::string& path) const;  // dotted path under bg; nullptr when missing
    void useUp();  // Endm2, at most once per release (for decisions written as code)
    template <class T>
    T* bgAs() const { return dynamic_cast<T*>(bg); }  // needs stage/scene_root.h
};

using Guard = std::function<bool(ItemContext&)>;
using Effect = std::function<void(ItemContext&)>;
using ItemMaker = std::function<std::shared_ptr<InventoryItem>()>;

template <class T>
ItemMaker itemOf() {
    return [] { return std::static_pointer_cast<InventoryItem>(std::make_shared<T>()); };
}

// One row of an item's table: target, guard, effects, used up or kept.
struct ItemTarget {
    std::vector<std::string> path;  // under bg: {"hMc"} or {"ki1", "hMc"}
    Guard guard;                    // none: always
    std::vector<Effect> effects;
    enum Use { Kept, UsedUp, UsedUpIf } use = Kept;
    Guard useIf;

    ItemTarget& when(Guard g) { guard = std::move(g); return *this; }
    ItemTarget& then(Effect e) { effects.push_back(std::move(e)); return *this; }
    ItemTarget& usedUp() { use = UsedUp; return *this; }
    ItemTarget& kept() { use = Kept; return *this; }
    // decided when the rule starts, before its effects
    ItemTarget& usedUpIf(Guard g) { use = UsedUpIf; useIf = std::move(g); return *this; }
};

// A direct child of the container. Frame 1 stops, records the container, clears the hit
// flags, sets touch-point mode and arms touch begin (drag), touch end (Endm) and the per-tick
// hit test. Its picture is assets/items/item<picture>.svg, 100x100 centred on its position.
class InventoryItem : public StageClip {
public:
    InventoryItem(std::string className, int picture);

    // Adds the next target (hit, hit2, hit3, hit4 in order); configure it with when/then/usedUp.
    ItemTarget& target(const std::string& dottedPath);

    int pictureNo() const { return picture_; }  // item-window picture number
    bool hit(int i) const { return i >= 0 && i < int(targets_.size()) && hits_[size_t(i)]; }
    const std::vector<ItemTarget>& targets() const { return targets_; }

    void hitMc();  // per-tick overlap test
    void Endm();   // drop rules, then setup of the container
    void Endm2();  // leaves the inventory (only when in the list; from where it is)
    bool usedUpThisRelease() const { return leftThisRelease_; }
    void useUpOnce();  // Endm2 unless this release already ran it
    int dragTouch() const { return dragTouch_; }  // -1 when not dragged

    std::weak_ptr<StageContainer> parentObject;
    StageContainer* game() const { return parentObject.lock().get(); }

protected:
    // Replaces the default picture (same box) e.g. for letter variants drawn differently.
    void setPicture(const std::string& path);

private:
    void onTouchBegin(Event& e);
    void onTouchEnd(Event& e);
    void onTouchCancel(Event& e);
    void release(int touchId);
    void lostFinger();

    int picture_;
    std::vector<ItemTarget> targets_;
    bool hits_[4] = {false, false, false, false};  // fields hit, hit2, hit3, hit4
    int dragTouch_ = -1;
    bool leftThisRelease_ = false;
};

// Ready-made guards and effects, named like the stage tables.
namespace rule {
Effect rightFood();                 // cat box dBox to frame 2
Effect wrongFood(int sf);           // cat box to frame 3, then its sf := sf
Effect catBox(int frame);           // cat box to a frame (4, 5, 6, 7, 8)
Effect childTo(const std::string& path, int frame);    // goes to frame and stops
Effect stepOn(const std::string& path);                // shows its next frame
Effect playFrom(const std::string& path, int frame);   // plays on from a frame
Effect setFlag(const std::string& path, bool v);       // "aflag" on bg, "ki1.k1flag" on a child
Effect setFlag(const std::string& path, int v);
Effect sound(const std::string& cls);
Effect btnOff();
Effect give(ItemMaker item);        // the giving steps (new item, row, itemflag, item window)
Effect call(std::function<void(ItemContext&)> fn);
Guard flagIs(const std::string& path, bool v);
Guard flagIs(const std::string& path, int v);
Guard allOf(Guard a, Guard b);
Guard noneOf(Guard a);  // negation
} // namespace rule

} // namespace bc
