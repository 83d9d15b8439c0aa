#pragma once
// Common helpers for every clip that lives in a stage: one-shot taps, sounds on frames and
// the fixed holder chains to the scene root and the stage container.
#include <functional>
#include <memory>
#include <string>

#include "engine/clip.h"

namespace bc {

class SceneRoot;
class StageContainer;

class StageClip : public Clip {
public:
    using Clip::Clip;

    // The scene root `levels` holders up (nullptr when the chain does not lead to one).
    SceneRoot* sceneUp(int levels) const;
    // The stage container `levels` holders up.
    StageContainer* gameUp(int levels) const;

    // Arms a one-shot tap (touch end) on this clip, or on its named child `area` when given:
    // sets the touch-point input mode; the listener is removed before `fn` runs. Arming twice adds nothing.
    void armTap(std::function<void()> fn, const std::string& area = "");
    // Removes the tap listener armed by armTap (on self or `area`); nothing when not armed.
    void disarmTap(const std::string& area = "");
    bool tapArmed(const std::string& area = "") const;

    // Plays `cls` once each time the clip reaches `frame`.
    void soundAt(int frame, const std::string& cls);
    // A child on every frame of this clip.
    Placement& always(ClipFactory f, const std::string& instanceName = "") {
        return place(1, totalFrames(), std::move(f), instanceName);
    }
    // Stops on every frame in [from, to].
    void stopsOn(int from, int to);

    static void sound(const std::string& cls);  // plays a library sound once
    static void touchMode();                   // the global input mode := touch points
};

// A named field of `c`: `otherwise` when `c` is null, has no such field or holds a value of
// another kind (a flag is never read as a counter, nor a counter as a flag).
int intField(const Clip* c, const std::string& name, int otherwise = 0);
bool boolField(const Clip* c, const std::string& name, bool otherwise = false);
double doubleField(const Clip* c, const std::string& name, double otherwise = 0);

} // namespace bc
