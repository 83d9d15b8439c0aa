/*
 * Drives one display tree: tick() advances the timelines and then runs the tick listeners, the
 * touch functions turn pointer positions into events, and buildDisplayList() flattens the tree
 * into drawing commands. Input starts at hitTest(), which finds the topmost clip, and bubble()
 * carries the event from there up through its holders; application-wide events go through
 * dispatchGlobal() instead. Handlers may change the tree while any of this runs, so walks work on
 * lists of shared pointers and the scene is hit-tested again after events are sent. Touches, drags
 * and hover hold clips weakly and therefore never keep a removed clip alive.
 */
#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bc {

namespace {
// Holder before children, siblings in list order. The shared pointers keep the listed clips alive
// even if a handler takes them out of the tree during the walk.
void preorder(const ClipPtr& c, std::vector<ClipPtr>& out) {
    out.push_back(c);
    for (auto& k : c->children()) preorder(k, out);
}
} // namespace

// Drawable and owner are compared by address and never followed, so a command from the last frame
// may be compared after its clip is gone. The text is compared by value because the same drawable
// can come back with new words.
bool DrawCmd::operator==(const DrawCmd& o) const {
    return d == o.d && owner == o.owner && alpha == o.alpha && m.a == o.m.a && m.b == o.m.b && m.c == o.m.c &&
           m.d == o.m.d && m.tx == o.m.tx && m.ty == o.m.ty && text == o.text;
}

World::World(Clock& clock, AudioOut& audio, WorldOwner* owner) : clock_(clock), audio_(audio), owner_(owner) {}

World::~World() {
    if (root_) {
        // root_ is emptied first, so root() gives null to whatever discard() runs, while world_
        // stays set until the discard is over.
        ClipPtr r = std::move(root_);
        r->discard();
        r->world_ = nullptr;
    }
}

void World::setRoot(ClipPtr root) {
    if (root_) {
        root_->discard();
        root_->world_ = nullptr;
    }
    // The order matters: the new root leaves its old parent, then learns its world, and only then
    // starts, so its first scripts can already reach the world. A null root just leaves the world
    // empty.
    root_ = std::move(root);
    if (root_) {
        root_->removeFromParent();
        root_->world_ = this;
        root_->startIfNeeded();
    }
}

void World::tick() {
    ++ticks_;
    if (!root_) return;
    // A frame script may call setRoot(). This holds the old root to the end of the tick, and the
    // snapshot holds the clips while they are being walked.
    ClipPtr keepRoot = root_;
    std::vector<ClipPtr> order;
    order.reserve(orderHint_);
    preorder(root_, order);
    orderHint_ = order.size() + 16;
    for (auto& c : order) {
        // Checked for each clip at its turn, because a clip earlier in the order may have stopped,
        // discarded or detached it. In tick 6 a clip with bornTick 6 waits, one with bornTick 5
        // advances.
        if (c->discarded() || !c->isPlaying() || c->bornTick >= ticks_ || !c->inTree()) continue;
        if (c->totalFrames() <= 1) continue;
        // Frames count from 1 and wrap: a clip of three frames goes 1, 2, 3, 1.
        int next = c->currentFrame() >= c->totalFrames() ? 1 : c->currentFrame() + 1;
        c->enterFrame(next);
    }
    // The tree is listed anew since entering frames may have added or removed clips. A clip added
    // in the pass above can thus hear Tick in this same tick, though its timeline waits.
    order.clear();
    if (!root_) return;
    preorder(root_, order);
    for (auto& c : order) {
        if (c->discarded() || !c->hasListeners(Ev::Tick) || !c->inTree()) continue;
        Event e;
        e.type = Ev::Tick;
        e.target = c.get();
        c->dispatch(e);
    }
    // The device is asked first, whatever musicState_ says, so its one-time report is used up even
    // if the music was stopped meanwhile and cannot end a later playback.
    if (audio_.musicFinished() && musicState_ == MusicState::Playing) {
        musicState_ = MusicState::Stopped;
        // The callback is taken out before it runs, so that it can call playMusic() with a new
        // callback without having that one cleared. It runs only if an owner was given and is
        // still there.
        auto done = std::move(musicDone_);
        musicDone_ = nullptr;
        auto owner = musicOwner_.lock();
        if (done && owner && !owner->discarded()) done();
    }
}

bool World::resting() const {
    // With no root, tick() does nothing but count, so there is nothing to wait for, not even the
    // end of music.
    if (!root_) return true;
    if (!touches_.empty() || !drags_.empty()) return false;
    if (musicState_ == MusicState::Playing && musicDone_ && !audio_.reportsMusicEnd()) return false;
    return restingFrom(root_.get());
}

