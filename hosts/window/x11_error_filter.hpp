// SPDX-License-Identifier: MIT
#pragma once

namespace hosts {

// SDL wakes its own wait for events by sending an event to the program's window over a second
// connection to the X server.  When a wake goes out just before the program ends, the server
// may take the window's teardown first; the wake then fails with BadWindow, and Xlib's default
// error handler ends the process with exit code 1 after a normal end.  This lets that one
// harmless error pass and hands every other X error to the handler that was there before.
// Installing it again changes nothing.  It goes in before SDL starts, since SDL hands errors on
// to the handler it found and puts that one back when it ends, before its last connection
// closes and the late wake's error is read.
void letLateWakeupsPass();

}  // namespace hosts
