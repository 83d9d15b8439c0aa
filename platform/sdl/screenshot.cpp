/*
 * Draws one frame through a temporary SdlCanvas on a software renderer whose target is a plain
 * memory surface, then encodes that surface.
 */
#include "platform/sdl/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "engine/world.h"
#include "platform/sdl/sdl_canvas.h"

namespace bc {

bool savePng(World& world, const std::string& path) {
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, int(kSceneW), int(kSceneH), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surf) {
        std::fprintf(stderr, "boxcats: screenshot: %s\n", SDL_GetError());
        return false;
    }
    bool ok = false;
    if (SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf)) {
        {
            // The inner scope ends the canvas before its renderer: its destructor still destroys
            // textures that belong to r.
            SdlCanvas canvas(r, 1024);
            world.buildDisplayList();
            canvas.draw(world);
            // SDL may queue draw calls; presenting flushes them into surf before it is saved.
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
    // The renderer never owned surf, so it is freed here whether or not one was created.
    SDL_FreeSurface(surf);
    return ok;
}

} // namespace bc
