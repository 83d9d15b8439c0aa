#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/platform_api.h"
#include "platform/audio_rest.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace bc {

// Sound through SDL_mixer. Effects are assets/sounds/<Class>.ogg, loaded on first use; every play
// takes a free channel so plays overlap. One music stream at a time. Without an audio device it
// says so once on stderr and stays silent. While nothing can be heard the device rests (AudioRest):
// `device` holds it (unset: SDL's own device, held by its lock).
class SdlAudio : public AudioOut {
public:
    // Opens the device now, or (openNow false) at open(): until then it is silent, but keeps the volume.
    explicit SdlAudio(bool openNow = true);
    explicit SdlAudio(std::unique_ptr<AudioRest::Device> device, bool openNow = true);
    ~SdlAudio() override;
    void open();  // the first call tries; later ones do nothing
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool available() const { return open_; }

    void playSound(const std::string& cls) override;
    // `file` is found like assets ("bgm.ogg" or "assets/bgm.ogg"); loops < 0 plays forever.
    void playMusic(const std::string& file, int startMs, int loops) override;
    void stopMusic() override;
    // The file found like assets, when it is a plain file.
    std::string findMusic(const std::string& file) override;
    // True once after a playback ran to its end.
    bool musicFinished() override;
    // Runs as a playback ends or is stopped, on the mixer's thread (a host resting between ticks is
    // woken, so it need not ask musicFinished() every tick). One device at a time has one.
    void onMusicEnd(std::function<void()> fn);
    bool reportsMusicEnd() const override { return !open_ || bool(onEnd_); }  // without a device nothing ends
    void setVolume(float v) override;  // 0..1, over effects and music
    float volume() const { return volume_; }

    // Hold everything while the app is in the background.
    void pauseAll();
    void resumeAll();
    // Once a tick: the device rests once nothing has been heard for a while.
    void tick();
    bool resting() const { return rest_ && rest_->held(); }
    // Whether the device's rest waits on ticks (an effect to see end, quiet ticks to count): a host
    // stops ticking only when it does not.
    bool needsTicks() const;

    static constexpr int kChannels = 32;

private:
    Mix_Chunk* chunk(const std::string& cls);
    void hookMusicEnd();
    bool effectsPlaying() const;

    bool open_ = false, tried_ = false;
    bool ownsAudioSubsystem_ = false;
    float volume_ = 1;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::string musicPath_;
    Mix_Music* music_ = nullptr;
    bool musicOn_ = false;  // a playback was started and not stopped
    std::function<void()> onEnd_;
    bool background_ = false;
    std::unique_ptr<AudioRest::Device> device_;
    std::unique_ptr<AudioRest> rest_;  // with an open device
};

} // namespace bc
