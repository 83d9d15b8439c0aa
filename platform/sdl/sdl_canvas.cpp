#include "platform/sdl/sdl_canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>

#include "engine/world.h"
#include "platform/sdl/paths.h"

namespace bc {

namespace {

constexpr int kMaxPixels = 4096;
constexpr size_t kScreensCached = 6;  // the picture cache holds about this many screens of texels (a stage backdrop alone is near three)
constexpr size_t kMinBudget = 1u << 20;
constexpr uint64_t kForgetAfterDraws = 90;  // pictures not drawn for this long belong to a screen that is gone
constexpr int kMaxRegions = 8;
const char* kFontFile = kFontAsset;

// Each broken or missing file is reported once per run, however often it is drawn.
void warnOnce(const std::string& what, const std::string& why) {
    static std::mutex mu;
    static std::set<std::string> seen;
    std::lock_guard<std::mutex> lock(mu);
    if (seen.insert(what).second) std::fprintf(stderr, "boxcats: %s: %s\n", what.c_str(), why.c_str());
}

SDL_Color rgb(uint32_t c, Uint8 a = 255) {
    return SDL_Color{Uint8(c >> 16), Uint8(c >> 8), Uint8(c), a};
}

Uint8 alphaByte(float a) { return Uint8(std::lround(std::clamp(a, 0.f, 1.f) * 255.f)); }

bool rectEmpty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }
size_t area(const SDL_Rect& r) { return rectEmpty(r) ? 0 : size_t(r.w) * size_t(r.h); }
bool within(const SDL_Rect& in, const SDL_Rect& out) {
    return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w && in.y + in.h <= out.y + out.h;
}
bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return !rectEmpty(a) && !rectEmpty(b) && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    if (rectEmpty(a)) return b;
    if (rectEmpty(b)) return a;
    SDL_Rect r;
    SDL_UnionRect(&a, &b, &r);
    return r;
}
SDL_Rect meet(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r{0, 0, 0, 0};
    if (!SDL_IntersectRect(&a, &b, &r)) return SDL_Rect{0, 0, 0, 0};
    return r;
}
// Whole pixels that a box of floats may touch, with a margin for filtering.
SDL_Rect outerRect(float l, float t, float r, float b, int margin) {
    int x0 = int(std::floor(l)) - margin, y0 = int(std::floor(t)) - margin;
    int x1 = int(std::ceil(r)) + margin, y1 = int(std::ceil(b)) + margin;
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

// 32-bit surface: are all texels opaque?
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

// The smallest box holding every texel that is not fully transparent (32-bit surface).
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

// Big enough to be worth a raster laid on the scene colour: a backdrop.
bool backdropSize(float w, float h, const SDL_Rect& scene) { return 4.f * w * h >= float(scene.w) * float(scene.h); }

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

} // namespace

Letterbox Letterbox::fit(int w, int h) {
    Letterbox lb;
    lb.outW = std::max(w, 1);
    lb.outH = std::max(h, 1);
    lb.scale = std::min(lb.outW / kSceneW, lb.outH / kSceneH);
    lb.offX = (lb.outW - kSceneW * lb.scale) / 2;
    lb.offY = (lb.outH - kSceneH * lb.scale) / 2;
    return lb;
}

int pixelBucket(float px) {
    if (!(px > 0)) return 1;
    if (px <= 16) return std::max(1, int(std::ceil(px)));
    int k = int(std::ceil(std::log2(px) * 8 - 1e-4));
    return std::min(kMaxPixels, int(std::ceil(std::exp2(k / 8.0) - 1e-4)));
}

bool SdlCanvas::Placed::sameAs(const Placed& o) const {
    if (kind != o.kind || texId != o.texId || alpha != o.alpha || color != o.color) return false;
    switch (kind) {
    case Copy:
    case Stretch:
    case Rect:
        return dst.x == o.dst.x && dst.y == o.dst.y && dst.w == o.dst.w && dst.h == o.dst.h;
    case Turn:
        return fdst.x == o.fdst.x && fdst.y == o.fdst.y && fdst.w == o.fdst.w && fdst.h == o.fdst.h &&
               angle == o.angle && flip == o.flip;
    case Quad:
        for (int i = 0; i < 4; ++i)
            if (quad[i].x != o.quad[i].x || quad[i].y != o.quad[i].y) return false;
        return true;
    }
    return false;
}

