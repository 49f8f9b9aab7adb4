// SPDX-License-Identifier: MIT
#include "hosts/files/write_all.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace hosts {

Written writeAll(int fd, const void* data, std::size_t size, StopWake wake) {
    const char* bytes = static_cast<const char*>(data);
    // After a wait for room, a write of no more than PIPE_BUF bytes goes into a pipe at once.
    const bool waits = wake == StopWake::wakes;
    // With a PIPE_BUF of 4096, 10000 bytes go as 4096, 4096 and 1808; without waiting, all that is
    // left is offered at once.
    const std::size_t pieceLimit = waits ? PIPE_BUF : size;
    Written result;
    // For size 0 the loop never runs, so neither a stop nor a bad descriptor is noticed.
    while (result.written < size) {
        if (waits) {
            const Readiness readiness = waitForStopOr(fd, Direction::writing);
            if (readiness == Readiness::stopped) {
                result.stop = stopSignal();
                return result;
            }
            if (readiness == Readiness::failed) {
                result.error = errno;
                return result;
            }
        }
        const ssize_t done =
            ::write(fd, bytes + result.written, std::min(pieceLimit, size - result.written));
        if (done < 0) {
            if (errno == EINTR) {
                // An interrupted write took no bytes, so the same piece is tried again, after a
                // new wait when stops wake.
                continue;
            }
            result.error = errno;
            return result;
        }
        result.written += static_cast<std::size_t>(done);
    }
    return result;
}

}  // namespace hosts
