#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/geometry.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace bc {

class World;
struct DrawCmd;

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

// Draws a World's display list to an SDL renderer. Pictures are rasterized from SVG at the size
// they take on screen and cached (LRU); text is laid out with the game font and cached too.
class SdlCanvas {
public:
    explicit SdlCanvas(SDL_Renderer* r, size_t maxTextures = 384);
    ~SdlCanvas();
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    // Clears, draws bars, scene background and world.displayList(). Does not present.
    // The caller runs world.buildDisplayList() first.
    void draw(const World& world);
    // Letterbox for the renderer's current output size (updated by draw()).
    const Letterbox& letterbox() const { return lb_; }
    Vec2 windowToScene(float px, float py) const { return lb_.windowToScene(px, py); }
    void updateLetterbox();

    size_t cachedTextures() const { return lru_.size(); }
    size_t cachedPixels() const { return pixels_; }
    void clearCache();

private:
    struct Entry {
        std::string key;
        SDL_Texture* tex;
        int w, h;
    };
    void drawCmd(const DrawCmd& c);
    Entry* picture(const std::string& path, int pw, int ph);
    Entry* text(const std::string& txt, int px, int wrap, uint32_t color, int align);
    Entry* lookup(const std::string& key);
    Entry* insert(std::string key, SDL_Texture* t, int w, int h);
    TTF_Font* font(int px);

    SDL_Renderer* r_;
    size_t max_;
    Letterbox lb_;
    std::list<Entry> lru_;  // most recent first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    std::unordered_map<int, TTF_Font*> fonts_;
    bool ttfOk_ = false;
    size_t pixels_ = 0;                                  // texels held by the cache
    static constexpr size_t kPixelBudget = 48u << 20;   // about 192 MB of RGBA
};

// Pixel size a picture is rasterized at: the next step up of a ~9% geometric ladder, so
// tweened scales reuse a few textures instead of one per frame.
int pixelBucket(float px);

// Renders the world's current picture at 720x1280 without a window and writes it as PNG.
// Works headless (SDL_VIDEODRIVER=dummy). Returns false and says why on stderr when it fails.
bool savePng(World& world, const std::string& path);

} // namespace bc
