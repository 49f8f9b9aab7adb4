// SPDX-License-Identifier: MIT
#include "hosts/window/sdl_host.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "console/program_exit.hpp"
#include "console/strings.hpp"
#include "hosts/common/window_picture.hpp"
#include "hosts/keys/host_key_buffer.hpp"
#include "hosts/keys/key_mapping.hpp"
#include "hosts/keys/text_keys.hpp"
#include "hosts/local_time/local_time.hpp"
#include "hosts/signals/stop_signals.hpp"
#include "hosts/window/x11_error_filter.hpp"

namespace hosts {

using console::beepDurationMs;
using console::beepToneHz;
using console::KeyEvent;
using console::LocalTime;
using console::Page;
using console::Palette;
using console::PixelRect;
using console::ProgramExit;
using console::Rgb;
namespace colour = console::colour;
using console::hardwareColourCount;
using console::hardwareColourRgb;
using console::quoted;
using console::systemLocalTime;

namespace {

constexpr int beepRateHz = 44100;
constexpr Sint16 beepAmplitude = 4000;
// How soon a picture that could not be drawn is tried again while the program waits.
constexpr int redrawRetryMs = 100;

// True for the video drivers that show nothing; SDL falls back to them when there is no
// display, and a program in an invisible window would wait for keys forever.
bool isHeadlessDriver(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

constexpr const char* noDisplayMessage = "no display found (is DISPLAY or WAYLAND_DISPLAY set?)";

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// Wayland finds its socket in XDG_RUNTIME_DIR unless WAYLAND_DISPLAY gives a full path.
bool waylandReachable() {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return isSet("XDG_RUNTIME_DIR") || (wayland != nullptr && *wayland == '/');
}

bool videoDriverChosen() {
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
}

// True when neither an X display nor a Wayland compositor can be reached.
bool noDisplayToTry() {
    return !isSet("DISPLAY") && !waylandReachable() && !videoDriverChosen();
}

// Trying Wayland where it cannot be reached fails anyway, after the Wayland library has printed
// a line of its own to standard error; so then only X is tried, and its failure is the one told.
void tryOnlyX11WithoutWayland() {
    if (!videoDriverChosen() && !waylandReachable()) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
}

bool triesOnlyX11() {
    const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return driver != nullptr && std::string_view(driver) == "x11";
}

// The displays that SDL tries, for the message when it reaches none: the Wayland compositor's
// socket (SDL's default name where WAYLAND_DISPLAY is not set) and the X display.
std::string displaysNotReached() {
    std::string tried;
    if (waylandReachable()) {
        tried = "the Wayland display " +
                quoted(isSet("WAYLAND_DISPLAY") ? std::getenv("WAYLAND_DISPLAY") : "wayland-0");
    }
    if (isSet("DISPLAY")) {
        tried += (tried.empty() ? "" : " nor ") + std::string("the X display ") +
                 quoted(std::getenv("DISPLAY"));
    }
    return tried.empty() ? std::string(noDisplayMessage) : "cannot reach " + tried;
}

// Why SDL could not start its video: with X as the only driver to try, the one thing that
// fails is the connection to the display.
std::string videoFailure() {
    if (triesOnlyX11() && isSet("DISPLAY")) {
        return std::string("cannot connect to the X display '") + std::getenv("DISPLAY") + "'";
    }
    return SDL_GetError();
}

// SDL's wait for events goes on through a signal, and a handler may not push an event itself;
// so a thread waits for the stop signals' pipe and pushes an event that ends the wait, and a
// stop is taken at once however long the program meant to wait.  The pipe stays readable once
// a stop came, so the thread pushes one event and then waits for its own end alone.
class StopWaker {
  public:
    explicit StopWaker(int wakeFd) : wakeFd_(wakeFd) {
        if (wakeFd_ < 0 || pipe2(endFds_.data(), O_CLOEXEC) != 0) {
            return;  // a stop is then taken when a wait ends of itself
        }
        thread_ = std::thread([this] { pushAnEventForTheStop(); });
    }
    ~StopWaker() {
        if (thread_.joinable()) {
            [[maybe_unused]] const ssize_t written = write(endFds_[1], "", 1);
            thread_.join();
            close(endFds_[0]);
            close(endFds_[1]);
        }
    }
    StopWaker(const StopWaker&) = delete;
    StopWaker& operator=(const StopWaker&) = delete;

  private:
    void pushAnEventForTheStop() {
        std::array<pollfd, 2> watched{{{endFds_[0], POLLIN, 0}, {wakeFd_, POLLIN, 0}}};
        nfds_t count = watched.size();
        while (poll(watched.data(), count, -1) >= 0 || errno == EINTR) {
            if (watched[0].revents != 0) {
                return;
            }
            if (count == 2 && watched[1].revents != 0) {
                SDL_Event event{};
                event.type = SDL_USEREVENT;
                SDL_PushEvent(&event);
                count = 1;
            }
        }
    }

    int wakeFd_;
    std::array<int, 2> endFds_{-1, -1};
    std::thread thread_;
};

bool usesX11() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::string_view(driver) == "x11";
}

struct SdlLibrary {
    SdlLibrary() {
        if (noDisplayToTry()) {
            throw std::runtime_error(noDisplayMessage);
        }
        tryOnlyX11WithoutWayland();
        // The program's own handlers take the stop signals (CaughtStopSignals).
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Before SDL sets its own X error handler: SDL_Quit puts back the one it found, and the
        // last wake can fail while SDL_Quit closes its connections.
        if (isSet("DISPLAY")) {
            letLateWakeupsPass();
        }
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(videoFailure());
        }
        const char* driver = SDL_GetCurrentVideoDriver();
        if (SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr && driver != nullptr &&
            isHeadlessDriver(driver)) {
            SDL_Quit();
            throw std::runtime_error(displaysNotReached());
        }
    }
    ~SdlLibrary() { SDL_Quit(); }
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;
};

struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <typename T>
T* required(T* object) {
    if (object == nullptr) {
        throw std::runtime_error(SDL_GetError());
    }
    return object;
}

// The largest scale not above the requested one whose window fits on the screen.
int fittingScale(int requestedScale) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return requestedScale;
    }
    int scale = requestedScale;
    while (scale > minWindowScale &&
           (frameWidthPx * scale > usable.w || frameHeightPx * scale > usable.h)) {
        --scale;
    }
    return scale;
}

