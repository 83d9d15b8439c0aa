#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL_rect.h>
#include <SDL_render.h>

#include "engine/geometry.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/raster.h"
#include "platform/sdl/texture_cache.h"

namespace bc {

class World;
struct DrawCmd;
struct Drawable;

// Draws a World's display list to an SDL renderer.
//
// Pictures are rasterized from SVG at exactly the pixel size they take on screen and drawn 1:1 at
// whole pixels; only while a picture's size or angle changes from one draw to the next (a tween)
// is it stretched from a raster of the size ladder, and the draw after it settles brings the exact
// raster back (wantsRedraw()). Turned pictures that hold their angle are turned once into a raster
// of their own.
//
// The frame is kept (in a target texture, or in the software renderer's own surface): each draw
// compares the placed commands with the last ones and repaints only the rectangles that changed,
// the whole frame when most of it did.
class SdlCanvas {
public:
    explicit SdlCanvas(SDL_Renderer* r, size_t maxTextures = 384);
    ~SdlCanvas();
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    // Brings the picture up to date with world.displayList() and puts it on the renderer's output
    // (bars, scene background, world). Does not present. The caller runs world.buildDisplayList()
    // first. Returns false when the output is already what the world shows (nothing to present).
    bool draw(const World& world);
    // Some pictures were drawn stretched while their size changed: drawing again once the world
    // holds still replaces them with exact rasters.
    bool wantsRedraw() const { return wantsRedraw_; }
    // The next draw repaints everything (window exposed, contents lost).
    void invalidate() { full_ = true; }
    // false: every draw repaints the whole frame (the reference the partial repaint must equal).
    void setPartialRedraw(bool on) { partial_ = on; }
    // true: the frame is kept in a target texture even on the software renderer, whose output
    // surface keeps its pixels by itself.
    void setFrameTexture(bool on) {
        frameTexture_ = on;
        clearCache();
    }
    // The pixel format of the output the software renderer draws into: pictures are kept in it, so
    // copies are row copies and blends take SDL's fast path.
    void setFrameFormat(uint32_t format) {
        cache_.setFormat(format);
        clearCache();
    }
    // The rectangles the last draw repainted (output pixels; empty when it found nothing changed).
    const std::vector<SDL_Rect>& lastRegions() const { return lastRegions_; }

    // Letterbox for the renderer's current output size (updated by draw()).
    const Letterbox& letterbox() const { return lb_; }
    Vec2 windowToScene(float px, float py) const { return lb_.windowToScene(px, py); }
    void updateLetterbox();

    // Takes rasters made ahead (rasterizeUpright); those of the sizes this output draws are cached.
    void adopt(std::vector<Raster>& rasters) { cache_.adopt(rasters); }
    // Called before a picture of a megabyte or more is rasterized (the desktop returns freed memory).
    void setGiveBack(std::function<void()> fn) { cache_.setGiveBack(std::move(fn)); }

    // Makes one picture that a view change would show next (a strip of a wide one, see placeStrips,
    // or one standing a view away) before it is needed: false when none is waiting. The window loop
    // calls it between draws.
    bool rasterizeAhead();
    bool workAhead() const { return !ahead_.empty(); }

