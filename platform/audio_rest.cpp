#include "platform/audio_rest.h"

namespace bc {

AudioRest::~AudioRest() { release(); }

void AudioRest::release() {
    quiet_ = 0;
    if (!held_) return;
    held_ = false;
    device_.release();
}

void AudioRest::setAudible(bool audible) {
    if (audible == audible_) return;
    audible_ = audible;
    if (audible) release();  // tick() holds it again soon when nothing plays
    else quiet_ = 0;
}

bool AudioRest::starting() {
    if (!audible_) return false;
    release();
    return true;
}

void AudioRest::tick(bool playing) {
    if (audible_ && playing) return release();
    if (held_) return device_.stillHeld();
    if (++quiet_ >= kQuietTicks) {
        held_ = true;
        device_.hold();
    }
}

} // namespace bc