// On X11 the window's surface goes straight to the display, a rectangle at a time; by default
// SDL would send it through a renderer that redraws and presents the whole window for every
// change.  The other video drivers have no such surface of their own and keep the renderer.
void sendSurfaceStraightToX11() {
    if (usesX11() && SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION) == nullptr) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

// The hardware colours in the pixel format of the window's surface.
// Sharp scaling mixes the bytes of two window pixels; a format whose channels are not whole
// bytes is shown crisp instead.
PixelScaling scalingFor(SDL_Window* window, PixelScaling wanted) {
    const SDL_PixelFormat* format = required(SDL_GetWindowSurface(window))->format;
    const bool byteChannels = format->Rloss == 0 && format->Gloss == 0 && format->Bloss == 0 &&
                              format->Rshift % 8 == 0 && format->Gshift % 8 == 0 &&
                              format->Bshift % 8 == 0;
    return byteChannels ? wanted : PixelScaling::crisp;
}

HardwarePixels hardwarePixels(SDL_Window* window) {
    const SDL_PixelFormat* format = required(SDL_GetWindowSurface(window))->format;
    if (format->BytesPerPixel != 4) {
        throw std::runtime_error("the display does not have 32-bit pixels");
    }
    HardwarePixels pixels{};
    for (int colour = 0; colour < hardwareColourCount; ++colour) {
        const Rgb rgb = hardwareColourRgb(colour);
        pixels[colour] = SDL_MapRGB(format, rgb.red, rgb.green, rgb.blue);
    }
    return pixels;
}

