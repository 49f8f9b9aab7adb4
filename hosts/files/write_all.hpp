// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

#include "hosts/signals/stop_signals.hpp"

namespace hosts {

// Whether a write that must wait for room gives up when a stop signal comes.  A regular file
// never makes a write wait, so its writer need not watch for a stop.
enum class StopWake { wakes, waits };

// How far writeAll got: every byte, or `written` of them and why no more.
struct Written {
    std::size_t written = 0;
    int error = 0;                       // errno of the write that failed, 0 for none
    StopSignal stop = StopSignal::none;  // the stop that came first, none for none
    bool whole(std::size_t size) const { return written == size; }
};

// Writes size bytes to the file descriptor, going on after a short or an interrupted write.
// With StopWake::wakes the bytes go in pieces no larger than a pipe takes in one go, each after
// a wait for room that also wakes for a stop signal (waitForStopOr), so that a reader who
// stopped reading (of a pipe, a terminal, a socket) cannot hold the program past a stop.
Written writeAll(int fd, const void* data, std::size_t size, StopWake wake = StopWake::wakes);

}  // namespace hosts
