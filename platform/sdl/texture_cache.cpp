#include "platform/sdl/texture_cache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/pixels.h"

namespace bc {

namespace {

constexpr uint64_t kForgetAfterDraws = 90;  // pictures not drawn for this long belong to a screen that is gone
constexpr size_t kBigRaster = 1u << 20;      // before one this big, freed memory goes back (setGiveBack)

} // namespace

TextureCache::TextureCache(SDL_Renderer* r, size_t maxTextures) : r_(r), max_(std::max<size_t>(maxTextures, 8)) {}

TextureCache::~TextureCache() { clear(); }

void TextureCache::clear() {
    for (auto& e : lru_) {
        if (e.tex) SDL_DestroyTexture(e.tex);
        if (e.surf) SDL_FreeSurface(e.surf);
    }
    lru_.clear();
    index_.clear();
    bytes_ = inUse_ = 0;
}

void TextureCache::use(Entry& e) {
    if (e.lastUse != drawSerial_) inUse_ += e.bytes;
    e.lastUse = e.lastSeen = drawSerial_;
}

TextureCache::Entry* TextureCache::lookup(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    lru_.splice(lru_.begin(), lru_, it->second);
    Entry* e = &*lru_.begin();
    use(*e);
    return e;
}

size_t TextureCache::keep(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return 0;
    lru_.splice(lru_.begin(), lru_, it->second);
    it->second->lastSeen = drawSerial_;
    return std::max<size_t>(it->second->bytes, 1);
}

// Leaves the least recent picture the current draw does not use (only one not seen for long, with
// staleOnly); false when there is none.
bool TextureCache::evictOne(bool staleOnly) {
    for (auto it = lru_.end(); it != lru_.begin();) {
        --it;
        if (it->lastUse == drawSerial_) continue;
        if (staleOnly && it->lastSeen + kForgetAfterDraws >= drawSerial_) return false;
        if (it->tex) SDL_DestroyTexture(it->tex);
        if (it->surf) SDL_FreeSurface(it->surf);
        bytes_ -= it->bytes;
        index_.erase(it->key);
        lru_.erase(it);
        return true;
    }
    return false;
}

TextureCache::Entry* TextureCache::insert(std::string key, SDL_Surface* s, bool whole, const SDL_Rect* in) {
    Entry e;
    e.key = std::move(key);
    // The kept frame's own format: opaque copies are plain row copies, blends take SDL's fast path.
    // Red and blue swap places in the raster itself where that is all it takes (no second copy).
    if (s && s->format->format != format_ && !swapRedBlue(s, format_)) {
        SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, format_, 0);
        SDL_FreeSurface(s);
        s = conv;
    }
    if (s) {
        // `s` is the picture's box, or the part of it at `in` (the rest clear).
        SDL_Rect at = in ? *in : SDL_Rect{0, 0, s->w, s->h};
        auto inBox = [&at](SDL_Rect r) { return rectEmpty(r) ? r : SDL_Rect{r.x + at.x, r.y + at.y, r.w, r.h}; };
        bool all = !in || (at.x == 0 && at.y == 0 && at.w == s->w && at.h == s->h);
        e.w = at.w;
        e.h = at.h;
        Uint32 texel = 0;
        if (!in && uniformTexels(s, texel)) {
            // One colour all over (a plain cover): a fill, no texels kept.
            SDL_PixelFormat* f = SDL_AllocFormat(format_);
            Uint8 r = 0, g = 0, b = 0, a = 0;
            if (f) SDL_GetRGBA(texel, f, &r, &g, &b, &a);
            SDL_FreeFormat(f);
            e.uniform = true;
            e.colour = uint32_t(r) << 16 | uint32_t(g) << 8 | b;
            e.alpha = a;
            e.opaque = a == 255;
            e.ink = a ? SDL_Rect{0, 0, s->w, s->h} : SDL_Rect{0, 0, 0, 0};
        } else {
            e.opaque = all && allOpaque(s);
            e.ink = e.opaque ? SDL_Rect{0, 0, s->w, s->h} : inBox(inkBox(s));
            if (!e.opaque) e.core = inBox(opaqueCore(s));
            // Only the inked part needs texels, with one clear texel round it for a stretched draw
            // to filter against, as it would the whole picture.
            SDL_Rect part{at.x, at.y, s->w, s->h};
            if (!whole && !rectEmpty(e.ink)) part = meet(SDL_Rect{e.ink.x - 1, e.ink.y - 1, e.ink.w + 2, e.ink.h + 2}, part);
            e.part = part;
            e.tex = SDL_CreateTexture(r_, format_, SDL_TEXTUREACCESS_STATIC, part.w, part.h);
            const Uint8* from = static_cast<const Uint8*>(s->pixels) + (part.y - at.y) * s->pitch + (part.x - at.x) * 4;
            if (e.tex && SDL_UpdateTexture(e.tex, nullptr, from, s->pitch) != 0) {
                SDL_DestroyTexture(e.tex);
                e.tex = nullptr;
            }
            if (e.tex) {
                SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(e.tex, SDL_ScaleModeLinear);
                e.bytes = size_t(part.w) * size_t(part.h) * 4;
            }
        }
        SDL_FreeSurface(s);  // the texture holds the texels now
    }
    // A failed load is cached as an empty entry so it is not retried every frame.
    return add(std::move(e));
}

