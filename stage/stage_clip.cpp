/*
 * Lets clips inside a stage reach the scene root and container through their holders, take taps
 * that fire once, and read another clip's fields by name. Arming, disarming and testing a tap all
 * use the same event, the key "tap" and this clip as owner, so a listener placed on a child is
 * still found and removed from here.
 */
#include "stage/stage_clip.h"

#include "engine/world.h"
#include "stage/container.h"
#include "stage/scene_root.h"

namespace bc {

SceneRoot* StageClip::sceneUp(int levels) const { return holder<SceneRoot>(levels).get(); }
StageContainer* StageClip::gameUp(int levels) const { return holder<StageContainer>(levels).get(); }

void StageClip::armTap(std::function<void()> fn, const std::string& area) {
    touchMode();
    Clip* t = area.empty() ? this : child(area);
    if (!t) return;
    t->on(Ev::TouchEnd, "tap",
          [this, area, fn](Event&) {
              // Disarming first lets fn arm the same area again; done afterwards, it would remove
              // the new listener.
              disarmTap(area);
              if (fn) fn();
          },
          this);
}

void StageClip::disarmTap(const std::string& area) {
    Clip* t = area.empty() ? this : child(area);
    if (t) t->off(Ev::TouchEnd, "tap", this);
}

bool StageClip::tapArmed(const std::string& area) const {
    Clip* t = area.empty() ? const_cast<StageClip*>(this) : child(area);
    return t && t->hasListener(Ev::TouchEnd, "tap", const_cast<StageClip*>(this));
}

void StageClip::soundAt(int frame, const std::string& cls) {
    script(frame, [cls] { sound(cls); });
}

void StageClip::stopsOn(int from, int to) {
    for (int f = from; f <= to; ++f) stopOn(f);
}

void StageClip::sound(const std::string& cls) {
    if (auto w = World::current()) w->playSound(cls);
}

void StageClip::touchMode() {
    if (auto w = World::current()) w->inputMode = InputMode::TouchPoint;
}

namespace {
template <class T>
T fieldOr(const Clip* c, const std::string& name, T otherwise) {
    auto v = c ? c->getField(name) : std::nullopt;
    // The stored type must match exactly: asking for a double where the field holds an int gives
    // `otherwise`, with no conversion.
    const T* p = v ? std::get_if<T>(&*v) : nullptr;
    return p ? *p : otherwise;
}
} // namespace

int intField(const Clip* c, const std::string& name, int otherwise) { return fieldOr(c, name, otherwise); }
bool boolField(const Clip* c, const std::string& name, bool otherwise) { return fieldOr(c, name, otherwise); }
double doubleField(const Clip* c, const std::string& name, double otherwise) { return fieldOr(c, name, otherwise); }

} // namespace bc
