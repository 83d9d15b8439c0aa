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

} // namespace

SdlAudio::SdlAudio() {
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
    setVolume(volume_);
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    if (endHandler == &onEnd_) {
        Mix_HookMusicFinished(nullptr);
        endHandler = nullptr;
    }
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
    if (Mix_Chunk* c = chunk(cls)) Mix_PlayChannel(-1, c, 0);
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

// Asked once a tick: a playback this device started that the mixer no longer plays (paused music
// still counts as playing) ran to its end.
void SdlAudio::onMusicEnd(std::function<void()> fn) {
    if (!open_) return;
    Mix_HookMusicFinished(nullptr);  // no hook runs while the handler changes
    onEnd_ = std::move(fn);
    endHandler = &onEnd_;
    Mix_HookMusicFinished(onEnd_ ? musicEnded : nullptr);
}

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
}

void SdlAudio::pauseAll() {
    if (!open_) return;
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void SdlAudio::resumeAll() {
    if (!open_) return;
    Mix_Resume(-1);
    Mix_ResumeMusic();
}

} // namespace bc
