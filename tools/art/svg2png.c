/* Renders an SVG through SDL2_image (nanosvg, the same renderer the game uses) to a PNG,
   so art is checked the way the game will draw it.
   Build: cc svg2png.c -o svg2png $(pkg-config --cflags --libs SDL2_image)
   Use:   svg2png in.svg out.png [width]   (height follows the aspect ratio; 0 = natural size)
          an out name ending in .bmp writes a 32-bit BMP instead, for tools that read pixels */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char **argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: %s in.svg out.png [width]\n", argv[0]);
        return 2;
    }
    int w = argc > 3 ? atoi(argv[3]) : 0;
    SDL_RWops *rw = SDL_RWFromFile(argv[1], "rb");
    if (!rw) { fprintf(stderr, "open %s: %s\n", argv[1], SDL_GetError()); return 1; }
    SDL_Surface *s = IMG_LoadSizedSVG_RW(rw, w, 0);
    SDL_RWclose(rw);
    if (!s) { fprintf(stderr, "load %s: %s\n", argv[1], IMG_GetError()); return 1; }
    size_t n = strlen(argv[2]);
    int bmp = n > 4 && strcmp(argv[2] + n - 4, ".bmp") == 0;
    if ((bmp ? SDL_SaveBMP(s, argv[2]) : IMG_SavePNG(s, argv[2])) != 0) {
        fprintf(stderr, "save: %s\n", bmp ? SDL_GetError() : IMG_GetError());
        return 1;
    }
    SDL_FreeSurface(s);
    return 0;
}
