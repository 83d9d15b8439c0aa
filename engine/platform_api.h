#pragma once
#include <cstdint>
#include <string>

namespace bc {

// Wall-clock time; the headless runner drives a fake one.
class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t nowMs() = 0;
};

// What the engine needs of an audio device.
class AudioOut {
public:
    virtual ~AudioOut() = default;
    virtual void playSound(const std::string& cls) = 0;
    // Plays `file` from startMs, `loops` passes in all; musicFinished() reports the end once.
    virtual void playMusic(const std::string& file, int startMs, int loops) = 0;
    // The music file the device would play for `file` ("bgm.mp3"); empty when there is none to play.
    virtual std::string findMusic(const std::string& file) { return file; }
    virtual void stopMusic() = 0;
    virtual bool musicFinished() = 0;  // true once after a playback ran to its end
    // True when the device itself tells the host as a playback ends (so that a world at rest need
    // not ask musicFinished() every tick).
    virtual bool reportsMusicEnd() const { return false; }
    virtual void setVolume(float v) = 0;
    virtual void setAmbient() {}
};

// Silent audio that only remembers; used headless and when no device opens.
class NullAudio : public AudioOut {
public:
    void playSound(const std::string&) override {}
    void playMusic(const std::string&, int, int) override { playing = true; }
    void stopMusic() override { playing = false; }
    bool musicFinished() override {
        bool f = finishNow && playing;
        if (f) { playing = false; finishNow = false; }
        return f;
    }
    void setVolume(float) override {}
    bool playing = false;
    bool finishNow = false;  // tests set it to end the current playback
};

class ManualClock : public Clock {
public:
    int64_t nowMs() override { return now; }
    int64_t now = 1'700'000'000'000;
};

} // namespace bc
