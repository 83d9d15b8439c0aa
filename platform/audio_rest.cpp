/*
 * Switches the device between held and running; every release goes through release(), which also
 * restarts the quiet count.
 */
#include "platform/audio_rest.h"

namespace bc {

AudioRest::~AudioRest() { release(); }

void AudioRest::release() {
    // Reset even when not held, so a sound after five quiet ticks demands eight fresh ones.
    quiet_ = 0;
    if (!held_) return;
    held_ = false;
    device_.release();
}

void AudioRest::setAudible(bool audible) {
    if (audible == audible_) return;
    audible_ = audible;
    if (audible) release();  // tick() holds it again soon when nothing plays
}

void AudioRest::starting() { release(); }

void AudioRest::holdNow() {
    if (held_) return;
    held_ = true;
    device_.hold();
}

void AudioRest::tick(bool effects, bool music) {
    // Muted music counts as quiet; a muted effect does not.
    if (effects || (music && audible_)) return release();
    if (held_) return device_.stillHeld();
    if (++quiet_ >= kQuietTicks) holdNow();
}

} // namespace bc
