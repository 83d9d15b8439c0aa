/*
 * Fits the fixed-size scene into an output of any size, centred, and gives the whole pixels it
 * covers.
 */
#include "platform/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

namespace bc {

Letterbox Letterbox::fit(int w, int h) {
    Letterbox lb;
    // At least one pixel, because windowToScene() divides by the scale.
    lb.outW = std::max(w, 1);
    lb.outH = std::max(h, 1);
    lb.scale = std::min(lb.outW / kSceneW, lb.outH / kSceneH);
    lb.offX = (lb.outW - kSceneW * lb.scale) / 2;
    lb.offY = (lb.outH - kSceneH * lb.scale) / 2;
    return lb;
}

SDL_Rect Letterbox::scenePixels() const {
    return SDL_Rect{int(std::floor(offX)), int(std::floor(offY)), int(std::ceil(kSceneW * scale)),
                    int(std::ceil(kSceneH * scale))};
}

} // namespace bc
