/*
 * Converts colours and float boxes to bytes and whole pixels, and combines rectangles. A rectangle
 * without width or height is empty: it overlaps nothing and adds nothing to a union.
 */
#pragma once
// Whole-pixel rectangles and colour bytes, shared by the canvas, its cache and the rasterizer.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include <SDL_pixels.h>
#include <SDL_rect.h>

namespace bc {

// Takes 0xRRGGBB: 0x2a1c15 gives 42, 28, 21.
inline SDL_Color rgb(uint32_t c, Uint8 a = 255) { return SDL_Color{Uint8(c >> 16), Uint8(c >> 8), Uint8(c), a}; }

// Clamped before the cast, which would wrap; 0.5 gives 128.
inline Uint8 alphaByte(float a) { return Uint8(std::lround(std::clamp(a, 0.f, 1.f) * 255.f)); }

inline bool rectEmpty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }
inline size_t area(const SDL_Rect& r) { return rectEmpty(r) ? 0 : size_t(r.w) * size_t(r.h); }
inline bool within(const SDL_Rect& in, const SDL_Rect& out) {
    return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w && in.y + in.h <= out.y + out.h;
}
// Rectangles that merely share an edge do not overlap.
inline bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return !rectEmpty(a) && !rectEmpty(b) && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
inline SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    // An empty rectangle's position must not stretch the union.
    if (rectEmpty(a)) return b;
    if (rectEmpty(b)) return a;
    SDL_Rect r;
    SDL_UnionRect(&a, &b, &r);
    return r;
}
inline SDL_Rect meet(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r{0, 0, 0, 0};
    if (!SDL_IntersectRect(&a, &b, &r)) return SDL_Rect{0, 0, 0, 0};
    return r;
}
// Whole pixels that a box of floats may touch, with a margin for filtering.
inline SDL_Rect outerRect(float l, float t, float r, float b, int margin) {
    // With margin 2, 10.2 to 19.5 becomes x0 = 8, x1 = 22: 14 pixels wide.
    int x0 = int(std::floor(l)) - margin, y0 = int(std::floor(t)) - margin;
    int x1 = int(std::ceil(r)) + margin, y1 = int(std::ceil(b)) + margin;
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

} // namespace bc
