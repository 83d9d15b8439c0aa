#pragma once
// Pictures made into pixels, without a renderer (so also off the main thread): SVG rasterized at an
// exact size, turned, laid on the scene colour, text set in the game's font; and what a raster's
// texels are (all opaque, where inked, a large opaque core).
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL_rect.h>

#include "platform/sdl/letterbox.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace bc {

struct DrawCmd;

// An exact raster made ahead of the first draw.
struct Raster {
    std::string path;
    int w = 0, h = 0;
    SDL_Surface* surf = nullptr;  // owned until given to SdlCanvas::adopt()
    bool overScene = false;       // laid on the scene colour
};

// Each broken or missing file is reported once per run, however often it is drawn.
void warnOnce(const std::string& what, const std::string& why);

// SVG rasterized to exactly pw x ph pixels (RGBA32); null (said once) when it does not load.
SDL_Surface* rasterSvg(const std::string& path, int pw, int ph);
// A raster (RGBA32) laid once on the scene colour, for a picture with nothing else under it.
void layOnScene(SDL_Surface* s);
// `src` (RGBA32) turned by the linear map lin = [a c; b d] about its centre into a bw x bh surface.
SDL_Surface* turnSurface(SDL_Surface* src, const float lin[4], int bw, int bh);

// Of a 32-bit surface: are all texels opaque; the smallest box of texels not fully transparent; a
// large rectangle of opaque texels worth copying rather than blending (empty when none is).
bool allOpaque(SDL_Surface* s);
SDL_Rect inkBox(SDL_Surface* s);
SDL_Rect opaqueCore(SDL_Surface* s);

// Big enough to be worth a raster laid on the scene colour: a backdrop.
inline bool backdropSize(float w, float h, const SDL_Rect& scene) {
    return 4.f * w * h >= float(scene.w) * float(scene.h);
}

// Pixel size a picture is rasterized at while its size changes: the next step up of a ~9%
// geometric ladder, so tweened scales reuse a few textures instead of one per frame.
int pixelBucket(float px);

// The exact rasters of the upright pictures `list` shows on an output placed as `lb`. Touches no
// renderer, so it may run on another thread while the window opens.
std::vector<Raster> rasterizeUpright(const std::vector<DrawCmd>& list, Letterbox lb);

// Text in the game's font: the file is read once, every size opens from memory.
class Fonts {
public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    // `txt` wrapped at `wrap` pixels, aligned left (< 0), centred (0) or right (> 0); null when no font.
    SDL_Surface* render(const std::string& txt, int px, int wrap, uint32_t color, int align);

private:
    TTF_Font* font(int px);
    std::unordered_map<int, TTF_Font*> fonts_;
    std::vector<unsigned char> data_;  // the font file
    bool ttfOk_ = false;
};

} // namespace bc