// Sizes in whole pixels: what is drawn 1:1.
long SdlCanvas::Shape::sizeStep(const Shape& o) const {
    return std::max(std::labs(std::lround(w) - std::lround(o.w)), std::labs(std::lround(h) - std::lround(o.h)));
}
bool SdlCanvas::Shape::sameTurn(const Shape& o) const {
    return std::fabs(angle - o.angle) < 1e-3f && mirrored == o.mirrored;
}

SdlCanvas::SdlCanvas(SDL_Renderer* r, size_t maxTextures) : r_(r), max_(std::max<size_t>(maxTextures, 8)) {
    // SDL_ttf counts its users; this reference is released in the destructor.
    ttfOk_ = TTF_Init() == 0;
    if (!ttfOk_) warnOnce("SDL_ttf", TTF_GetError());
    updateLetterbox();
}

SdlCanvas::~SdlCanvas() {
    clearCache();
    for (auto& [px, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfOk_) TTF_Quit();
}

void SdlCanvas::clearCache() {
    for (auto& e : lru_)
        if (e.tex) SDL_DestroyTexture(e.tex);
    lru_.clear();
    index_.clear();
    pixels_ = 0;
    for (auto& u : upright_) SDL_FreeSurface(u.second);
    upright_.clear();
    if (target_) SDL_DestroyTexture(target_);
    target_ = nullptr;
    targetTried_ = false;
    direct_ = false;
    prev_.clear();
    cur_.clear();
    full_ = true;
}

size_t SdlCanvas::pixelBudget() const {
    return std::max(kMinBudget, kScreensCached * size_t(lb_.outW) * size_t(lb_.outH));
}

void SdlCanvas::updateLetterbox() {
    int w = 720, h = 1280;
    if (SDL_GetRendererOutputSize(r_, &w, &h) != 0) w = 720, h = 1280;
    if (w != lb_.outW || h != lb_.outH) {
        lb_ = Letterbox::fit(w, h);
        full_ = true;
    }
    scene_ = SDL_Rect{int(std::floor(lb_.offX)), int(std::floor(lb_.offY)), int(std::ceil(kSceneW * lb_.scale)),
                      int(std::ceil(kSceneH * lb_.scale))};
}

SdlCanvas::Entry* SdlCanvas::lookup(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    lru_.splice(lru_.begin(), lru_, it->second);
    Entry* e = &*lru_.begin();
    e->lastUse = drawSerial_;
    return e;
}

SdlCanvas::Entry* SdlCanvas::insert(std::string key, SDL_Surface* s) {
    SDL_Texture* t = nullptr;
    int w = 0, h = 0;
    bool all = false;
    SDL_Rect ink{0, 0, 0, 0}, core{0, 0, 0, 0};
    if (s && s->format->format != frameFormat_) {
        // The kept frame's own format: opaque copies are plain row copies, blends take SDL's fast path.
        SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, frameFormat_, 0);
        SDL_FreeSurface(s);
        s = conv;
    }
    if (s) {
        all = allOpaque(s);
        ink = all ? SDL_Rect{0, 0, s->w, s->h} : inkBox(s);
        if (!all) core = opaqueCore(s);
        t = SDL_CreateTextureFromSurface(r_, s);
        w = s->w;
        h = s->h;
        SDL_FreeSurface(s);
        if (t) {
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        }
    }
    size_t px = t ? size_t(w) * size_t(h) : 0;
    // Pictures of the frame being drawn stay, even when that frame alone is over the budget.
    while (!lru_.empty() && lru_.back().lastUse != drawSerial_ &&
           (lru_.size() >= max_ || pixels_ + px > pixelBudget())) {
        Entry& old = lru_.back();
        if (old.tex) {
            SDL_DestroyTexture(old.tex);
            pixels_ -= size_t(old.w) * size_t(old.h);
        }
        index_.erase(old.key);
        lru_.pop_back();
    }
    pixels_ += px;
    // A failed load is cached as an empty entry so it is not retried every frame.
    lru_.push_front(Entry{key, t, w, h, ++serial_, all, ink, core, drawSerial_});
    Entry* e = &*lru_.begin();
    index_[std::move(key)] = lru_.begin();
    return e;
}