bool World::restingFrom(const Clip* c) const {
    if (c->discarded()) return true;
    if (c->isPlaying() && c->totalFrames() > 1) {
        static const Rect scene{0, 0, kSceneW, kSceneH};
        // An ornament without scripts may miss ticks while it is hidden or its whole reach lies
        // off the scene. With scripts it never counts as waiting, since its frames could do more
        // than draw.
        bool waits = c->isOrnament() && !c->hasScripts() &&
                     (!c->effectivelyVisible() || !c->globalTransform().mapRect(c->ornamentReach()).overlaps(scene));
        if (!waits) return false;
    }
    // A tick listener that gives no busy test counts as busy and keeps the world ticking.
    for (auto& l : c->listeners_)
        if (l->type == Ev::Tick && !l->removed && (!l->busy || l->busy())) return false;
    for (auto& k : c->children())
        if (!restingFrom(k.get())) return false;
    return true;
}

// ---- hit testing ----

static Clip* hitRec(Clip* c, const Affine& pm, Vec2 p) {
    // A hidden or input-disabled clip shuts out its whole subtree. Alpha is not looked at, so a
    // fully transparent clip still takes input, and the press transform is left out, so a clip
    // that sinks under the finger is still hit where it stood.
    if (!c->visible || !c->inputEnabled) return nullptr;
    Affine m = pm * c->localTransform();
    auto& kids = c->children();
    // Reverse of the order in which collect() lists them: the child drawn last lies on top and is
    // asked first, and a clip's own drawables come after its children.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (Clip* h = hitRec(it->get(), m, p)) return h;
    // The point is brought into the clip's own space, so a plain rectangle test also serves
    // rotated or scaled clips.
    Vec2 lp = m.inverse().apply(p);
    for (auto& d : c->drawables())
        if (d.hit && d.onFrame(c->currentFrame()) && d.rect.contains(lp)) return c;
    return nullptr;
}

Clip* World::hitTest(Vec2 p) const {
    if (!root_) return nullptr;
    return hitRec(root_.get(), Affine{}, p);
}

// ---- input ----

void World::bubble(Ev type, Clip* target, Event& e, const Clip* pressedBy) {
    if (!target) return;
    e.type = type;
    e.target = target;
    // The path is fixed before the first handler runs: a handler that detaches a clip does not
    // change who hears the event next. e.target stays the clip hit, whoever is listening.
    std::vector<ClipPtr> chain;
    for (Clip* c = target; c; c = c->parent()) chain.push_back(c->shared_from_this());
    for (auto& c : chain) {
        // A control hears only the lift of the finger that pressed it.
        if (type == Ev::TouchEnd && c->isControl() && !(pressedBy && c->contains(pressedBy))) continue;
        c->dispatch(e);
        if (e.stopped) break;
    }
}

Clip* World::pressTarget(int id) const {
    auto it = touches_.find(id);
    return it == touches_.end() ? nullptr : it->second.pressTarget.lock().get();
}

void World::touchDown(int id, Vec2 p) {
    Clip* t = hitTest(p);
    Touch& tc = touches_[id];
    tc.start = tc.pos = p;
    tc.pressTarget = t ? t->weak_from_this() : std::weak_ptr<Clip>();
    // the nearest clip with a pressed look at or above the finger
    if (tc.over)
        if (auto old = tc.look.lock()) old->holdBy(-1);
    tc.look.reset();
    tc.over = false;
    for (Clip* c = t; c; c = c->parent())
        if (c->hasPressLook()) {
            tc.look = c->weak_from_this();
            break;
        }
    followLook(tc, t, false);
    Event e;
    e.touchId = id;
    e.stagePos = e.startPos = p;
    if (inputMode == InputMode::TouchPoint) {
        bubble(Ev::TouchBegin, t, e);
    }
    if (id == 0) {
        // TouchBegin handlers may have changed the scene, so the point is tested again. The hover
        // chain is replaced here without RollOver, so a later move within the same clips sends
        // none either.
        rollOutFrom(hitTest(p), false);
        Event m;
        m.stagePos = m.startPos = p;
        bubble(Ev::MouseDown, hitTest(p), m);
    }
}

void World::followDrags(int id, Vec2 p) {
    for (auto it = drags_.begin(); it != drags_.end();) {
        auto c = it->clip.lock();
        // Drags whose clip is gone or has no parent are dropped here, whichever touch they belong
        // to.
        if (!c || c->discarded() || !c->parent()) { it = drags_.erase(it); continue; }
        if (it->touchId == id) {
            // Drag positions are in the parent's space. A clip at x 100 grabbed at 90 has offset
            // 10; with the finger at 150 it goes to 160.
            Vec2 lp = c->parent()->globalToLocal(p);
            c->x = lp.x + it->offset.x;
            c->y = lp.y + it->offset.y;
        }
        ++it;
    }
}

