#include "platform/sdl/texture_cache.h"

#include <SDL.h>

#include <cmath>

namespace bc {

namespace {

constexpr uint64_t kForgetAfterDraws = 90;  // pictures not drawn for this long belong to a screen that is gone

} // namespace

TextureCache::TextureCache(SDL_Renderer* r, size_t maxTextures) : r_(r), max_(std::max<size_t>(maxTextures, 8)) {}

TextureCache::~TextureCache() { clear(); }

void TextureCache::clear() {
    for (auto& e : lru_)
        if (e.tex) SDL_DestroyTexture(e.tex);
    lru_.clear();
    index_.clear();
    pixels_ = 0;
    for (auto& u : upright_) SDL_FreeSurface(u.second);
    upright_.clear();
}

TextureCache::Entry* TextureCache::lookup(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    lru_.splice(lru_.begin(), lru_, it->second);
    Entry* e = &*lru_.begin();
    e->lastUse = drawSerial_;
    return e;
}

TextureCache::Entry* TextureCache::insert(std::string key, SDL_Surface* s) {
    SDL_Texture* t = nullptr;
    int w = 0, h = 0;
    bool all = false;
    SDL_Rect ink{0, 0, 0, 0}, core{0, 0, 0, 0};
    if (s && s->format->format != format_) {
        // The kept frame's own format: opaque copies are plain row copies, blends take SDL's fast path.
        SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, format_, 0);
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
           (lru_.size() >= max_ || pixels_ + px > budget_)) {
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

void TextureCache::trim() {
    while (!lru_.empty() && lru_.back().lastUse != drawSerial_) {
        Entry& old = lru_.back();
        bool stale = old.lastUse + kForgetAfterDraws < drawSerial_;
        if (!stale && lru_.size() <= max_ && pixels_ <= budget_) break;
        if (old.tex) {
            SDL_DestroyTexture(old.tex);
            pixels_ -= size_t(old.w) * size_t(old.h);
        }
        index_.erase(old.key);
        lru_.pop_back();
    }
}

TextureCache::Entry* TextureCache::picture(const std::string& path, int pw, int ph, bool overScene) {
    std::string key = (overScene ? "F|" : "P|") + std::to_string(pw) + "x" + std::to_string(ph) + "|" + path;
    if (Entry* e = lookup(key)) return e;
    SDL_Surface* s = rasterSvg(path, pw, ph);
    if (s && overScene) layOnScene(s);
    return insert(std::move(key), s);
}

TextureCache::Entry* TextureCache::turned(const std::string& path, int pw, int ph, float angle, bool mirrored) {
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

TextureCache::Entry* TextureCache::text(const std::string& txt, int px, int wrap, uint32_t color, int align) {
    std::string key = "T|" + std::to_string(px) + "|" + std::to_string(wrap) + "|" + std::to_string(color) + "|" +
                      std::to_string(align) + "|" + txt;
    if (Entry* e = lookup(key)) return e;
    return insert(std::move(key), fonts_.render(txt, px, wrap, color, align));
}

void TextureCache::adopt(std::vector<Raster>& rasters) {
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

} // namespace bc
