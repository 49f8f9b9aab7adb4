#include "console/line_printer.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <system_error>
#include <utility>

namespace console {

namespace {

// A reader that went away must show as a failed write (EPIPE), not kill the program before it
// can report the device fault.
void ignoreBrokenPipe() {
    std::signal(SIGPIPE, SIG_IGN);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

LinePrinter::LinePrinter() : LinePrinter(STDOUT_FILENO, FdOwnership::borrowed) {}

LinePrinter::LinePrinter(int fd, FdOwnership ownership) : fd_(fd), ownership_(ownership) {
    ignoreBrokenPipe();
}

LinePrinter::LinePrinter(LinePrinter&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      ownership_(std::exchange(other.ownership_, FdOwnership::borrowed)) {}

LinePrinter& LinePrinter::operator=(LinePrinter&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
        ownership_ = std::exchange(other.ownership_, FdOwnership::borrowed);
    }
    return *this;
}

LinePrinter::~LinePrinter() {
    release();
}

void LinePrinter::release() {
    if (ownership_ == FdOwnership::owned && fd_ >= 0) {
        ::close(fd_);
    }
    fd_ = -1;
}

LinePrinter LinePrinter::appendingTo(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        throw std::system_error(errno, std::generic_category(), path);
    }
    return LinePrinter(fd, FdOwnership::owned);
}

bool LinePrinter::printLine(std::string_view line) {
    // The line and its end go out in one write, so a reader never sees half a line.
    std::string text(line);
    text += '\n';
    return fd_ >= 0 && writeAll(fd_, text);
}

}  // namespace console