struct KeyName {
    SDL_Keycode sym;
    HostKey key;
};

constexpr KeyName keyNames[] = {
    {SDLK_RETURN, HostKey::enter},
    {SDLK_KP_ENTER, HostKey::keypadEnter},
    {SDLK_BACKSPACE, HostKey::backspace},
    {SDLK_TAB, HostKey::tab},
    {SDLK_ESCAPE, HostKey::escape},
    {SDLK_F1, HostKey::f1},
    {SDLK_F2, HostKey::f2},
    {SDLK_F3, HostKey::f3},
    {SDLK_F4, HostKey::f4},
    {SDLK_F5, HostKey::f5},
    {SDLK_F6, HostKey::f6},
    {SDLK_F7, HostKey::f7},
    {SDLK_F8, HostKey::f8},
    {SDLK_F9, HostKey::f9},
    {SDLK_F10, HostKey::f10},
    {SDLK_F11, HostKey::f11},
    {SDLK_F12, HostKey::f12},
    {SDLK_HOME, HostKey::home},
    {SDLK_UP, HostKey::up},
    {SDLK_PAGEUP, HostKey::pageUp},
    {SDLK_LEFT, HostKey::left},
    {SDLK_RIGHT, HostKey::right},
    {SDLK_END, HostKey::end},
    {SDLK_DOWN, HostKey::down},
    {SDLK_PAGEDOWN, HostKey::pageDown},
    {SDLK_INSERT, HostKey::insert},
    {SDLK_DELETE, HostKey::del},
    {SDLK_KP_0, HostKey::keypad0},
    {SDLK_KP_1, HostKey::keypad1},
    {SDLK_KP_2, HostKey::keypad2},
    {SDLK_KP_3, HostKey::keypad3},
    {SDLK_KP_4, HostKey::keypad4},
    {SDLK_KP_6, HostKey::keypad6},
    {SDLK_KP_7, HostKey::keypad7},
    {SDLK_KP_8, HostKey::keypad8},
    {SDLK_KP_9, HostKey::keypad9},
    {SDLK_KP_PERIOD, HostKey::keypadPeriod},
    {SDLK_c, HostKey::letterC},
    {SDLK_PAUSE, HostKey::pause},
};

HostKeyPress hostKeyPress(const SDL_Keysym& keysym) {
    HostKeyPress press;
    for (const KeyName& name : keyNames) {
        if (name.sym == keysym.sym) {
            press.key = name.key;
            break;
        }
    }
    press.ctrl = (keysym.mod & KMOD_CTRL) != 0;
    press.alt = (keysym.mod & KMOD_ALT) != 0;
    press.numLock = (keysym.mod & KMOD_NUM) != 0;
    return press;
}

std::vector<Sint16> beepSamples() {
    constexpr int count = beepRateHz * beepDurationMs / 1000;
    std::vector<Sint16> samples(count);
    for (int i = 0; i < count; ++i) {
        // Two half periods per cycle: the half period number's parity gives the level.
        const bool high = (static_cast<long>(i) * beepToneHz * 2 / beepRateHz) % 2 == 0;
        samples[i] = high ? beepAmplitude : static_cast<Sint16>(-beepAmplitude);
    }
    return samples;
}

}  // namespace

struct SdlHost::Window {
    enum class Sound { unopened, open, unavailable };

    Window(std::string_view title, WindowMode mode, int windowScale, PixelScaling pixels);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Lets draw change the pixels of the window's surface, then shows the part it drew.
    template <typename Draw>
    void drawOnSurface(Draw draw);
    void redraw();
    void toggleFullscreen();
    void handle(const SDL_Event& event);
    void handleKeyDown(const SDL_Keysym& keysym);
    void pumpEvents();
    // A caught SIGINT becomes the break key, ahead of any key typed before it; the other stops
    // end the program as closing the window does.  A stop is taken once.
    void takeStop();
    // Waits up to timeoutMs for any event and handles it with all that follow it.
    void waitForEvents(int timeoutMs);
    void openSound();

