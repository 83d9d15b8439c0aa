/*
 * Runs a held item from drag to drop. A touch starts a drag, each tick records in hits_ which
 * targets the item overlaps, and lifting the finger runs Endm, which applies the rules of the
 * overlapped targets and has the container lay out the row again. A used-up item leaves through
 * Endm2. The functions in rule build the guards and effects that Endm calls with an ItemContext.
 */
#include "stage/inventory_item.h"

#include <algorithm>

#include "engine/world.h"
#include "stage/cat_box.h"
#include "stage/container.h"
#include "stage/scene_root.h"

namespace bc {

Clip* ItemContext::find(const std::string& path) const { return findUnder(bg, path); }
void ItemContext::useUp() { item.useUpOnce(); }

InventoryItem::InventoryItem(std::string cls, int pic) : StageClip(std::move(cls), 1), picture_(pic) {
    picture("assets/items/item" + std::to_string(pic) + ".svg", {-50, -50, 100, 100});
    field("hit", &hits_[0]);
    field("hit2", &hits_[1]);
    field("hit3", &hits_[2]);
    field("hit4", &hits_[3]);
    script(1, [this] {
        stop();
        parentObject = holder<StageContainer>();
        for (bool& h : hits_) h = false;
        touchMode();
        on(Ev::TouchBegin, "item", [this](Event& e) { onTouchBegin(e); });
        on(Ev::TouchEnd, "item", [this](Event& e) { onTouchEnd(e); });
        on(Ev::TouchCancel, "item", [this](Event& e) { onTouchCancel(e); });
        on(Ev::Tick, "lostFinger", [this](Event&) { lostFinger(); });
        // Targets have to be added before this script runs, or no overlap test is started.
        if (!targets_.empty()) on(Ev::Tick, "hitMc", [this](Event&) { hitMc(); });
    });
}

void InventoryItem::setPicture(const std::string& path) {
    for (auto& d : const_cast<std::vector<Drawable>&>(drawables()))
        if (d.kind == Drawable::Picture) d.path = path;
}

// The name ki1.k1 becomes the path ki1, then k1, walked down from bg. Fill in the returned target
// before adding another, since it refers into targets_.
ItemTarget& InventoryItem::target(const std::string& dotted) {
    ItemTarget t;
    size_t start = 0;
    for (;;) {
        size_t dot = dotted.find('.', start);
        t.path.push_back(dotted.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    targets_.push_back(std::move(t));
    return targets_.back();
}

void InventoryItem::hitMc() {
    StageContainer* g = game();
    Clip* bg = g ? g->child("bg") : nullptr;
    // hits_ is used for four targets at most, so a fifth is neither tested here nor run in Endm.
    size_t n = std::min<size_t>(targets_.size(), 4);
    for (size_t i = 0; i < n; ++i) {
        Clip* t = bg;
        for (auto& seg : targets_[i].path) {
            if (!t) break;
            t = t->child(seg);
        }
        // a target the scene lacks counts as no overlap
        hits_[i] = t && hitTestObject(*t);
    }
}

void InventoryItem::onTouchBegin(Event& e) {
    // A new finger may come with an id noted earlier; without this its drop could be ignored.
    if (auto g = game()) g->forgetLostTouch(e.touchId);
    if (auto w = world()) w->startTouchDrag(this, e.touchId);
    dragTouch_ = e.touchId;
}

void InventoryItem::onTouchEnd(Event& e) {
    e.stopPropagation();
    auto g = parentObject.lock();
    if (g && dragTouch_ != e.touchId) {
        // the finger that drags another item ends over this one: that item is released
        for (auto& other : g->itemMcList)
            if (other.get() != this && other->dragTouch_ == e.touchId) {
                // The copy keeps the item alive, since release can erase it from the list being
                // walked; for the same reason the loop is left at once.
                auto keep = other;
                keep->release(e.touchId);
                return;
            }
        if (g->takeLostTouch(e.touchId)) return;
    }
    release(e.touchId);
}

// The system took the finger: no drop. The item goes back to its slot, as from a drop on nothing,
// and no rule runs.
void InventoryItem::onTouchCancel(Event& e) {
    e.stopPropagation();
    if (dragTouch_ != e.touchId) return;
    if (auto w = world()) w->stopTouchDrag(this);
    dragTouch_ = -1;
    if (auto g = parentObject.lock()) g->setup();
}

void InventoryItem::release(int) {
    // The drag has to be cleared before Endm: setup skips an item still dragged, and Endm2 would
    // note the finger as lost.
    if (auto w = world()) w->stopTouchDrag(this);
    dragTouch_ = -1;
    Endm();
}

// The finger lifted over something above the item (the menu, the exit question), so the item
// never heard its touch end: it goes back to its slot, as a drop on nothing does.
void InventoryItem::lostFinger() {
    World* w = world();
    // release stops the drag and clears dragTouch_ together, so a finger still recorded here
    // without a drag in World is a lost one.
    if (dragTouch_ < 0 || !w || w->isDragged(this)) return;
    dragTouch_ = -1;
    if (auto g = parentObject.lock()) g->setup();
}

void InventoryItem::useUpOnce() {
    // An effect may call useUp on a target that is also UsedUp; the item still leaves only once in
    // a drop.
    if (leftThisRelease_) return;
    leftThisRelease_ = true;
    Endm2();
}

void InventoryItem::Endm() {
    auto self = shared_from_this();
    auto g = parentObject.lock();
    if (!g) return;
    ItemContext ctx{*this, g.get(), g->bg()};
    leftThisRelease_ = false;
    size_t n = std::min<size_t>(targets_.size(), 4);
    // The loop does not stop at the first match, so a later guard sees what earlier effects
    // changed.
    for (size_t i = 0; i < n; ++i) {
        ItemTarget& t = targets_[i];
        if (!hits_[i]) continue;
        if (t.guard && !t.guard(ctx)) continue;
        // Decided before the effects, which may change what useIf looks at.
        bool use = t.use == ItemTarget::UsedUp || (t.use == ItemTarget::UsedUpIf && t.useIf && t.useIf(ctx));
        for (auto& fx : t.effects)
            if (fx) fx(ctx);
        if (use) useUpOnce();
    }
    // Closes the gap or returns the item: with the middle one of three used up, the last moves
    // from x 320 to 200.
    g->setup();
    leftThisRelease_ = false;
}

void InventoryItem::Endm2() {
    auto self = shared_from_this();
    auto g = parentObject.lock();
    if (!g) return;
    auto& list = g->itemMcList;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    list.erase(it);
    off(Ev::Tick, "hitMc");
    // An item can leave in mid-drag, as in itReset, with the finger still down; noting it keeps
    // its touch end from dropping whatever item lies below.
    if (dragTouch_ >= 0) g->noteLostTouch(dragTouch_);
    dragTouch_ = -1;
    if (auto w = world()) w->stopTouchDrag(this);
    removeFromParent();
}

// ---- rules ----

namespace rule {
namespace {
CatBox* catBoxOf(ItemContext& c) { return c.bg ? c.bg->childAs<CatBox>("dBox") : nullptr; }

// "aflag" -> (bg, "aflag"); "ki1.k1flag" -> (bg.ki1, "k1flag")
std::pair<Clip*, std::string> fieldOwner(ItemContext& c, const std::string& path) {
    size_t dot = path.rfind('.');
    if (dot == std::string::npos) return {c.bg, path};
    return {c.find(path.substr(0, dot)), path.substr(dot + 1)};
}
} // namespace

Effect rightFood() { return catBox(2); }

Effect wrongFood(int sf) {
    return [sf](ItemContext& c) {
        if (CatBox* b = catBoxOf(c)) {
            b->gotoAndStop(3);
            b->sf = sf;
        }
    };
}

Effect catBox(int frame) {
    return [frame](ItemContext& c) {
        if (Clip* b = c.bg ? c.bg->child("dBox") : nullptr) b->gotoAndStop(frame);
    };
}

Effect childTo(const std::string& path, int frame) {
    return [path, frame](ItemContext& c) {
        if (Clip* t = c.find(path)) t->gotoAndStop(frame);
    };
}

Effect stepOn(const std::string& path) {
    return [path](ItemContext& c) {
        if (Clip* t = c.find(path)) t->nextFrame();
    };
}

Effect playFrom(const std::string& path, int frame) {
    return [path, frame](ItemContext& c) {
        if (Clip* t = c.find(path)) t->gotoAndPlay(frame);
    };
}

Effect setFlag(const std::string& path, bool v) {
    return [path, v](ItemContext& c) {
        auto [o, n] = fieldOwner(c, path);
        if (o) o->setField(n, v);
    };
}

Effect setFlag(const std::string& path, int v) {
    return [path, v](ItemContext& c) {
        auto [o, n] = fieldOwner(c, path);
        if (o) o->setField(n, v);
    };
}

Effect sound(const std::string& cls) {
    return [cls](ItemContext& c) { c.item.sound(cls); };
}

Effect btnOff() {
    return [](ItemContext& c) {
        if (c.bg) c.bg->btnOff();
    };
}

Effect give(ItemMaker item) {
    // Runs before a used-up item leaves the row. With two items held and one used up, the new one
    // first stands third at x 320, then moves to 200 when Endm calls setup.
    return [item](ItemContext& c) { c.game->giveItem(item, c.bg); };
}

Effect call(std::function<void(ItemContext&)> fn) { return fn; }

Guard flagIs(const std::string& path, bool v) {
    return [path, v](ItemContext& c) {
        auto [o, n] = fieldOwner(c, path);
        // A missing owner or field makes the guard false, and noneOf around it therefore true.
        auto f = o ? o->getField(n) : std::nullopt;
        return f && *f == FieldValue(v);
    };
}

Guard flagIs(const std::string& path, int v) {
    return [path, v](ItemContext& c) {
        auto [o, n] = fieldOwner(c, path);
        auto f = o ? o->getField(n) : std::nullopt;
        return f && *f == FieldValue(v);
    };
}

Guard allOf(Guard a, Guard b) {
    // An empty guard counts as holding, and b is not asked when a fails.
    return [a, b](ItemContext& c) { return (!a || a(c)) && (!b || b(c)); };
}

Guard noneOf(Guard a) {
    return [a](ItemContext& c) { return !(a && a(c)); };
}
} // namespace rule

} // namespace bc
