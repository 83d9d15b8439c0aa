/*
 * Runs a try from its start to its single end. Frame 2 of the scene root caches the container,
 * puts the declared flags back to their start values and calls started(); after that the first
 * successful claim ends the try and later claims get false. The view arrows move the scene root's
 * x and write the container's stflag, from which btnOn() picks the arrows to show.
 */
#include "stage/scene_root.h"

#include "stage/container.h"

namespace bc {

namespace {
Clip* walk(const Clip* from, const std::string& path) {
    Clip* c = const_cast<Clip*>(from);
    size_t start = 0;
    // For "ki1.hMc" the passes use start 0 with len 3, then start 4 with len 3. The <= lets a
    // trailing dot look up one last nameless segment instead of returning the clip before it.
    while (c && start <= path.size()) {
        size_t dot = path.find('.', start);
        size_t len = (dot == std::string::npos ? path.size() : dot) - start;
        // child() takes a std::string; compare in place to stay allocation-free
        Clip* next = nullptr;
        for (auto& k : c->children())
            if (k->name.size() == len && path.compare(start, len, k->name) == 0) { next = k.get(); break; }
        c = next;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return c;
}
} // namespace

Clip* findUnder(const Clip* from, const std::string& path) { return from ? walk(from, path) : nullptr; }

SceneRoot::SceneRoot(std::string cls) : StageClip(std::move(cls), 2) {
    field("itemflag", &itemflag);
    script(2, [this] {
        stop();
        parentObject = holder<StageContainer>().get();
        itemflag = false;
        for (auto& f : flags_) {
            if (f.b) *f.b = f.bStart;
            if (f.i) *f.i = f.iStart;
        }
        // Last, so that an override finds parentObject cached and the flags already at their start
        // values.
        started();
    });
}

StageContainer* SceneRoot::game() const { return parentObject ? parentObject : holder<StageContainer>().get(); }

void SceneRoot::flag(const std::string& name, bool* p, bool start) {
    field(name, p);
    // The pointer is kept and written on frame 2, so it must stay valid as long as this scene
    // root, as a member does.
    flags_.push_back({p, nullptr, start, 0});
}

void SceneRoot::flag(const std::string& name, int* p, int start) {
    field(name, p);
    flags_.push_back({nullptr, p, false, start});
}

void SceneRoot::Reset() {
    // Set before the container check, so the try ends even when no container is found.
    over_ = true;
    StageContainer* g = game();
    if (!g) return;
    if (itemflag) g->itReset();
    for (const char* n : {"leftBtn", "rightBtn", "botmb"})
        if (Clip* c = g->child(n)) c->gotoAndStop(2);
    if (Clip* m = g->child("meBtn")) m->visible = false;
}

bool SceneRoot::claimOutcome() {
    if (over_) return false;
    over_ = true;
    return true;
}

bool SceneRoot::endTry() {
    // Reset() sets over_ without testing it, so the claim has to come first; it also keeps a
    // second end from repeating the clean-up.
    if (!claimOutcome()) return false;
    Reset();
    return true;
}

void SceneRoot::btnOn() {
    StageContainer* g = game();
    if (!g) return;
    Clip* l = g->child("leftBtn");
    Clip* r = g->child("rightBtn");
    bool ls, rs;
    switch (g->stflag) {
        case 1: ls = false; rs = true; break;
        case 2: ls = true; rs = true; break;
        case 3: ls = true; rs = false; break;
        default: return;
    }
    if (l) l->visible = ls;
    if (r) r->visible = rs;
}

void SceneRoot::btnOff() {
    StageContainer* g = game();
    if (!g) return;
    if (Clip* l = g->child("leftBtn")) l->visible = false;
    if (Clip* r = g->child("rightBtn")) r->visible = false;
}

Clip* SceneRoot::find(const std::string& path) const { return walk(this, path); }

DropArea::DropArea(Rect r, bool touchable) : Clip("DropArea", 1) { hitArea(r).hit = touchable; }

ViewArrow::ViewArrow(bool isRight) : StageClip(isRight ? "ViewArrowRight" : "ViewArrowLeft", 2), right(isRight) {
    const char* pic = isRight ? "assets/stage/arrow_right.svg" : "assets/stage/arrow_left.svg";
    picture(pic, {-55, -70, 110, 140}, 1, 1);
    pressLookPicture(pic, 0);  // the pressed picture carries its triangle down itself
    script(1, [this] {
        stop();
        if (!right) visible = false;
        parentObject = holder<StageContainer>().get();
        on(Ev::TouchEnd, "arrow", [this](Event&) { onTouchEnd(); });
    });
    stopOn(2);
}

void ViewArrow::onTouchEnd() {
    // the off state has nothing to touch, and must not pan even if something reaches it
    if (currentFrame() != 1 || !parentObject) return;
    SceneRoot* bg = parentObject->bg();
    if (!bg) return;
    float x = bg->x;
    int view;
    if (right) {
        // Exact float compares work because x is set below from these same constants; at any other
        // x the tap does nothing. From x = -625 the right arrow gives view 3, so x = -1250.
        if (x == kView1) view = 2;
        else if (x == kView2) view = 3;
        else return;
    } else {
        if (x == kView3) view = 2;
        else if (x == kView2) view = 1;
        else return;
    }
    bg->x = view == 1 ? kView1 : view == 2 ? kView2 : kView3;
    parentObject->stflag = view;
    // Reads stflag, so it must follow the assignment above.
    bg->btnOn();
}

} // namespace bc
