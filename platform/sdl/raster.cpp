/*
 * Makes SDL surfaces from SVG files and text, and inspects or reworks their pixels. A picture goes
 * from its file through loadSvg() and fitTo() to RGBA32 of the asked size; rasterSvgStrip() first
 * rewrites the root tag so that just some columns are made. rasterizeUpright() walks a display
 * list ahead of drawing, picks out the pictures that can be drawn 1:1 and uses those same
 * functions to make them. Surfaces returned to a caller are the caller's to free. Failures give
 * null and one warning per name, kept in a set that a mutex guards because rasterizing may run on
 * its own thread.
 */
#include "platform/sdl/raster.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <mutex>
#include <set>

#include "engine/world.h"
#include "platform/sdl/paths.h"
#include "platform/sdl/pixels.h"

namespace bc {

namespace {

constexpr int kMaxPixels = 4096;
const char* kFontFile = kFontAsset;

// Window box of a command as place() bounds it (before its kind is known), on the scene.
SDL_Rect looseBox(const DrawCmd& c, const Letterbox& lb, const SDL_Rect& scene) {
    Rect box = c.m.mapRect(c.d->rect);
    Vec2 a = lb.sceneToWindow(box.x, box.y), b = lb.sceneToWindow(box.x + box.w, box.y + box.h);
    // A command off the scene comes out empty, and rasterizeUpright() then leaves it out of what
    // lies under later pictures.
    return meet(outerRect(a.x, a.y, b.x, b.y, 2), scene);
}

// Pixel size of an upright picture drawn 1:1, as place() finds it; false for anything else.
bool uprightSize(const DrawCmd& c, const Letterbox& lb, int& pw, int& ph) {
    const Drawable& d = *c.d;
    const Affine& m = c.m;
    if (d.kind != Drawable::Picture || d.rect.empty() || alphaByte(c.alpha * d.opacity) == 0) return false;
    float sx = m.scaleX(), sy = m.scaleY();
    // A negative determinant means the picture is mirrored. That, or a turn of 0.01 degree or
    // more, rules out copying an upright raster texel for pixel.
    if (sx < 1e-6f || sy < 1e-6f || m.a * m.d - m.b * m.c < 0 || std::fabs(m.rotationDeg()) >= 0.01f) return false;
    float W = d.rect.w * sx * lb.scale, H = d.rect.h * sy * lb.scale;
    if (W < 0.5f || H < 0.5f) return false;
    Rect box = m.mapRect(d.rect);
    Vec2 a = lb.sceneToWindow(box.x, box.y), b = lb.sceneToWindow(box.x + box.w, box.y + box.h);
    if (b.x <= lb.offX || a.x >= lb.offX + kSceneW * lb.scale || b.y <= lb.offY || a.y >= lb.offY + kSceneH * lb.scale)
        return false;  // off the scene
    // A rect 100 wide, scaled by 1.5 and then by a letterbox scale of 0.625, is 93.75 and so gets
    // 94 pixels.
    pw = std::max(1, int(std::lround(W)));
    ph = std::max(1, int(std::lround(H)));
    return true;
}

} // namespace

void warnOnce(const std::string& what, const std::string& why) {
    static std::mutex mu;
    static std::set<std::string> seen;
    std::lock_guard<std::mutex> lock(mu);
    // Keyed by `what` alone: a second failure of the same name stays silent even when its reason
    // differs.
    if (seen.insert(what).second) std::fprintf(stderr, "boxcats: %s: %s\n", what.c_str(), why.c_str());
}

// Exchanges red and blue in place, so that the pixels read as `format`. The surface's own format
// field still names the old layout afterwards, so the caller must go by `format`. On false the
// pixels are untouched.
bool swapRedBlue(SDL_Surface* s, uint32_t format) {
    Uint32 r, g, b, a;
    int bpp = 0;
    const SDL_PixelFormat* f = s->format;
    if (f->BytesPerPixel != 4 || !SDL_PixelFormatEnumToMasks(format, &bpp, &r, &g, &b, &a) || bpp != 32) return false;
    // Goes on only if the two layouts differ by red and blue trading places, with green and alpha
    // in the same bits.
    if (f->Rmask != b || f->Bmask != r || f->Gmask != g || f->Amask != a) return false;
    // From red at bit 0 and blue at bit 16 the shift is -16: red moves up 16 bits and blue down
    // 16. The sign picks the branch below, since shifting by a negative count is undefined.
    int shift = int(f->Rshift) - int(f->Bshift);  // red moves down by this, blue up
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    const Uint32 keep = g | a;
    for (int y = 0; y < s->h; ++y) {
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint32 p = row[x];
            Uint32 red = p & f->Rmask, blue = p & f->Bmask;
            row[x] = (p & keep) | (shift > 0 ? (red >> shift) | (blue << shift) : (red << -shift) | (blue >> -shift));
        }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return true;
}

// True when all texels hold the same 32-bit value, which is left in `texel`. On false `texel` may
// have been overwritten with the first one.
bool uniformTexels(SDL_Surface* s, uint32_t& texel) {
    if (!s || s->format->BytesPerPixel != 4 || s->w <= 0 || s->h <= 0) return false;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    texel = *static_cast<const Uint32*>(s->pixels);
    bool same = true;
    for (int y = 0; y < s->h && same; ++y) {
        // Rows lie `pitch` bytes apart, which can be more than w * 4, so each row's start is
        // worked out afresh.
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w && same; ++x) same = row[x] == texel;
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return same;
}

bool allOpaque(SDL_Surface* s) {
    if (!s || s->format->BytesPerPixel != 4) return false;
    const Uint32 am = s->format->Amask;
    // Without alpha bits nothing can be see-through. A surface that is not 32-bit was answered
    // false above without a look at its pixels.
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

SDL_Rect inkBox(SDL_Surface* s) {
    SDL_Rect full{0, 0, s->w, s->h};
    // Where alpha can't be read here, the whole surface counts as ink.
    if (s->format->BytesPerPixel != 4 || !s->format->Amask) return full;
    const Uint32 am = s->format->Amask;
    // The bounds start inside out; x1 still at -1 after the scan means that no row had ink.
    int x0 = s->w, x1 = -1, y0 = s->h, y1 = -1;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        // Any alpha above zero is ink. Alphas 0 0 9 0 5 0 give l = 2 and r = 4; the gap between
        // them stays inside the box.
        int l = 0, r = s->w - 1;
        while (l < s->w && !(row[l] & am)) ++l;
        if (l == s->w) continue;
        while (r > l && !(row[r] & am)) --r;
        x0 = std::min(x0, l);
        x1 = std::max(x1, r);
        y0 = std::min(y0, y);
        // Rows come in rising order, so the latest inked row is the lowest and needs no max().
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
            // The strict comparison keeps the leftmost of equally long runs; a row with no opaque
            // texel stays at [0, 0).
            if (x - l > bestR - bestL) bestL = l, bestR = x;
        }
        runL[size_t(y)] = bestL;
        runR[size_t(y)] = bestR;
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    // Each start row is extended downwards while [L, R) shrinks to the columns all its rows share.
    // Runs [0, 100) and [10, 90) give 80 x 2 = 160 texels, which beats the first row's 100. In a
    // 100 x 100 picture the winner needs 2000 texels to be returned.
    long bestArea = 0;
    SDL_Rect best = none;
    for (int i = 0; i < s->h; i += 4) {
        int L = runL[size_t(i)], R = runR[size_t(i)];
        for (int j = i; j < s->h; ++j) {
            L = std::max(L, runL[size_t(j)]);
            R = std::min(R, runR[size_t(j)]);
            // Further rows can only narrow the span, so once it is under 16 this start row has no
            // more to give.
            if (R - L < 16) break;
            long area = long(R - L) * long(j - i + 1);
            if (area > bestArea) bestArea = area, best = SDL_Rect{L, i, R - L, j - i + 1};
        }
    }
    // Worth a second copy only when it takes a good part of the picture.
    return bestArea * 5 >= long(s->w) * long(s->h) ? best : none;
}

namespace {

// `s` as exactly pw x ph pixels of RGBA32 (nanosvg keeps the drawing's aspect, so a picture placed in
// a box of another shape is stretched once here rather than on every draw). Takes `s`.
SDL_Surface* fitTo(SDL_Surface* s, int pw, int ph) {
    if (s->w == pw && s->h == ph && s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_RGBA32);
    // If no new surface can be made, `s` goes back with its old size and format, so the exact size
    // is not guaranteed then.
    if (!out) return s;
    // Without this the blit would blend by alpha onto the clear surface instead of copying the
    // texels as they are.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    if (std::abs(s->w - pw) <= 1 && std::abs(s->h - ph) <= 1) {
        // A raster 99 wide for 100 pixels lands at 0 and leaves the last column clear; one of 101
        // loses its last column to clipping.
        SDL_Rect at{(pw - s->w) / 2, (ph - s->h) / 2, s->w, s->h};  // a rounding pixel: pad, no resampling
        SDL_BlitSurface(s, nullptr, out, &at);
    } else if (SDL_SoftStretchLinear(s, nullptr, out, nullptr) != 0) {
        // The linear stretch refuses surfaces of two different formats; this call converts while
        // it scales.
        SDL_BlitScaled(s, nullptr, out, nullptr);
    }
    SDL_FreeSurface(s);
    return out;
}

// Closes `rw` whether or not the picture loads, so callers must not close it again. `path` serves
// as the name in the warning.
SDL_Surface* loadSvg(const std::string& path, SDL_RWops* rw, int pw, int ph) {
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, pw, ph);
    SDL_RWclose(rw);
    if (!s || s->w <= 0 || s->h <= 0) {
        warnOnce(path, std::string("picture does not load: ") + IMG_GetError());
        if (s) SDL_FreeSurface(s);
        return nullptr;
    }
    return fitTo(s, pw, ph);
}

