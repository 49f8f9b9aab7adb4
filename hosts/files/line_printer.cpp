#include "hosts/files/line_printer.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <system_error>
#include <utility>

#include "hosts/files/write_all.hpp"

namespace console {

namespace {

// A reader that went away must show as a failed write (EPIPE), not kill the program before it
// can report the device fault.
void ignoreBrokenPipe() {
    std::signal(SIGPIPE, SIG_IGN);
}

// A file that took only the first part of a line (a full disk) loses that part again, so that
// it ends with its last whole line.  The part went onto the end of the file.  A pipe or a
// terminal cannot take bytes back.
void cutBackPartLine(int fd, std::size_t partBytes) {
    struct stat status {};
    if (partBytes > 0 && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        // Should this fail as well, the device fault is still reported.
        [[maybe_unused]] const int result =
            ::ftruncate(fd, status.st_size - static_cast<off_t>(partBytes));
    }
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
    if (fd_ < 0) {
        return false;
    }
    // The line and its end go out in one write, so a reader never sees half a line.
    std::string text(line);
    text += '\n';
    const std::size_t written = writeAll(fd_, text.data(), text.size());
    if (written == text.size()) {
        return true;
    }
    cutBackPartLine(fd_, written);
    return false;
}

}  // namespace console
