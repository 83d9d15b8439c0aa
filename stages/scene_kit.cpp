/*
 * Builds the small clips that scenes use for scenery and idle motion, and ties a cat box to its
 * album clip. Loop works through Sprite: it keys one Sprite's placement, then passes the area the
 * motion can cover to ornament.
 */
#include "stages/scene_kit.h"

#include <algorithm>
#include <cmath>

#include "album/cat_unlock.h"

namespace bc {

Sprite::Sprite(std::string path, Rect r, float opacity) : Clip("Sprite", 1) {
    auto& d = picture(path, r);
    d.hit = false;
    d.opacity = opacity;
    inputEnabled = false;
}

Loop::Loop(std::string path, Rect r, int frames, KeyState a, KeyState b) : Clip("Loop", frames) {
    inputEnabled = false;
    // With 40 frames the turn comes at frame 21, and frame 40 repeats the state of frame 1, so the
    // wrap shows no jump.
    int half = frames / 2 + 1;
    place<Sprite>(1, frames, "pic", path, r)
        .key(1, a.x, a.y, a.scale, a.rotation, a.alpha, true)
        .key(half, b.x, b.y, b.scale, b.rotation, b.alpha, true)
        .key(frames, a.x, a.y, a.scale, a.rotation, a.alpha);
    // The picture's corners stay within its largest scale times their distance from its origin of
    // the point moving between the two keys' places.
    float far = 0;
    for (float cx : {r.x, r.x + r.w})
        for (float cy : {r.y, r.y + r.h}) far = std::max(far, std::hypot(cx, cy));
    // Rotation needs no term, since turning keeps a corner's distance. Stage 1's fruit has its
    // farthest corner at (75, 165), about 181 away, so around x 95 the box spans -86 to 276.
    far *= std::max(std::fabs(a.scale), std::fabs(b.scale));
    float l = std::min(a.x, b.x) - far, t = std::min(a.y, b.y) - far;
    ornament({l, t, std::max(a.x, b.x) + far - l, std::max(a.y, b.y) + far - t});
}

KeyState keyAt(float x, float y, float scale, float rot, float alpha) {
    KeyState k;
    k.x = x; k.y = y; k.scale = scale; k.rotation = rot; k.alpha = alpha;
    return k;
}

AlbumCatBox::AlbumCatBox(int n) : CatBox(n, [n] { return std::static_pointer_cast<Clip>(make<CatUnlockClip>(n)); }) {}

} // namespace bc
