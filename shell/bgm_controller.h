#pragma once
#include <memory>
#include <string>

#include "engine/clip.h"
#include "shell/save_store.h"

namespace bc {

// Plays a sound effect once by class name, in the world of `by`.
void playSE(const Clip& by, const std::string& cls);

// The root's `bgmc`: loops the music under the stored sound setting, pauses it in the background,
// and shows a small ripple where a touch ends. One instance for the whole run.
class BgmController : public Clip {
public:
    BgmController();

    void Pause();
    void unPause();
    void SoundSwich();

    std::string appid = kAppId;
    std::shared_ptr<SaveStore> so;
    std::string bgm;      // the music file; empty when it cannot be read
    int bgm_channel = 0;  // number of the playback running or last run
    bool sound = false;   // soundd as last read: true means sound off
    bool sflag = false;   // a playback started here is meant to run

    static constexpr float kVolumeOn = 0.4f;
    static constexpr int kLoops = 10;

private:
    void startMusic();
    void rePlayBGM();
    void onTouchBegin(Event& e);
};

// The touch ripple: frame 1 rests (shows nothing), frames 2 on play the ring.
class TouchRipple : public Clip {
public:
    TouchRipple();
};

} // namespace bc
