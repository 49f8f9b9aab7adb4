// SPDX-License-Identifier: MIT
#include "hosts/files/input_lines.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "hosts/signals/stop_signals.hpp"

namespace hosts {

namespace {

// Splits the bytes read from a descriptor into lines and keeps only the start of each. The caller
// alternates between next(), which takes lines out of buffer_, and read(), which refills it when
// next() answers needsRead. A line that lies whole in the buffer is viewed there; one split across
// reads is gathered in head_ by take() and closed by finishLine().
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

InputLines::InputLines(int fd, std::size_t kept) : fd_(fd), kept_(kept) {
    head_.reserve(kept);
}

InputLines::Next InputLines::next() {
    const char* const from = buffer_.data() + start_;
    const auto* const lineEnd = static_cast<const char*>(std::memchr(from, '\n', end_ - start_));
    // Once part of a line is in head_, the rest must be gathered too, even if its line end is now
    // at hand.
    if (!gathering_ && lineEnd != nullptr) {
        const std::string_view bytes(from, static_cast<std::size_t>(lineEnd - from));
        start_ += bytes.size() + 1;
        takeWholeLine(bytes);
        return Next::line;
    }
    if (!gathering_) {
        head_.clear();
        length_ = 0;
        digitsOnly_ = true;
        carriageReturnLast_ = false;
        gathering_ = true;
    }
    if (lineEnd == nullptr) {
        take({from, end_ - start_});
        // Everything left was taken, so the next read has the whole buffer to fill.
        start_ = end_ = 0;
        if (!inputEnded_) {
            return Next::needsRead;
        }
        // Input that stops without a line end still gives its last line; only when nothing was
        // gathered is it the end.
        if (length_ == 0) {
            return Next::end;
        }
    } else {
        take({from, static_cast<std::size_t>(lineEnd - from)});
        start_ += static_cast<std::size_t>(lineEnd - from) + 1;
    }
    finishLine();
    return Next::line;
}

InputLines::Read InputLines::read() {
    switch (waitForStopOr(fd_, Direction::reading)) {
        case Readiness::stopped:
            return Read::stopped;
        case Readiness::failed:
            return Read::failed;
        case Readiness::ready:
            break;
    }
    const ssize_t got = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
    if (got < 0) {
        return errno == EINTR ? Read::interrupted : Read::failed;
    }
    if (got == 0) {
        inputEnded_ = true;
    }
    end_ += static_cast<std::size_t>(got);
    return Read::done;
}

void InputLines::takeWholeLine(std::string_view bytes) {
    const std::string_view content =
        bytes.ends_with('\r') ? bytes.substr(0, bytes.size() - 1) : bytes;
    line_ = {content.substr(0, kept_), content.size() > kept_,
             std::all_of(content.begin(), content.end(), isDigit)};
}

void InputLines::take(std::string_view bytes) {
    if (bytes.empty()) {
        return;
    }
    // A carriage return is a line's content unless the line ends right after it.
    if (carriageReturnLast_) {
        // After "12\r", a following "3" makes the carriage return content, so the line is not all
        // digits; a following line end leaves it part of the end.
        digitsOnly_ = false;
    }
    carriageReturnLast_ = bytes.back() == '\r';
    const std::string_view content =
        carriageReturnLast_ ? bytes.substr(0, bytes.size() - 1) : bytes;
    if (digitsOnly_) {
        digitsOnly_ = std::all_of(content.begin(), content.end(), isDigit);
    }
    head_.append(bytes.substr(0, kept_ - std::min(kept_, head_.size())));
    length_ += bytes.size();
}

void InputLines::finishLine() {
    if (carriageReturnLast_) {
        --length_;
        // length_ may count a carriage return that head_ had no room for. With kept_ 3, "123\r"
        // leaves "123" alone; with kept_ 4, the return is in head_ and is removed.
        if (head_.size() > length_) {
            head_.pop_back();
        }
    }
    gathering_ = false;
    line_ = {head_, length_ > head_.size(), digitsOnly_};
}

}  // namespace hosts
