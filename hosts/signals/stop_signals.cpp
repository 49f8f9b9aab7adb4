// SPDX-License-Identifier: MIT
#include "hosts/signals/stop_signals.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

namespace hosts {

namespace {

// A signal handler has nowhere but process-wide state to leave its note in, and only lock-free
// atomics may be shared with it.
std::atomic<int> firstStop{0};
std::atomic<int> wakeWriteFd{-1};
std::atomic<int> wakeReadFd{-1};
std::atomic<const char*> abruptEndPath{nullptr};
static_assert(std::atomic<int>::is_always_lock_free);
static_assert(std::atomic<const char*>::is_always_lock_free);

constexpr std::array<int, 4> stopSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

sigset_t stopSignalSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : stopSignals) {
        sigaddset(&set, signal);
    }
    return set;
}

// Ends the process as the first stop would have ended it, only sooner: by that signal itself,
// its handler put back to the default.  Only calls a signal handler may make.
[[noreturn]] void endAtOnce(int signal) {
    if (const char* path = abruptEndPath.load()) {
        ::unlink(path);
    }
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    ::sigaction(signal, &byDefault, nullptr);
    sigset_t just;
    sigemptyset(&just);
    sigaddset(&just, signal);
    ::sigprocmask(SIG_UNBLOCK, &just, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);  // only if the signal did not end it
}

extern "C" void noteStop(int signal) {
    // The interrupted code may be about to read errno, which a failed write would change.
    const int interruptedErrno = errno;
    int first = 0;
    if (!firstStop.compare_exchange_strong(first, signal)) {
        endAtOnce(first);
    }
    if (const int fd = wakeWriteFd.load(); fd >= 0) {
        constexpr char wakeByte = 1;
        [[maybe_unused]] const ssize_t written = ::write(fd, &wakeByte, 1);
    }
    errno = interruptedErrno;
}

}  // namespace

void setProcessSignalDispositions() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

CaughtStopSignals::CaughtStopSignals() {
    firstStop.store(0);
    // Non-blocking, though the handler writes only one byte into it: a write end that can never
    // block is what a handler needs.
    if (::pipe2(fds_.data(), O_CLOEXEC | O_NONBLOCK) == 0) {
        wakeReadFd.store(fds_[0]);
        wakeWriteFd.store(fds_[1]);
    } else {
        fds_ = {-1, -1};
    }
    for (std::size_t i = 0; i < stopSignals.size(); ++i) {
        Handled& handled = handled_[i];
        handled.signal = stopSignals[i];
        struct sigaction current {};
        if (::sigaction(handled.signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = noteStop;
        action.sa_mask = stopSignalSet();
        // A system call goes on after the handler: every wait that matters watches the pipe.
        action.sa_flags = SA_RESTART;
        handled.installed = ::sigaction(handled.signal, &action, &handled.previous) == 0;
    }
    const sigset_t set = stopSignalSet();
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

CaughtStopSignals::~CaughtStopSignals() {
    // The pipe first: a handler that runs meanwhile must not write into what it becomes.
    wakeWriteFd.store(-1);
    wakeReadFd.store(-1);
    for (const Handled& handled : handled_) {
        if (handled.installed) {
            ::sigaction(handled.signal, &handled.previous, nullptr);
        }
    }
    for (const int fd : fds_) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    firstStop.store(0);
}

StopSignal stopSignal() {
    switch (firstStop.load(std::memory_order_relaxed)) {
        case SIGINT:
            return StopSignal::interrupt;
        case SIGTERM:
            return StopSignal::terminate;
        case SIGHUP:
            return StopSignal::hangUp;
        case SIGQUIT:
            return StopSignal::quit;
        default:
            return StopSignal::none;
    }
}

int exitCodeAfterStop(StopSignal signal) {
    switch (signal) {
        case StopSignal::interrupt:
            return 1;
        case StopSignal::terminate:
            return 128 + SIGTERM;
        case StopSignal::hangUp:
            return 128 + SIGHUP;
        case StopSignal::quit:
            return 128 + SIGQUIT;
        case StopSignal::none:
            break;
    }
    return 0;
}

const char* stopMessage(StopSignal signal) {
    return signal == StopSignal::interrupt ? "*Break*" : "";
}

Readiness waitForStopOr(int fd, Direction direction) {
    const short events = direction == Direction::reading ? POLLIN : POLLOUT;
    std::array<pollfd, 2> watched{{{fd, events, 0}, {wakeReadFd.load(), POLLIN, 0}}};
    const nfds_t count = watched[1].fd >= 0 ? 2 : 1;
    for (;;) {
        if (stopSignal() != StopSignal::none) {
            return Readiness::stopped;
        }
        if (::poll(watched.data(), count, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Readiness::failed;
        }
        if (count == 2 && watched[1].revents != 0) {
            return Readiness::stopped;
        }
        // An error or a hang-up counts as ready too: the read or write that follows tells it.
        if (watched[0].revents != 0) {
            return Readiness::ready;
        }
    }
}

bool stopCameWithin(std::chrono::milliseconds time) {
    pollfd wake{wakeReadFd.load(), POLLIN, 0};
    if (stopSignal() == StopSignal::none) {
        // With no pipe the poll only sleeps; an interrupted one is a stop or nothing to wait on.
        ::poll(&wake, wake.fd >= 0 ? 1 : 0, static_cast<int>(time.count()));
    }
    return stopSignal() != StopSignal::none;
}

void removeOnAbruptEnd(const char* path) {
    abruptEndPath.store(path);
}

}  // namespace hosts
