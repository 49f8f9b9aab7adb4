// SPDX-License-Identifier: MIT
// Times a program's window from outside, on an X display: from the start of the program to its
// first top-level window being mapped and to the first frame that shows on one row of it, and,
// with --key, from a key sent to the window to the next change on a row.  Each run starts the
// program anew and ends it with SIGTERM.  One line per run, milliseconds (none for a run whose
// row did not change within a few seconds, and then the exit code is 1):
//   map FRAME-MS-AFTER-START KEY-MS
//   window_frame_timer --row 862 [--key n --key-row 15] [--runs 5] -- build/tidewell
// The display should have a black root window (Xvfb -br), so that a row that shows anything
// but black is the program's own drawing.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Options {
    int row = 0;
    std::string key;
    int keyRow = 0;
    int runs = 5;
    std::vector<char*> command;
};

std::optional<Options> options(int argc, char** argv) {
    Options parsed;
    int i = 1;
    for (; i + 1 < argc && std::strcmp(argv[i], "--") != 0; i += 2) {
        const std::string name = argv[i];
        if (name == "--row") {
            parsed.row = std::atoi(argv[i + 1]);
        } else if (name == "--key") {
            parsed.key = argv[i + 1];
        } else if (name == "--key-row") {
            parsed.keyRow = std::atoi(argv[i + 1]);
        } else if (name == "--runs") {
            parsed.runs = std::atoi(argv[i + 1]);
        } else {
            return std::nullopt;
        }
    }
    if (i >= argc || std::strcmp(argv[i], "--") != 0 || i + 1 >= argc) {
        return std::nullopt;
    }
    parsed.command.assign(argv + i + 1, argv + argc);
    parsed.command.push_back(nullptr);
    return parsed;
}

pid_t start(const Options& options) {
    const pid_t child = fork();
    if (child == 0) {
        execvp(options.command[0], options.command.data());
        _exit(127);
    }
    return child;
}

// The first top-level window mapped after the program started.
Window mappedWindow(Display* display) {
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect) {
            return event.xmap.window;
        }
    }
}

// The pixels of one row of the window; empty while it cannot be read.
std::vector<unsigned long> rowPixels(Display* display, Window window, int row) {
    XWindowAttributes attributes;
    std::vector<unsigned long> pixels;
    if (XGetWindowAttributes(display, window, &attributes) == 0 || row >= attributes.height) {
        return pixels;
    }
    XImage* image = XGetImage(display, window, 0, row, static_cast<unsigned>(attributes.width), 1,
                              AllPlanes, ZPixmap);
    if (image == nullptr) {
        return pixels;
    }
    for (int x = 0; x < attributes.width; ++x) {
        pixels.push_back(XGetPixel(image, x, 0));
    }
    XDestroyImage(image);
    return pixels;
}

bool showsSomething(const std::vector<unsigned long>& pixels) {
    for (const unsigned long pixel : pixels) {
        if ((pixel & 0xFFFFFF) != 0) {
            return true;
        }
    }
    return false;
}

// Polls the row until `done` holds for its pixels; false when it did not within a few seconds.
template <typename Done>
bool waitForRow(Display* display, Window window, int row, const Done& done) {
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
    while (!done(rowPixels(display, window, row))) {
        if (Clock::now() > deadline) {
            return false;
        }
        usleep(100);
    }
    return true;
}

void sendKey(Display* display, Window window, const std::string& key) {
    XKeyEvent event{};
    event.display = display;
    event.window = window;
    event.root = DefaultRootWindow(display);
    event.same_screen = True;
    event.keycode = XKeysymToKeycode(display, XStringToKeysym(key.c_str()));
    event.type = KeyPress;
    XSendEvent(display, window, True, KeyPressMask, reinterpret_cast<XEvent*>(&event));
    event.type = KeyRelease;
    XSendEvent(display, window, True, KeyReleaseMask, reinterpret_cast<XEvent*>(&event));
    XFlush(display);
}

// Prints the run's times; false, printing nothing, when the row did not show what was awaited.
bool timeOneRun(Display* display, const Options& options) {
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);
    const Clock::time_point started = Clock::now();
    const pid_t child = start(options);
    const Window window = mappedWindow(display);
    const double mapMs = msSince(started);
    bool seen = waitForRow(display, window, options.row, showsSomething);
    const double frameMs = msSince(started);
    double keyMs = 0;
    if (seen && !options.key.empty()) {
        // The first frame settles before the key: the row stops changing for a while.
        usleep(300'000);
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
        const std::vector<unsigned long> before = rowPixels(display, window, options.keyRow);
        const Clock::time_point sent = Clock::now();
        sendKey(display, window, options.key);
        seen = waitForRow(display, window, options.keyRow,
                          [&](const std::vector<unsigned long>& now) { return now != before; });
        keyMs = msSince(sent);
    }
    if (seen) {
        std::printf("%.2f %.2f %.2f\n", mapMs, frameMs, keyMs);
        std::fflush(stdout);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return seen;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> parsed = options(argc, argv);
    if (!parsed) {
        std::fprintf(stderr,
                     "usage: window_frame_timer --row Y [--key KEYSYM --key-row Y] [--runs N] "
                     "-- command...\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "window_frame_timer: no X display\n");
        return 1;
    }
    bool allSeen = true;
    for (int run = 0; run < parsed->runs; ++run) {
        allSeen = timeOneRun(display, *parsed) && allSeen;
    }
    XCloseDisplay(display);
    return allSeen ? 0 : 1;
}
