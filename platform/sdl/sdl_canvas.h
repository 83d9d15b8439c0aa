#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL_rect.h>
#include <SDL_render.h>

#include "engine/geometry.h"
#include "platform/sdl/screenshot.h"

typedef struct _TTF_Font TTF_Font;

namespace bc {

class World;
struct DrawCmd;
struct Drawable;
struct Letterbox;

// An exact raster made ahead of the first draw.
struct Raster {
    std::string path;
    int w = 0, h = 0;
    SDL_Surface* surf = nullptr;  // owned until given to SdlCanvas::adopt()
    bool overScene = false;       // laid on the scene colour
};

// Where the 720x1280 scene sits in an output of w x h pixels: scaled to fit, centred, bars around.
struct Letterbox {
    int outW = 720, outH = 1280;
    float scale = 1, offX = 0, offY = 0;

    static Letterbox fit(int outW, int outH);
    Vec2 windowToScene(float px, float py) const { return {(px - offX) / scale, (py - offY) / scale}; }
    Vec2 sceneToWindow(float sx, float sy) const { return {offX + sx * scale, offY + sy * scale}; }
};

constexpr uint32_t kBarColour = 0x2a1c15;    // dark warm brown around the scene
constexpr uint32_t kSceneColour = 0xfff4e0;  // cream under everything the scene draws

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
    void setFrameTexture(bool on) { frameTexture_ = on; clearCache(); }
    // The pixel format of the output the software renderer draws into: pictures are kept in it, so
    // copies are row copies and blends take SDL's fast path.
    void setFrameFormat(uint32_t format) { frameFormat_ = format; clearCache(); }
    // The rectangles the last draw repainted (output pixels; empty when it found nothing changed).
    const std::vector<SDL_Rect>& lastRegions() const { return lastRegions_; }

    // Letterbox for the renderer's current output size (updated by draw()).
    const Letterbox& letterbox() const { return lb_; }
    Vec2 windowToScene(float px, float py) const { return lb_.windowToScene(px, py); }
    void updateLetterbox();

    // Takes rasters made ahead (rasterizeUpright); those of the sizes this output draws are cached.
    void adopt(std::vector<Raster>& rasters);

    size_t cachedTextures() const { return lru_.size(); }
    size_t cachedPixels() const { return pixels_; }
    size_t pixelBudget() const;
    // Pixels repainted by the last draw (0 when it found nothing changed).
    size_t lastDrawnPixels() const { return lastPixels_; }
    void clearCache();

private:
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
    // One command as it lands on the output.
    struct Placed {
        enum Kind : uint8_t { Copy, Stretch, Turn, Rect, Quad } kind = Copy;
        SDL_Texture* tex = nullptr;
        uint64_t texId = 0;
        uint8_t opaque = 0;      // Copy: 2 when every texel is opaque
        uint8_t alpha = 255;
        uint32_t color = 0;
        SDL_Rect src{};          // Copy: the texture's inked part
        SDL_Rect core{};         // Copy: its opaque core (copied, not blended), or empty
        SDL_Rect dst{};          // Copy (the whole texture), Stretch, Rect
        SDL_FRect fdst{};        // Turn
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

    void place(const DrawCmd& c, std::vector<Placed>& out);
    bool fillCopy(Placed& p, const Entry& e) const;
    void paint(const SDL_Rect& region);
    void paintOne(const Placed& p);
    bool ensureTarget();
    std::vector<SDL_Rect> changedRegions();
    Entry* picture(const std::string& path, int pw, int ph, bool overScene = false);
    Entry* turned(const std::string& path, int pw, int ph, float angle, bool mirrored);
    Entry* text(const std::string& txt, int px, int wrap, uint32_t color, int align);
    Entry* lookup(const std::string& key);
    Entry* insert(std::string key, SDL_Surface* s);
    void trim();
    TTF_Font* font(int px);

    SDL_Renderer* r_;
    size_t max_;
    Letterbox lb_;
    SDL_Rect scene_{};
    std::list<Entry> lru_;  // most recent first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    std::unordered_map<int, TTF_Font*> fonts_;
    std::vector<unsigned char> fontData_;  // the font file, read once
    bool ttfOk_ = false;
    size_t pixels_ = 0;  // texels held by the cache
    uint64_t serial_ = 0, drawSerial_ = 0;

    std::vector<std::pair<std::string, SDL_Surface*>> upright_;  // recent upright rasters of turned pictures
    SDL_Texture* target_ = nullptr;  // the kept frame, unless the output keeps it (direct_)
    bool direct_ = false, frameTexture_ = false;
    bool targetTried_ = false;
    int targetW_ = 0, targetH_ = 0;
    bool full_ = true, partial_ = true, wantsRedraw_ = false;
    size_t lastPixels_ = 0;
    std::vector<SDL_Rect> lastRegions_;
    uint32_t frameFormat_ = SDL_PIXELFORMAT_ARGB8888;
    std::vector<Placed> cur_, prev_;
    std::unordered_map<const Drawable*, Shape> shapes_, prevShapes_;
};

// Pixel size a picture is rasterized at while its size changes: the next step up of a ~9%
// geometric ladder, so tweened scales reuse a few textures instead of one per frame.
int pixelBucket(float px);

// The exact rasters of the upright pictures `list` shows on an output placed as `lb`. Touches no
// renderer, so it may run on another thread while the window opens.
std::vector<Raster> rasterizeUpright(const std::vector<DrawCmd>& list, Letterbox lb);

} // namespace bc
