#include "hosts/files/line_printer.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "hosts/files/write_all.hpp"

namespace console {

namespace {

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

constexpr int appendFlags = O_WRONLY | O_APPEND | O_CLOEXEC;

}  // namespace

LinePrinter::LinePrinter() : LinePrinter(STDOUT_FILENO, FdOwnership::borrowed) {}

LinePrinter::LinePrinter(int fd, FdOwnership ownership) : fd_(fd), ownership_(ownership) {}

LinePrinter::LinePrinter(LinePrinter&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      ownership_(std::exchange(other.ownership_, FdOwnership::borrowed)),
      createdPath_(std::move(other.createdPath_)),
      printedLine_(other.printedLine_),
      fault_(other.fault_) {}

LinePrinter& LinePrinter::operator=(LinePrinter&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
        ownership_ = std::exchange(other.ownership_, FdOwnership::borrowed);
        createdPath_ = std::move(other.createdPath_);
        printedLine_ = other.printedLine_;
        fault_ = other.fault_;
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
    // Made new only when it is not there yet, so that the printer knows the file is its own.
    int fd = ::open(path.c_str(), appendFlags | O_CREAT | O_EXCL, 0666);
    const bool created = fd >= 0;
    if (!created && errno == EEXIST) {
        // Also a symbolic link whose file is missing, which the next open makes.
        fd = ::open(path.c_str(), appendFlags | O_CREAT, 0666);
    }
    if (fd < 0) {
        throw std::system_error(errno, std::generic_category(), path);
    }
    LinePrinter printer(fd, FdOwnership::owned);
    if (created) {
        printer.createdPath_ = path;
    }
    return printer;
}

bool LinePrinter::printLine(std::string_view line) {
    // The line and its end go out in one write, so a reader never sees half a line.
    std::string text(line);
    text += '\n';
    return printLines(text);
}

bool LinePrinter::printLines(std::string_view wholeLines) {
    if (fd_ < 0) {
        fault_ = std::make_error_code(std::errc::bad_file_descriptor);
        return false;
    }
    const std::size_t written = writeAll(fd_, wholeLines.data(), wholeLines.size());
    const std::size_t lastLineEnd = wholeLines.substr(0, written).rfind('\n');
    printedLine_ = printedLine_ || lastLineEnd != std::string_view::npos;
    if (written == wholeLines.size()) {
        return true;
    }
    fault_ = std::error_code(errno, std::generic_category());
    cutBackPartLine(fd_,
                    lastLineEnd == std::string_view::npos ? written : written - lastLineEnd - 1);
    return false;
}

bool LinePrinter::isTerminal() const {
    return fd_ >= 0 && ::isatty(fd_) == 1;
}

void LinePrinter::removeFileIfUnused() {
    if (!createdPath_.empty() && !printedLine_) {
        ::unlink(createdPath_.c_str());
        createdPath_.clear();
    }
}

}  // namespace console
