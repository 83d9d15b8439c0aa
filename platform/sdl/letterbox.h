#pragma once
#include <cstdint>

#include <SDL_rect.h>

#include "engine/geometry.h"

namespace bc {

// Where the 720x1280 scene sits in an output of w x h pixels: scaled to fit, centred, bars around.
struct Letterbox {
    int outW = 720, outH = 1280;
    float scale = 1, offX = 0, offY = 0;

    static Letterbox fit(int outW, int outH);
    Vec2 windowToScene(float px, float py) const { return {(px - offX) / scale, (py - offY) / scale}; }
    Vec2 sceneToWindow(float sx, float sy) const { return {offX + sx * scale, offY + sy * scale}; }
    // The output pixels the scene covers (whole pixels, the partly covered ones included).
    SDL_Rect scenePixels() const;
};

constexpr uint32_t kBarColour = 0x2a1c15;    // dark warm brown around the scene
constexpr uint32_t kSceneColour = 0xfff4e0;  // cream under everything the scene draws

} // namespace bc
