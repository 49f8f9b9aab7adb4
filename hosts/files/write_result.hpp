// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "hosts/signals/stop_signals.hpp"

namespace hosts {

// Why a writer did not do all it was asked: one type for every writer (the line printer, the
// replacement of a file, the PNG writer), so that the message and the exit code are made in one
// place (exitAfterFailure).
struct WriteFailure {
    enum class Kind {
        stopped,       // a stop signal came first
        readerGone,    // the reader of a pipe went away
        deviceFault,   // a write failed: a full disk, a file-size limit, a device error
        cannotOpen,    // the path cannot be written at all, found before any work is done
        cannotEncode,  // the picture could not be made
    };
    // What was being written: the printer (standard output or a --printer file) or a file
    // named on the command line.
    enum class Target { printer, file };

    Kind kind = Kind::deviceFault;
    Target target = Target::printer;
    std::string path;                      // the file's path as the user gave it, or empty
    int error = 0;                         // errno, where the system gave a cause
    StopSignal signal = StopSignal::none;  // which stop, for `stopped`
    std::string detail{};  // the encoder's reason, or a cause the system has no errno for

    // The failure of a system call with errno `error`: a closed pipe is a reader gone.
    static WriteFailure ofErrno(int error, Target target, std::string path = {});
    static WriteFailure ofStop(StopSignal signal, Target target, std::string path = {});
};

// Success, or the failure and its cause.
class [[nodiscard]] WriteResult {
  public:
    WriteResult() = default;
    WriteResult(WriteFailure failure) : failure_(std::move(failure)) {}  // NOLINT: implicit

    bool ok() const { return !failure_; }
    explicit operator bool() const { return ok(); }
    // Only when not ok.
    const WriteFailure& failure() const { return *failure_; }

  private:
    std::optional<WriteFailure> failure_;
};

// A value that a writer made (an opened file, a picture's bytes), or the failure and its cause.
template <typename Value>
class [[nodiscard]] WriteResultOf {
  public:
    WriteResultOf(Value value) : outcome_(std::move(value)) {}             // NOLINT: implicit
    WriteResultOf(WriteFailure failure) : outcome_(std::move(failure)) {}  // NOLINT: implicit

    bool ok() const { return std::holds_alternative<Value>(outcome_); }
    explicit operator bool() const { return ok(); }
    // Only when ok.
    Value& value() { return std::get<Value>(outcome_); }
    const Value& value() const { return std::get<Value>(outcome_); }
    // Only when not ok.
    const WriteFailure& failure() const { return std::get<WriteFailure>(outcome_); }

  private:
    std::variant<Value, WriteFailure> outcome_;
};

// What the failure's cause says: the system's text for its errno, or the encoder's reason.
std::string failureCause(const WriteFailure& failure);

// Reports the failure on standard error as "<command>: ..." and gives the process's exit code:
// - a stop: its message ("*Break*" for SIGINT) and exitCodeAfterStop;
// - a reader gone: nothing, and 128 + SIGPIPE, as a pipeline expects of a writer whose reader
//   left;
// - a printer's fault: "Device fault: <cause>", 1;
// - a file: "cannot write '<path>': <cause>", 2 when found before any work, 1 after;
// - a printer file that cannot be opened: "cannot open the printer file '<path>': <cause>", 2.
int exitAfterFailure(std::string_view command, const WriteFailure& failure);

}  // namespace hosts
