// SPDX-License-Identifier: MIT
// The floor for the window: a bare SDL program that opens a window of the size Tidewell opens
// (1280 x 960), fills it with one colour and shows it, and fills it with the next colour at each
// key, sending its surface straight to X11 as Tidewell's window does.  Ends when the window is
// closed or at SIGTERM.
#include <SDL.h>

static void fill(SDL_Window* window, Uint8 shade) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    SDL_FillRect(surface, NULL, SDL_MapRGB(surface->format, shade, 0, 255 - shade));
    SDL_UpdateWindowSurface(window);
}

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          1280, 960, SDL_WINDOW_RESIZABLE);
    if (window == NULL) {
        return 1;
    }
    Uint8 shade = 64;
    fill(window, shade);
    SDL_Event event;
    while (SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT) {
            break;
        }
        if (event.type == SDL_KEYDOWN) {
            shade = (Uint8)(shade + 64);
            fill(window, shade);
        }
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
