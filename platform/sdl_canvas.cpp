/*
 * Paints a world's display list through an SDL renderer: draw fits the scene into the output, then
 * drawCmd turns each command into triangles or a textured quad. Textures come from picture and
 * text, which share one cache and make what a lookup misses. lru_ holds the entries by recency,
 * index_ finds them by key and pixels_ counts their texels, so the three must change together. An
 * Entry pointer is good only until a later insert evicts it. savePng takes the same path over a
 * software renderer.
 */
#include "platform/sdl_canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <mutex>
#include <set>

#include "engine/world.h"
#include "platform/paths.h"

namespace bc {

namespace {

constexpr int kMaxPixels = 4096;
const char* kFontFile = "assets/fonts/Comfortaa-Bold.ttf";

// Each broken or missing file is reported once per run, however often it is drawn.
void warnOnce(const std::string& what, const std::string& why) {
    static std::mutex mu;
    static std::set<std::string> seen;
    std::lock_guard<std::mutex> lock(mu);
    // Only `what` is remembered, so a second, different reason for the same file stays silent.
    if (seen.insert(what).second) std::fprintf(stderr, "boxcats: %s: %s\n", what.c_str(), why.c_str());
}

SDL_Color rgb(uint32_t c, Uint8 a = 255) {
    return SDL_Color{Uint8(c >> 16), Uint8(c >> 8), Uint8(c), a};
}

// Rounds to the nearest step: 0.5 gives 128, and anything under about 0.002 gives 0, which drawCmd
// skips.
Uint8 alphaByte(float a) { return Uint8(std::lround(std::clamp(a, 0.f, 1.f) * 255.f)); }

} // namespace

// The tighter side sets the scale and the other gets the bars: 1920x1080 gives scale 0.84375, a
// scene 607.5 wide and offX 656.25. Sides are at least 1, so the scale windowToScene divides by is
// never zero.
Letterbox Letterbox::fit(int w, int h) {
    Letterbox lb;
    lb.outW = std::max(w, 1);
    lb.outH = std::max(h, 1);
    lb.scale = std::min(lb.outW / kSceneW, lb.outH / kSceneH);
    lb.offX = (lb.outW - kSceneW * lb.scale) / 2;
    lb.offY = (lb.outH - kSceneH * lb.scale) / 2;
    return lb;
}

// Whole pixels up to 16, then eight steps per doubling: 100 gives k = 54 and 2^6.75, rounded up to
// 108. The 1e-4 absorbs rounding noise, so that 64 stays 64 and does not climb a step. The first
// test also catches NaN.
int pixelBucket(float px) {
    if (!(px > 0)) return 1;
    if (px <= 16) return std::max(1, int(std::ceil(px)));
    int k = int(std::ceil(std::log2(px) * 8 - 1e-4));
    return std::min(kMaxPixels, int(std::ceil(std::exp2(k / 8.0) - 1e-4)));
}

// The renderer is borrowed and must outlive the canvas, whose destructor still destroys textures
// made with it.
SdlCanvas::SdlCanvas(SDL_Renderer* r, size_t maxTextures) : r_(r), max_(std::max<size_t>(maxTextures, 8)) {
    // SDL_ttf counts its users; this reference is released in the destructor.
    ttfOk_ = TTF_Init() == 0;
    if (!ttfOk_) warnOnce("SDL_ttf", TTF_GetError());
    updateLetterbox();
}

SdlCanvas::~SdlCanvas() {
    clearCache();
    // Fonts are closed while SDL_ttf is still up; fonts_ also holds nulls for sizes that did not
    // open.
    for (auto& [px, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfOk_) TTF_Quit();
}

void SdlCanvas::clearCache() {
    for (auto& e : lru_)
        if (e.tex) SDL_DestroyTexture(e.tex);
    lru_.clear();
    index_.clear();
    pixels_ = 0;
}

void SdlCanvas::updateLetterbox() {
    int w = 720, h = 1280;
    // Without a readable size the scene's own is assumed, at scale 1.
    if (SDL_GetRendererOutputSize(r_, &w, &h) != 0) w = 720, h = 1280;
    if (w != lb_.outW || h != lb_.outH) lb_ = Letterbox::fit(w, h);
}

SdlCanvas::Entry* SdlCanvas::lookup(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    // Splicing relinks the node without moving it, so the iterator in index_ stays valid.
    lru_.splice(lru_.begin(), lru_, it->second);
    return &*lru_.begin();
}

// Takes over `t`; null stands for a failure and costs no texels. The key must not be held yet, or
// evicting the older entry would erase the newer one's index. A texture larger than the whole
// budget empties the cache and is still kept.
SdlCanvas::Entry* SdlCanvas::insert(std::string key, SDL_Texture* t, int w, int h) {
    size_t px = t ? size_t(std::max(w, 0)) * size_t(std::max(h, 0)) : 0;
    while (!lru_.empty() && (lru_.size() >= max_ || pixels_ + px > kPixelBudget)) {
        Entry& old = lru_.back();
        if (old.tex) {
            SDL_DestroyTexture(old.tex);
            pixels_ -= size_t(old.w) * size_t(old.h);
        }
        // `old` lives in the node that pop_back frees, so its key is used first.
        index_.erase(old.key);
        lru_.pop_back();
    }
    pixels_ += px;
    lru_.push_front(Entry{key, t, w, h});
    index_[std::move(key)] = lru_.begin();
    return &*lru_.begin();
}

SdlCanvas::Entry* SdlCanvas::picture(const std::string& path, int pw, int ph) {
    std::string key = "P|" + std::to_string(pw) + "x" + std::to_string(ph) + "|" + path;
    if (Entry* e = lookup(key)) return e;
    SDL_Texture* tex = nullptr;
    std::string full = assetPath(path);
    SDL_RWops* rw = SDL_RWFromFile(full.c_str(), "rb");
    SDL_Surface* s = nullptr;
    if (!rw) {
        warnOnce(path, "missing picture");
    } else {
        s = IMG_LoadSizedSVG_RW(rw, pw, ph);
        SDL_RWclose(rw);
        if (!s || s->w <= 0 || s->h <= 0) warnOnce(path, std::string("picture does not load: ") + IMG_GetError());
    }
    if (s) {
        tex = SDL_CreateTextureFromSurface(r_, s);
        // The key keeps the size asked for, the entry the size received, which eviction later
        // subtracts from pixels_.
        pw = s->w;
        ph = s->h;
        SDL_FreeSurface(s);
        if (tex) {
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        }
    }
    // A failed load is cached as an empty entry so it is not retried every frame.
    return insert(std::move(key), tex, pw, ph);
}

TTF_Font* SdlCanvas::font(int px) {
    auto it = fonts_.find(px);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = nullptr;
    if (ttfOk_) {
        f = TTF_OpenFont(assetPath(kFontFile).c_str(), px);
        if (!f) warnOnce(kFontFile, std::string("font does not load: ") + TTF_GetError());
    }
    // A null is stored too, so a font that fails is not opened again for that size.
    fonts_[px] = f;
    return f;
}

SdlCanvas::Entry* SdlCanvas::text(const std::string& txt, int px, int wrap, uint32_t color, int align) {
    // Everything that changes the texels is in the key; alpha is not, as drawCmd applies it to the
    // finished texture.
    std::string key = "T|" + std::to_string(px) + "|" + std::to_string(wrap) + "|" + std::to_string(color) + "|" +
                      std::to_string(align) + "|" + txt;
    if (Entry* e = lookup(key)) return e;
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    if (TTF_Font* f = font(px)) {
        // The font is shared by all texts of this size, so the alignment is set again before each
        // render.
        TTF_SetFontWrappedAlign(f, align < 0 ? TTF_WRAPPED_ALIGN_LEFT
                                   : align > 0 ? TTF_WRAPPED_ALIGN_RIGHT
                                               : TTF_WRAPPED_ALIGN_CENTER);
        // SDL_ttf takes a wrap width of 0 as no wrapping except at newlines, hence at least 1.
        if (SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, txt.c_str(), rgb(color), Uint32(std::max(wrap, 1)))) {
            tex = SDL_CreateTextureFromSurface(r_, s);
            w = s->w;
            h = s->h;
            SDL_FreeSurface(s);
            if (tex) {
                SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
            }
        }
    }
    return insert(std::move(key), tex, w, h);
}

void SdlCanvas::draw(const World& world) {
    updateLetterbox();
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_Color bar = rgb(kBarColour);
    SDL_SetRenderDrawColor(r_, bar.r, bar.g, bar.b, 255);
    SDL_RenderClear(r_);
    // At 1920x1080 this is x 656 and width 608, which covers the exact span from 656.25 to
    // 1263.75.
    SDL_Rect scene{int(std::floor(lb_.offX)), int(std::floor(lb_.offY)), int(std::ceil(kSceneW * lb_.scale)),
                   int(std::ceil(kSceneH * lb_.scale))};
    SDL_Color bg = rgb(kSceneColour);
    SDL_SetRenderDrawColor(r_, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(r_, &scene);
    SDL_RenderSetClipRect(r_, &scene);
    // Fills have no texture and blend by the renderer's mode; without this their alpha would have
    // no effect.
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    for (const DrawCmd& c : world.displayList()) drawCmd(c);
    SDL_RenderSetClipRect(r_, nullptr);
}

void SdlCanvas::drawCmd(const DrawCmd& c) {
    const Drawable& d = *c.d;
    const Affine& m = c.m;
    if (d.rect.empty()) return;

    if (d.kind == Drawable::Fill) {
        Uint8 a = alphaByte(c.alpha * d.opacity);
        if (!a) return;
        SDL_Color col = rgb(d.color, a);
        Vec2 corner[4] = {{d.rect.x, d.rect.y}, {d.rect.x + d.rect.w, d.rect.y},
                          {d.rect.x + d.rect.w, d.rect.y + d.rect.h}, {d.rect.x, d.rect.y + d.rect.h}};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) {
            Vec2 s = m.apply(corner[i]);
            Vec2 w = lb_.sceneToWindow(s.x, s.y);
            v[i] = SDL_Vertex{SDL_FPoint{w.x, w.y}, col, SDL_FPoint{0, 0}};
        }
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(r_, nullptr, v, 4, idx, 6);
        return;
    }

    // Decompose into rotation, scale and an optional mirror; shear is not drawn.
    float sx = m.scaleX(), sy = m.scaleY();
    // A negative determinant means a mirror: pictures are then flipped top to bottom before the
    // turn.
    float det = m.a * m.d - m.b * m.c;
    if (sx < 1e-6f || sy < 1e-6f) return;
    double angle = m.rotationDeg();
    float W = d.rect.w * sx * lb_.scale, H = d.rect.h * sy * lb_.scale;
    Vec2 centre = m.apply(d.rect.centre());
    Vec2 cw = lb_.sceneToWindow(centre.x, centre.y);

    if (d.kind == Drawable::Picture) {
        Uint8 a = alphaByte(c.alpha * d.opacity);
        if (!a || W < 0.5f || H < 0.5f) return;
        Entry* e = picture(d.path, pixelBucket(W), pixelBucket(H));
        if (!e->tex) return;
        // The modulation stays on the cached texture, which other commands may share, so each draw
        // sets its own.
        SDL_SetTextureAlphaMod(e->tex, a);
        SDL_FRect dst{cw.x - W / 2, cw.y - H / 2, W, H};
        // Unturned pictures take the plain copy, much cheaper on the software renderer.
        if (std::fabs(angle) < 0.01 && det > 0) SDL_RenderCopyF(r_, e->tex, nullptr, &dst);
        else SDL_RenderCopyExF(r_, e->tex, nullptr, &dst, angle, nullptr, det < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        return;
    }

    if (d.kind == Drawable::Text) {
        Uint8 a = alphaByte(c.alpha);
        int px = int(std::lround(d.style.size * sy * lb_.scale));
        if (!a || px < 3 || c.text.empty()) return;
        Entry* e = text(c.text, std::min(px, 1024), int(std::ceil(W)), d.style.color, d.style.align);
        if (!e->tex) return;
        // Horizontal place by the style's alignment, vertically centred in the rect.
        float ox = d.style.align < 0 ? 0 : d.style.align > 0 ? W - e->w : (W - e->w) / 2;
        float oy = (H - e->h) / 2;
        // SDL turns the text about its own centre, so that centre must first be carried round the
        // rect's. Left-aligned text 100 wide in a 300 wide rect has dx = 0 + 50 - 150 = -100; at
        // 90 degrees its centre lands 100 above the rect's.
        float dx = ox + e->w / 2.f - W / 2, dy = oy + e->h / 2.f - H / 2;
        float r = float(angle * 3.14159265358979 / 180.0);
        float cx = cw.x + dx * std::cos(r) - dy * std::sin(r);
        float cy = cw.y + dx * std::sin(r) + dy * std::cos(r);
        SDL_SetTextureAlphaMod(e->tex, a);
        SDL_FRect dst{cx - e->w / 2.f, cy - e->h / 2.f, float(e->w), float(e->h)};
        // Text is drawn at its rendered size and never flipped, even under a mirror.
        if (std::fabs(angle) < 0.01) SDL_RenderCopyF(r_, e->tex, nullptr, &dst);
        else SDL_RenderCopyExF(r_, e->tex, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
    }
}

bool savePng(World& world, const std::string& path) {
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, int(kSceneW), int(kSceneH), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surf) {
        std::fprintf(stderr, "boxcats: screenshot: %s\n", SDL_GetError());
        return false;
    }
    bool ok = false;
    if (SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf)) {
        {
            // The inner block ends the canvas, and with it its textures, before the renderer is
            // destroyed.
            SdlCanvas canvas(r, 1024);
            world.buildDisplayList();
            canvas.draw(world);
            // SDL may queue draw calls; presenting brings them into `surf` before it is saved.
            SDL_RenderPresent(r);
        }
        SDL_DestroyRenderer(r);
        // Whoever shows the picture in a window must draw it again.
        world.forceRedraw();
        ok = IMG_SavePNG(surf, path.c_str()) == 0;
        if (!ok) std::fprintf(stderr, "boxcats: screenshot %s: %s\n", path.c_str(), IMG_GetError());
    } else {
        std::fprintf(stderr, "boxcats: screenshot renderer: %s\n", SDL_GetError());
    }
    SDL_FreeSurface(surf);
    return ok;
}

} // namespace bc
