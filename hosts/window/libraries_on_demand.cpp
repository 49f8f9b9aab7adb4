// SPDX-License-Identifier: MIT
// The window's libraries, SDL and Xlib, are loaded when the first window is made, not when the
// program starts: the command-line modes never open a window and need none of their dozens of
// shared libraries.  Each function the window host calls is defined here and hands on to the
// library's own, looked up at its first call.  A function of SDL or Xlib that the host starts to
// use goes into the list below; the link fails until it does.

#include <SDL.h>
#include <X11/Xlib.h>

#include "hosts/common/libraries_on_demand.hpp"

namespace {

using hosts::on_demand::Library;

const Library& sdlLibrary() {
    static const Library library = hosts::on_demand::load("libSDL2-2.0.so.0", "the window library");
    return library;
}

const Library& xlibLibrary() {
    static const Library library = hosts::on_demand::load("libX11.so.6", "the window library");
    return library;
}

}  // namespace

// Without SDL, SDL_Init fails and SDL_GetError says why, so that the window host reports it;
// any other function does nothing and gives zero, a null pointer or false.
#define SDL_ON_DEMAND(Returns, Name, Params, Args) \
    ON_DEMAND_OR(sdlLibrary(), decltype(loaded Args)(), Returns, Name, Params, Args)

ON_DEMAND_OR(sdlLibrary(), -1, int, SDL_Init, (Uint32 flags), (flags))
ON_DEMAND_OR(sdlLibrary(), -1, int, SDL_InitSubSystem, (Uint32 flags), (flags))
ON_DEMAND_OR(sdlLibrary(), sdlLibrary().error.c_str(), const char*, SDL_GetError, (void), ())
SDL_ON_DEMAND(void, SDL_CloseAudioDevice, (SDL_AudioDeviceID dev), (dev))
SDL_ON_DEMAND(SDL_Window*, SDL_CreateWindow,
              (const char* title, int x, int y, int w, int h, Uint32 flags),
              (title, x, y, w, h, flags))
SDL_ON_DEMAND(void, SDL_DestroyWindow, (SDL_Window * window), (window))
SDL_ON_DEMAND(const char*, SDL_GetCurrentVideoDriver, (void), ())
SDL_ON_DEMAND(int, SDL_GetDisplayUsableBounds, (int displayIndex, SDL_Rect* rect),
              (displayIndex, rect))
SDL_ON_DEMAND(const char*, SDL_GetHint, (const char* name), (name))
SDL_ON_DEMAND(Uint32, SDL_GetQueuedAudioSize, (SDL_AudioDeviceID dev), (dev))
SDL_ON_DEMAND(Uint64, SDL_GetTicks64, (void), ())
SDL_ON_DEMAND(Uint32, SDL_GetWindowFlags, (SDL_Window * window), (window))
SDL_ON_DEMAND(SDL_Surface*, SDL_GetWindowSurface, (SDL_Window * window), (window))
SDL_ON_DEMAND(int, SDL_LockSurface, (SDL_Surface * surface), (surface))
SDL_ON_DEMAND(Uint32, SDL_MapRGB, (const SDL_PixelFormat* format, Uint8 r, Uint8 g, Uint8 b),
              (format, r, g, b))
SDL_ON_DEMAND(SDL_AudioDeviceID, SDL_OpenAudioDevice,
              (const char* device, int iscapture, const SDL_AudioSpec* desired,
               SDL_AudioSpec* obtained, int allowed_changes),
              (device, iscapture, desired, obtained, allowed_changes))
SDL_ON_DEMAND(void, SDL_PauseAudioDevice, (SDL_AudioDeviceID dev, int pause_on), (dev, pause_on))
SDL_ON_DEMAND(int, SDL_PollEvent, (SDL_Event * event), (event))
SDL_ON_DEMAND(int, SDL_PushEvent, (SDL_Event * event), (event))
SDL_ON_DEMAND(int, SDL_QueueAudio, (SDL_AudioDeviceID dev, const void* data, Uint32 len),
              (dev, data, len))
SDL_ON_DEMAND(void, SDL_Quit, (void), ())
SDL_ON_DEMAND(SDL_bool, SDL_SetHint, (const char* name, const char* value), (name, value))
SDL_ON_DEMAND(int, SDL_SetWindowFullscreen, (SDL_Window * window, Uint32 flags), (window, flags))
SDL_ON_DEMAND(int, SDL_ShowCursor, (int toggle), (toggle))
SDL_ON_DEMAND(void, SDL_StartTextInput, (void), ())
SDL_ON_DEMAND(void, SDL_UnlockSurface, (SDL_Surface * surface), (surface))
SDL_ON_DEMAND(int, SDL_UpdateWindowSurfaceRects,
              (SDL_Window * window, const SDL_Rect* rects, int numrects), (window, rects, numrects))
SDL_ON_DEMAND(int, SDL_WaitEventTimeout, (SDL_Event * event, int timeout), (event, timeout))

// SDL has loaded Xlib by the time the host sets an error handler on an X display.
ON_DEMAND_OR(xlibLibrary(), nullptr, XErrorHandler, XSetErrorHandler, (XErrorHandler handler),
             (handler))