// The primary pointer is now over `nt`: what it left hears RollOut, and with `rollOver` (a move, not
// a press) what it came onto hears RollOver.
void World::rollOutFrom(Clip* nt, bool rollOver) {
    std::vector<ClipPtr> old;
    for (auto& w : hoverChain_)
        if (auto c = w.lock()) old.push_back(c);
    // The new chain is stored before any handler runs. All RollOuts go out before the first
    // RollOver, and a holder common to both places hears neither: from one button of a panel to
    // the next, only the buttons are told.
    hoverChain_.clear();
    std::vector<ClipPtr> entered;
    for (Clip* c = nt; c; c = c->parent()) {
        hoverChain_.push_back(c->weak_from_this());
        bool was = std::any_of(old.begin(), old.end(), [c](const ClipPtr& o) { return o.get() == c; });
        if (rollOver && !was) entered.push_back(c->shared_from_this());
    }
    for (auto& c : old) {
        if (c->discarded()) continue;
        if (nt && c->contains(nt)) continue;
        Event e;
        e.type = Ev::RollOut;
        e.target = c.get();
        c->dispatch(e);
    }
    for (auto& c : entered) {
        if (c->discarded()) continue;
        Event e;
        e.type = Ev::RollOver;
        e.target = c.get();
        c->dispatch(e);
    }
}

// A pressed look holds while its finger stays over the clip, comes back when the finger slides
// back on, and lets go when the finger lifts or the clip stops taking its look.
void World::followLook(Touch& t, Clip* hit, bool lifted) {
    auto c = t.look.lock();
    if (!c) {
        t.over = false;
        return;
    }
    bool over = !lifted && !c->discarded() && c->hasPressLook() && hit && c->contains(hit);
    // Changes only on a transition, so one touch adds at most one hold. Two fingers on the same
    // clip hold it twice, and it stays held until both let go.
    if (over != t.over) c->holdBy(over ? 1 : -1);
    t.over = over;
    if (lifted) t.look.reset();
}

void World::touchMove(int id, Vec2 p) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    it->second.pos = p;
    // Dragged clips move first, so the hit tests below see them at their new place.
    followDrags(id, p);
    if (!it->second.look.expired()) followLook(it->second, hitTest(p), false);
    if (id == 0) rollOutFrom(hitTest(p), true);
}

void World::pointerMove(Vec2 p) {
    if (touches_.count(0)) { touchMove(0, p); return; }
    rollOutFrom(hitTest(p), true);
}

static Clip* commonAncestor(Clip* a, Clip* b) {
    // Climbs from the pressed clip to the first holder that also contains the other. Pressed on a
    // button's label and lifted on its icon, the button is the result.
    for (Clip* c = a; c; c = c->parent())
        if (c->contains(b)) return c;
    return nullptr;
}

void World::touchUp(int id, Vec2 p) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    followLook(it->second, nullptr, true);
    // A copy, because the handlers below can change touches_. The entry itself stays until the
    // end, so pressTarget() and touchActive() still answer for this finger while they run, and it
    // is erased by id rather than through the iterator.
    Touch tc = it->second;
    tc.pos = p;
    followDrags(id, p);
    Clip* t = hitTest(p);
    ClipPtr keep = t ? t->shared_from_this() : nullptr;
    ClipPtr pressed = tc.pressTarget.lock();
    Event e;
    e.touchId = id;
    e.stagePos = p;
    e.startPos = tc.start;
    if (inputMode == InputMode::TouchPoint) {
        // Application-wide observers see every touch end first, whatever the scene then stops.
        Event g = e;
        // Observers get their own copy of the event: one that stops it silences the observers
        // after it, but not the clips.
        g.type = Ev::TouchEnd;
        g.target = t;
        dispatchGlobal(g);
        bubble(Ev::TouchEnd, t, e, pressed.get());
    }
    // A TouchEnd handler may have opened or closed something, so MouseUp and Click go by what lies
    // under the finger now.
    Clip* t2 = hitTest(p);
    ClipPtr keep2 = t2 ? t2->shared_from_this() : nullptr;
    if (id == 0) {
        Event m;
        m.stagePos = p;
        m.startPos = tc.start;
        bubble(Ev::MouseUp, t2, m);
    }
    // Down and up on the same object is a click, for every finger: a control acts on the lift of
    // whichever finger pressed it.
    if (pressed && t2 && !pressed->discarded() && pressed->inTree()) {
        Clip* c = commonAncestor(pressed.get(), t2);
        // Two unrelated clips meet only at the root, and that is no click.
        if (c && c != root_.get()) {
            Event cl;
            cl.touchId = id;
            cl.stagePos = p;
            cl.startPos = tc.start;
            bubble(Ev::Click, c, cl);
        }
    }
    if (id == 0 && inputMode == InputMode::Gesture) {
        float dx = p.x - tc.start.x, dy = p.y - tc.start.y;
        // The straight distance decides, then the longer axis: 80 across and 30 down is about 85
        // and gives 1, 80 to the left gives -1, and a mainly vertical or exactly diagonal swipe
        // gives 0.
        if (std::hypot(dx, dy) >= 60.f) {
            Event s;
            s.type = Ev::Swipe;
            s.stagePos = p;
            s.startPos = tc.start;
            s.direction = std::fabs(dx) > std::fabs(dy) ? (dx > 0 ? 1 : -1) : 0;
            dispatchGlobal(s);
        }
    }
    touches_.erase(id);
    // A finger that lifts lets go of whatever it dragged.
    drags_.erase(std::remove_if(drags_.begin(), drags_.end(), [id](const Drag& d) { return d.touchId == id; }),
                 drags_.end());
}

