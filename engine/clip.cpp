/*
 * Runs a tree of timeline clips: entering a frame discards placed children whose span has ended,
 * makes those whose span begins, tweens them by their keys, then runs that frame's scripts.
 * Holders share ownership of their children, while the way back up is a raw pointer that has to be
 * cleared on detaching. Scripts and handlers may move the timeline, change listeners or discard
 * the clip they run in, so the frame and event loops recheck the clip's state as they go. Only the
 * root knows the world, so a discard looks it up before anything is detached.
 */
#include "engine/clip.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "engine/world.h"

namespace bc {

const char* evName(Ev e) {
    switch (e) {
        case Ev::TouchBegin: return "touchBegin";
        case Ev::TouchEnd: return "touchEnd";
        case Ev::TouchCancel: return "touchCancel";
        case Ev::MouseDown: return "mouseDown";
        case Ev::MouseUp: return "mouseUp";
        case Ev::Click: return "click";
        case Ev::RollOut: return "rollOut";
        case Ev::RollOver: return "rollOver";
        case Ev::Tick: return "tick";
        case Ev::KeyDown: return "keyDown";
        case Ev::Swipe: return "swipe";
        case Ev::Activate: return "activate";
        case Ev::Deactivate: return "deactivate";
    }
    // Each enumerator returns above, so this is left for a value cast into Ev from outside its
    // range.
    return "?";
}

std::string fieldToString(const FieldValue& v) {
    if (auto b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (auto i = std::get_if<int>(&v)) return std::to_string(*i);
    if (auto d = std::get_if<double>(&v)) {
        // std::to_string would pad to six decimals: here 2.5 stays 2.5, not 2.500000. The stream
        // keeps six significant digits, so 0.1234567 becomes 0.123457.
        std::ostringstream o;
        o << *d;
        return o.str();
    }
    return std::get<std::string>(v);
}

Placement& Placement::key(int frame, float kx, float ky, float s, float rot, float a, bool ease) {
    KeyState k;
    k.frame = frame; k.x = kx; k.y = ky; k.scale = s; k.rotation = rot; k.alpha = a; k.ease = ease;
    // Keeps the keys sorted by frame, which applyKeys relies on to find its pair. A key for a
    // frame that already has one goes after it.
    auto it = std::find_if(keys.begin(), keys.end(), [&](const KeyState& o) { return o.frame > frame; });
    keys.insert(it, k);
    return *this;
}

// At least one frame, so that enterFrame's clamp to 1..frames_ has a valid range.
Clip::Clip(std::string className, int frames) : cls_(std::move(className)), frames_(std::max(1, frames)) {}

Clip::~Clip() {
    // A child may outlive its holder when someone else shares it, and its raw parent_ would then
    // dangle.
    for (auto& c : children_) c->parent_ = nullptr;
}

World* Clip::world() const {
    const Clip* c = this;
    while (c->parent_) c = c->parent_;
    return c->world_;
}

ClipPtr Clip::parentPtr() const { return parent_ ? parent_->shared_from_this() : nullptr; }

std::string Clip::currentLabel() const {
    std::string best;
    int bestF = 0;
    // With labels at frames 1 and 10, frame 7 gives the first one. On a shared frame the label
    // declared last wins; before the first label the result is empty.
    for (auto& [l, f] : labels_)
        if (f <= cur_ && f >= bestF) { best = l; bestF = f; }
    return best;
}

int Clip::labelFrame(const std::string& l) const {
    for (auto& [n, f] : labels_)
        if (n == l) return f;
    return 0;
}

void Clip::setFrames(int n) { frames_ = std::max(1, n); }
void Clip::label(const std::string& l, int frame) { labels_.emplace_back(l, frame); }
void Clip::script(int frame, std::function<void()> fn) { scripts_[frame].push_back(std::move(fn)); }

// The returned reference points into a vector and holds only until the next place() on this clip,
// so chain at() or key() on it at once.
Placement& Clip::place(int from, int to, ClipFactory mk, const std::string& instanceName) {
    Placement p;
    p.from = from;
    p.to = std::max(from, to);
    p.make = std::move(mk);
    p.name = instanceName;
    placements_.push_back(std::move(p));
    return placements_.back();
}

Drawable& Clip::picture(const std::string& path, Rect r, int from, int to) {
    Drawable d;
    // Without `to` the drawable shows on frame `from` alone; with `from` 0 it shows on every frame
    // (Drawable::onFrame).
    d.kind = Drawable::Picture; d.path = path; d.rect = r; d.from = from; d.to = to ? to : from;
    draw_.push_back(d);
    return draw_.back();
}

Drawable& Clip::text(const std::string& id, const std::string& txt, Rect r, TextStyle st, int from, int to) {
    Drawable d;
    d.kind = Drawable::Text; d.id = id; d.text = txt; d.rect = r; d.style = st; d.from = from; d.to = to ? to : from;
    d.hit = false;
    draw_.push_back(d);
    return draw_.back();
}

Drawable& Clip::fill(uint32_t rgb, float opacity, Rect r, int from, int to) {
    Drawable d;
    d.kind = Drawable::Fill; d.color = rgb; d.opacity = opacity; d.rect = r; d.from = from; d.to = to ? to : from;
    draw_.push_back(d);
    return draw_.back();
}

Drawable& Clip::hitArea(Rect r, int from, int to) {
    Drawable d;
    d.kind = Drawable::HitArea; d.rect = r; d.from = from; d.to = to ? to : from;
    draw_.push_back(d);
    return draw_.back();
}

void Clip::setText(const std::string& id, const std::string& txt) {
    for (auto& d : draw_)
        if (d.kind == Drawable::Text && d.id == id) d.text = txt;
}

// ---- timeline ----

void Clip::startIfNeeded() {
    if (started_ || discarded_) return;
    started_ = true;
    if (auto w = world()) bornTick = w->tickCount();
    // 0 is no real frame, so enterFrame cannot take frame 1 for the one already showing and does
    // build it.
    cur_ = 0;
    enterFrame(1);
}

void Clip::gotoAndStop(int f) {
    // Set before the frame is entered, so a play() in one of its scripts has the last word.
    playing_ = false;
    enterFrame(f);
}
void Clip::gotoAndPlay(int f) {
    playing_ = true;
    enterFrame(f);
}

static int warnLabel(const Clip& c, const std::string& l) {
    std::fprintf(stderr, "boxcats: %s has no frame label \"%s\"\n", c.className().c_str(), l.c_str());
    return 0;
}

void Clip::gotoAndStop(const std::string& l) {
    int f = labelFrame(l);
    if (!f) { warnLabel(*this, l); return; }
    gotoAndStop(f);
}
void Clip::gotoAndPlay(const std::string& l) {
    int f = labelFrame(l);
    if (!f) { warnLabel(*this, l); return; }
    gotoAndPlay(f);
}
void Clip::nextFrame() {
    playing_ = false;
    // On the last frame this only stops the timeline; it does not wrap round to frame 1.
    if (cur_ < frames_) enterFrame(cur_ + 1);
}
void Clip::prevFrame() {
    playing_ = false;
    if (cur_ > 1) enterFrame(cur_ - 1);
}

void Clip::enterFrame(int f) {
    if (discarded_) return;
    f = std::clamp(f, 1, frames_);
    if (f == cur_) return;  // already showing it: runs nothing
    auto self = shared_from_this();  // a script may discard us
    cur_ = f;
    // Children that leave their span go first, then those that enter are made, in declaration order.
    for (auto& p : placements_) {
        if (p.inst && !p.covers(f)) {
            ClipPtr gone = std::move(p.inst);
            p.inst.reset();
            // Taken from the holder, because the child can no longer reach the world once it is
            // detached, and discardIn needs it.
            World* w = world();
            removeChild(gone.get());
            gone->discardIn(w);
        }
    }
    // By index, with p fetched anew each turn: starting a child runs its scripts, and a placement
    // declared there could move the vector's storage.
    for (size_t i = 0; i < placements_.size(); ++i) {
        // Starting a child may have discarded this clip or sent it to another frame. The nested
        // enterFrame has then dealt with the new frame, and going on would place children for the
        // old one.
        if (discarded_ || cur_ != f) return;
        auto& p = placements_[i];
        if (p.covers(f) && !p.inst) {
            ClipPtr c = p.make();
            if (!c) continue;
            if (!p.name.empty()) c->name = p.name;
            if (p.hasBase) {
                c->x = p.base.x; c->y = p.base.y; c->setScale(p.base.scale);
                c->rotation = p.base.rotation; c->alpha = p.base.alpha;
            }
            p.inst = c;
            // Keys and insertion come before the start, so the child's first scripts already see
            // its position and its parent.
            applyKeys(p);
            insertPlaced(c, i);
            c->startIfNeeded();
        } else if (p.inst) {
            applyKeys(p);
        }
    }
    if (discarded_ || cur_ != f) return;
    auto it = scripts_.find(f);
    if (it != scripts_.end()) {
        auto fns = it->second;  // a script may declare more
        for (auto& fn : fns) {
            if (discarded_ || cur_ != f) break;
            fn();
        }
    }
}

// Picks the last key at or before the current frame (a) and the first at or after it (b). Keys on
// frames 1 and 11 with x 0 and 100 give t = 0.5 and x = 50 on frame 6. Before the first key or
// after the last, a and b are the same key and its state holds.
void Clip::applyKeys(Placement& p) {
    if (p.keys.empty() || !p.inst) return;
    const KeyState* a = &p.keys.front();
    const KeyState* b = a;
    for (auto& k : p.keys) {
        if (k.frame <= cur_) a = &k;
        if (k.frame >= cur_) { b = &k; break; }
        b = &k;
    }
    float t = 0;
    if (b->frame != a->frame) t = float(cur_ - a->frame) / float(b->frame - a->frame);
    t = std::clamp(t, 0.f, 1.f);
    // Smoothstep, slow at both ends: t = 0.2 becomes 0.04 * 2.6 = 0.104, while 0, 0.5 and 1 stay
    // as they are.
    if (a->ease) t = t * t * (3 - 2 * t);
    auto lerp = [t](float u, float v) { return u + (v - u) * t; };
    Clip& c = *p.inst;
    c.x = lerp(a->x, b->x);
    c.y = lerp(a->y, b->y);
    c.setScale(lerp(a->scale, b->scale));
    c.rotation = lerp(a->rotation, b->rotation);
    c.alpha = lerp(a->alpha, b->alpha);
}

// ---- tree ----

void Clip::insertPlaced(const ClipPtr& c, size_t idx) {
    if (c->parent_) c->parent_->removeChild(c.get());
    c->parent_ = this;
    placedIndex_[c.get()] = idx;
    // Placed children keep their declared order, under anything added by code.
    auto pos = children_.begin();
    // Stops at the first child that was added by code or declared later: index 1 goes between
    // placed children 0 and 2.
    for (; pos != children_.end(); ++pos) {
        auto it = placedIndex_.find(pos->get());
        if (it == placedIndex_.end() || it->second > idx) break;
    }
    children_.insert(pos, c);
}

Clip* Clip::addChild(ClipPtr c) {
    if (!c || c.get() == this || discarded_) return nullptr;
    // A clip has one holder at a time. Adding a child that is already here moves it to the end of
    // the list.
    if (c->parent_) c->parent_->removeChild(c.get());
    c->parent_ = this;
    children_.push_back(c);
    Clip* raw = c.get();
    c->startIfNeeded();
    return raw;
}

// Only detaches: the child keeps its listeners and its frame and can be added elsewhere. Ending it
// for good is the work of discardIn.
void Clip::removeChild(Clip* c) {
    if (!c) return;
    auto it = std::find_if(children_.begin(), children_.end(), [&](const ClipPtr& p) { return p.get() == c; });
    if (it == children_.end()) return;
    ClipPtr keep = *it;  // freed only when the caller lets go
    children_.erase(it);
    placedIndex_.erase(c);
    c->parent_ = nullptr;
    // Empties the placement's slot too, so a later frame change within its span makes a new child.
    for (auto& p : placements_)
        if (p.inst.get() == c) p.inst.reset();
}

void Clip::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

Clip* Clip::child(const std::string& n) const {
    for (auto& c : children_)
        if (c->name == n) return c.get();
    return nullptr;
}

ClipPtr Clip::childPtr(const std::string& n) const {
    for (auto& c : children_)
        if (c->name == n) return c;
    return nullptr;
}

bool Clip::contains(const Clip* c) const {
    for (; c; c = c->parent_)
        if (c == this) return true;
    return false;
}

bool Clip::inTree() const { return !discarded_ && world(); }

void Clip::discard() { discardIn(world()); }

// `w` is the world the clip was in: its children and itself are detached before they are done with.
void Clip::discardIn(World* w) {
    if (discarded_) return;
    auto self = shared_from_this();
    // Set first, so that a discard called again from leaving() returns at once.
    discarded_ = true;
    playing_ = false;
    if (w) leaving(*w);
    for (auto& l : listeners_) l->removed = true;
    listeners_.clear();
    auto kids = std::move(children_);
    children_.clear();
    placedIndex_.clear();
    for (auto& p : placements_) p.inst.reset();
    for (auto& k : kids) {
        // Cut first, so the child's own discard does not call back into removeChild on this clip.
        k->parent_ = nullptr;
        k->discardIn(w);
    }
    if (parent_) parent_->removeChild(this);
    if (w) w->stopTouchDrag(this);
}

// ---- events ----

void Clip::on(Ev type, const std::string& key, Handler fn, Clip* owner) {
    if (discarded_) return;
    Clip* o = owner ? owner : this;
    // std::function objects cannot be compared, so type, key and owner together identify a
    // listener, here and in off().
    if (hasListener(type, key, o)) return;
    auto l = std::make_shared<Listener>();
    l->type = type;
    l->key = key;
    // Weak, so a listener does not keep its owner alive; dispatch skips it once the owner is gone.
    l->owner = o->weak_from_this();
    l->ownerRaw = o;
    l->fn = std::move(fn);
    auto w = world();
    // Without a world there is no counter to draw from. 0 is never above the limit in dispatch, so
    // such a listener is heard after the clip joins a world.
    l->serial = w ? ++w->serial_ : 0;
    listeners_.push_back(std::move(l));
}

void Clip::off(Ev type, const std::string& key, Clip* owner) {
    const Clip* o = owner ? owner : this;
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
        if ((*it)->type == type && (*it)->key == key && (*it)->ownerRaw == o) {
            (*it)->removed = true;
            // Erasing alone would not reach a dispatch under way, which walks its own copy of the
            // list; there the removed flag makes it skip this listener.
            listeners_.erase(it);
            return;
        }
    }
}

bool Clip::hasListener(Ev type, const std::string& key, Clip* owner) const {
    const Clip* o = owner ? owner : this;
    for (auto& l : listeners_)
        if (l->type == type && l->key == key && l->ownerRaw == o) return true;
    return false;
}

void Clip::onTick(const std::string& key, Handler fn, std::function<bool()> busy) {
    // on() silently adds nothing for a duplicate, and back() would then be some other listener
    // whose busy test gets overwritten.
    if (discarded_ || hasListener(Ev::Tick, key, this)) return;
    on(Ev::Tick, key, std::move(fn));
    listeners_.back()->busy = std::move(busy);
}

bool Clip::hasListeners(Ev type) const {
    for (auto& l : listeners_)
        if (l->type == type) return true;
    return false;
}

void Clip::dispatch(Event& e) {
    if (discarded_ || listeners_.empty()) return;
    auto self = shared_from_this();
    auto w = world();
    uint64_t limit = w ? w->serial_ : ~0ull;  // listeners added from here on miss this event
    // Handlers may add or remove listeners during the loop. The copy also keeps a handler alive
    // while it removes itself.
    auto snapshot = listeners_;
    e.currentTarget = this;
    for (auto& l : snapshot) {
        if (l->removed || l->type != e.type || l->serial > limit) continue;
        auto owner = l->owner.lock();
        if (!owner || owner->discarded_) continue;
        // Event::stopped is not looked at here: after stopPropagation() this clip's remaining
        // listeners still run.
        l->fn(e);
        if (discarded_) break;
    }
}

// ---- fields ----

std::optional<FieldValue> Clip::getField(const std::string& n) const {
    auto it = fields_.find(n);
    if (it == fields_.end()) return std::nullopt;
    return std::visit([](auto* p) -> FieldValue { return *p; }, it->second);
}

bool Clip::setField(const std::string& n, const FieldValue& v) {
    auto it = fields_.find(n);
    if (it == fields_.end()) return false;
    // The value must have exactly the field's type: an int field refuses 3.0 and a double field
    // refuses the int 3, and both keep their old value.
    return std::visit(
        [&](auto* p) -> bool {
            using T = std::remove_pointer_t<decltype(p)>;
            if (auto q = std::get_if<T>(&v)) { *p = *q; return true; }
            return false;
        },
        it->second);
}

std::vector<std::string> Clip::fieldNames() const {
    std::vector<std::string> r;
    for (auto& [k, v] : fields_) r.push_back(k);
    return r;
}

// ---- geometry ----

Affine Clip::globalTransform() const {
    Affine m = localTransform();
    // Each holder goes on the left, so it acts after what it holds: x 10 inside a holder at x 100
    // with scale 2 lands at 120.
    for (const Clip* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
    return m;
}

void Clip::pressLook(float scale, float sink) {
    // The "pressed" entry also marks that a look was set up: setPressLookOn(true) has no effect
    // without it.
    if (!fields_.count("pressed")) field("pressed", &pressed_);
    pressScale_ = scale;
    pressSink_ = sink;
    control_ = true;
    setPressLookOn(true);
}

void Clip::setPressLookOn(bool on) {
    pressOn_ = on && fields_.count("pressed");
    // Worked out anew from the hold count, so a look turned on under a resting finger shows at
    // once.
    pressed_ = pressOn_ && holds_ > 0;
}

void Clip::pressLookPicture(const std::string& pic, float sink) {
    std::string on = pic;
    // "face.svg" becomes "face_on.svg"; a path without that ending is used unchanged for both
    // states.
    if (on.size() > 4 && on.compare(on.size() - 4, 4, ".svg") == 0) on.insert(on.size() - 4, "_on");
    for (size_t i = 0; i < draw_.size(); ++i) {
        if (draw_[i].kind != Drawable::Picture || draw_[i].path != pic || draw_[i].press != Drawable::Press::Always) continue;
        // Copied before the insert, which may move the vector's storage. A second call for the
        // same picture finds none marked Always and adds no further copy.
        Drawable d = draw_[i];
        draw_[i].press = Drawable::Press::Unpressed;
        d.press = Drawable::Press::Pressed;
        d.path = on;
        d.hit = false;  // the picture it replaces keeps taking the touches
        draw_.insert(draw_.begin() + std::ptrdiff_t(i) + 1, d);  // in its place: under what follows
        ++i;
    }
    pressLook(1.f, sink);
}

void Clip::holdBy(int delta) {
    // Counts holds rather than keeping a flag: with two, releasing one leaves the clip pressed. A
    // surplus release stops at 0.
    holds_ = std::max(0, holds_ + delta);
    pressed_ = pressOn_ && holds_ > 0;
}

Affine Clip::pressTransform() const {
    if (!pressed_) return {};
    // about the middle of what the clip itself draws (its own origin when it draws nothing)
    Rect r = ownRect();
    Vec2 c = r.empty() ? Vec2{} : r.centre();
    // Moves the middle to the origin, scales, then moves back and down. With middle (50, 20),
    // scale 0.93 and sink 5, point (0, 20) goes to (3.5, 25).
    return Affine::make(c.x, c.y + pressSink_, pressScale_, pressScale_, 0) * Affine::make(-c.x, -c.y, 1, 1, 0);
}

Rect Clip::ownRect() const {
    Rect r;
    // Text and hit areas count too, and the pressed state is ignored, so pressing does not change
    // the box.
    for (auto& d : draw_)
        if (d.onFrame(cur_)) r = r.united(d.rect);
    return r;
}

// Hands the combined transform down, so descendants need not climb to the root again. Hidden clips
// still count, as `visible` is not consulted.
void Clip::boundsInto(const Affine& parentM, Rect& acc) const {
    Affine m = parentM * localTransform();
    for (auto& d : draw_)
        if (d.onFrame(cur_)) acc = acc.united(m.mapRect(d.rect));
    for (auto& c : children_) c->boundsInto(m, acc);
}

Rect Clip::bounds() const {
    Rect acc;
    Affine pm;
    if (parent_) pm = parent_->globalTransform();
    boundsInto(pm, acc);
    return acc;
}

// Compares upright boxes, so rotated clips can count as touching where their pictures do not.
bool Clip::hitTestObject(const Clip& o) const { return bounds().overlaps(o.bounds()); }

Vec2 Clip::globalToLocal(Vec2 p) const { return globalTransform().inverse().apply(p); }
Vec2 Clip::localToGlobal(Vec2 p) const { return globalTransform().apply(p); }

// Looks at the `visible` flags alone: a clip with alpha 0 or outside a world can still pass.
bool Clip::effectivelyVisible() const {
    for (const Clip* c = this; c; c = c->parent_)
        if (!c->visible) return false;
    return true;
}

} // namespace bc
