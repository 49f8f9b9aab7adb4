// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace hosts {

// The start of an input line and what is known of the rest of it.
struct LineStart {
    std::string_view text;   // the first bytes of the line, without its end
    bool cut = false;        // the line went on beyond text
    bool digitsOnly = true;  // every byte of the whole line is a digit 0 to 9
};

// The lines of a file descriptor, one at a time as they arrive, each given with no more than
// its first `kept` bytes, so that memory stays the same however long a line or the input is.
// A carriage return at the end of a line goes with the line end.
class InputLines {
  public:
    InputLines(int fd, std::size_t kept);

    enum class Next {
        line,       // line() is the next line
        needsRead,  // no whole line is at hand: read() waits for more input
        end,        // the input has ended
    };
    Next next();
    // Holds until the next call of next() or read().
    const LineStart& line() const { return line_; }

    enum class Read { done, interrupted, stopped, failed };
    // Waits for more input; `stopped` when a stop signal came first (waitForStopOr),
    // `interrupted` when another signal ended the read, `failed` with errno set.
    Read read();

  private:
    // A line that came whole in one read is given from the buffer, without a copy.
    void takeWholeLine(std::string_view bytes);
    void take(std::string_view bytes);
    void finishLine();

    int fd_;
    std::size_t kept_;
    std::array<char, 64 * 1024> buffer_{};
    std::size_t start_ = 0;
    std::size_t end_ = 0;
    bool inputEnded_ = false;

    // The line being gathered.
    std::string head_;
    std::size_t length_ = 0;
    bool digitsOnly_ = true;
    bool carriageReturnLast_ = false;
    bool gathering_ = false;
    LineStart line_;
};

}  // namespace hosts
