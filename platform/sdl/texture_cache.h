#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <SDL_pixels.h>
#include <SDL_rect.h>
#include <SDL_render.h>

#include "platform/sdl/raster.h"

namespace bc {

// The canvas's pictures as textures of one renderer, by what they show at which pixel size: most
// recently drawn first, within a count and a budget of texels. Pictures drawn in the current draw
// always stay; pictures not drawn for a while belong to a screen that is gone and leave.
class TextureCache {
public:
    struct Entry {
        std::string key;
        SDL_Texture* tex;
        int w, h;
        uint64_t id;
        bool opaque;           // every texel fully opaque
        SDL_Rect ink;          // where texels are not fully transparent
        SDL_Rect core;         // a large rectangle of opaque texels, or empty
        uint64_t lastUse = 0;  // draw serial
    };

    TextureCache(SDL_Renderer* r, size_t maxTextures);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // A draw begins: what it looks up from now on is in use.
    void beginDraw() { ++drawSerial_; }
    // After a draw: leaves what is over the bounds or forgotten.
    void trim();
    void clear();

    // The pixel format pictures are kept in (that of the frame they are drawn into).
    void setFormat(uint32_t format) { format_ = format; }
    void setPixelBudget(size_t texels) { budget_ = texels; }
    size_t pixelBudget() const { return budget_; }
    size_t textures() const { return lru_.size(); }
    size_t pixels() const { return pixels_; }

    // Never null; an entry without a texture stands for a picture that does not load.
    Entry* picture(const std::string& path, int pw, int ph, bool overScene = false);
    Entry* turned(const std::string& path, int pw, int ph, float angle, bool mirrored);
    Entry* text(const std::string& txt, int px, int wrap, uint32_t color, int align);
    // Takes rasters made ahead; those not already held are cached.
    void adopt(std::vector<Raster>& rasters);

private:
    Entry* lookup(const std::string& key);
    Entry* insert(std::string key, SDL_Surface* s);

    SDL_Renderer* r_;
    size_t max_;
    size_t budget_ = 0;
    uint32_t format_ = SDL_PIXELFORMAT_ARGB8888;
    std::list<Entry> lru_;  // most recent first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    size_t pixels_ = 0;  // texels held
    uint64_t serial_ = 0, drawSerial_ = 0;
    std::vector<std::pair<std::string, SDL_Surface*>> upright_;  // recent upright rasters of turned pictures
    Fonts fonts_;
};

} // namespace bc