    SdlLibrary library;
    CaughtStopSignals stops;
    StopWaker stopWaker{stops.wakeFd()};  // after the library: its thread ends before SDL does
    bool stopTaken = false;
    std::unique_ptr<SDL_Window, WindowDeleter> window;
    std::optional<WindowPicture> picture;  // made once the window's pixel format is known
    bool wholeRedrawDue = false;           // a draw found the surface unavailable
    HostKeyBuffer keys;
    Sound sound = Sound::unopened;
    SDL_AudioDeviceID soundDevice = 0;
    std::vector<Sint16> beep;
};

SdlHost::Window::Window(std::string_view title, WindowMode mode, int windowScale,
                        PixelScaling pixels) {
    const int scale = fittingScale(windowScale);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (mode == WindowMode::fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window.reset(required(SDL_CreateWindow(std::string(title).c_str(), SDL_WINDOWPOS_CENTERED,
                                           SDL_WINDOWPOS_CENTERED, frameWidthPx * scale,
                                           frameHeightPx * scale, flags)));
    sendSurfaceStraightToX11();
    picture.emplace(hardwarePixels(window.get()), scalingFor(window.get(), pixels));
    if (mode == WindowMode::fullscreen) {
        SDL_ShowCursor(SDL_DISABLE);
    }
    SDL_StartTextInput();
    redraw();
}

SdlHost::Window::~Window() {
    if (soundDevice != 0) {
        SDL_CloseAudioDevice(soundDevice);
    }
}

// The page is scaled into the window's own surface, not drawn through a renderer, so that a
// change of a few pixels sends only those few window pixels to the display: a blinking cursor
// or a ticking clock then costs next to nothing.
template <typename Draw>
void SdlHost::Window::drawOnSurface(Draw draw) {
    SDL_Surface* surface = SDL_GetWindowSurface(window.get());
    if (surface == nullptr || SDL_LockSurface(surface) != 0) {
        // Nothing of the picture is lost: it is drawn whole once the surface can be had again.
        wholeRedrawDue = true;
        return;
    }
    const WindowPixels pixels{surface->pixels, surface->pitch, surface->w, surface->h};
    const PixelRect drawn = wholeRedrawDue ? picture->redraw(pixels) : draw(pixels);
    wholeRedrawDue = false;
    SDL_UnlockSurface(surface);
    if (drawn.width > 0 && drawn.height > 0) {
        const SDL_Rect area{drawn.x, drawn.y, drawn.width, drawn.height};
        SDL_UpdateWindowSurfaceRects(window.get(), &area, 1);
    }
}

void SdlHost::Window::redraw() {
    drawOnSurface([this](const WindowPixels& pixels) { return picture->redraw(pixels); });
}

void SdlHost::Window::toggleFullscreen() {
    const bool fullscreen = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowCursor(fullscreen ? SDL_ENABLE : SDL_DISABLE);
    redraw();
}

void SdlHost::Window::handleKeyDown(const SDL_Keysym& keysym) {
    const HostKeyPress press = hostKeyPress(keysym);
    if (isFullscreenToggle(press)) {
        toggleFullscreen();
        return;
    }
    if (const auto key = keyFromPress(press)) {
        keys.push(*key);
    }
}

void SdlHost::Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            throw ProgramExit{ProgramExit::Reason::windowClosed, 0, {}};
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                redraw();
            }
            break;
        case SDL_KEYDOWN:
            handleKeyDown(event.key.keysym);
            break;
        case SDL_TEXTINPUT:
            for (const KeyEvent key : keysFromText(event.text.text)) {
                keys.push(key);
            }
            break;
        default:
            break;
    }
}

void SdlHost::Window::pumpEvents() {
    if (wholeRedrawDue) {
        redraw();
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        handle(event);
    }
    takeStop();
}