void SdlCanvas::trim() {
    while (!lru_.empty() && lru_.back().lastUse != drawSerial_) {
        Entry& old = lru_.back();
        bool stale = old.lastUse + kForgetAfterDraws < drawSerial_;
        if (!stale && lru_.size() <= max_ && pixels_ <= pixelBudget()) break;
        if (old.tex) {
            SDL_DestroyTexture(old.tex);
            pixels_ -= size_t(old.w) * size_t(old.h);
        }
        index_.erase(old.key);
        lru_.pop_back();
    }
}

SdlCanvas::Entry* SdlCanvas::picture(const std::string& path, int pw, int ph, bool overScene) {
    std::string key = (overScene ? "F|" : "P|") + std::to_string(pw) + "x" + std::to_string(ph) + "|" + path;
    if (Entry* e = lookup(key)) return e;
    SDL_Surface* s = rasterSvg(path, pw, ph);
    if (s && overScene) layOnScene(s);
    return insert(std::move(key), s);
}

SdlCanvas::Entry* SdlCanvas::turned(const std::string& path, int pw, int ph, float angle, bool mirrored) {
    std::string key = "R|" + std::to_string(pw) + "x" + std::to_string(ph) + "|" +
                      std::to_string(std::lround(angle * 100)) + (mirrored ? "m|" : "|") + path;
    if (Entry* e = lookup(key)) return e;
    float rad = angle * 3.14159265f / 180.f, cs = std::cos(rad), sn = std::sin(rad);
    float f = mirrored ? -1.f : 1.f;
    float lin[4] = {cs, sn, -sn * f, cs * f};  // the mirror first, then the turn; texel for pixel
    float ex = std::fabs(lin[0]) * pw + std::fabs(lin[2]) * ph;
    float ey = std::fabs(lin[1]) * pw + std::fabs(lin[3]) * ph;
    int bw = int(std::ceil(ex - 1e-3f)) + 2, bh = int(std::ceil(ey - 1e-3f)) + 2;
    if ((bw - pw) % 2) ++bw;  // same parity: a mirror without a turn lands on texel centres
    if ((bh - ph) % 2) ++bh;
    // The upright raster is kept a while: a swing turns it again for each new angle.
    std::string srcKey = std::to_string(pw) + "x" + std::to_string(ph) + "|" + path;
    SDL_Surface* src = nullptr;
    for (auto& u : upright_)
        if (u.first == srcKey) src = u.second;
    if (!src) {
        src = rasterSvg(path, pw, ph);
        if (src) {
            if (upright_.size() >= 4) {
                SDL_FreeSurface(upright_.front().second);
                upright_.erase(upright_.begin());
            }
            upright_.emplace_back(srcKey, src);
        }
    }
    return insert(std::move(key), src ? turnSurface(src, lin, bw, bh) : nullptr);
}

TTF_Font* SdlCanvas::font(int px) {
    auto it = fonts_.find(px);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = nullptr;
    if (ttfOk_) {
        if (fontData_.empty()) {
            // Read once; every size opens from memory.
            size_t n = 0;
            if (void* data = SDL_LoadFile(assetPath(kFontFile).c_str(), &n)) {
                fontData_.assign(static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + n);
                SDL_free(data);
            }
        }
        if (!fontData_.empty())
            f = TTF_OpenFontRW(SDL_RWFromConstMem(fontData_.data(), int(fontData_.size())), 1, px);
        if (!f) warnOnce(kFontFile, std::string("font does not load: ") + TTF_GetError());
    }
    fonts_[px] = f;
    return f;
}

