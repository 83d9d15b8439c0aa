// The committed sounds as the game hears them, decoded by SDL_mixer: the effects on one loudness
// scale over the music (tools/audio/make_sounds.py sets it), and a music loop whose end runs
// into its start.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/paths.h"

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
// The music is 32 bars at 100 beats a minute (tools/audio/music.py).
constexpr size_t kLoopFrames = size_t(32 * 4 * 60) * kRate / 100;

double toDb(double x) { return x > 0 ? 20 * std::log10(x) : -999; }

// Interleaved stereo at kRate, as the mixer plays it.
struct Pcm {
    std::vector<float> s;
    size_t frames() const { return s.size() / kChannels; }
    float at(size_t frame, int ch) const { return s[frame * kChannels + ch]; }
};

struct Level {
    double rmsDb = -999, peakDb = -999, windowDb = -999;  // windowDb: the loudest 100 ms
};

Level measure(const Pcm& p) {
    Level l;
    double sum = 0, pk = 0;
    for (float v : p.s) {
        sum += double(v) * v;
        pk = std::max(pk, double(std::fabs(v)));
    }
    l.rmsDb = toDb(std::sqrt(sum / double(p.s.size())));
    l.peakDb = toDb(pk);
    size_t w = std::min(p.frames(), size_t(kRate / 10));
    double run = 0, best = 0;
    for (size_t i = 0; i < p.frames(); ++i) {
        for (int c = 0; c < kChannels; ++c) run += double(p.at(i, c)) * p.at(i, c);
        if (i >= w)
            for (int c = 0; c < kChannels; ++c) run -= double(p.at(i - w, c)) * p.at(i - w, c);
        best = std::max(best, run);
    }
    l.windowDb = toDb(std::sqrt(best / double(w * kChannels)));
    return l;
}

const char* const kSounds[] = {"ClickSE", "ponSE",  "seicouSE", "sippaiSE", "getSE",  "kusaSE", "pariSE",
                               "katyaSE", "bashiSE", "pakaSE",  "gatyaSE",  "subeSE", "jyabaSE", "dosaSE",
                               "winSE",   "dgSE",   "bikeSE",   "seiSE",    "sunaSE", "basaSE", "toriSE",
                               "moeSE",   "bikaSE", "unlSE",    "wipeSE",   "biriSE"};

// Opens the mixer on the silent driver at the game's own format, so a loaded file is decoded
// exactly as it would be played.
class SoundLevels : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("SDL_AUDIODRIVER");
        hadDriver_ = old != nullptr;
        if (old) oldDriver_ = old;
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_OGG);
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, 1024), 0) << Mix_GetError();
        opened_ = true;
        int freq = 0, ch = 0;
        Uint16 fmt = 0;
        Mix_QuerySpec(&freq, &fmt, &ch);
        ASSERT_TRUE(freq == kRate && fmt == AUDIO_S16SYS && ch == kChannels) << freq << " Hz, " << ch << " channels";
    }
    void TearDown() override {
        if (opened_) Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (hadDriver_) setenv("SDL_AUDIODRIVER", oldDriver_.c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
    }

    static bool decode(const std::string& path, Pcm& out) {
        Mix_Chunk* c = Mix_LoadWAV(path.c_str());
        if (!c) return false;
        size_t n = c->alen / sizeof(int16_t);
        const auto* s16 = reinterpret_cast<const int16_t*>(c->abuf);
        out.s.resize(n);
        for (size_t i = 0; i < n; ++i) out.s[i] = float(s16[i] / 32768.0);
        Mix_FreeChunk(c);
        return n > 0;
    }

private:
    bool opened_ = false, hadDriver_ = false;
    std::string oldDriver_;
};

} // namespace