void SdlHost::Window::takeStop() {
    const StopSignal stop = stopSignal();
    if (stop == StopSignal::none || stopTaken) {
        return;
    }
    stopTaken = true;
    if (stop != StopSignal::interrupt) {
        throw ProgramExit{ProgramExit::Reason::windowClosed, 0, {}};
    }
    keys.pushFirst(KeyEvent::breakKey());
}

void SdlHost::Window::waitForEvents(int timeoutMs) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(
            &event, wholeRedrawDue ? std::min(timeoutMs, redrawRetryMs) : timeoutMs) != 0) {
        handle(event);
    }
    // Also after a wait that timed out: a signal does not end SDL's wait, so it is taken here.
    pumpEvents();
}

void SdlHost::Window::openSound() {
    sound = Sound::unavailable;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = beepRateHz;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    soundDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (soundDevice == 0) {
        return;
    }
    beep = beepSamples();
    SDL_PauseAudioDevice(soundDevice, 0);
    sound = Sound::open;
}

SdlHost::SdlHost(std::string_view title, WindowMode mode, int windowScale, PixelScaling pixels,
                 LinePrinter& printer, std::string printerFile)
    : window_(std::make_unique<Window>(title, mode, windowScale, pixels)),
      printer_(printer),
      printerFile_(std::move(printerFile)),
      zone_(userZone()) {}

SdlHost::~SdlHost() = default;

void SdlHost::present(const Page& page, const Palette& palette, const PixelRect& changed) {
    window_->picture->update(page, palette, changed);
    window_->drawOnSurface(
        [&](const WindowPixels& pixels) { return window_->picture->draw(changed, pixels); });
    window_->pumpEvents();
}

std::optional<KeyEvent> SdlHost::pollKey() {
    window_->pumpEvents();
    return window_->keys.take();
}

std::optional<KeyEvent> SdlHost::waitKey(int timeoutMs) {
    const std::int64_t deadlineMs = monotonicMs() + timeoutMs;
    window_->pumpEvents();
    while (window_->keys.empty()) {
        const std::int64_t leftMs = deadlineMs - monotonicMs();
        if (leftMs <= 0) {
            break;
        }
        window_->waitForEvents(static_cast<int>(leftMs));
    }
    return window_->keys.take();
}

LocalTime SdlHost::localTime() {
    return systemLocalTime(zone_);
}

std::int64_t SdlHost::monotonicMs() {
    return static_cast<std::int64_t>(SDL_GetTicks64());
}

void SdlHost::sleepMs(int delayMs) {
    const std::int64_t deadlineMs = monotonicMs() + delayMs;
    window_->pumpEvents();
    for (std::int64_t leftMs = delayMs; leftMs > 0; leftMs = deadlineMs - monotonicMs()) {
        window_->waitForEvents(static_cast<int>(leftMs));
    }
}

void SdlHost::beep() {
    Window& window = *window_;
    if (window.sound == Window::Sound::unopened) {
        window.openSound();
    }
    // A beep still sounding is not lengthened: a run of refused keys gives one tone, not a
    // queue of tones that goes on after the typing stopped.
    if (window.sound != Window::Sound::open || SDL_GetQueuedAudioSize(window.soundDevice) > 0) {
        return;
    }
    SDL_QueueAudio(window.soundDevice, window.beep.data(),
                   static_cast<Uint32>(window.beep.size() * sizeof(Sint16)));
}

bool SdlHost::printLine(std::string_view line) {
    const WriteResult printed = printer_.printLine(line);
    // A stop that came while the printer waited for room is the break key the console takes
    // next, not a fault of the printer.
    if (!printed && printed.failure().kind == WriteFailure::Kind::stopped) {
        window_->takeStop();
        return true;
    }
    return printed.ok();
}

std::error_code SdlHost::printerFault() const {
    return printer_.fault();
}

bool SdlHost::takeBreak() {
    window_->pumpEvents();
    return window_->keys.takeBreak();
}

}  // namespace hosts