SdlCanvas::Entry* SdlCanvas::text(const std::string& txt, int px, int wrap, uint32_t color, int align) {
    std::string key = "T|" + std::to_string(px) + "|" + std::to_string(wrap) + "|" + std::to_string(color) + "|" +
                      std::to_string(align) + "|" + txt;
    if (Entry* e = lookup(key)) return e;
    SDL_Surface* s = nullptr;
    if (TTF_Font* f = font(px)) {
        TTF_SetFontWrappedAlign(f, align < 0 ? TTF_WRAPPED_ALIGN_LEFT
                                   : align > 0 ? TTF_WRAPPED_ALIGN_RIGHT
                                               : TTF_WRAPPED_ALIGN_CENTER);
        s = TTF_RenderUTF8_Blended_Wrapped(f, txt.c_str(), rgb(color), Uint32(std::max(wrap, 1)));
    }
    return insert(std::move(key), s);
}

// A copy of `e` at p.dst: what it paints, what it covers. False when it paints nothing.
bool SdlCanvas::fillCopy(Placed& p, const Entry& e) const {
    if (rectEmpty(e.ink)) return false;
    auto at = [&p](const SDL_Rect& r) { return SDL_Rect{p.dst.x + r.x, p.dst.y + r.y, r.w, r.h}; };
    p.src = e.ink;
    p.bounds = meet(at(e.ink), scene_);
    if (p.alpha == 255 && e.opaque) {
        p.opaque = 2;
        p.cover = p.bounds;
    } else if (p.alpha == 255 && !rectEmpty(e.core)) {
        p.core = e.core;
        p.cover = meet(at(e.core), scene_);
    }
    return true;
}