    // The pictures held, what the last draw used of them and the working set kept of the rest.
    const TextureCache& cache() const { return cache_; }
    size_t cachedTextures() const { return cache_.textures(); }
    // Pixels repainted by the last draw (0 when it found nothing changed).
    size_t lastDrawnPixels() const { return lastPixels_; }
    void clearCache();

private:
    // One command as it lands on the output.
    struct Placed {
        enum Kind : uint8_t { Copy, Stretch, Turn, Rect, Quad } kind = Copy;
        SDL_Texture* tex = nullptr;
        uint64_t texId = 0;
        uint8_t opaque = 0;      // Copy: 2 when every texel is opaque
        uint8_t alpha = 255;
        uint32_t color = 0;
        SDL_Rect src{};          // Copy: the picture's inked part (in its box)
        SDL_Point texAt{};       // Copy: where the texture starts in the box
        bool sub = false;        // Stretch: the texture holds only part of the box, drawn at fsub
        SDL_FRect fsub{};
        SDL_Rect core{};         // Copy: its opaque core (copied, not blended), or empty
        SDL_Rect dst{};          // Copy (the whole texture), Stretch, Rect
        SDL_FRect fdst{};        // Turn (text)
        float angle = 0;         // Turn
        int flip = 0;            // Turn
        SDL_FPoint quad[4]{};    // Quad
        SDL_Rect bounds{};       // every pixel it may touch
        SDL_Rect cover{};        // pixels it paints fully opaque (may be empty)
        bool sameAs(const Placed& o) const;
    };
    struct Shape {
        float w, h, angle;
        bool mirrored;
        long sizeStep(const Shape& o) const;  // pixels the size moved by
        bool sameTurn(const Shape& o) const;
    };
    // Where a command lands on the output, before its kind is looked at: its corners, their box,
    // and that box in whole pixels on the scene.
    struct Footprint {
        Vec2 win[4];
        float l, t, r, b;
        SDL_Rect loose;
    };
    // A picture's or a text's rotation, size and mirror on the output (shear is not drawn).
    struct Pose {
        float W, H;  // output pixels
        float angle;
        bool mirrored;
        Vec2 centre;  // output pixels
    };

    void place(const DrawCmd& c, std::vector<Placed>& out);
    void placeFill(const DrawCmd& c, const Footprint& f, std::vector<Placed>& out);
    void placePicture(const DrawCmd& c, const Footprint& f, const Pose& pose, std::vector<Placed>& out);
    bool placeExact(const DrawCmd& c, const Footprint& f, const Pose& pose, bool angleHeld,
                    const std::vector<Placed>& under, Placed& p);
    bool placeStretched(const DrawCmd& c, const Footprint& f, const Pose& pose, Placed& p);
    void placeStrips(const DrawCmd& c, const Footprint& f, const Pose& pose, int stripW, std::vector<Placed>& out);
    // `bw`: the width of the ladder raster its strips are cut from.
    void placeStretchedStrips(const DrawCmd& c, const Pose& pose, int bw, int stripW, std::vector<Placed>& out);
    bool overSceneOnly(const Footprint& f, uint8_t alpha, const Pose& pose, const std::vector<Placed>& under) const;
    SDL_Rect nearScene() const;
    bool footprint(const DrawCmd& c, Footprint& f) const;
    void wantAhead(const DrawCmd& c);
    struct AheadJob;
    void keepAhead(const AheadJob& j);
    void placeText(const DrawCmd& c, const Pose& pose, std::vector<Placed>& out);
    bool fillCopy(Placed& p, const TextureCache::Entry& e) const;
    bool fillOf(Placed& p, const TextureCache::Entry& e, const SDL_Rect& at) const;
    void placePart(Placed& p, const TextureCache::Entry& e, const SDL_FRect& box) const;
    void stretchTo(Placed& p, const TextureCache::Entry& e, const SDL_Rect& at) const;
    void paint(const SDL_Rect& region);
    void paintOne(const Placed& p);
    bool ensureTarget();
    std::vector<SDL_Rect> changedRegions();

    SDL_Renderer* r_;
    TextureCache cache_;
    Letterbox lb_;
    SDL_Rect scene_{};
    SDL_Texture* target_ = nullptr;  // the kept frame, unless the output keeps it (direct_)
    bool direct_ = false, frameTexture_ = false;
    bool targetTried_ = false;
    int targetW_ = 0, targetH_ = 0;
    bool full_ = true, partial_ = true, wantsRedraw_ = false;
    size_t lastPixels_ = 0;
    std::vector<SDL_Rect> lastRegions_;
    std::vector<Placed> cur_, prev_;
    // A picture a view change would show (a strip of a wide one when w > 0), kept or wanted ahead.
    struct AheadJob {
        std::string path;
        int pw, ph, x0, w;
        bool overScene;
        int distance;  // output pixels from the scene's edge
    };
    std::vector<AheadJob> ahead_;  // not yet made
    size_t aheadBytes_ = 0;        // of what is kept ahead
    bool drewRasters_ = false;     // the last draw made pictures
    bool stripsPlaced_ = false;    // this draw has a picture in strips (a backdrop)
    std::unordered_map<const Drawable*, Shape> shapes_, prevShapes_;
};

} // namespace bc
