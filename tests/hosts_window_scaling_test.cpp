// SPDX-License-Identifier: MIT
// What a real window shows of the page on a private X display: the width of every page column,
// read back from the window's pixels at three window sizes, sharp and crisp.  The program runs
// in a child process, so that the window system's libraries stay out of the test.

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "console/console.hpp"
#include "hosts/common/window_picture.hpp"
#include "hosts/window/window_run.hpp"
#include "testkit/real_program.hpp"

// Last: Xlib defines macros (None, Bool, Status) that would reach the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using namespace std::chrono_literals;

constexpr hosts::ProgramInfo stripes{"Stripes", "1.0.0", "Columns of white and black.", ""};

// Every even page column white, every odd one black, shown until the window is closed.
void drawStripes(console::Console& console) {
    for (int y = 0; y < console::screenHeightPx; ++y) {
        for (int x = 0; x < console::screenWidthPx; x += 2) {
            console.setPixel(x, y, 15);
        }
    }
    for (;;) {
        console.present();
        console.idleUntilKey(1000);
    }
}

// A request that fails while the window changes (a picture taken as it is resized) is tried
// again, rather than ending the test as Xlib's own handler would.
int ignoreError(Display* /*display*/, XErrorEvent* /*error*/) {
    return 0;
}

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

// The top-level window with the name, once it is there.
std::optional<Window> windowNamed(Display* display, const std::string& name) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) {
        return std::nullopt;
    }
    std::optional<Window> found;
    for (unsigned int i = 0; i < count && !found; ++i) {
        char* windowName = nullptr;
        if (XFetchName(display, children[i], &windowName) != 0 && windowName != nullptr) {
            if (name == windowName) {
                found = children[i];
            }
            XFree(windowName);
        }
    }
    XFree(children);
    return found;
}

// How wide each page column shows in one row of the frame: white share of a pixel by its red
// byte, a grey pixel split between the two columns that meet in it.  Empty when the row does
// not have 640 columns (not yet drawn at this size).
std::vector<double> columnWidths(XImage* image, const console::PixelRect& frame) {
    const int y = frame.y + frame.height / 2;
    std::vector<double> widths;
    bool white = true;
    double width = 0;
    for (int x = frame.x; x < frame.x + frame.width; ++x) {
        const double whiteShare = static_cast<double>((XGetPixel(image, x, y) >> 16) & 0xFF) / 255;
        const double share = white ? whiteShare : 1 - whiteShare;
        if (share > 0.99) {
            width += 1;
            continue;
        }
        const bool mixed = share > 0.01;
        widths.push_back(width + (mixed ? share : 0));
        white = !white;
        width = mixed ? 1 - share : 1;
    }
    widths.push_back(width);
    if (widths.size() != console::screenWidthPx) {
        return {};
    }
    return widths;
}

class WindowScaling : public testing::TestWithParam<hosts::PixelScaling> {
  protected:
    void SetUp() override {
        testkit::StartedDisplay started = testkit::startVirtualDisplay();
        if (!started.display) {
            GTEST_SKIP() << started.whyNot;
        }
        display_ = std::move(started.display);
        testkit::openWindowsOn(*display_);
        hosts::HostOptions options;
        options.pixels = GetParam();
        program_ = fork();
        if (program_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            std::_Exit(hosts::runInWindow(stripes, options, drawStripes));
        }
        XSetErrorHandler(ignoreError);
        x_.reset(XOpenDisplay(display_->name().c_str()));
    }

    void TearDown() override {
        x_.reset();
        if (program_ > 0) {
            kill(program_, SIGKILL);
            waitpid(program_, nullptr, 0);
        }
    }

    // The widths of the page columns once the window of that size shows all 640 of them.
    std::vector<double> widthsAt(Window window, int width, int height) {
        // At the top left, so that the whole window is on the screen, as a picture of it needs.
        XMoveResizeWindow(x_.get(), window, 0, 0, width, height);
        XSync(x_.get(), False);
        const console::PixelRect frame = hosts::frameRect(width, height);
        std::vector<double> widths;
        testkit::waitUntil(
            [&] {
                XWindowAttributes attributes{};
                XGetWindowAttributes(x_.get(), window, &attributes);
                if (attributes.width != width || attributes.height != height) {
                    return false;
                }
                XImage* image =
                    XGetImage(x_.get(), window, 0, 0, width, height, AllPlanes, ZPixmap);
                if (image == nullptr) {
                    return false;
                }
                widths = columnWidths(image, frame);
                XDestroyImage(image);
                // The picture of the size before has black where the last column would end.
                const double even = frame.width / 640.0;
                return !widths.empty() && widths.back() < std::ceil(even) + 0.01;
            },
            10s);
        return widths;
    }

    // In this order: the connection closes, and the program ends, before the display goes.
    std::unique_ptr<testkit::VirtualDisplay> display_;
    pid_t program_ = -1;
    std::unique_ptr<Display, DisplayCloser> x_;
};

// Sharp: every column within half a window pixel of the frame's share; crisp: whole window
// pixels, narrow and wide a pixel apart (at 1.25 window pixels a column, one twice another).
TEST_P(WindowScaling, GivesTheColumnsTheirWidths) {
    ASSERT_TRUE(x_) << "no connection to the virtual display";
    std::optional<Window> window;
    ASSERT_TRUE(testkit::waitUntil(
        [&] {
            window = windowNamed(x_.get(), "Stripes");
            return window.has_value();
        },
        10s));
    for (const auto& [width, height] :
         {std::pair{800, 600}, std::pair{1117, 838}, std::pair{1270, 1000}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const std::vector<double> widths = widthsAt(*window, width, height);
        ASSERT_EQ(widths.size(), console::screenWidthPx) << "the window never showed the stripes";
        const double even = hosts::frameRect(width, height).width / 640.0;
        if (GetParam() == hosts::PixelScaling::sharp) {
            for (const double columnWidth : widths) {
                ASSERT_NEAR(columnWidth, even, 0.5);
            }
        } else {
            EXPECT_EQ(std::set<double>(widths.begin(), widths.end()),
                      (std::set<double>{std::floor(even), std::ceil(even)}));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scalings, WindowScaling,
                         testing::Values(hosts::PixelScaling::sharp, hosts::PixelScaling::crisp),
                         [](const testing::TestParamInfo<hosts::PixelScaling>& info) {
                             return info.param == hosts::PixelScaling::sharp ? "Sharp" : "Crisp";
                         });

}  // namespace