void SdlCanvas::place(const DrawCmd& c, std::vector<Placed>& out) {
    const Drawable& d = *c.d;
    const Affine& m = c.m;
    if (d.rect.empty()) return;

    // Window-space box of the command, for culling and repaint bounds.
    Vec2 corner[4] = {{d.rect.x, d.rect.y}, {d.rect.x + d.rect.w, d.rect.y},
                      {d.rect.x + d.rect.w, d.rect.y + d.rect.h}, {d.rect.x, d.rect.y + d.rect.h}};
    Vec2 win[4];
    float l = 1e30f, t = 1e30f, r = -1e30f, b = -1e30f;
    for (int i = 0; i < 4; ++i) {
        Vec2 s = m.apply(corner[i]);
        win[i] = lb_.sceneToWindow(s.x, s.y);
        l = std::min(l, win[i].x);
        t = std::min(t, win[i].y);
        r = std::max(r, win[i].x);
        b = std::max(b, win[i].y);
    }
    if (!(r > l) || !(b > t)) return;
    SDL_Rect loose = meet(outerRect(l, t, r, b, 2), scene_);
    if (rectEmpty(loose) && d.kind != Drawable::Text) return;  // off the scene: never rasterized

    Placed p;
    if (d.kind == Drawable::Fill) {
        p.alpha = alphaByte(c.alpha * d.opacity);
        if (!p.alpha) return;
        p.color = d.color;
        if (m.b == 0 && m.c == 0) {
            int x0 = int(std::lround(l)), y0 = int(std::lround(t));
            p.kind = Placed::Rect;
            p.dst = SDL_Rect{x0, y0, int(std::lround(r)) - x0, int(std::lround(b)) - y0};
            p.bounds = meet(p.dst, scene_);
            if (p.alpha == 255) p.cover = p.bounds;
        } else {
            p.kind = Placed::Quad;
            for (int i = 0; i < 4; ++i) p.quad[i] = SDL_FPoint{win[i].x, win[i].y};
            p.bounds = loose;
        }
        if (!rectEmpty(p.bounds)) out.push_back(p);
        return;
    }

    // Decompose into rotation, scale and an optional mirror; shear is not drawn.
    float sx = m.scaleX(), sy = m.scaleY();
    float det = m.a * m.d - m.b * m.c;
    if (sx < 1e-6f || sy < 1e-6f) return;
    float angle = m.rotationDeg();
    float W = d.rect.w * sx * lb_.scale, H = d.rect.h * sy * lb_.scale;
    Vec2 centre = m.apply(d.rect.centre());
    Vec2 cw = lb_.sceneToWindow(centre.x, centre.y);

    if (d.kind == Drawable::Picture) {
        p.alpha = alphaByte(c.alpha * d.opacity);
        if (!p.alpha || W < 0.5f || H < 0.5f) return;
        bool mirrored = det < 0;
        bool turnedPic = std::fabs(angle) >= 0.01f || mirrored;
        Shape shape{W, H, angle, mirrored};
        auto last = prevShapes_.find(&d);
        // A picture holds still when it is new or kept its size (angle) since the last draw. A
        // picture of moderate size that drifts by a pixel (a breath) takes the exact raster of
        // each size it passes, so it repaints only when it moves by a whole pixel.
        bool fresh = last == prevShapes_.end();
        bool small = 4.f * W * H <= float(lb_.outW) * float(lb_.outH);
        bool sizeHeld = fresh || last->second.sizeStep(shape) <= (small ? 1 : 0);
        bool angleHeld = fresh || last->second.sameTurn(shape);
        shapes_[&d] = shape;
        if (sizeHeld) {
            int pw = std::max(1, int(std::lround(W))), ph = std::max(1, int(std::lround(H)));
            Entry* e = nullptr;
            if (!turnedPic) {
                // A large picture with nothing under it but the scene colour (a backdrop) is
                // rasterized onto that colour: no clear under it, no blending.
                bool overScene = p.alpha == 255 && backdropSize(W, H, scene_);
                for (size_t i = 0; overScene && i < out.size(); ++i) overScene = !overlap(out[i].bounds, loose);
                e = picture(d.path, pw, ph, overScene);
            } else {
                // While it turns, angles are taken in half degrees so a swing reuses its rasters;
                // the exact angle follows once it holds.
                float a = angleHeld ? angle : std::round(angle * 2) / 2;
                if (!angleHeld) wantsRedraw_ = true;
                e = turned(d.path, pw, ph, a, mirrored);
            }
            if (!e->tex) return;
            p.kind = Placed::Copy;
            p.tex = e->tex;
            p.texId = e->id;
            p.dst = SDL_Rect{int(std::lround(cw.x - e->w / 2.f)), int(std::lround(cw.y - e->h / 2.f)), e->w, e->h};
            if (!fillCopy(p, *e)) return;
        } else {
            Entry* e = picture(d.path, pixelBucket(W), pixelBucket(H));
            if (!e->tex) return;
            wantsRedraw_ = true;  // the exact raster follows once the picture holds still
            p.tex = e->tex;
            p.texId = e->id;
            if (!turnedPic) {
                // Whole pixels here too: a slow change (a breath) repaints only when it moves a pixel.
                int pw = std::max(1, int(std::lround(W))), ph = std::max(1, int(std::lround(H)));
                p.kind = Placed::Stretch;
                p.dst = SDL_Rect{int(std::lround(cw.x - pw / 2.f)), int(std::lround(cw.y - ph / 2.f)), pw, ph};
                p.bounds = meet(p.dst, scene_);
            } else {
                p.fdst = SDL_FRect{cw.x - W / 2, cw.y - H / 2, W, H};
                p.bounds = loose;
                p.kind = Placed::Turn;
                p.angle = angle;
                p.flip = mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
            }
        }
        if (!rectEmpty(p.bounds)) out.push_back(p);
        return;
    }

    if (d.kind == Drawable::Text) {
        p.alpha = alphaByte(c.alpha);
        int px = int(std::lround(d.style.size * sy * lb_.scale));
        if (!p.alpha || px < 3 || c.text.empty()) return;
        Entry* e = text(c.text, std::min(px, 1024), int(std::ceil(W)), d.style.color, d.style.align);
        if (!e->tex) return;
        // Horizontal place by the style's alignment, vertically centred in the rect.
        float ox = d.style.align < 0 ? 0 : d.style.align > 0 ? W - e->w : (W - e->w) / 2;
        float oy = (H - e->h) / 2;
        float dx = ox + e->w / 2.f - W / 2, dy = oy + e->h / 2.f - H / 2;
        float rad = float(angle * 3.14159265358979 / 180.0);
        float cx = cw.x + dx * std::cos(rad) - dy * std::sin(rad);
        float cy = cw.y + dx * std::sin(rad) + dy * std::cos(rad);
        p.tex = e->tex;
        p.texId = e->id;
        if (std::fabs(angle) < 0.01f) {
            p.kind = Placed::Copy;
            p.dst = SDL_Rect{int(std::lround(cx - e->w / 2.f)), int(std::lround(cy - e->h / 2.f)), e->w, e->h};
            if (!fillCopy(p, *e)) return;
        } else {
            p.kind = Placed::Turn;
            p.fdst = SDL_FRect{cx - e->w / 2.f, cy - e->h / 2.f, float(e->w), float(e->h)};
            p.angle = angle;
            float ext = std::hypot(float(e->w), float(e->h)) / 2;
            p.bounds = meet(outerRect(cx - ext, cy - ext, cx + ext, cy + ext, 2), scene_);
        }
        if (!rectEmpty(p.bounds)) out.push_back(p);
    }
}

