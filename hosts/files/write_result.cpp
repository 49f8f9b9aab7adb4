// SPDX-License-Identifier: MIT
#include "hosts/files/write_result.hpp"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include "console/program_exit.hpp"
#include "console/strings.hpp"
#include "hosts/files/write_all.hpp"

namespace hosts {

using console::failureReport;
using console::quotedFileName;

// Only EPIPE is told apart here. Any other errno becomes a deviceFault, so a caller that means
// cannotOpen has to set that kind itself.
WriteFailure WriteFailure::ofErrno(int error, Target target, std::string path) {
    return {error == EPIPE ? Kind::readerGone : Kind::deviceFault, target, std::move(path), error};
}

WriteFailure WriteFailure::ofStop(StopSignal signal, Target target, std::string path) {
    return {Kind::stopped, target, std::move(path), 0, signal};
}

std::string failureCause(const WriteFailure& failure) {
    // Tested first because such a failure may carry neither detail nor errno, and must not reach
    // strerror with 0.
    if (failure.kind == WriteFailure::Kind::cannotEncode) {
        return "cannot encode the picture" + (failure.detail.empty() ? "" : ": " + failure.detail);
    }
    // A detail outranks the errno.
    if (!failure.detail.empty()) {
        return failure.detail;
    }
    return std::strerror(failure.error);
}

namespace {

// Builds the whole text for standard error, newline included where it is put together here; an
// empty string means there is nothing to say. A stop and a lost reader are settled before the
// target is looked at, so they read the same for printer and file.
std::string message(std::string_view command, const WriteFailure& failure) {
    using Kind = WriteFailure::Kind;
    if (failure.kind == Kind::stopped) {
        const std::string_view said = stopMessage(failure.signal);
        return said.empty() ? std::string() : std::string(said) + "\n";
    }
    if (failure.kind == Kind::readerGone) {
        return {};
    }
    if (failure.target == WriteFailure::Target::file) {
        if (failure.kind == Kind::cannotEncode) {
            return std::string(command) + ": " + failureCause(failure) + "\n";
        }
        // A file that cannot be opened gets the same words as one whose write failed; only
        // exitCode tells them apart, with 2 against 1.
        return failureReport(command, "cannot write " + quotedFileName(failure.path),
                             failureCause(failure));
    }
    if (failure.kind == Kind::cannotOpen) {
        return failureReport(command,
                             "cannot open the printer file " + quotedFileName(failure.path),
                             failureCause(failure));
    }
    return failureReport(command, "Device fault", failureCause(failure));
}

int exitCode(const WriteFailure& failure) {
    switch (failure.kind) {
        case WriteFailure::Kind::stopped:
            return exitCodeAfterStop(failure.signal);
        case WriteFailure::Kind::readerGone:
            // With SIGPIPE as 13 this is 141, the code a shell shows for a writer killed by that
            // signal.
            return 128 + SIGPIPE;
        case WriteFailure::Kind::cannotOpen:
            return 2;
        case WriteFailure::Kind::deviceFault:
        case WriteFailure::Kind::cannotEncode:
            break;
    }
    return 1;
}

}  // namespace

// An empty message writes nothing, as writeAll's loop does not run. The exit code comes from the
// failure alone, whether or not the message got out.
int exitAfterFailure(std::string_view command, const WriteFailure& failure) {
    const std::string text = message(command, failure);
    // Straight to the descriptor, also after a stop, which is what this may be telling.
    [[maybe_unused]] const std::size_t written =
        writeAll(STDERR_FILENO, text.data(), text.size(), StopWake::waits).written;
    return exitCode(failure);
}

}  // namespace hosts