// The root <svg> element of `svg`: where its start tag lies, its attributes, and the box of user
// units it shows (its viewBox, else its width and height). False when there is none.
struct SvgRoot {
    size_t begin = 0, end = 0;  // the start tag, '<' to '>' inclusive
    std::vector<std::pair<std::string, std::string>> attrs;
    double x = 0, y = 0, w = 0, h = 0;    // the viewBox
    double width = 0, height = 0;         // its size in pixels
};

bool number(const std::string& s, double& v, bool pxOnly) {
    const char* b = s.c_str();
    char* e = nullptr;
    v = std::strtod(b, &e);
    if (e == b) return false;
    while (*e == ' ') ++e;
    // With pxOnly "720" and "720px" pass, while "100%" and "2em" fail, as they give no size in
    // pixels. An empty string has already failed above, because strtod consumed nothing.
    return !pxOnly || *e == 0 || std::strcmp(e, "px") == 0;
}

bool parseRoot(const std::string& svg, SvgRoot& root) {
    size_t at = 0;
    for (;;) {
        at = svg.find("<svg", at);
        if (at == std::string::npos) return false;
        char next = at + 4 < svg.size() ? svg[at + 4] : 0;
        // The name must end here, or an element whose name merely begins with "svg" would be taken
        // for the root.
        if (next == ' ' || next == '\n' || next == '\t' || next == '\r' || next == '>' || next == '/') break;
        at += 4;
    }
    root.begin = at;
    size_t i = at + 4;
    std::string viewBox, width, height;
    for (;;) {
        while (i < svg.size() && std::isspace(static_cast<unsigned char>(svg[i]))) ++i;
        if (i >= svg.size()) return false;
        if (svg[i] == '>' || svg[i] == '/') break;
        size_t n = i;
        while (n < svg.size() && svg[n] != '=' && svg[n] != '>' && !std::isspace(static_cast<unsigned char>(svg[n]))) ++n;
        std::string name = svg.substr(i, n - i);
        while (n < svg.size() && std::isspace(static_cast<unsigned char>(svg[n]))) ++n;
        if (n >= svg.size() || svg[n] != '=') return false;
        ++n;
        while (n < svg.size() && std::isspace(static_cast<unsigned char>(svg[n]))) ++n;
        if (n >= svg.size() || (svg[n] != '"' && svg[n] != '\'')) return false;
        // The value ends at the same kind of quote that opened it, so it may contain the other
        // kind.
        size_t close = svg.find(svg[n], n + 1);
        if (close == std::string::npos) return false;
        std::string value = svg.substr(n + 1, close - n - 1);
        if (name == "viewBox") viewBox = value;
        else if (name == "width") width = value;
        else if (name == "height") height = value;
        root.attrs.emplace_back(name, value);
        i = close + 1;
    }
    root.end = svg.find('>', i);
    // A root closed by "/>" has no content to show, and the strip code writes its new tag with a
    // plain ">", so it is refused.
    if (root.end == std::string::npos || svg[i] == '/') return false;
    // A missing width or height is an empty string here and fails too; rasterSvgStrip() then takes
    // its slower way through the whole raster.
    if (!number(width, root.width, true) || !number(height, root.height, true)) return false;
    if (viewBox.empty()) {
        root.w = root.width;
        root.h = root.height;
    } else {
        // The four numbers may be parted by commas, which the stream would stop at: "0,0,720,1280"
        // is read as "0 0 720 1280".
        for (char& c : viewBox)
            if (c == ',') c = ' ';
        std::istringstream in(viewBox);
        if (!(in >> root.x >> root.y >> root.w >> root.h)) return false;
    }
    // rasterSvgStrip() divides by these sizes, so zero and negative ones are refused.
    return root.w > 0 && root.h > 0 && root.width > 0 && root.height > 0;
}

} // namespace