// Rectangles where this frame's commands differ from the last frame's: every pixel outside them
// is covered by the same commands, in the same order, as before.
std::vector<SDL_Rect> SdlCanvas::changedRegions() {
    std::vector<SDL_Rect> regions;
    auto add = [&](SDL_Rect r) {
        if (rectEmpty(r)) return;
        // Overlapping rectangles become one, so no pixel is painted twice.
        for (size_t i = 0; i < regions.size();) {
            if (overlap(regions[i], r)) {
                r = unite(r, regions[i]);
                regions.erase(regions.begin() + long(i));
                i = 0;
            } else {
                ++i;
            }
        }
        regions.push_back(r);
    };
    size_t n0 = prev_.size(), n1 = cur_.size(), pre = 0, suf = 0;
    while (pre < n0 && pre < n1 && prev_[pre].sameAs(cur_[pre])) ++pre;
    while (suf < n0 - pre && suf < n1 - pre && prev_[n0 - 1 - suf].sameAs(cur_[n1 - 1 - suf])) ++suf;
    if (n0 == n1) {
        for (size_t i = pre; i < n1 - suf; ++i)
            if (!prev_[i].sameAs(cur_[i])) {
                add(prev_[i].bounds);
                add(cur_[i].bounds);
            }
    } else {
        for (size_t i = pre; i < n0 - suf; ++i) add(prev_[i].bounds);
        for (size_t i = pre; i < n1 - suf; ++i) add(cur_[i].bounds);
    }
    // A stretched or turned copy is drawn whole or not at all: SDL's scaling does not promise the
    // same pixels when clipped differently.
    for (bool grown = true; grown;) {
        grown = false;
        for (const Placed& p : cur_) {
            if (p.kind == Placed::Copy || p.kind == Placed::Rect) continue;
            for (const SDL_Rect& g : regions)
                if (overlap(g, p.bounds) && !within(p.bounds, g)) {
                    add(p.bounds);
                    grown = true;
                    break;
                }
            if (grown) break;
        }
    }
    while (regions.size() > size_t(kMaxRegions)) {
        // Merge the pair that grows least.
        size_t bi = 0, bj = 1, best = SIZE_MAX;
        for (size_t i = 0; i < regions.size(); ++i)
            for (size_t j = i + 1; j < regions.size(); ++j) {
                size_t grow = area(unite(regions[i], regions[j])) - area(regions[i]) - area(regions[j]);
                if (grow < best) best = grow, bi = i, bj = j;
            }
        SDL_Rect u = unite(regions[bi], regions[bj]);
        regions.erase(regions.begin() + long(bj));
        regions.erase(regions.begin() + long(bi));
        add(u);
    }
    return regions;
}

