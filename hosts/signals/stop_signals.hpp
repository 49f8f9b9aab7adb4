// SPDX-License-Identifier: MIT
#pragma once

#include <signal.h>

#include <array>
#include <chrono>

namespace hosts {

// What a signal does to the whole process, set once at the start of each program's main: a
// reader that went away (SIGPIPE) and a file-size limit (SIGXFSZ) must show as failed writes
// (EPIPE, EFBIG) that the program handles, not end it before it can keep its files whole.
void setProcessSignalDispositions();

// A request to stop that came as a signal.
enum class StopSignal { none, interrupt, terminate, hangUp, quit };

// The stop signals of a run, caught for as long as this object lives, in every host and mode:
// SIGINT, SIGTERM, SIGHUP and SIGQUIT.
// - A signal the process was started with ignored stays ignored (nohup, `trap '' INT`); one
//   that was blocked is let through, since a wait must be able to wake for it.
// - The handler keeps the first stop and writes one byte into a pipe of its own, so a wait that
//   also watches the pipe (waitForStopOr, a window host's thread) wakes for it; the pipe is
//   never emptied, so every later wait wakes at once too.
// - A second stop while the first is taken ends the process at once, as the first would have:
//   "*Break*" and exit code 1 after SIGINT, 128 plus the signal's number after the others, and
//   the file named by removeOnAbruptEnd removed.
// Only one may live at a time: a signal handler has only process-wide state to leave its note in.
class CaughtStopSignals {
  public:
    CaughtStopSignals();
    // Puts back what the signals did before.
    ~CaughtStopSignals();
    CaughtStopSignals(const CaughtStopSignals&) = delete;
    CaughtStopSignals& operator=(const CaughtStopSignals&) = delete;

    // The pipe's end that is readable once a stop came; -1 when no pipe could be made.
    int wakeFd() const { return fds_[0]; }

  private:
    struct Handled {
        int signal = 0;
        bool installed = false;
        struct sigaction previous {};
    };
    std::array<int, 2> fds_{-1, -1};
    std::array<Handled, 4> handled_{};
};

// The first stop since the signals were caught; none when none came or none are caught.
StopSignal stopSignal();

// The exit code after a stop: 1 for SIGINT, as the Ctrl+C of the window, and 128 plus the
// signal's number for the others, as a shell expects of a filter it ended.  Its message is
// "*Break*" for SIGINT and nothing for the others (stopMessage).
int exitCodeAfterStop(StopSignal signal);
const char* stopMessage(StopSignal signal);

// What a wait for a file descriptor waits for, and what it ended with.
enum class Direction { reading, writing };
enum class Readiness { ready, stopped, failed };
// Waits until fd can be read or written, or until a stop came, whichever is first; `failed`
// with errno set when the wait itself failed.  Without caught stop signals it waits for the
// descriptor alone.
Readiness waitForStopOr(int fd, Direction direction);
// Waits until a stop comes or the time has passed: whether a stop came.  For waits that no
// descriptor can tell the end of, such as a FIFO's reader to come.
bool stopCameWithin(std::chrono::milliseconds time);

// A file that a second stop removes before it ends the process: the temporary file that a
// replacement writes before it takes the file's name.  nullptr for none.  The text must live
// until it is cleared again.
void removeOnAbruptEnd(const char* path);

}  // namespace hosts
