#pragma once
// Pictures made into pixels, without a renderer (so also off the main thread): SVG rasterized at an
// exact size, turned, laid on the scene colour, text set in the game's font; and what a raster's
// texels are (all opaque, where inked, a large opaque core).
#include <algorithm>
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
    int x0 = 0, stripW = 0;       // a strip of it: columns [x0, x0 + stripW) (0: the whole picture)
};

// Each broken or missing file is reported once per run, however often it is drawn.
void warnOnce(const std::string& what, const std::string& why);

// SVG rasterized to exactly pw x ph pixels (RGBA32); null (said once) when it does not load.
SDL_Surface* rasterSvg(const std::string& path, int pw, int ph);
// Columns [x0, x0 + w) of that raster, made without the rest where the drawing allows (a backdrop).
SDL_Surface* rasterSvgStrip(const std::string& path, int pw, int ph, int x0, int w);
// A raster (RGBA32) laid once on the scene colour, for a picture with nothing else under it.
void layOnScene(SDL_Surface* s);
// `src` (RGBA32) turned by the linear map lin = [a c; b d] about its centre into a bw x bh box; with
// `part`, only the part of the box its ink can reach is made, and `part` says where it lies.
SDL_Surface* turnSurface(SDL_Surface* src, const float lin[4], int bw, int bh, SDL_Rect* part = nullptr);

// Red and blue swap places in `s`'s texels when `format` is its 32-bit format with those two
// swapped (RGBA32 and ARGB8888): they are then `format`'s texels, whatever `s` says. False otherwise.
bool swapRedBlue(SDL_Surface* s, uint32_t format);

// Of a 32-bit surface: are all texels opaque; the smallest box of texels not fully transparent; a
// large rectangle of opaque texels worth copying rather than blending (empty when none is).
bool allOpaque(SDL_Surface* s);
bool uniformTexels(SDL_Surface* s, uint32_t& texel);  // every texel the same (that one)
SDL_Rect inkBox(SDL_Surface* s);
SDL_Rect opaqueCore(SDL_Surface* s);

// Big enough to be worth a raster laid on the scene colour: a backdrop.
inline bool backdropSize(float w, float h, const SDL_Rect& scene) {
    return 4.f * w * h >= float(scene.w) * float(scene.h);
}

// A picture `pw` pixels wide, upright at its exact size on the scene `scene` (output pixels), is cut
// in strips of the width returned, about a third of the scene's: it is at least as wide as the
// screen (a backdrop). Its big rasters are then all of about one size, so the memory one frees is
// the memory the next one takes (a heap that is never given back, the browser's, does not grow
// from holes too small for the next). 0: it is rasterized whole.
inline int stripWidth(int pw, const SDL_Rect& scene) {
    if (pw < scene.w) return 0;
    return std::max(64, (scene.w / 3 + 15) / 16 * 16);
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
