// SPDX-License-Identifier: MIT
#include "hosts/window/x11_error_filter.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "testkit/real_program.hpp"

// Last: Xlib's macros (None, Bool, Status) would clash with names in the headers above.
#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace {

struct SeenError {
    int errorCode = 0;
    int requestCode = 0;
};

// Stands for Xlib's default handler, which would end the test process.
std::vector<SeenError> seenByTheHandlerBefore;

int noteError(Display*, XErrorEvent* error) {
    seenByTheHandlerBefore.push_back({error->error_code, error->request_code});
    return 0;
}

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using Connection = std::unique_ptr<Display, DisplayCloser>;

class X11ErrorFilter : public testing::Test {
  protected:
    void SetUp() override {
        testkit::StartedDisplay started = testkit::startVirtualDisplay();
        if (!started.display) {
            GTEST_SKIP() << started.whyNot;
        }
        server_ = std::move(started.display);
        seenByTheHandlerBefore.clear();
        XSetErrorHandler(noteError);
        hosts::letLateWakeupsPass();
        hosts::letLateWakeupsPass();  // a second time must not make it its own handler before
    }

    Connection connect() const { return Connection(XOpenDisplay(server_->name().c_str())); }

  private:
    std::unique_ptr<testkit::VirtualDisplay> server_;
};

// What the window host's end can meet: the window goes on one connection while a wake is sent
// to it on another.
TEST_F(X11ErrorFilter, AWakeSentToAWindowAlreadyGoneIsLetPass) {
    const Connection program = connect();
    const Connection waker = connect();
    ASSERT_TRUE(program && waker);
    const Window window =
        XCreateSimpleWindow(program.get(), DefaultRootWindow(program.get()), 0, 0, 10, 10, 0, 0, 0);
    XDestroyWindow(program.get(), window);
    XSync(program.get(), False);

    XEvent wake{};
    wake.xclient.type = ClientMessage;
    wake.xclient.window = window;
    wake.xclient.format = 32;
    XSendEvent(waker.get(), window, False, NoEventMask, &wake);
    XSync(waker.get(), False);
    EXPECT_TRUE(seenByTheHandlerBefore.empty());
}

TEST_F(X11ErrorFilter, EveryOtherErrorGoesToTheHandlerBefore) {
    const Connection program = connect();
    ASSERT_TRUE(program);
    const Window window =
        XCreateSimpleWindow(program.get(), DefaultRootWindow(program.get()), 0, 0, 10, 10, 0, 0, 0);
    XDestroyWindow(program.get(), window);
    XMapWindow(program.get(), window);
    XSync(program.get(), False);
    ASSERT_EQ(seenByTheHandlerBefore.size(), 1u);
    EXPECT_EQ(seenByTheHandlerBefore[0].errorCode, BadWindow);
    EXPECT_EQ(seenByTheHandlerBefore[0].requestCode, X_MapWindow);
}

}  // namespace