SDL_Surface* rasterSvg(const std::string& path, int pw, int ph) {
    std::string full = assetPath(path);
    SDL_RWops* rw = SDL_RWFromFile(full.c_str(), "rb");
    if (!rw) {
        warnOnce(path, "missing picture");
        return nullptr;
    }
    return loadSvg(path, rw, pw, ph);
}

SDL_Surface* rasterSvgStrip(const std::string& path, int pw, int ph, int x0, int w) {
    // pw must be at least 1, or the clamp's bounds are reversed. With pw = 1000, a strip of 512
    // asked for at x0 = 900 is cut to 100 wide.
    x0 = std::clamp(x0, 0, pw - 1);
    w = std::clamp(w, 1, pw - x0);
    size_t n = 0;
    void* data = SDL_LoadFile(assetPath(path).c_str(), &n);
    if (!data) {
        warnOnce(path, "missing picture");
        return nullptr;
    }
    std::string svg(static_cast<const char*>(data), n);
    SDL_free(data);
    SvgRoot root;
    // The whole raster's scale, the same both ways when its shape is the drawing's (within the
    // pixel nanosvg rounds to), as for every backdrop; then a strip is the same drawing seen through
    // a narrower viewBox, its texels those of the whole raster's columns.
    bool cut = parseRoot(svg, root) && std::fabs(root.w / root.h - root.width / root.height) < 1e-3;
    double k = cut ? std::min(pw / root.w, ph / root.h) : 0;
    // A 720 x 1280 drawing at 1080 x 1920 gives k = 1.5 and fits both ways. At 1080 x 1280 k is 1,
    // the width misses by 360 pixels and the whole picture is rasterized instead.
    cut = cut && std::fabs(root.w * k - pw) <= 1 && std::fabs(root.h * k - ph) <= 1;
    if (!cut) {
        // Any other picture: rasterized whole, the strip copied out.
        SDL_Surface* whole = rasterSvg(path, pw, ph);
        if (!whole) return nullptr;
        SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, ph, 32, SDL_PIXELFORMAT_RGBA32);
        if (out) {
            // Copies alpha along with colour rather than blending onto the clear strip.
            SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_NONE);
            SDL_Rect from{x0, 0, w, ph};
            SDL_BlitSurface(whole, &from, out, nullptr);
        }
        SDL_FreeSurface(whole);
        return out;
    }
    char box[160];
    // At k = 1.5 a strip 256 wide from x0 = 512 gets a viewBox that starts 341.333333 units right
    // of the drawing's own and is 170.666667 wide.
    std::snprintf(box, sizeof box, "width=\"%d\" height=\"%d\" viewBox=\"%.6f %.6f %.6f %.6f\" preserveAspectRatio=\"none\"",
                  w, ph, root.x + x0 / k, root.y, w / k, ph / k);
    std::string tag = "<svg";
    // The attributes set in `box` are dropped, so that none appears twice. A value holding a
    // double quote must have stood in single quotes, so it has no single quote inside and can go
    // back between them.
    for (auto& [name, value] : root.attrs)
        if (name != "width" && name != "height" && name != "viewBox" && name != "preserveAspectRatio")
            tag += " " + name + (value.find('"') == std::string::npos ? "=\"" + value + "\"" : "='" + value + "'");
    tag += std::string(" ") + box + ">";
    svg.replace(root.begin, root.end + 1 - root.begin, tag);
    // The stream reads straight from `svg` without copying it, so the string must stay alive and
    // unchanged until loadSvg() has closed the stream.
    return loadSvg(path, SDL_RWFromConstMem(svg.data(), int(svg.size())), w, ph);
}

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
            // Adding 127 rounds to the nearest value: black at alpha 128 over a scene red of 255
            // gives (0 + 255 * 127 + 127) / 255 = 127.
            for (int k = 0; k < 3; ++k) px[k] = Uint8((px[k] * a + under[k] * (255 - a) + 127) / 255);
            px[3] = 255;
        }
    }
}

