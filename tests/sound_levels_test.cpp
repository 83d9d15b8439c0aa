// The committed sound effects share one loudness scale (tools/audio/make_sounds.py sets it).
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/sdl/paths.h"

namespace {

struct Level {
    double rmsDb = -999, peakDb = -999;
};

double toDb(double x) { return x > 0 ? 20 * std::log10(x) : -999; }

// Whole-file RMS and peak of a 16-bit WAV, in dB of full scale, as `sox FILE -n stat` gives them.
bool measure(const std::string& path, Level& out) {
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buf, &len)) return false;
    bool ok = spec.format == AUDIO_S16LSB && len >= 2;
    if (ok) {
        size_t n = len / 2;
        double sum = 0, pk = 0;
        for (size_t i = 0; i < n; ++i) {
            int16_t s;
            std::memcpy(&s, buf + 2 * i, 2);
            double v = s / 32768.0;
            sum += v * v;
            pk = std::max(pk, std::fabs(v));
        }
        out.rmsDb = toDb(std::sqrt(sum / double(n)));
        out.peakDb = toDb(pk);
    }
    SDL_FreeWAV(buf);
    return ok;
}

const char* const kSounds[] = {"ClickSE", "ponSE",  "seicouSE", "sippaiSE", "getSE",  "kusaSE", "pariSE",
                               "katyaSE", "bashiSE", "pakaSE",  "gatyaSE",  "subeSE", "jyabaSE", "dosaSE",
                               "winSE",   "dgSE",   "bikeSE",   "seiSE",    "sunaSE", "basaSE", "toriSE",
                               "moeSE",   "bikaSE", "unlSE",    "wipeSE",   "biriSE"};

} // namespace

// By role: the light UI click a little below the rest, the success and failure stings a little
// above, all within 6 dB, and nothing near clipping.
TEST(SoundLevels, EffectsShareOneLoudnessScale) {
    std::map<std::string, Level> lv;
    for (const char* s : kSounds) {
        Level l;
        ASSERT_TRUE(measure(bc::assetPath(std::string("assets/sounds/") + s + ".wav"), l)) << s << ": " << SDL_GetError();
        EXPECT_LE(l.peakDb, -1.0) << s << " peaks too near full scale";
        lv[s] = l;
    }
    std::vector<double> rest;
    double lo = 0, hi = -999;
    for (auto& [name, l] : lv) {
        lo = std::min(lo, l.rmsDb);
        hi = std::max(hi, l.rmsDb);
        if (name != "ClickSE" && name != "seicouSE" && name != "sippaiSE") rest.push_back(l.rmsDb);
    }
    EXPECT_LE(hi - lo, 6.0) << "RMS from " << lo << " to " << hi << " dB";
    std::sort(rest.begin(), rest.end());
    double median = rest[rest.size() / 2];
    EXPECT_LT(lv["ClickSE"].rmsDb, median - 0.5);
    for (const char* sting : {"seicouSE", "sippaiSE"}) {
        EXPECT_GT(lv[sting].rmsDb, median + 0.5) << sting;
        EXPECT_LT(lv[sting].rmsDb, median + 4.0) << sting;
    }
    // the other effects sit together
    EXPECT_LE(rest.back() - rest.front(), 3.0);
}
