// SPDX-License-Identifier: MIT
#include "hosts/window/x11_error_filter.hpp"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace hosts {
namespace {

// Xlib keeps one error handler for the whole process, so the one to hand on to is kept so too.
XErrorHandler handlerBefore = nullptr;

int passLateWakeups(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) {
        return 0;
    }
    return handlerBefore != nullptr ? handlerBefore(display, error) : 0;
}

}  // namespace

void letLateWakeupsPass() {
    const XErrorHandler previous = XSetErrorHandler(passLateWakeups);
    if (previous != passLateWakeups) {
        handlerBefore = previous;
    }
}

}  // namespace hosts
