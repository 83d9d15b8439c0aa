#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/sdl/paths.h"

namespace bc {

namespace {

int mixVolume(float v) { return int(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }

// SDL_mixer's one music hook and the handler it runs (changed only while no hook is set).
std::function<void()>* endHandler = nullptr;
void SDLCALL musicEnded() {
    if (endHandler && *endHandler) (*endHandler)();
}

// SDL's audio device held by its lock: its audio thread then waits on the lock and wakes nobody (a
// paused SDL 2 device still wakes to play silence), once it handed the device what it mixed last.
// SDL_mixer opens the one device this process plays on; SDL numbers such devices from 2.
class LockedDevice : public AudioRest::Device {
public:
    LockedDevice() {
        for (SDL_AudioDeviceID id = 2; id < 64 && !id_; ++id)
            if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) id_ = id;
    }
    void hold() override {
        if (id_) SDL_LockAudioDevice(id_);
    }
    void release() override {
        if (id_) SDL_UnlockAudioDevice(id_);
    }

private:
    SDL_AudioDeviceID id_ = 0;
};

} // namespace

SdlAudio::SdlAudio(bool openNow) : SdlAudio(nullptr, openNow) {}

SdlAudio::SdlAudio(std::unique_ptr<AudioRest::Device> device, bool openNow) : device_(std::move(device)) {
    if (openNow) open();
}

void SdlAudio::open() {
    if (tried_) return;
    tried_ = true;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            std::fprintf(stderr, "boxcats: no audio device (%s); playing without sound\n", SDL_GetError());
            return;
        }
        ownsAudioSubsystem_ = true;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "boxcats: no audio device (%s); playing without sound\n", Mix_GetError());
        Mix_Quit();
        if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsAudioSubsystem_ = false;
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
    if (!device_) device_ = std::make_unique<LockedDevice>();
    rest_ = std::make_unique<AudioRest>(*device_);
    if (onEnd_) hookMusicEnd();
    setVolume(volume_);
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    if (endHandler == &onEnd_) {
        Mix_HookMusicFinished(nullptr);
        endHandler = nullptr;
    }
    rest_.reset();  // the device goes on: closing it waits for its audio thread
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [cls, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunk(const std::string& cls) {
    auto it = chunks_.find(cls);
    if (it != chunks_.end()) return it->second;
    std::string path = assetPath("assets/sounds/" + cls + ".ogg");
    Mix_Chunk* c = nullptr;
    if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
        c = Mix_LoadWAV_RW(rw, 1);
        if (!c) std::fprintf(stderr, "boxcats: sound %s: %s\n", cls.c_str(), Mix_GetError());
    } else {
        std::fprintf(stderr, "boxcats: sound %s: no file %s\n", cls.c_str(), path.c_str());
    }
    chunks_[cls] = c;  // a missing sound is remembered, and reported once
    return c;
}

void SdlAudio::playSound(const std::string& cls) {
    if (!open_) return;
    if (Mix_Chunk* c = chunk(cls)) {
        rest_->starting();
        Mix_PlayChannel(-1, c, 0);
    }
}

void SdlAudio::playMusic(const std::string& file, int startMs, int loops) {
    if (!open_) return;
    std::string path = resolveAsset(file);
    if (path != musicPath_ || !music_) {
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        music_ = Mix_LoadMUS(path.c_str());
        musicPath_ = path;
        if (!music_) {
            std::fprintf(stderr, "boxcats: music %s: %s\n", file.c_str(), Mix_GetError());
            musicPath_.clear();
        }
    }
    if (!music_) return;
    rest_->starting();
    int mixLoops = loops < 0 ? -1 : std::max(loops, 1);
    int rc = startMs > 0 ? Mix_FadeInMusicPos(music_, mixLoops, 0, startMs / 1000.0) : Mix_PlayMusic(music_, mixLoops);
    // Starting over stops the previous playback, which is not an ending the game should hear of.
    musicOn_ = rc == 0;
    if (rc != 0) std::fprintf(stderr, "boxcats: music %s: %s\n", file.c_str(), Mix_GetError());
}

std::string SdlAudio::findMusic(const std::string& file) {
    std::string path = resolveAsset(file);
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? path : std::string();
}

void SdlAudio::stopMusic() {
    if (!open_) return;
    Mix_HaltMusic();
    musicOn_ = false;
}

void SdlAudio::onMusicEnd(std::function<void()> fn) {
    if (open_) Mix_HookMusicFinished(nullptr);  // no hook runs while the handler changes
    onEnd_ = std::move(fn);
    if (open_) hookMusicEnd();
}

void SdlAudio::hookMusicEnd() {
    endHandler = &onEnd_;
    Mix_HookMusicFinished(onEnd_ ? musicEnded : nullptr);
}

// Asked once a tick: a playback this device started that the mixer no longer plays (paused music
// still counts as playing) ran to its end.
bool SdlAudio::musicFinished() {
    if (!open_ || !musicOn_ || Mix_PlayingMusic()) return false;
    musicOn_ = false;
    return true;
}

void SdlAudio::setVolume(float v) {
    volume_ = std::clamp(v, 0.f, 1.f);
    if (!open_) return;
    Mix_Volume(-1, mixVolume(volume_));
    Mix_VolumeMusic(mixVolume(volume_));
    rest_->setAudible(volume_ > 0 && !background_);  // music at no volume, or held, is not heard
}

void SdlAudio::pauseAll() {
    if (!open_) return;
    Mix_Pause(-1);
    Mix_PauseMusic();
    background_ = true;
    rest_->setAudible(false);
    rest_->holdNow();
}

void SdlAudio::resumeAll() {
    if (!open_) return;
    background_ = false;
    rest_->setAudible(volume_ > 0);
    Mix_Resume(-1);
    Mix_ResumeMusic();
}

bool SdlAudio::effectsPlaying() const {
    for (int i = 0; i < kChannels; ++i)
        if (Mix_Playing(i) && !Mix_Paused(i)) return true;
    return false;
}

void SdlAudio::tick() {
    if (!open_) return;
    rest_->tick(effectsPlaying(), Mix_PlayingMusic() && !Mix_PausedMusic());
}

bool SdlAudio::needsTicks() const {
    if (!open_ || rest_->held()) return false;
    if (effectsPlaying()) return true;  // their end is seen at a tick, then the quiet ticks counted
    bool musicHeard = Mix_PlayingMusic() && !Mix_PausedMusic() && volume_ > 0 && !background_;
    return !musicHeard;  // music heard keeps the device on with no tick to count
}

} // namespace bc