// `src` (RGBA32) turned by the linear map lin = [a c; b d] about its centre into a bw x bh
// surface whose centre it lands on; bilinear, on premultiplied colour.
SDL_Surface* turnSurface(SDL_Surface* src, const float lin[4], int bw, int bh, SDL_Rect* part) {
    // `lin` is stored as a, b, c, d. `src` stays the caller's. With `part` the result holds just
    // the piece of the bw x bh box that ink can reach, and `part` says where in the box it lies;
    // without it the whole box is made.
    const int sw = src->w, sh = src->h;
    // Where ink can land: each row's inked run, a texel wider every way (the filter's reach), carried
    // into the box; pixels beyond stay clear and are not made.
    int x0 = 0, y0 = 0, x1 = bw, y1 = bh;
    if (part) {
        float l = 1e30f, t = 1e30f, r = -1e30f, b = -1e30f;
        for (int y = 0; y < sh; ++y) {
            const Uint8* row = static_cast<const Uint8*>(src->pixels) + y * src->pitch;
            int a = 0, z = sw - 1;
            while (a < sw && !row[a * 4 + 3]) ++a;
            if (a == sw) continue;
            while (z > a && !row[z * 4 + 3]) --z;
            // Inked texels 3 to 5 cover [3, 6), which widened by a texel is [2, 7). All four
            // corners are mapped because after a turn any of them can be the outermost.
            for (float u : {a - 1.f, z + 2.f})
                for (float v : {y - 1.f, y + 2.f}) {
                    float du = u - sw / 2.f, dv = v - sh / 2.f;
                    float qx = lin[0] * du + lin[2] * dv, qy = lin[1] * du + lin[3] * dv;
                    l = std::min(l, qx), r = std::max(r, qx), t = std::min(t, qy), b = std::max(b, qy);
                }
        }
        // No row had ink: the bounds collapse to the centre, which leaves a small clear piece.
        if (r < l) {
            l = r = t = b = 0;
        }
        x0 = std::clamp(int(std::floor(l + bw / 2.f)) - 1, 0, bw);
        x1 = std::clamp(int(std::ceil(r + bw / 2.f)) + 1, x0, bw);
        y0 = std::clamp(int(std::floor(t + bh / 2.f)) - 1, 0, bh);
        y1 = std::clamp(int(std::ceil(b + bh / 2.f)) + 1, y0, bh);
        // Keeps at least one pixel, stepping back from the far edge if need be: x0 = x1 = bw
        // becomes bw - 1 to bw.
        if (x1 == x0) x1 = std::min(bw, x0 + 1), x0 = x1 - 1;
        if (y1 == y0) y1 = std::min(bh, y0 + 1), y0 = y1 - 1;
        *part = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
    }
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, x1 - x0, y1 - y0, 32, SDL_PIXELFORMAT_RGBA32);
    if (!dst) return nullptr;
    float det = lin[0] * lin[3] - lin[1] * lin[2];
    // Such a map flattens the picture to a line or a point and has no inverse; the new surface is
    // still all clear.
    if (std::fabs(det) < 1e-9f) return dst;
    // The inverse map. Each target pixel looks up where it came from, which leaves no holes as
    // carrying texels forward could.
    float ia = lin[3] / det, ib = -lin[1] / det, ic = -lin[2] / det, id = lin[0] / det;
    auto texel = [&](int x, int y, float out[4]) {
        // Texels outside count as clear, so the picture's edges fade out instead of ending in
        // steps.
        if (x < 0 || y < 0 || x >= sw || y >= sh) {
            out[0] = out[1] = out[2] = out[3] = 0;
            return;
        }
        const Uint8* p = static_cast<const Uint8*>(src->pixels) + y * src->pitch + x * 4;
        float a = p[3] / 255.f;
        // Weighted by alpha, so that the colour stored in a clear texel does not tint its
        // neighbours when they are mixed.
        out[0] = p[0] * a;
        out[1] = p[1] * a;
        out[2] = p[2] * a;
        out[3] = a;
    };
    for (int j = y0; j < y1; ++j) {
        Uint8* row = static_cast<Uint8*>(dst->pixels) + (j - y0) * dst->pitch;
        float qy = j + 0.5f - bh / 2.f;
        for (int i = x0; i < x1; ++i) {
            float qx = i + 0.5f - bw / 2.f;
            // The half added above samples at pixel centres, and the half taken off here returns
            // to texel indices. For an unturned box of the source's own size, pixel 0 gives u = 0,
            // exactly texel 0.
            float u = ia * qx + ic * qy + sw / 2.f - 0.5f;
            float v = ib * qx + id * qy + sh / 2.f - 0.5f;
            if (u <= -1 || v <= -1 || u >= sw || v >= sh) continue;
            // Rounds down, not towards zero: u = -0.3 must give tx = -1 with fx = 0.7.
            int tx = int(std::floor(u)), ty = int(std::floor(v));
            float fx = u - tx, fy = v - ty;
            float t00[4], t10[4], t01[4], t11[4];
            texel(tx, ty, t00);
            texel(tx + 1, ty, t10);
            texel(tx, ty + 1, t01);
            texel(tx + 1, ty + 1, t11);
            float acc[4];
            for (int k = 0; k < 4; ++k)
                acc[k] = (t00[k] * (1 - fx) + t10[k] * fx) * (1 - fy) + (t01[k] * (1 - fx) + t11[k] * fx) * fy;
            // Alpha this low would round to zero. Skipping it also keeps the division below away
            // from zero.
            if (acc[3] <= 0.5f / 255.f) continue;
            Uint8* o = row + (i - x0) * 4;
            // Takes the alpha weight out again. Halfway between an opaque 200 and a clear texel
            // the sum is 100 at alpha 0.5, stored as 200 with alpha 128.
            for (int k = 0; k < 3; ++k) o[k] = Uint8(std::clamp(std::lround(acc[k] / acc[3]), 0L, 255L));
            o[3] = Uint8(std::clamp(std::lround(acc[3] * 255.f), 0L, 255L));
        }
    }
    return dst;
}

