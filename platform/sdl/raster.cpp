#include "platform/sdl/raster.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <mutex>
#include <set>

#include "engine/world.h"
#include "platform/sdl/paths.h"
#include "platform/sdl/pixels.h"

namespace bc {

namespace {

constexpr int kMaxPixels = 4096;
const char* kFontFile = "assets/fonts/Comfortaa-Bold.ttf";

// Window box of a command as place() bounds it (before its kind is known), on the scene.
SDL_Rect looseBox(const DrawCmd& c, const Letterbox& lb, const SDL_Rect& scene) {
    Rect box = c.m.mapRect(c.d->rect);
    Vec2 a = lb.sceneToWindow(box.x, box.y), b = lb.sceneToWindow(box.x + box.w, box.y + box.h);
    return meet(outerRect(a.x, a.y, b.x, b.y, 2), scene);
}

// Pixel size of an upright picture drawn 1:1, as place() finds it; false for anything else.
bool uprightSize(const DrawCmd& c, const Letterbox& lb, int& pw, int& ph) {
    const Drawable& d = *c.d;
    const Affine& m = c.m;
    if (d.kind != Drawable::Picture || d.rect.empty() || alphaByte(c.alpha * d.opacity) == 0) return false;
    float sx = m.scaleX(), sy = m.scaleY();
    if (sx < 1e-6f || sy < 1e-6f || m.a * m.d - m.b * m.c < 0 || std::fabs(m.rotationDeg()) >= 0.01f) return false;
    float W = d.rect.w * sx * lb.scale, H = d.rect.h * sy * lb.scale;
    if (W < 0.5f || H < 0.5f) return false;
    Rect box = m.mapRect(d.rect);
    Vec2 a = lb.sceneToWindow(box.x, box.y), b = lb.sceneToWindow(box.x + box.w, box.y + box.h);
    if (b.x <= lb.offX || a.x >= lb.offX + kSceneW * lb.scale || b.y <= lb.offY || a.y >= lb.offY + kSceneH * lb.scale)
        return false;  // off the scene
    pw = std::max(1, int(std::lround(W)));
    ph = std::max(1, int(std::lround(H)));
    return true;
}

} // namespace

void warnOnce(const std::string& what, const std::string& why) {
    static std::mutex mu;
    static std::set<std::string> seen;
    std::lock_guard<std::mutex> lock(mu);
    if (seen.insert(what).second) std::fprintf(stderr, "boxcats: %s: %s\n", what.c_str(), why.c_str());
}

bool allOpaque(SDL_Surface* s) {
    if (!s || s->format->BytesPerPixel != 4) return false;
    const Uint32 am = s->format->Amask;
    if (!am) return true;
    bool all = true;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    for (int y = 0; y < s->h && all; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w && all; ++x) all = (row[x] & am) == am;
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return all;
}

SDL_Rect inkBox(SDL_Surface* s) {
    SDL_Rect full{0, 0, s->w, s->h};
    if (s->format->BytesPerPixel != 4 || !s->format->Amask) return full;
    const Uint32 am = s->format->Amask;
    int x0 = s->w, x1 = -1, y0 = s->h, y1 = -1;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        int l = 0, r = s->w - 1;
        while (l < s->w && !(row[l] & am)) ++l;
        if (l == s->w) continue;
        while (r > l && !(row[r] & am)) --r;
        x0 = std::min(x0, l);
        x1 = std::max(x1, r);
        y0 = std::min(y0, y);
        y1 = y;
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    if (x1 < 0) return SDL_Rect{0, 0, 0, 0};
    return SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// A large rectangle of fully opaque texels (32-bit surface), empty when there is none worth having:
// it is copied, and only the rest blended. Rows are searched from every fourth one.
SDL_Rect opaqueCore(SDL_Surface* s) {
    SDL_Rect none{0, 0, 0, 0};
    if (s->format->BytesPerPixel != 4 || !s->format->Amask || s->w < 24 || s->h < 24) return none;
    const Uint32 am = s->format->Amask;
    std::vector<int> runL(size_t(s->h)), runR(size_t(s->h));  // longest opaque run of each row, [l, r)
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        int bestL = 0, bestR = 0;
        for (int x = 0; x < s->w;) {
            if ((row[x] & am) != am) {
                ++x;
                continue;
            }
            int l = x;
            while (x < s->w && (row[x] & am) == am) ++x;
            if (x - l > bestR - bestL) bestL = l, bestR = x;
        }
        runL[size_t(y)] = bestL;
        runR[size_t(y)] = bestR;
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    long bestArea = 0;
    SDL_Rect best = none;
    for (int i = 0; i < s->h; i += 4) {
        int L = runL[size_t(i)], R = runR[size_t(i)];
        for (int j = i; j < s->h; ++j) {
            L = std::max(L, runL[size_t(j)]);
            R = std::min(R, runR[size_t(j)]);
            if (R - L < 16) break;
            long area = long(R - L) * long(j - i + 1);
            if (area > bestArea) bestArea = area, best = SDL_Rect{L, i, R - L, j - i + 1};
        }
    }
    // Worth a second copy only when it takes a good part of the picture.
    return bestArea * 5 >= long(s->w) * long(s->h) ? best : none;
}

// SVG rasterized to exactly pw x ph pixels (RGBA32). nanosvg keeps the drawing's aspect, so a
// picture placed in a box of another shape is stretched once here rather than on every draw.
SDL_Surface* rasterSvg(const std::string& path, int pw, int ph) {
    std::string full = assetPath(path);
    SDL_RWops* rw = SDL_RWFromFile(full.c_str(), "rb");
    if (!rw) {
        warnOnce(path, "missing picture");
        return nullptr;
    }
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, pw, ph);
    SDL_RWclose(rw);
    if (!s || s->w <= 0 || s->h <= 0) {
        warnOnce(path, std::string("picture does not load: ") + IMG_GetError());
        if (s) SDL_FreeSurface(s);
        return nullptr;
    }
    if (s->w == pw && s->h == ph && s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return s;
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    if (std::abs(s->w - pw) <= 1 && std::abs(s->h - ph) <= 1) {
        SDL_Rect at{(pw - s->w) / 2, (ph - s->h) / 2, s->w, s->h};  // a rounding pixel: pad, no resampling
        SDL_BlitSurface(s, nullptr, out, &at);
    } else if (SDL_SoftStretchLinear(s, nullptr, out, nullptr) != 0) {
        SDL_BlitScaled(s, nullptr, out, nullptr);
    }
    SDL_FreeSurface(s);
    return out;
}

// A raster (RGBA32) laid once on the scene colour, for a picture with nothing else under it: it is
// then copied rather than blended, and needs no clear under it.
void layOnScene(SDL_Surface* s) {
    SDL_Color bg = rgb(kSceneColour);
    const int under[3] = {bg.r, bg.g, bg.b};
    for (int y = 0; y < s->h; ++y) {
        Uint8* px = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x, px += 4) {
            int a = px[3];
            if (a == 255) continue;
            for (int k = 0; k < 3; ++k) px[k] = Uint8((px[k] * a + under[k] * (255 - a) + 127) / 255);
            px[3] = 255;
        }
    }
}

// `src` (RGBA32) turned by the linear map lin = [a c; b d] about its centre into a bw x bh
// surface whose centre it lands on; bilinear, on premultiplied colour.
SDL_Surface* turnSurface(SDL_Surface* src, const float lin[4], int bw, int bh) {
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, bw, bh, 32, SDL_PIXELFORMAT_RGBA32);
    if (!dst) return nullptr;
    float det = lin[0] * lin[3] - lin[1] * lin[2];
    if (std::fabs(det) < 1e-9f) return dst;
    float ia = lin[3] / det, ib = -lin[1] / det, ic = -lin[2] / det, id = lin[0] / det;
    const int sw = src->w, sh = src->h;
    auto texel = [&](int x, int y, float out[4]) {
        if (x < 0 || y < 0 || x >= sw || y >= sh) {
            out[0] = out[1] = out[2] = out[3] = 0;
            return;
        }
        const Uint8* p = static_cast<const Uint8*>(src->pixels) + y * src->pitch + x * 4;
        float a = p[3] / 255.f;
        out[0] = p[0] * a;
        out[1] = p[1] * a;
        out[2] = p[2] * a;
        out[3] = a;
    };
    for (int j = 0; j < bh; ++j) {
        Uint8* row = static_cast<Uint8*>(dst->pixels) + j * dst->pitch;
        float qy = j + 0.5f - bh / 2.f;
        for (int i = 0; i < bw; ++i) {
            float qx = i + 0.5f - bw / 2.f;
            float u = ia * qx + ic * qy + sw / 2.f - 0.5f;
            float v = ib * qx + id * qy + sh / 2.f - 0.5f;
            if (u <= -1 || v <= -1 || u >= sw || v >= sh) continue;
            int x0 = int(std::floor(u)), y0 = int(std::floor(v));
            float fx = u - x0, fy = v - y0;
            float t00[4], t10[4], t01[4], t11[4];
            texel(x0, y0, t00);
            texel(x0 + 1, y0, t10);
            texel(x0, y0 + 1, t01);
            texel(x0 + 1, y0 + 1, t11);
            float acc[4];
            for (int k = 0; k < 4; ++k)
                acc[k] = (t00[k] * (1 - fx) + t10[k] * fx) * (1 - fy) + (t01[k] * (1 - fx) + t11[k] * fx) * fy;
            if (acc[3] <= 0.5f / 255.f) continue;
            Uint8* o = row + i * 4;
            for (int k = 0; k < 3; ++k) o[k] = Uint8(std::clamp(std::lround(acc[k] / acc[3]), 0L, 255L));
            o[3] = Uint8(std::clamp(std::lround(acc[3] * 255.f), 0L, 255L));
        }
    }
    return dst;
}


