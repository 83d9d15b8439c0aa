#pragma once

namespace bc {

// When the sound device may rest: while nothing can be heard (the sound off or the game in the
// background with no effect playing, or no music and no effect playing at all) it is held, asking
// for no samples, so it wakes nobody; before anything starts it goes on. It is held only after a few
// quiet ticks, so what it queued has played out (a device lets what it queued play out when held in
// any case), and let go before a sound starts, which then plays whole from its first sample.
class AudioRest {
public:
    class Device {
    public:
        virtual ~Device() = default;
        virtual void hold() = 0;
        virtual void release() = 0;
        // Once a tick while held: a device that something else may have woken (a page's touch
        // resumes its audio) is held again.
        virtual void stillHeld() {}
    };
    static constexpr int kQuietTicks = 8;  // quiet ticks before the device rests

    explicit AudioRest(Device& device) : device_(device) {}
    ~AudioRest();  // the device goes on: it is closed afterwards
    AudioRest(const AudioRest&) = delete;
    AudioRest& operator=(const AudioRest&) = delete;

    // Whether music can be heard (the sound on). Heard again, the device goes on at once: music that
    // kept its place plays on.
    void setAudible(bool audible);
    // An effect or music is about to start: the device goes on first. An effect asked while the sound
    // is off runs its silent course as it always did (the sound may come back while it plays).
    void starting();
    // Once a tick: whether effects play (heard or not) and whether music plays.
    void tick(bool effects, bool music);
    // Held at once, without ticks to wait for (the game goes to the background, where a page gets
    // none).
    void holdNow();
    bool held() const { return held_; }

private:
    void release();

    Device& device_;
    bool audible_ = true;
    bool held_ = false;
    int quiet_ = 0;
};

} // namespace bc
