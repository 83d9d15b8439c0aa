#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL_pixels.h>
#include <SDL_rect.h>
#include <SDL_render.h>

#include "platform/sdl/raster.h"

namespace bc {

// The canvas's pictures as textures of one renderer, by what they show at which pixel size, most
// recently drawn first. What the current draw uses always stays; of the rest, the most recent stay
// (first the strips of a wide picture kept for a view change, touched at every draw) while all
// together hold no more than a budget of bytes, and a count. Pictures not drawn for a while belong
// to a screen that is gone and leave.
class TextureCache {
public:
    struct Entry {
        std::string key;
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        size_t bytes = 0;
        uint64_t id = 0;
        bool opaque = false;     // every texel fully opaque
        SDL_Rect ink{};          // where texels are not fully transparent
        SDL_Rect core{};         // a large rectangle of opaque texels, or empty
        uint64_t lastUse = 0;    // draw serial
        uint64_t lastSeen = 0;   // draw serial it was last used or kept at
        SDL_Rect part{};         // what of the picture's box the texture holds: its ink and a texel round it
        bool uniform = false;    // every texel the same: no texture, drawn as a fill of `colour`
        uint32_t colour = 0;     // 0xRRGGBB
        uint8_t alpha = 0;       // the texels' alpha, when uniform
        SDL_Surface* surf = nullptr;  // an upright raster kept to be turned (no texture)
        bool drawable() const { return tex || uniform; }
    };

    TextureCache(SDL_Renderer* r, size_t maxTextures);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // A draw begins: what it looks up or keeps from now on is in use.
    void beginDraw() {
        ++drawSerial_;
        inUse_ = 0;
    }
    // After a draw: leaves what is over the bounds or forgotten.
    void trim();
    void clear();

    // The pixel format pictures are kept in (that of the frame they are drawn into).
    void setFormat(uint32_t format) { format_ = format; }
    void setBudget(size_t bytes) { budget_ = bytes; }
    void setGiveBack(std::function<void()> fn) { giveBack_ = std::move(fn); }
    size_t budget() const { return budget_; }
    size_t textures() const { return lru_.size(); }
    size_t bytes() const { return bytes_; }
    size_t bytesInUse() const { return inUse_; }
    // Rasters made so far, and their bytes.
    size_t made() const { return made_; }
    size_t madeBytes() const { return madeBytes_; }

    // Never null; an entry without a texture stands for a picture that does not load.
    Entry* picture(const std::string& path, int pw, int ph, bool overScene = false);
    // Columns [x0, x0 + w) of that picture at pw x ph.
    Entry* strip(const std::string& path, int pw, int ph, int x0, int w, bool overScene);
    static std::string pictureKey(const std::string& path, int pw, int ph, bool overScene);
    static std::string stripKey(const std::string& path, int pw, int ph, int x0, int w, bool overScene);
    Entry* turned(const std::string& path, int pw, int ph, float angle, bool mirrored);
    // A strip wanted soon: kept as the most recent (not in use). Its bytes; 0 when it is not held.
    size_t keep(const std::string& key);
    Entry* text(const std::string& txt, int px, int wrap, uint32_t color, int align);
    // Takes rasters made ahead; those not already held are cached.
    void adopt(std::vector<Raster>& rasters);

private:
    Entry* lookup(const std::string& key);
    // `s` becomes the entry (taken); `whole` keeps all its texels, not only its ink; with `in`, it is
    // the part of a box of in->w x in->h whose corner lies at (in->x, in->y) there.
    Entry* insert(std::string key, SDL_Surface* s, bool whole = false, const SDL_Rect* in = nullptr);
    Entry* add(Entry e);
    SDL_Surface* upright(const std::string& path, int pw, int ph);
    void use(Entry& e);
    bool evictOne(bool staleOnly);
    void makeRoom(size_t bytes);
    void beforeRaster(size_t bytes);

    SDL_Renderer* r_;
    size_t max_;
    size_t budget_ = 0;
    uint32_t format_ = SDL_PIXELFORMAT_ARGB8888;
    std::list<Entry> lru_;  // most recent first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    size_t bytes_ = 0, inUse_ = 0;  // held; of that, used by the current draw
    size_t made_ = 0, madeBytes_ = 0;
    uint64_t serial_ = 0, drawSerial_ = 0;
    Fonts fonts_;
    std::function<void()> giveBack_;
};

} // namespace bc