// Rounds a size up to one of a limited set, so that nearby sizes share a result.
int pixelBucket(float px) {
    // Written this way round, the test catches NaN as well as zero and negatives.
    if (!(px > 0)) return 1;
    if (px <= 16) return std::max(1, int(std::ceil(px)));
    // Above 16 there are eight steps to each doubling: 20 gives k = 35 and 2^(35/8) = 20.75, so
    // 21, and 20.5 gives 21 too. The small slack keeps a rounding error from pushing an exact 32
    // up a step.
    int k = int(std::ceil(std::log2(px) * 8 - 1e-4));
    return std::min(kMaxPixels, int(std::ceil(std::exp2(k / 8.0) - 1e-4)));
}

std::vector<Raster> rasterizeUpright(const std::vector<DrawCmd>& list, Letterbox lb) {
    std::vector<Raster> out;
    SDL_Rect scene = lb.scenePixels();
    std::vector<SDL_Rect> under;  // boxes of what is drawn before
    for (const DrawCmd& c : list) {
        SDL_Rect box = c.d->rect.empty() ? SDL_Rect{0, 0, 0, 0} : looseBox(c, lb, scene);
        int pw = 0, ph = 0;
        bool upright = uprightSize(c, lb, pw, ph);
        bool overScene = upright && alphaByte(c.alpha * c.d->opacity) == 255 && backdropSize(float(pw), float(ph), scene);
        // A picture is laid on the scene colour only if no earlier box touches it; otherwise that
        // colour would hide what was drawn there.
        for (size_t i = 0; overScene && i < under.size(); ++i) overScene = !overlap(under[i], box);
        // Added after the test, so that a picture does not count as lying under itself. Commands
        // of other kinds are added too, as they also cover the scene.
        if (!rectEmpty(box)) under.push_back(box);
        if (!upright) continue;
        bool dup = false;
        // overScene is part of the match, because the same picture laid on the scene colour has
        // different pixels.
        for (auto& r : out) dup = dup || (r.path == c.d->path && r.w == pw && r.h == ph && r.overScene == overScene);
        if (dup) continue;
        // A wide one in the strips the scene shows, as the canvas will draw it.
        int sw = stripWidth(pw, scene), left = 0;
        if (sw) {
            Vec2 mid = c.m.apply(c.d->rect.centre());
            left = int(std::lround(lb.sceneToWindow(mid.x, mid.y).x - pw / 2.f));
        }
        // With pw = 1000 and strips of 512 this makes 512 and then 488 columns. When sw is 0 it
        // runs once, and w = 0 marks a whole picture.
        for (int x0 = 0; x0 < pw; x0 += sw ? sw : pw) {
            int w = sw ? std::min(sw, pw - x0) : 0;
            if (sw && !overlap(SDL_Rect{left + x0, scene.y, w, scene.h}, scene)) continue;
            SDL_Surface* s = sw ? rasterSvgStrip(c.d->path, pw, ph, x0, w) : rasterSvg(c.d->path, pw, ph);
            if (!s) continue;
            // Must come before the conversion: layOnScene() reads the bytes in RGBA order.
            if (overScene) layOnScene(s);
            if (SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0)) {  // as insert() wants it
                SDL_FreeSurface(s);
                s = conv;
            }
            out.push_back(Raster{c.d->path, pw, ph, s, overScene, x0, w});
        }
    }
    return out;
}