// Effects sit over the music: the tap click's whole-file RMS at least 2 dB over the music's (over
// its whole loop), every effect's loudest 100 ms as well, the two stings over the click and over
// the other effects, all effects within 6 dB of each other by their loudest 100 ms, and nothing
// near clipping.
TEST_F(SoundLevels, EffectsSitOverTheMusicOnOneLoudnessScale) {
    Pcm music;
    ASSERT_TRUE(decode(bc::resolveAsset("bgm.ogg"), music)) << Mix_GetError();
    Level m = measure(music);
    EXPECT_LE(m.peakDb, -1.0) << "the music peaks too near full scale";

    std::map<std::string, Level> lv;
    for (const char* s : kSounds) {
        Pcm p;
        ASSERT_TRUE(decode(bc::assetPath(std::string("assets/sounds/") + s + ".ogg"), p)) << s << ": " << Mix_GetError();
        Level l = measure(p);
        EXPECT_LE(l.peakDb, -1.0) << s << " peaks too near full scale";
        EXPECT_GE(l.windowDb, m.rmsDb + 2.0) << s << " is not over the music (" << m.rmsDb << " dBFS RMS)";
        lv[s] = l;
    }
    const Level& click = lv["ClickSE"];
    EXPECT_GE(click.rmsDb, m.rmsDb + 2.0) << "click " << click.rmsDb << " dBFS RMS, music " << m.rmsDb;

    std::vector<double> rest;
    double lo = 0, hi = -999;
    for (auto& [name, l] : lv) {
        lo = std::min(lo, l.windowDb);
        hi = std::max(hi, l.windowDb);
        if (name != "ClickSE" && name != "seicouSE" && name != "sippaiSE") rest.push_back(l.windowDb);
    }
    EXPECT_LE(hi - lo, 6.0) << "loudest 100 ms from " << lo << " to " << hi << " dBFS";
    std::sort(rest.begin(), rest.end());
    double median = rest[rest.size() / 2];
    for (const char* sting : {"seicouSE", "sippaiSE"}) {
        EXPECT_GT(lv[sting].windowDb, click.windowDb + 1.0) << sting;
        EXPECT_GT(lv[sting].windowDb, median + 0.5) << sting;
    }
    EXPECT_LE(rest.back() - rest.front(), 3.0) << "the other effects sit together";
}

// Looped, the music's last sample runs into its first: the decoded loop is exactly its 32 bars
// (no encoder padding or priming left in), the step and the bend across the join are no bigger
// than the loop's own, and neither end fades out or falls silent.
TEST_F(SoundLevels, MusicLoopJoinsItsEndToItsStart) {
    Pcm p;
    ASSERT_TRUE(decode(bc::resolveAsset("bgm.ogg"), p)) << Mix_GetError();
    ASSERT_EQ(p.frames(), kLoopFrames);
    size_t n = p.frames();
    auto percentile99 = [](std::vector<float> v) {
        auto k = v.begin() + std::ptrdiff_t(v.size() * 99 / 100);
        std::nth_element(v.begin(), k, v.end());
        return double(*k);
    };
    auto rmsDb = [&](size_t from, size_t count) {
        double sum = 0;
        for (size_t i = from; i < from + count; ++i)
            for (int c = 0; c < kChannels; ++c) sum += double(p.at(i, c)) * p.at(i, c);
        return toDb(std::sqrt(sum / double(count * kChannels)));
    };
    for (int c = 0; c < kChannels; ++c) {
        std::vector<float> step(n - 1), bend(n - 2);
        for (size_t i = 0; i + 1 < n; ++i) step[i] = std::fabs(p.at(i + 1, c) - p.at(i, c));
        for (size_t i = 0; i + 2 < n; ++i) bend[i] = std::fabs(p.at(i + 2, c) - 2 * p.at(i + 1, c) + p.at(i, c));
        double joinStep = std::fabs(p.at(0, c) - p.at(n - 1, c));
        double joinBend = std::fabs(p.at(0, c) - 2 * p.at(n - 1, c) + p.at(n - 2, c));
        EXPECT_LE(joinStep, percentile99(step)) << "channel " << c;
        EXPECT_LE(joinBend, percentile99(bend)) << "channel " << c;
    }
    // The tune starts on a downbeat and ends in a decay, so the two ends differ, but neither is
    // the near silence of a fade or of padding.
    size_t tenMs = kRate / 100;
    double whole = measure(p).rmsDb;
    EXPECT_GT(rmsDb(0, tenMs), whole - 20.0) << "the loop starts from near silence";
    EXPECT_GT(rmsDb(n - tenMs, tenMs), whole - 20.0) << "the loop ends in near silence";
}
