/*
 * Lets a command-line mode end in good order on SIGINT or SIGTERM. The handler leaves the signal's
 * number in one atomic, stopSignal translates it for the mode to ask about between lines, and
 * exitAfterPrinting turns it into an exit code. catchStopSignals has to run first, and the note is
 * never cleared.
 */
#include "hosts/files/stop_signals.hpp"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <iostream>

#include "console/program_exit.hpp"
#include "hosts/files/write_all.hpp"

namespace console {

namespace {

// The one process-wide flag: a signal handler has nowhere else to leave its note.
std::atomic<int> caughtSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void noteStopSignal(int signal) {
    int none = 0;
    // Only 0 is replaced, so the first signal stays: a SIGTERM after a SIGINT changes nothing.
    caughtSignal.compare_exchange_strong(none, signal);
}

void catchSignal(int signal) {
    struct sigaction action {};
    action.sa_handler = noteStopSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a read that waits for input returns, so the note is seen.
    action.sa_flags = 0;
    sigaction(signal, &action, nullptr);
}

constexpr int terminatedExitCode = 128 + SIGTERM;

}  // namespace

void catchStopSignals() {
    catchSignal(SIGINT);
    catchSignal(SIGTERM);
}

StopSignal stopSignal() {
    switch (caughtSignal.load(std::memory_order_relaxed)) {
        case SIGINT:
            return StopSignal::interrupt;
        case SIGTERM:
            return StopSignal::terminate;
        default:
            return StopSignal::none;
    }
}

int exitAfterStop(StopSignal signal) {
    if (signal == StopSignal::terminate) {
        return terminatedExitCode;
    }
    constexpr std::string_view breakMessage = "*Break*\n";
    writeAll(STDERR_FILENO, breakMessage.data(), breakMessage.size());
    return 1;
}

std::optional<int> exitAfterPrinting(LineBlocks& blocks, std::string_view command) {
    // Flushed first, so that a fault in writing the last lines shows in error() below and
    // "*Break*" follows the output. A stop outranks a fault.
    blocks.flush();
    if (const StopSignal signal = stopSignal(); signal != StopSignal::none) {
        return exitAfterStop(signal);
    }
    if (blocks.error() != 0) {
        std::cerr << failureReport(command, "Device fault", std::strerror(blocks.error()));
        return 1;
    }
    return std::nullopt;
}

}  // namespace console