void World::touchCancel(int id) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    followLook(it->second, nullptr, true);
    Touch tc = it->second;
    // Unlike in touchUp(), touch and drags are gone before the event is sent, so handlers find the
    // finger no longer active. The event carries the last known position.
    touches_.erase(it);
    drags_.erase(std::remove_if(drags_.begin(), drags_.end(), [id](const Drag& d) { return d.touchId == id; }),
                 drags_.end());
    ClipPtr pressed = tc.pressTarget.lock();
    if (!pressed || pressed->discarded() || !pressed->inTree()) return;
    Event e;
    e.touchId = id;
    e.stagePos = tc.pos;
    e.startPos = tc.start;
    bubble(Ev::TouchCancel, pressed.get(), e);
}

void World::startTouchDrag(Clip* c, int id) {
    if (!c || !c->parent() || c->discarded()) return;
    // A clip follows one touch at a time, so a new drag replaces the old. If touch `id` is not
    // down, the offset is measured from the clip's own origin.
    stopTouchDrag(c);
    auto t = touches_.find(id);
    Vec2 p = t != touches_.end() ? t->second.pos : c->localToGlobal({0, 0});
    Vec2 lp = c->parent()->globalToLocal(p);
    drags_.push_back({c->weak_from_this(), id, {c->x - lp.x, c->y - lp.y}});
}

void World::stopTouchDrag(Clip* c) {
    drags_.erase(std::remove_if(drags_.begin(), drags_.end(),
                                [c](const Drag& d) {
                                    auto p = d.clip.lock();
                                    return !p || p.get() == c;
                                }),
                 drags_.end());
}

bool World::isDragged(const Clip* c) const {
    for (auto& d : drags_)
        if (auto p = d.clip.lock(); p && p.get() == c) return true;
    return false;
}

// ---- application-wide events ----

void World::on(Ev type, const std::string& key, Clip* owner, Handler fn) {
    // Type, key and owner together name a listener. Adding the same one again keeps the first
    // handler and drops the new one.
    for (auto& l : glisteners_)
        if (!l->removed && l->type == type && l->key == key && l->ownerRaw == owner) return;
    auto l = std::make_shared<Listener>();
    l->type = type;
    l->key = key;
    l->owner = owner ? owner->weak_from_this() : std::weak_ptr<Clip>();
    // The raw address tells "no owner" from "owner gone", which the weak pointer alone cannot, and
    // off() matches by it.
    l->ownerRaw = owner;
    l->fn = std::move(fn);
    l->serial = ++serial_;
    glisteners_.push_back(std::move(l));
}

void World::off(Ev type, const std::string& key, Clip* owner) {
    for (auto it = glisteners_.begin(); it != glisteners_.end(); ++it)
        if ((*it)->type == type && (*it)->key == key && (*it)->ownerRaw == owner) {
            (*it)->removed = true;
            glisteners_.erase(it);
            return;
        }
}