void SdlCanvas::paintOne(const Placed& p) {
    switch (p.kind) {
    case Placed::Copy:
        SDL_SetTextureAlphaMod(p.tex, p.alpha);
        if (p.opaque == 2) {
            SDL_SetTextureBlendMode(p.tex, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(r_, p.tex, nullptr, &p.dst);
        } else if (!rectEmpty(p.core)) {
            // The opaque core is copied; only the inked rest around it is blended.
            const SDL_Rect& i = p.src;
            const SDL_Rect& c = p.core;
            SDL_Rect at{p.dst.x + c.x, p.dst.y + c.y, c.w, c.h};
            SDL_SetTextureBlendMode(p.tex, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(r_, p.tex, &c, &at);
            SDL_SetTextureBlendMode(p.tex, SDL_BLENDMODE_BLEND);
            SDL_Rect rest[4] = {{i.x, i.y, i.w, c.y - i.y},
                                {i.x, c.y + c.h, i.w, i.y + i.h - c.y - c.h},
                                {i.x, c.y, c.x - i.x, c.h},
                                {c.x + c.w, c.y, i.x + i.w - c.x - c.w, c.h}};
            for (const SDL_Rect& r : rest) {
                if (rectEmpty(r)) continue;
                SDL_Rect to{p.dst.x + r.x, p.dst.y + r.y, r.w, r.h};
                SDL_RenderCopy(r_, p.tex, &r, &to);
            }
        } else {
            SDL_Rect to{p.dst.x + p.src.x, p.dst.y + p.src.y, p.src.w, p.src.h};
            SDL_SetTextureBlendMode(p.tex, SDL_BLENDMODE_BLEND);
            SDL_RenderCopy(r_, p.tex, &p.src, &to);
        }
        return;
    case Placed::Stretch:
        SDL_SetTextureAlphaMod(p.tex, p.alpha);
        SDL_SetTextureBlendMode(p.tex, SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(r_, p.tex, nullptr, &p.dst);
        return;
    case Placed::Turn:
        SDL_SetTextureAlphaMod(p.tex, p.alpha);
        SDL_SetTextureBlendMode(p.tex, SDL_BLENDMODE_BLEND);
        SDL_RenderCopyExF(r_, p.tex, nullptr, &p.fdst, p.angle, nullptr, SDL_RendererFlip(p.flip));
        return;
    case Placed::Rect: {
        SDL_Color col = rgb(p.color);
        SDL_SetRenderDrawBlendMode(r_, p.alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r_, col.r, col.g, col.b, p.alpha);
        SDL_RenderFillRect(r_, &p.dst);
        return;
    }
    case Placed::Quad: {
        SDL_Color col = rgb(p.color, p.alpha);
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{p.quad[i], col, SDL_FPoint{0, 0}};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(r_, nullptr, v, 4, idx, 6);
        return;
    }
    }
}

void SdlCanvas::paint(const SDL_Rect& region) {
    SDL_RenderSetClipRect(r_, &region);
    if (!within(region, scene_)) {
        SDL_Color bar = rgb(kBarColour);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, bar.r, bar.g, bar.b, 255);
        SDL_RenderFillRect(r_, &region);
    }
    SDL_Rect sr = meet(region, scene_);
    if (rectEmpty(sr)) return;
    SDL_RenderSetClipRect(r_, &sr);
    // Whatever an opaque picture covers later is not drawn first.
    size_t from = 0;
    bool covered = false;
    for (size_t i = cur_.size(); i-- > 0;)
        if (!rectEmpty(cur_[i].cover) && within(sr, cur_[i].cover)) {
            from = i;
            covered = true;
            break;
        }
    if (!covered) {
        SDL_Color bg = rgb(kSceneColour);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, bg.r, bg.g, bg.b, 255);
        SDL_RenderFillRect(r_, &sr);
    }
    for (size_t i = from; i < cur_.size(); ++i)
        if (overlap(cur_[i].bounds, sr)) paintOne(cur_[i]);
    lastPixels_ += area(region);
}

bool SdlCanvas::ensureTarget() {
    if (direct_) return true;
    if (target_ && targetW_ == lb_.outW && targetH_ == lb_.outH) return true;
    if (target_) SDL_DestroyTexture(target_);
    target_ = nullptr;
    full_ = true;
    if (targetTried_ && targetW_ == lb_.outW && targetH_ == lb_.outH) return false;
    targetTried_ = true;
    targetW_ = lb_.outW;
    targetH_ = lb_.outH;
    SDL_RendererInfo info{};
    if (!frameTexture_ && SDL_GetRendererInfo(r_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
        // The software renderer draws into a surface that keeps its pixels from frame to frame.
        direct_ = true;
        return true;
    }
    if (!SDL_RenderTargetSupported(r_)) return false;
    target_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, lb_.outW, lb_.outH);
    if (target_) SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
    return target_ != nullptr;
}

bool SdlCanvas::draw(const World& world) {
    updateLetterbox();
    ++drawSerial_;
    lastPixels_ = 0;
    lastRegions_.clear();
    wantsRedraw_ = false;
    prev_.swap(cur_);
    cur_.clear();
    prevShapes_.swap(shapes_);
    shapes_.clear();
    for (const DrawCmd& c : world.displayList()) place(c, cur_);

    bool kept = ensureTarget();
    SDL_Rect whole{0, 0, lb_.outW, lb_.outH};
    std::vector<SDL_Rect> regions;
    if (!kept || full_ || !partial_) {
        regions.push_back(whole);
    } else {
        regions = changedRegions();
        size_t sum = 0;
        for (auto& g : regions) sum += area(g);
        if (sum * 2 > area(whole)) regions.assign(1, whole);  // most of it changed
    }
    full_ = false;
    if (kept && regions.empty()) {
        trim();
        return false;
    }
    if (target_) SDL_SetRenderTarget(r_, target_);
    for (const SDL_Rect& g : regions) {
        lastRegions_.push_back(meet(g, whole));
        paint(lastRegions_.back());
    }
    SDL_RenderSetClipRect(r_, nullptr);
    if (target_) {
        SDL_SetRenderTarget(r_, nullptr);
        SDL_RenderSetClipRect(r_, nullptr);
        SDL_RenderCopy(r_, target_, nullptr, nullptr);
    }
    trim();
    return true;
}

// Window box of a command as place() bounds it (before its kind is known), on the scene.
static SDL_Rect looseBox(const DrawCmd& c, const Letterbox& lb, const SDL_Rect& scene) {
    Rect box = c.m.mapRect(c.d->rect);
    Vec2 a = lb.sceneToWindow(box.x, box.y), b = lb.sceneToWindow(box.x + box.w, box.y + box.h);
    return meet(outerRect(a.x, a.y, b.x, b.y, 2), scene);
}

// Pixel size of an upright picture drawn 1:1, as place() finds it; false for anything else.
static bool uprightSize(const DrawCmd& c, const Letterbox& lb, int& pw, int& ph) {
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

std::vector<Raster> rasterizeUpright(const std::vector<DrawCmd>& list, Letterbox lb) {
    std::vector<Raster> out;
    SDL_Rect scene{int(std::floor(lb.offX)), int(std::floor(lb.offY)), int(std::ceil(kSceneW * lb.scale)),
                   int(std::ceil(kSceneH * lb.scale))};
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

void SdlCanvas::adopt(std::vector<Raster>& rasters) {
    for (Raster& r : rasters) {
        std::string key = (r.overScene ? "F|" : "P|") + std::to_string(r.w) + "x" + std::to_string(r.h) + "|" + r.path;
        if (index_.count(key) || !r.surf) {
            if (r.surf) SDL_FreeSurface(r.surf);
        } else {
            insert(std::move(key), r.surf);
        }
        r.surf = nullptr;
    }
    rasters.clear();
}

bool savePng(World& world, const std::string& path) {
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, int(kSceneW), int(kSceneH), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surf) {
        std::fprintf(stderr, "boxcats: screenshot: %s\n", SDL_GetError());
        return false;
    }
    bool ok = false;
    if (SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf)) {
        {
            SdlCanvas canvas(r, 1024);
            world.buildDisplayList();
            canvas.draw(world);
            SDL_RenderPresent(r);
        }
        SDL_DestroyRenderer(r);
        // Whoever shows the picture in a window must draw it again.
        world.forceRedraw();
        ok = IMG_SavePNG(surf, path.c_str()) == 0;
        if (!ok) std::fprintf(stderr, "boxcats: screenshot %s: %s\n", path.c_str(), IMG_GetError());
    } else {
        std::fprintf(stderr, "boxcats: screenshot renderer: %s\n", SDL_GetError());
    }
    SDL_FreeSurface(surf);
    return ok;
}

} // namespace bc