int pixelBucket(float px) {
    if (!(px > 0)) return 1;
    if (px <= 16) return std::max(1, int(std::ceil(px)));
    int k = int(std::ceil(std::log2(px) * 8 - 1e-4));
    return std::min(kMaxPixels, int(std::ceil(std::exp2(k / 8.0) - 1e-4)));
}

std::vector<Raster> rasterizeUpright(const std::vector<DrawCmd>& list, Letterbox lb) {
    std::vector<Raster> out;
    SDL_Rect scene = lb.scenePixels();
    std::vector<SDL_Rect> under;  // boxes of what is drawn before
    for (const DrawCmd& c : list) {
        SDL_Rect box = c.d->rect.empty() ? SDL_Rect{0, 0, 0, 0} : looseBox(c, lb, scene);
        int pw = 0, ph = 0;
        bool upright = uprightSize(c, lb, pw, ph);
        bool overScene = upright && alphaByte(c.alpha * c.d->opacity) == 255 && backdropSize(float(pw), float(ph), scene);
        for (size_t i = 0; overScene && i < under.size(); ++i) overScene = !overlap(under[i], box);
        if (!rectEmpty(box)) under.push_back(box);
        if (!upright) continue;
        bool dup = false;
        for (auto& r : out) dup = dup || (r.path == c.d->path && r.w == pw && r.h == ph && r.overScene == overScene);
        if (dup) continue;
        SDL_Surface* s = rasterSvg(c.d->path, pw, ph);
        if (!s) continue;
        if (overScene) layOnScene(s);
        if (SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0)) {  // as insert() wants it
            SDL_FreeSurface(s);
            s = conv;
        }
        out.push_back(Raster{c.d->path, pw, ph, s, overScene});
    }
    return out;
}