void World::dispatchGlobal(Event& e) {
    uint64_t limit = serial_;
    // Handlers may call on() and off() freely: what they add waits for the next event. Listeners
    // whose owner is gone are marked when their turn comes and swept out after the loop.
    auto snapshot = glisteners_;
    for (auto& l : snapshot) {
        if (l->removed || l->type != e.type || l->serial > limit) continue;
        ClipPtr owner = l->owner.lock();
        if (l->ownerRaw && (!owner || owner->discarded())) {
            l->removed = true;
            continue;
        }
        l->fn(e);
        if (e.stopped) break;
    }
    glisteners_.erase(std::remove_if(glisteners_.begin(), glisteners_.end(),
                                     [](const std::shared_ptr<Listener>& l) { return l->removed; }),
                      glisteners_.end());
}

bool World::keyDown(Key k) {
    Event e;
    e.type = Ev::KeyDown;
    e.key = k;
    dispatchGlobal(e);
    return e.defaultPrevented;
}

void World::activate() {
    Event e;
    e.type = Ev::Activate;
    dispatchGlobal(e);
}

void World::deactivate() {
    Event e;
    e.type = Ev::Deactivate;
    dispatchGlobal(e);
}

// ---- sound ----

void World::playSound(const std::string& cls) {
    ++plays_[cls];
    audio_.playSound(cls);
}

void World::playMusic(const std::string& file, int startMs, int loops, Clip* owner, std::function<void()> done) {
    ++plays_["bgm"];
    audio_.playMusic(file, startMs, loops);
    musicState_ = MusicState::Playing;
    // Replaces the callback of the music before, which is dropped without being called, as in
    // stopMusic().
    musicDone_ = std::move(done);
    musicOwner_ = owner ? owner->weak_from_this() : std::weak_ptr<Clip>();
}

void World::stopMusic() {
    audio_.stopMusic();
    musicState_ = MusicState::Stopped;
    musicDone_ = nullptr;
}

void World::setVolume(float v) {
    volume_ = std::clamp(v, 0.f, 1.f);
    audio_.setVolume(volume_);
}

void World::setAmbientMode() { audio_.setAmbient(); }

int World::plays(const std::string& cls) const {
    auto it = plays_.find(cls);
    return it == plays_.end() ? 0 : it->second;
}

void World::recordCall(const std::string& op) {
    ++calls_[op];
    callLog_.push_back(op);
}

int World::calls(const std::string& op) const {
    auto it = calls_.find(op);
    return it == calls_.end() ? 0 : it->second;
}

// ---- drawing ----

void World::collect(const Clip* c, const Affine& pm, float pa) {
    if (!c->visible) return;
    float a = pa * c->alpha;
    // Alpha multiplies down the tree (0.5 in 0.5 gives 0.25), so below this limit no descendant
    // needs a visit.
    if (a <= 0.001f) return;
    Affine m = pm * c->localTransform();
    bool pressed = c->pressed();
    // pressed, the clip sinks, except for a pressed picture, which is drawn sunk already
    Affine sunk = pressed ? m * c->pressTransform() : m;
    static const Rect scene{0, 0, kSceneW, kSceneH};
    static const Rect beside{-kSceneW, 0, 3 * kSceneW, kSceneH};
    for (auto& d : c->drawables()) {
        if (d.kind == Drawable::HitArea || !d.onFrame(c->currentFrame())) continue;
        // Drawables marked Always show in both states, those marked Pressed only while the clip is
        // pressed, and the rest only while it is not.
        if (d.press != Drawable::Press::Always && (d.press == Drawable::Press::Pressed) != pressed) continue;
        const Affine& at = d.press == Drawable::Press::Pressed ? m : sunk;
        // Off the scene it shows nothing, and its changes (a loop in another view) are no change.
        // Text may spill out of its box, so it always counts.
        if (d.kind != Drawable::Text && !at.mapRect(d.rect).overlaps(scene)) {
            // `beside` runs from one scene width left of the scene to one width right of it. Only
            // pictures are noted, since they are what a host may load ahead.
            if (d.kind == Drawable::Picture && at.mapRect(d.rect).overlaps(beside)) near_.push_back({&d, c, at, a, {}});
            continue;
        }
        list_.push_back({&d, c, at, a, d.kind == Drawable::Text ? d.text : std::string()});
    }
    // Children inherit the sunk transform, so a pressed clip moves with everything in it.
    for (auto& k : c->children()) collect(k.get(), sunk, a);
}

bool World::buildDisplayList() {
    // The swap keeps last frame's list for the comparison and reuses both buffers. near_ is not
    // compared.
    prev_.swap(list_);
    list_.clear();
    near_.clear();
    if (root_) collect(root_.get(), Affine{}, 1.f);
    // Without listValid_, an empty scene would equal the empty list that forceRedraw() leaves, and
    // the redraw asked for would not be reported.
    bool changed = !listValid_ || list_ != prev_;
    listValid_ = true;
    return changed;
}

} // namespace bc