Fonts::Fonts() {
    // SDL_ttf counts its users; this reference is released in the destructor.
    ttfOk_ = TTF_Init() == 0;
    if (!ttfOk_) warnOnce("SDL_ttf", TTF_GetError());
}

Fonts::~Fonts() {
    // Fonts are closed while SDL_ttf is still up and while data_, which they read from, still
    // exists.
    for (auto& [px, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfOk_) TTF_Quit();
}

TTF_Font* Fonts::font(int px) {
    auto it = fonts_.find(px);
    // A size that failed is remembered as null and is not tried again.
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = nullptr;
    if (ttfOk_) {
        if (data_.empty()) {
            size_t n = 0;
            if (void* data = SDL_LoadFile(assetPath(kFontFile).c_str(), &n)) {
                data_.assign(static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + n);
                SDL_free(data);
            }
        }
        // The 1 hands the stream to the font, which closes it. The bytes are not copied, so data_
        // must not change while a font is open; all sizes share it.
        if (!data_.empty()) f = TTF_OpenFontRW(SDL_RWFromConstMem(data_.data(), int(data_.size())), 1, px);
        if (!f) warnOnce(kFontFile, std::string("font does not load: ") + TTF_GetError());
    }
    fonts_[px] = f;
    return f;
}

SDL_Surface* Fonts::render(const std::string& txt, int px, int wrap, uint32_t color, int align) {
    TTF_Font* f = font(px);
    if (!f) return nullptr;
    // The alignment is kept in the font, which is shared by all texts of this size, so it is set
    // before each rendering.
    TTF_SetFontWrappedAlign(f, align < 0 ? TTF_WRAPPED_ALIGN_LEFT
                               : align > 0 ? TTF_WRAPPED_ALIGN_RIGHT
                                           : TTF_WRAPPED_ALIGN_CENTER);
    // At least 1, since SDL_ttf takes 0 to mean breaking at newlines only, and a negative width
    // would turn into a huge one.
    return TTF_RenderUTF8_Blended_Wrapped(f, txt.c_str(), rgb(color), Uint32(std::max(wrap, 1)));
}

} // namespace bc