// `e` in the cache, in use by the current draw; what the draw does not use makes room for it.
TextureCache::Entry* TextureCache::add(Entry e) {
    ++made_;
    madeBytes_ += e.bytes;
    makeRoom(e.bytes);
    bytes_ += e.bytes;
    inUse_ += e.bytes;
    e.id = ++serial_;
    e.lastUse = e.lastSeen = drawSerial_;
    std::string key = e.key;
    lru_.push_front(std::move(e));
    index_[std::move(key)] = lru_.begin();
    return &*lru_.begin();
}

// Room for `bytes` more within the budget (and the count), made before they are rasterized, so
// what leaves is freed first.
void TextureCache::makeRoom(size_t bytes) {
    while ((lru_.size() >= max_ || bytes_ + bytes > std::max(budget_, inUse_ + bytes)) && evictOne(false)) {}
}

// Before a raster of about `bytes` is made: room for it, and a big one gets the memory rasterizing
// freed before it given back first, not added to it.
void TextureCache::beforeRaster(size_t bytes) {
    makeRoom(bytes);
    if (bytes >= kBigRaster && giveBack_) giveBack_();
}

void TextureCache::trim() {
    while ((lru_.size() > max_ || bytes_ > std::max(budget_, inUse_)) && evictOne(false)) {}
    while (evictOne(true)) {}
}

std::string TextureCache::pictureKey(const std::string& path, int pw, int ph, bool overScene) {
    return (overScene ? "F|" : "P|") + std::to_string(pw) + "x" + std::to_string(ph) + "|" + path;
}

TextureCache::Entry* TextureCache::picture(const std::string& path, int pw, int ph, bool overScene) {
    std::string key = pictureKey(path, pw, ph, overScene);
    if (Entry* e = lookup(key)) return e;
    beforeRaster(size_t(pw) * size_t(ph) * 4);
    SDL_Surface* s = rasterSvg(path, pw, ph);
    if (s && overScene) layOnScene(s);
    return insert(std::move(key), s);
}

std::string TextureCache::stripKey(const std::string& path, int pw, int ph, int x0, int w, bool overScene) {
    return (overScene ? "F|" : "P|") + std::to_string(pw) + "x" + std::to_string(ph) + "@" + std::to_string(x0) + "+" +
           std::to_string(w) + "|" + path;
}

TextureCache::Entry* TextureCache::strip(const std::string& path, int pw, int ph, int x0, int w, bool overScene) {
    std::string key = stripKey(path, pw, ph, x0, w, overScene);
    if (Entry* e = lookup(key)) return e;
    beforeRaster(size_t(w) * size_t(ph) * 4);
    SDL_Surface* s = rasterSvgStrip(path, pw, ph, x0, w);
    if (s && overScene) layOnScene(s);
    return insert(std::move(key), s);
}

TextureCache::Entry* TextureCache::turned(const std::string& path, int pw, int ph, float angle, bool mirrored) {
    std::string key = "R|" + std::to_string(pw) + "x" + std::to_string(ph) + "|" +
                      std::to_string(std::lround(angle * 100)) + (mirrored ? "m|" : "|") + path;
    if (Entry* e = lookup(key)) return e;
    beforeRaster(size_t(pw) * size_t(ph) * 8);  // its upright raster and about as much again
    float rad = angle * 3.14159265f / 180.f, cs = std::cos(rad), sn = std::sin(rad);
    float f = mirrored ? -1.f : 1.f;
    float lin[4] = {cs, sn, -sn * f, cs * f};  // the mirror first, then the turn; texel for pixel
    float ex = std::fabs(lin[0]) * pw + std::fabs(lin[2]) * ph;
    float ey = std::fabs(lin[1]) * pw + std::fabs(lin[3]) * ph;
    int bw = int(std::ceil(ex - 1e-3f)) + 2, bh = int(std::ceil(ey - 1e-3f)) + 2;
    if ((bw - pw) % 2) ++bw;  // same parity: a mirror without a turn lands on texel centres
    if ((bh - ph) % 2) ++bh;
    SDL_Surface* src = upright(path, pw, ph);
    if (!src) return insert(std::move(key), nullptr);
    // Only where the picture's ink lands in the turned box is made.
    SDL_Rect part{0, 0, bw, bh};
    SDL_Surface* s = turnSurface(src, lin, bw, bh, &part);
    SDL_Rect in{part.x, part.y, bw, bh};
    return insert(std::move(key), s, false, &in);
}

// The upright raster a turned picture is turned from, kept a while: a swing turns it again for each
// new angle.
SDL_Surface* TextureCache::upright(const std::string& path, int pw, int ph) {
    std::string key = "U|" + std::to_string(pw) + "x" + std::to_string(ph) + "|" + path;
    if (Entry* e = lookup(key)) return e->surf;
    Entry e;
    e.key = std::move(key);
    e.surf = rasterSvg(path, pw, ph);
    if (e.surf) {
        e.w = pw;
        e.h = ph;
        e.bytes = size_t(e.surf->h) * size_t(e.surf->pitch);
    }
    return add(std::move(e))->surf;
}

TextureCache::Entry* TextureCache::text(const std::string& txt, int px, int wrap, uint32_t color, int align) {
    std::string key = "T|" + std::to_string(px) + "|" + std::to_string(wrap) + "|" + std::to_string(color) + "|" +
                      std::to_string(align) + "|" + txt;
    if (Entry* e = lookup(key)) return e;
    return insert(std::move(key), fonts_.render(txt, px, wrap, color, align), true);  // turned whole
}

void TextureCache::adopt(std::vector<Raster>& rasters) {
    for (Raster& r : rasters) {
        std::string key = r.stripW ? stripKey(r.path, r.w, r.h, r.x0, r.stripW, r.overScene)
                                   : pictureKey(r.path, r.w, r.h, r.overScene);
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
