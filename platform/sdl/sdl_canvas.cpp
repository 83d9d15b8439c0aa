#include "platform/sdl/sdl_canvas.h"

#include <SDL.h>

#include <cmath>

#include "engine/world.h"
#include "platform/sdl/pixels.h"

namespace bc {

namespace {

// The picture cache's budget, in screens of bytes: what a visit to a stage needs (its backdrop, three
// views wide, and what stands on it). It holds what the frame shows even over it.
constexpr double kBudgetScreens = 4.5;
constexpr size_t kMinBudget = 4u << 20;
constexpr int kMaxRegions = 8;

} // namespace

bool SdlCanvas::Placed::sameAs(const Placed& o) const {
    if (kind != o.kind || texId != o.texId || alpha != o.alpha || color != o.color) return false;
    switch (kind) {
    case Copy:
    case Stretch:
    case Rect:
        return dst.x == o.dst.x && dst.y == o.dst.y && dst.w == o.dst.w && dst.h == o.dst.h;
    case Turn:
        return fdst.x == o.fdst.x && fdst.y == o.fdst.y && fdst.w == o.fdst.w && fdst.h == o.fdst.h &&
               angle == o.angle && flip == o.flip;
    case Quad:
        for (int i = 0; i < 4; ++i)
            if (quad[i].x != o.quad[i].x || quad[i].y != o.quad[i].y) return false;
        return true;
    }
    return false;
}

// Sizes in whole pixels: what is drawn 1:1.
long SdlCanvas::Shape::sizeStep(const Shape& o) const {
    return std::max(std::labs(std::lround(w) - std::lround(o.w)), std::labs(std::lround(h) - std::lround(o.h)));
}
bool SdlCanvas::Shape::sameTurn(const Shape& o) const {
    return std::fabs(angle - o.angle) < 1e-3f && mirrored == o.mirrored;
}

SdlCanvas::SdlCanvas(SDL_Renderer* r, size_t maxTextures) : r_(r), cache_(r, maxTextures) { updateLetterbox(); }

SdlCanvas::~SdlCanvas() { clearCache(); }

void SdlCanvas::clearCache() {
    cache_.clear();
    if (target_) SDL_DestroyTexture(target_);
    target_ = nullptr;
    targetTried_ = false;
    direct_ = false;
    prev_.clear();
    cur_.clear();
    ahead_.clear();
    full_ = true;
}

void SdlCanvas::updateLetterbox() {
    int w = 720, h = 1280;
    if (SDL_GetRendererOutputSize(r_, &w, &h) != 0) w = 720, h = 1280;
    if (w != lb_.outW || h != lb_.outH) {
        lb_ = Letterbox::fit(w, h);
        full_ = true;
    }
    scene_ = lb_.scenePixels();
    cache_.setBudget(std::max(kMinBudget, size_t(kBudgetScreens * 4.0 * lb_.outW * lb_.outH)));
}

// A copy of `e` at p.dst: what it paints, what it covers. False when it paints nothing.
bool SdlCanvas::fillCopy(Placed& p, const TextureCache::Entry& e) const {
    if (rectEmpty(e.ink)) return false;
    auto at = [&p](const SDL_Rect& r) { return SDL_Rect{p.dst.x + r.x, p.dst.y + r.y, r.w, r.h}; };
    p.src = e.ink;
    p.texAt = SDL_Point{e.part.x, e.part.y};
    p.bounds = meet(at(e.ink), scene_);
    if (p.alpha == 255 && e.opaque) {
        p.opaque = 2;
        p.cover = p.bounds;
    } else if (p.alpha == 255 && !rectEmpty(e.core)) {
        p.core = e.core;
        p.cover = meet(at(e.core), scene_);
    }
    return true;
}

// Window-space box of the command, for culling and repaint bounds; false when it has none.
bool SdlCanvas::footprint(const DrawCmd& c, Footprint& f) const {
    const Drawable& d = *c.d;
    if (d.rect.empty()) return false;
    Vec2 corner[4] = {{d.rect.x, d.rect.y}, {d.rect.x + d.rect.w, d.rect.y},
                      {d.rect.x + d.rect.w, d.rect.y + d.rect.h}, {d.rect.x, d.rect.y + d.rect.h}};
    f.l = 1e30f, f.t = 1e30f, f.r = -1e30f, f.b = -1e30f;
    for (int i = 0; i < 4; ++i) {
        Vec2 s = c.m.apply(corner[i]);
        f.win[i] = lb_.sceneToWindow(s.x, s.y);
        f.l = std::min(f.l, f.win[i].x);
        f.t = std::min(f.t, f.win[i].y);
        f.r = std::max(f.r, f.win[i].x);
        f.b = std::max(f.b, f.win[i].y);
    }
    if (!(f.r > f.l) || !(f.b > f.t)) return false;
    f.loose = meet(outerRect(f.l, f.t, f.r, f.b, 2), scene_);
    return true;
}

void SdlCanvas::place(const DrawCmd& c, std::vector<Placed>& out) {
    const Drawable& d = *c.d;
    const Affine& m = c.m;
    Footprint f;
    if (!footprint(c, f)) return;
    if (rectEmpty(f.loose) && d.kind != Drawable::Text) return;  // off the scene: never rasterized

    if (d.kind == Drawable::Fill) return placeFill(c, f, out);

    // Decompose into rotation, scale and an optional mirror; shear is not drawn.
    float sx = m.scaleX(), sy = m.scaleY();
    if (sx < 1e-6f || sy < 1e-6f) return;
    Vec2 centre = m.apply(d.rect.centre());
    Pose pose{d.rect.w * sx * lb_.scale, d.rect.h * sy * lb_.scale, m.rotationDeg(), m.a * m.d - m.b * m.c < 0,
              lb_.sceneToWindow(centre.x, centre.y)};
    if (d.kind == Drawable::Picture) placePicture(c, f, pose, out);
    else if (d.kind == Drawable::Text) placeText(c, pose, out);
}

void SdlCanvas::placeFill(const DrawCmd& c, const Footprint& f, std::vector<Placed>& out) {
    const Drawable& d = *c.d;
    Placed p;
    p.alpha = alphaByte(c.alpha * d.opacity);
    if (!p.alpha) return;
    p.color = d.color;
    if (c.m.b == 0 && c.m.c == 0) {
        int x0 = int(std::lround(f.l)), y0 = int(std::lround(f.t));
        p.kind = Placed::Rect;
        p.dst = SDL_Rect{x0, y0, int(std::lround(f.r)) - x0, int(std::lround(f.b)) - y0};
        p.bounds = meet(p.dst, scene_);
        if (p.alpha == 255) p.cover = p.bounds;
    } else {
        p.kind = Placed::Quad;
        for (int i = 0; i < 4; ++i) p.quad[i] = SDL_FPoint{f.win[i].x, f.win[i].y};
        p.bounds = f.loose;
    }
    if (!rectEmpty(p.bounds)) out.push_back(p);
}

void SdlCanvas::placePicture(const DrawCmd& c, const Footprint& f, const Pose& pose, std::vector<Placed>& out) {
    const Drawable& d = *c.d;
    Placed p;
    p.alpha = alphaByte(c.alpha * d.opacity);
    if (!p.alpha || pose.W < 0.5f || pose.H < 0.5f) return;
    Shape shape{pose.W, pose.H, pose.angle, pose.mirrored};
    auto last = prevShapes_.find(&d);
    // A picture holds still when it is new or kept its size (angle) since the last draw. A
    // picture of moderate size that drifts by a pixel (a breath) takes the exact raster of
    // each size it passes, so it repaints only when it moves by a whole pixel.
    bool fresh = last == prevShapes_.end();
    bool small = 4.f * pose.W * pose.H <= float(lb_.outW) * float(lb_.outH);
    bool sizeHeld = fresh || last->second.sizeStep(shape) <= (small ? 1 : 0);
    bool angleHeld = fresh || last->second.sameTurn(shape);
    shapes_[&d] = shape;
    bool upright = std::fabs(pose.angle) < 0.01f && !pose.mirrored;
    if (sizeHeld && upright) {
        if (int sw = stripWidth(std::max(1, int(std::lround(pose.W))), scene_)) return placeStrips(c, f, pose, sw, out);
    }
    if (!sizeHeld && upright) {
        int bw = pixelBucket(pose.W);
        if (int sw = stripWidth(bw, scene_)) return placeStretchedStrips(c, pose, bw, sw, out);
    }
    bool placed = sizeHeld ? placeExact(c, f, pose, angleHeld, out, p) : placeStretched(c, f, pose, p);
    if (placed && !rectEmpty(p.bounds)) out.push_back(p);
}

// At its exact pixel size, copied 1:1: upright, or turned once into a raster of its own.
bool SdlCanvas::placeExact(const DrawCmd& c, const Footprint& f, const Pose& pose, bool angleHeld,
                           const std::vector<Placed>& under, Placed& p) {
    const Drawable& d = *c.d;
    int pw = std::max(1, int(std::lround(pose.W))), ph = std::max(1, int(std::lround(pose.H)));
    TextureCache::Entry* e = nullptr;
    if (std::fabs(pose.angle) < 0.01f && !pose.mirrored) {
        e = cache_.picture(d.path, pw, ph, overSceneOnly(f, p.alpha, pose, under));
    } else {
        // While it turns, angles are taken in half degrees so a swing reuses its rasters;
        // the exact angle follows once it holds.
        float a = angleHeld ? pose.angle : std::round(pose.angle * 2) / 2;
        if (!angleHeld) wantsRedraw_ = true;
        e = cache_.turned(d.path, pw, ph, a, pose.mirrored);
    }
    const Vec2& cw = pose.centre;
    SDL_Rect at{int(std::lround(cw.x - e->w / 2.f)), int(std::lround(cw.y - e->h / 2.f)), e->w, e->h};
    if (e->uniform) return fillOf(p, *e, at);
    if (!e->tex) return false;
    p.kind = Placed::Copy;
    p.tex = e->tex;
    p.texId = e->id;
    p.dst = at;
    return fillCopy(p, *e);
}

// A picture of one colour all over is drawn as a fill of its box `at`.
bool SdlCanvas::fillOf(Placed& p, const TextureCache::Entry& e, const SDL_Rect& at) const {
    p.kind = Placed::Rect;
    p.color = e.colour;
    p.alpha = Uint8((p.alpha * e.alpha + 127) / 255);
    p.dst = at;
    p.bounds = meet(at, scene_);
    if (p.alpha == 255) p.cover = p.bounds;
    return p.alpha != 0;
}

// A large picture with nothing under it but the scene colour (a backdrop) is rasterized onto that
// colour: no clear under it, no blending.
bool SdlCanvas::overSceneOnly(const Footprint& f, uint8_t alpha, const Pose& pose,
                              const std::vector<Placed>& under) const {
    bool only = alpha == 255 && backdropSize(pose.W, pose.H, scene_);
    for (size_t i = 0; only && i < under.size(); ++i) only = !overlap(under[i].bounds, f.loose);
    return only;
}

// A picture as wide as the screen or wider (a backdrop; a stage's is three views wide), upright at
// its exact size: drawn from strips, each made when it first comes into view. Those within a
// screen's width of the view are kept, or made ahead (rasterizeAhead), so a view change draws at once.
void SdlCanvas::placeStrips(const DrawCmd& c, const Footprint& f, const Pose& pose, int stripW,
                            std::vector<Placed>& out) {
    const Drawable& d = *c.d;
    Placed p;
    p.alpha = alphaByte(c.alpha * d.opacity);
    bool overScene = overSceneOnly(f, p.alpha, pose, out);
    stripsPlaced_ = true;
    int pw = std::max(1, int(std::lround(pose.W))), ph = std::max(1, int(std::lround(pose.H)));
    int left = int(std::lround(pose.centre.x - pw / 2.f)), top = int(std::lround(pose.centre.y - ph / 2.f));
    SDL_Rect near = nearScene();
    for (int x0 = 0; x0 < pw; x0 += stripW) {
        int w = std::min(stripW, pw - x0);
        SDL_Rect at{left + x0, top, w, ph};
        if (overlap(at, scene_)) {
            TextureCache::Entry* e = cache_.strip(d.path, pw, ph, x0, w, overScene);
            Placed s = p;
            bool drawn = false;
            if (e->uniform) {
                drawn = fillOf(s, *e, at);
            } else if (e->tex) {
                s.kind = Placed::Copy;
                s.tex = e->tex;
                s.texId = e->id;
                s.dst = at;
                drawn = fillCopy(s, *e);
            }
            if (drawn && !rectEmpty(s.bounds)) out.push_back(s);
        } else if (overlap(at, near)) {
            int gap = at.x >= scene_.x ? at.x - (scene_.x + scene_.w) : scene_.x - (at.x + at.w);
            keepAhead(AheadJob{d.path, pw, ph, x0, w, overScene, gap});
        }
    }
}

// A wide picture while its size changes: stretched from strips of a ladder raster, so it takes no
// big raster of a size nothing else has. One scale both ways, the drawing's shape: the strips cut one
// raster (as the exact ones do) and a tween reuses it.
void SdlCanvas::placeStretchedStrips(const DrawCmd& c, const Pose& pose, int bw, int stripW,
                                     std::vector<Placed>& out) {
    wantsRedraw_ = true;  // the exact strips follow once the picture holds still
    const Drawable& d = *c.d;
    Placed p;
    p.alpha = alphaByte(c.alpha * d.opacity);
    int bh = std::max(1, int(std::lround(bw * d.rect.h / d.rect.w)));
    float kx = pose.W / float(bw), ky = pose.H / float(bh);
    float left = pose.centre.x - pose.W / 2, top = pose.centre.y - pose.H / 2;
    // Edges in whole pixels, each rounded from where it falls: neighbours share theirs, so they
    // neither overlap nor leave a gap.
    auto pixels = [](float l, float t, float r, float b) {
        int x = int(std::lround(l)), y = int(std::lround(t));
        return SDL_Rect{x, y, int(std::lround(r)) - x, int(std::lround(b)) - y};
    };
    for (int x0 = 0; x0 < bw; x0 += stripW) {
        int w = std::min(stripW, bw - x0);
        float l = left + x0 * kx;
        SDL_Rect at = pixels(l, top, l + w * kx, top + pose.H);
        if (rectEmpty(at) || !overlap(at, scene_)) continue;
        TextureCache::Entry* e = cache_.strip(d.path, bw, bh, x0, w, false);
        Placed s = p;
        if (e->uniform) {
            if (!fillOf(s, *e, at)) continue;
        } else if (e->tex) {
            const SDL_Rect& part = e->part;  // its texture may hold only the inked part
            s.kind = Placed::Stretch;
            s.tex = e->tex;
            s.texId = e->id;
            s.dst = pixels(l + part.x * kx, top + part.y * ky, l + (part.x + part.w) * kx, top + (part.y + part.h) * ky);
            s.bounds = meet(s.dst, scene_);
        } else {
            continue;
        }
        if (!rectEmpty(s.bounds)) out.push_back(s);
    }
}

// The scene and a scene's width either side: what a view change may show next.
SDL_Rect SdlCanvas::nearScene() const { return SDL_Rect{scene_.x - scene_.w, scene_.y, 3 * scene_.w, scene_.h}; }

// An upright picture a view change away, kept or made ahead at the size it would be drawn at.
void SdlCanvas::wantAhead(const DrawCmd& c) {
    const Drawable& d = *c.d;
    const Affine& m = c.m;
    uint8_t alpha = alphaByte(c.alpha * d.opacity);
    Footprint f;
    if (!alpha || !footprint(c, f) || !overlap(outerRect(f.l, f.t, f.r, f.b, 0), nearScene())) return;
    float sx = m.scaleX(), sy = m.scaleY();
    if (sx < 1e-6f || sy < 1e-6f || m.a * m.d - m.b * m.c < 0 || std::fabs(m.rotationDeg()) >= 0.01f) return;
    float W = d.rect.w * sx * lb_.scale, H = d.rect.h * sy * lb_.scale;
    if (W < 0.5f || H < 0.5f) return;
    int pw = std::max(1, int(std::lround(W))), ph = std::max(1, int(std::lround(H)));
    if (stripWidth(pw, scene_)) return;  // its strips are kept as it comes near
    int gap = f.l >= scene_.x ? int(f.l) - (scene_.x + scene_.w) : scene_.x - int(f.r);
    // Laid on the scene colour when it would have nothing under it: not over a backdrop.
    bool overScene = alpha == 255 && backdropSize(W, H, scene_) && !stripsPlaced_;
    keepAhead(AheadJob{d.path, pw, ph, 0, 0, overScene, gap});
}

void SdlCanvas::keepAhead(const AheadJob& j) {
    std::string key = j.w ? TextureCache::stripKey(j.path, j.pw, j.ph, j.x0, j.w, j.overScene)
                          : TextureCache::pictureKey(j.path, j.pw, j.ph, j.overScene);
    if (size_t held = cache_.keep(key)) aheadBytes_ += held;
    else ahead_.push_back(j);
}

bool SdlCanvas::rasterizeAhead() {
    // Not beside a draw that rasterized (a view change draws first, and at once).
    if (drewRasters_) {
        drewRasters_ = false;
        return false;
    }
    if (ahead_.empty()) return false;
    // The nearest first, and only within the budget beside what the frame shows and what is kept
    // ahead already: never in place of either.
    size_t best = 0;
    for (size_t i = 1; i < ahead_.size(); ++i)
        if (ahead_[i].distance < ahead_[best].distance) best = i;
    AheadJob j = ahead_[best];
    size_t bytes = size_t(j.w ? j.w : j.pw) * size_t(j.ph) * 4;
    if (cache_.bytesInUse() + aheadBytes_ + bytes > cache_.budget()) {
        ahead_.clear();
        return false;
    }
    ahead_.erase(ahead_.begin() + long(best));
    TextureCache::Entry* e = j.w ? cache_.strip(j.path, j.pw, j.ph, j.x0, j.w, j.overScene)
                                 : cache_.picture(j.path, j.pw, j.ph, j.overScene);
    aheadBytes_ += e->bytes;
    return true;
}

// While its size changes: stretched from a raster of the size ladder; a turned one from a raster of
// the ladder turned to the nearest half degree (so a swing reuses them), its shape kept.
bool SdlCanvas::placeStretched(const DrawCmd& c, const Footprint& f, const Pose& pose, Placed& p) {
    wantsRedraw_ = true;  // the exact raster follows once the picture holds still
    const Vec2& cw = pose.centre;
    if (std::fabs(pose.angle) < 0.01f && !pose.mirrored) {
        TextureCache::Entry* e = cache_.picture(c.d->path, pixelBucket(pose.W), pixelBucket(pose.H));
        // Whole pixels here too: a slow change (a breath) repaints only when it moves a pixel.
        int pw = std::max(1, int(std::lround(pose.W))), ph = std::max(1, int(std::lround(pose.H)));
        SDL_Rect at{int(std::lround(cw.x - pw / 2.f)), int(std::lround(cw.y - ph / 2.f)), pw, ph};
        if (e->uniform) return fillOf(p, *e, at);
        if (!e->tex) return false;
        stretchTo(p, *e, at);
        return true;
    }
    int bw = pixelBucket(pose.W), bh = std::max(1, int(std::lround(bw * pose.H / pose.W)));
    float k = pose.W / float(bw);
    TextureCache::Entry* e = cache_.turned(c.d->path, bw, bh, std::round(pose.angle * 2) / 2, pose.mirrored);
    if (e->uniform) {
        p.kind = Placed::Quad;
        p.color = e->colour;
        p.alpha = Uint8((p.alpha * e->alpha + 127) / 255);
        for (int i = 0; i < 4; ++i) p.quad[i] = SDL_FPoint{f.win[i].x, f.win[i].y};
        p.bounds = f.loose;
        return p.alpha != 0;
    }
    if (!e->tex) return false;
    float w = e->w * k, h = e->h * k;
    SDL_Rect at{int(std::lround(cw.x - w / 2)), int(std::lround(cw.y - h / 2)), std::max(1, int(std::lround(w))),
                std::max(1, int(std::lround(h)))};
    stretchTo(p, *e, at);
    return true;
}

// The picture's texture stretched over `at`.
void SdlCanvas::stretchTo(Placed& p, const TextureCache::Entry& e, const SDL_Rect& at) const {
    p.kind = Placed::Stretch;
    p.tex = e.tex;
    p.texId = e.id;
    p.dst = at;
    p.bounds = meet(p.dst, scene_);
    placePart(p, e, SDL_FRect{float(at.x), float(at.y), float(at.w), float(at.h)});
}

// Where the part of a picture its texture holds lands when the whole box is drawn at `box`.
void SdlCanvas::placePart(Placed& p, const TextureCache::Entry& e, const SDL_FRect& box) const {
    const SDL_Rect& part = e.part;
    if (part.x == 0 && part.y == 0 && part.w == e.w && part.h == e.h) return;
    float kx = box.w / float(e.w), ky = box.h / float(e.h);
    p.sub = true;
    p.fsub = SDL_FRect{box.x + part.x * kx, box.y + part.y * ky, part.w * kx, part.h * ky};
}

void SdlCanvas::placeText(const DrawCmd& c, const Pose& pose, std::vector<Placed>& out) {
    const Drawable& d = *c.d;
    Placed p;
    p.alpha = alphaByte(c.alpha);
    int px = int(std::lround(d.style.size * c.m.scaleY() * lb_.scale));
    if (!p.alpha || px < 3 || c.text.empty()) return;
    const float W = pose.W, H = pose.H, angle = pose.angle;
    TextureCache::Entry* e = cache_.text(c.text, std::min(px, 1024), int(std::ceil(W)), d.style.color, d.style.align);
    if (!e->tex) return;
    // Horizontal place by the style's alignment, vertically centred in the rect.
    float ox = d.style.align < 0 ? 0 : d.style.align > 0 ? W - e->w : (W - e->w) / 2;
    float oy = (H - e->h) / 2;
    float dx = ox + e->w / 2.f - W / 2, dy = oy + e->h / 2.f - H / 2;
    float rad = float(angle * 3.14159265358979 / 180.0);
    float cx = pose.centre.x + dx * std::cos(rad) - dy * std::sin(rad);
    float cy = pose.centre.y + dx * std::sin(rad) + dy * std::cos(rad);
    p.tex = e->tex;
    p.texId = e->id;
    if (std::fabs(angle) < 0.01f) {
        p.kind = Placed::Copy;
        p.dst = SDL_Rect{int(std::lround(cx - e->w / 2.f)), int(std::lround(cy - e->h / 2.f)), e->w, e->h};
        if (!fillCopy(p, *e)) return;
    } else {
        p.kind = Placed::Turn;
        p.fdst = SDL_FRect{cx - e->w / 2.f, cy - e->h / 2.f, float(e->w), float(e->h)};
        p.angle = angle;
        float ext = std::hypot(float(e->w), float(e->h)) / 2;
        p.bounds = meet(outerRect(cx - ext, cy - ext, cx + ext, cy + ext, 2), scene_);
    }
    if (!rectEmpty(p.bounds)) out.push_back(p);
}

// Rectangles where this frame's commands differ from the last frame's: every pixel outside them
// is covered by the same commands, in the same order, as before.
std::vector<SDL_Rect> SdlCanvas::changedRegions() {
    std::vector<SDL_Rect> regions;
    auto add = [&](SDL_Rect r) {
        if (rectEmpty(r)) return;
        // Overlapping rectangles become one, so no pixel is painted twice.
        for (size_t i = 0; i < regions.size();) {
            if (overlap(regions[i], r)) {
                r = unite(r, regions[i]);
                regions.erase(regions.begin() + long(i));
                i = 0;
            } else {
                ++i;
            }
        }
        regions.push_back(r);
    };
    size_t n0 = prev_.size(), n1 = cur_.size(), pre = 0, suf = 0;
    while (pre < n0 && pre < n1 && prev_[pre].sameAs(cur_[pre])) ++pre;
    while (suf < n0 - pre && suf < n1 - pre && prev_[n0 - 1 - suf].sameAs(cur_[n1 - 1 - suf])) ++suf;
    if (n0 == n1) {
        for (size_t i = pre; i < n1 - suf; ++i)
            if (!prev_[i].sameAs(cur_[i])) {
                add(prev_[i].bounds);
                add(cur_[i].bounds);
            }
    } else {
        for (size_t i = pre; i < n0 - suf; ++i) add(prev_[i].bounds);
        for (size_t i = pre; i < n1 - suf; ++i) add(cur_[i].bounds);
    }
    // A stretched or turned copy is drawn whole or not at all: SDL's scaling does not promise the
    // same pixels when clipped differently.
    for (bool grown = true; grown;) {
        grown = false;
        for (const Placed& p : cur_) {
            if (p.kind == Placed::Copy || p.kind == Placed::Rect) continue;
            for (const SDL_Rect& g : regions)
                if (overlap(g, p.bounds) && !within(p.bounds, g)) {
                    add(p.bounds);
                    grown = true;
                    break;
                }
            if (grown) break;
        }
    }
    while (regions.size() > size_t(kMaxRegions)) {
        // Merge the pair that grows least.
        size_t bi = 0, bj = 1, best = SIZE_MAX;
        for (size_t i = 0; i < regions.size(); ++i)
            for (size_t j = i + 1; j < regions.size(); ++j) {
                size_t grow = area(unite(regions[i], regions[j])) - area(regions[i]) - area(regions[j]);
                if (grow < best) best = grow, bi = i, bj = j;
            }
        SDL_Rect u = unite(regions[bi], regions[bj]);
        regions.erase(regions.begin() + long(bj));
        regions.erase(regions.begin() + long(bi));
        add(u);
    }
    return regions;
}

void SdlCanvas::paintOne(const Placed& p) {
    switch (p.kind) {
    case Placed::Copy: {
        // Rectangles of the picture's box, in its texture (which may start at texAt).
        auto inTex = [&p](const SDL_Rect& r) { return SDL_Rect{r.x - p.texAt.x, r.y - p.texAt.y, r.w, r.h}; };
        SDL_SetTextureAlphaMod(p.tex, p.alpha);
        if (p.opaque == 2) {
            SDL_SetTextureBlendMode(p.tex, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(r_, p.tex, nullptr, &p.dst);
        } else if (!rectEmpty(p.core)) {
            // The opaque core is copied; only the inked rest around it is blended.
            const SDL_Rect& i = p.src;
            const SDL_Rect& c = p.core;
            SDL_Rect at{p.dst.x + c.x, p.dst.y + c.y, c.w, c.h};
            SDL_Rect from = inTex(c);
            SDL_SetTextureBlendMode(p.tex, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(r_, p.tex, &from, &at);
            SDL_SetTextureBlendMode(p.tex, SDL_BLENDMODE_BLEND);
            SDL_Rect rest[4] = {{i.x, i.y, i.w, c.y - i.y},
                                {i.x, c.y + c.h, i.w, i.y + i.h - c.y - c.h},
                                {i.x, c.y, c.x - i.x, c.h},
                                {c.x + c.w, c.y, i.x + i.w - c.x - c.w, c.h}};
            for (const SDL_Rect& r : rest) {
                if (rectEmpty(r)) continue;
                SDL_Rect to{p.dst.x + r.x, p.dst.y + r.y, r.w, r.h};
                from = inTex(r);
                SDL_RenderCopy(r_, p.tex, &from, &to);
            }
        } else {
            SDL_Rect to{p.dst.x + p.src.x, p.dst.y + p.src.y, p.src.w, p.src.h};
            SDL_Rect from = inTex(p.src);
            SDL_SetTextureBlendMode(p.tex, SDL_BLENDMODE_BLEND);
            SDL_RenderCopy(r_, p.tex, &from, &to);
        }
        return;
    }
    case Placed::Stretch:
        SDL_SetTextureAlphaMod(p.tex, p.alpha);
        SDL_SetTextureBlendMode(p.tex, SDL_BLENDMODE_BLEND);
        if (p.sub) SDL_RenderCopyF(r_, p.tex, nullptr, &p.fsub);
        else SDL_RenderCopy(r_, p.tex, nullptr, &p.dst);
        return;
    case Placed::Turn:
        SDL_SetTextureAlphaMod(p.tex, p.alpha);
        SDL_SetTextureBlendMode(p.tex, SDL_BLENDMODE_BLEND);
        SDL_RenderCopyExF(r_, p.tex, nullptr, &p.fdst, p.angle, nullptr, SDL_RendererFlip(p.flip));
        return;
    case Placed::Rect: {
        SDL_Color col = rgb(p.color);
        SDL_SetRenderDrawBlendMode(r_, p.alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r_, col.r, col.g, col.b, p.alpha);
        SDL_RenderFillRect(r_, &p.dst);
        return;
    }
    case Placed::Quad: {
        SDL_Color col = rgb(p.color, p.alpha);
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{p.quad[i], col, SDL_FPoint{0, 0}};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        // An untextured shape blends by the draw mode: set it, not left by whatever drew before.
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(r_, nullptr, v, 4, idx, 6);
        return;
    }
    }
}

void SdlCanvas::paint(const SDL_Rect& region) {
    SDL_RenderSetClipRect(r_, &region);
    if (!within(region, scene_)) {
        SDL_Color bar = rgb(kBarColour);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, bar.r, bar.g, bar.b, 255);
        SDL_RenderFillRect(r_, &region);
    }
    SDL_Rect sr = meet(region, scene_);
    if (rectEmpty(sr)) return;
    SDL_RenderSetClipRect(r_, &sr);
    // Whatever an opaque picture covers later is not drawn first.
    size_t from = 0;
    bool covered = false;
    for (size_t i = cur_.size(); i-- > 0;)
        if (!rectEmpty(cur_[i].cover) && within(sr, cur_[i].cover)) {
            from = i;
            covered = true;
            break;
        }
    if (!covered) {
        SDL_Color bg = rgb(kSceneColour);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, bg.r, bg.g, bg.b, 255);
        SDL_RenderFillRect(r_, &sr);
    }
    for (size_t i = from; i < cur_.size(); ++i)
        if (overlap(cur_[i].bounds, sr)) paintOne(cur_[i]);
    lastPixels_ += area(region);
}

bool SdlCanvas::ensureTarget() {
    if (direct_) return true;
    if (target_ && targetW_ == lb_.outW && targetH_ == lb_.outH) return true;
    if (target_) SDL_DestroyTexture(target_);
    target_ = nullptr;
    full_ = true;
    if (targetTried_ && targetW_ == lb_.outW && targetH_ == lb_.outH) return false;
    targetTried_ = true;
    targetW_ = lb_.outW;
    targetH_ = lb_.outH;
    SDL_RendererInfo info{};
    if (!frameTexture_ && SDL_GetRendererInfo(r_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
        // The software renderer draws into a surface that keeps its pixels from frame to frame.
        direct_ = true;
        return true;
    }
    if (!SDL_RenderTargetSupported(r_)) return false;
    target_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, lb_.outW, lb_.outH);
    if (target_) SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
    return target_ != nullptr;
}

bool SdlCanvas::draw(const World& world) {
    updateLetterbox();
    cache_.beginDraw();
    lastPixels_ = 0;
    lastRegions_.clear();
    wantsRedraw_ = false;
    prev_.swap(cur_);
    cur_.clear();
    prevShapes_.swap(shapes_);
    shapes_.clear();
    ahead_.clear();
    aheadBytes_ = 0;
    stripsPlaced_ = false;
    size_t made = cache_.made();
    for (const DrawCmd& c : world.displayList()) place(c, cur_);
    drewRasters_ = cache_.made() != made;
    for (const DrawCmd& c : world.nearList()) wantAhead(c);

    bool kept = ensureTarget();
    SDL_Rect whole{0, 0, lb_.outW, lb_.outH};
    std::vector<SDL_Rect> regions;
    if (!kept || full_ || !partial_) {
        regions.push_back(whole);
    } else {
        regions = changedRegions();
        size_t sum = 0;
        for (auto& g : regions) sum += area(g);
        if (sum * 2 > area(whole)) regions.assign(1, whole);  // most of it changed
    }
    full_ = false;
    if (kept && regions.empty()) {
        cache_.trim();
        return false;
    }
    if (target_) SDL_SetRenderTarget(r_, target_);
    for (const SDL_Rect& g : regions) {
        lastRegions_.push_back(meet(g, whole));
        paint(lastRegions_.back());
    }
    SDL_RenderSetClipRect(r_, nullptr);
    if (target_) {
        SDL_SetRenderTarget(r_, nullptr);
        SDL_RenderSetClipRect(r_, nullptr);
        SDL_RenderCopy(r_, target_, nullptr, nullptr);
    }
    cache_.trim();
    return true;
}

} // namespace bc