Fonts::Fonts() {
    // SDL_ttf counts its users; this reference is released in the destructor.
    ttfOk_ = TTF_Init() == 0;
    if (!ttfOk_) warnOnce("SDL_ttf", TTF_GetError());
}

Fonts::~Fonts() {
    for (auto& [px, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfOk_) TTF_Quit();
}

TTF_Font* Fonts::font(int px) {
    auto it = fonts_.find(px);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = nullptr;
    if (ttfOk_) {
        if (data_.empty()) {
            size_t n = 0;
            if (void* data = SDL_LoadFile(assetPath(kFontFile).c_str(), &n)) {
                data_.assign(static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + n);
                SDL_free(data);
            }
        }
        if (!data_.empty()) f = TTF_OpenFontRW(SDL_RWFromConstMem(data_.data(), int(data_.size())), 1, px);
        if (!f) warnOnce(kFontFile, std::string("font does not load: ") + TTF_GetError());
    }
    fonts_[px] = f;
    return f;
}

SDL_Surface* Fonts::render(const std::string& txt, int px, int wrap, uint32_t color, int align) {
    TTF_Font* f = font(px);
    if (!f) return nullptr;
    TTF_SetFontWrappedAlign(f, align < 0 ? TTF_WRAPPED_ALIGN_LEFT
                               : align > 0 ? TTF_WRAPPED_ALIGN_RIGHT
                                           : TTF_WRAPPED_ALIGN_CENTER);
    return TTF_RenderUTF8_Blended_Wrapped(f, txt.c_str(), rgb(color), Uint32(std::max(wrap, 1)));
}

} // namespace bc
