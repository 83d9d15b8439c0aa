/*
 * Points, boxes and affine transforms in floats, with which clips turn local coordinates into
 * scene coordinates and back. Rect does the box tests and unions; Affine builds a matrix from
 * position, scale and degrees, chains it with others and inverts it. An empty Rect is the neutral
 * start for a union.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace bc {

struct Vec2 {
    float x = 0, y = 0;
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + w && p.y <= y + h; }
    Vec2 centre() const { return {x + w / 2, y + h / 2}; }
    // Boxes that only share an edge do overlap, such as x 0..10 and x 10..20 on the same row.
    bool overlaps(const Rect& o) const {
        return !empty() && !o.empty() && x <= o.x + o.w && o.x <= x + w && y <= o.y + o.h && o.y <= y + h;
    }
    Rect united(const Rect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        float l = std::min(x, o.x), t = std::min(y, o.y);
        float r = std::max(x + w, o.x + o.w), b = std::max(y + h, o.y + o.h);
        return {l, t, r - l, b - t};
    }
};

// 2D affine transform: [a c tx; b d ty].
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scales, then rotates, then moves: with sx 2 and 90 degrees at (5, 0), point (1, 0) ends near
    // (5, 2).
    static Affine make(float x, float y, float sx, float sy, float rotDeg) {
        float r = rotDeg * 3.14159265f / 180.f;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
    }
    // The right-hand transform acts first, so a holder's matrix goes on the left of its child's.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine inverse() const {
        float det = a * d - b * c;
        // A zero scale cannot be undone; the zero matrix returned here maps every point to (0, 0).
        if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
        float id = 1.f / det;
        Affine r{d * id, -b * id, -c * id, a * id, 0, 0};
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
    // Axis-aligned box of a transformed rectangle.
    Rect mapRect(const Rect& r) const {
        Vec2 p[4] = {apply({r.x, r.y}), apply({r.x + r.w, r.y}), apply({r.x, r.y + r.h}), apply({r.x + r.w, r.y + r.h})};
        float l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x); t = std::min(t, q.y);
            rr = std::max(rr, q.x); bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
    float scaleX() const { return std::sqrt(a * a + b * b); }
    float scaleY() const { return std::sqrt(c * c + d * d); }
    float rotationDeg() const { return std::atan2(b, a) * 180.f / 3.14159265f; }
};

constexpr float kSceneW = 720.f;
constexpr float kSceneH = 1280.f;

} // namespace bc
