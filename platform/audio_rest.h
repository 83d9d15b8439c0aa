#pragma once

namespace bc {

// When the sound device may rest: while nothing can be heard (the sound off, the game in the
// background, or no music and no effect playing) it is held, asking for no samples, so it wakes
// nobody; before anything audible starts it goes on. It is held only after a few silent ticks, so
// what it queued has played out (no click, no clipped ending), and let go before a sound starts,
// which then plays whole from its first sample.
class AudioRest {
public:
    class Device {
    public:
        virtual ~Device() = default;
        virtual void hold() = 0;
        virtual void release() = 0;
        // Once a tick while held: a device that something else may have woken (a page's gesture
        // resumes its audio) is held again.
        virtual void stillHeld() {}
    };
    static constexpr int kQuietTicks = 8;  // silent ticks before the device rests

    explicit AudioRest(Device& device) : device_(device) {}
    ~AudioRest();  // the device goes on: it is closed afterwards
    AudioRest(const AudioRest&) = delete;
    AudioRest& operator=(const AudioRest&) = delete;

    // Whether the player can hear the device (the sound on, the game in front). Heard again, it goes
    // on at once: music that kept its place plays on.
    void setAudible(bool audible);
    bool audible() const { return audible_; }
    // An effect or music is about to start: the device goes on first. False when nothing can be
    // heard, and an effect is then not played at all (it would start late, when the sound comes back).
    bool starting();
    // Once a tick, with whether effects or music are playing.
    void tick(bool playing);
    bool held() const { return held_; }

private:
    void release();

    Device& device_;
    bool audible_ = true;
    bool held_ = false;
    int quiet_ = 0;
};

} // namespace bc
