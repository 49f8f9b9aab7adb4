// SPDX-License-Identifier: MIT
#include "hosts/files/line_printer.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "hosts/files/write_all.hpp"

namespace hosts {

namespace {

// A file that took only the first part of a piece (a full disk) loses that part again, so that
// it ends with its last whole piece.  The part went onto the end of the file.  A pipe or a
// terminal cannot take bytes back.
void cutBackPartPiece(int fd, std::size_t partBytes) {
    struct stat status {};
    if (partBytes > 0 && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        // Should this fail as well, the device fault is still reported.
        [[maybe_unused]] const int result =
            ::ftruncate(fd, status.st_size - static_cast<off_t>(partBytes));
    }
}

bool isRegularFile(int fd) {
    struct stat status {};
    return fd >= 0 && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

// Where the next write into a pipe or a terminal ends: after as many whole pieces from `from`
// as a pipe takes at once, or after the one piece that is longer.
std::size_t nextWriteEnd(std::span<const std::size_t> pieceEnds, std::size_t from,
                         std::size_t size) {
    const auto first = std::upper_bound(pieceEnds.begin(), pieceEnds.end(), from);
    if (first == pieceEnds.end()) {
        return size;
    }
    const auto past = std::upper_bound(first, pieceEnds.end(), from + PIPE_BUF);
    return past == first ? *first : *(past - 1);
}

constexpr int appendFlags = O_WRONLY | O_APPEND | O_CLOEXEC;

}  // namespace

LinePrinter::LinePrinter() : LinePrinter(STDOUT_FILENO, FdOwnership::borrowed) {}

LinePrinter::LinePrinter(int fd, FdOwnership ownership)
    : fd_(fd), ownership_(ownership), regularFile_(isRegularFile(fd)) {}

LinePrinter::LinePrinter(LinePrinter&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      ownership_(std::exchange(other.ownership_, FdOwnership::borrowed)),
      createdPath_(std::move(other.createdPath_)),
      regularFile_(other.regularFile_),
      printedLine_(other.printedLine_),
      fault_(other.fault_) {}

LinePrinter& LinePrinter::operator=(LinePrinter&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
        ownership_ = std::exchange(other.ownership_, FdOwnership::borrowed);
        createdPath_ = std::move(other.createdPath_);
        regularFile_ = other.regularFile_;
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

WriteResultOf<LinePrinter> LinePrinter::appendingTo(const std::string& path) {
    // Made new only when it is not there yet, so that the printer knows the file is its own.
    int fd = ::open(path.c_str(), appendFlags | O_CREAT | O_EXCL, 0666);
    const bool created = fd >= 0;
    if (!created && errno == EEXIST) {
        // Also a symbolic link whose file is missing, which the next open makes.
        fd = ::open(path.c_str(), appendFlags | O_CREAT, 0666);
    }
    if (fd < 0) {
        WriteFailure failure = WriteFailure::ofErrno(errno, WriteFailure::Target::printer, path);
        failure.kind = WriteFailure::Kind::cannotOpen;
        // A socket is no device that open takes ("No such device or address"): say what it is.
        struct stat status {};
        if (::stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode)) {
            failure.detail = "it is a socket, not a file";
        }
        return failure;
    }
    LinePrinter printer(fd, FdOwnership::owned);
    if (created) {
        printer.createdPath_ = path;
    }
    return printer;
}

WriteResult LinePrinter::printLine(std::string_view line) {
    // The line and its end go out in one write, so a reader never sees half a line.
    std::string text(line);
    text += '\n';
    return printLines(text);
}

WriteResult LinePrinter::printLines(std::string_view wholeLines) {
    std::vector<std::size_t> lineEnds;
    for (std::size_t end = wholeLines.find('\n'); end != std::string_view::npos;
         end = wholeLines.find('\n', end + 1)) {
        lineEnds.push_back(end + 1);
    }
    return printPieces(wholeLines, lineEnds);
}

WriteResult LinePrinter::printPieces(std::string_view text,
                                     std::span<const std::size_t> pieceEnds) {
    if (fd_ < 0) {
        fault_ = std::make_error_code(std::errc::bad_file_descriptor);
        return WriteFailure::ofErrno(EBADF, WriteFailure::Target::printer);
    }
    for (std::size_t done = 0; done < text.size();) {
        const std::size_t upTo =
            regularFile_ ? text.size() : nextWriteEnd(pieceEnds, done, text.size());
        const Written written = writeAll(fd_, text.data() + done, upTo - done,
                                         regularFile_ ? StopWake::waits : StopWake::wakes);
        if (!written.whole(upTo - done)) {
            return failed(done + written.written, written, pieceEnds);
        }
        done = upTo;
    }
    printedLine_ = printedLine_ || !pieceEnds.empty();
    return {};
}

WriteResult LinePrinter::failed(std::size_t writtenBytes, const Written& written,
                                std::span<const std::size_t> pieceEnds) {
    const auto past = std::upper_bound(pieceEnds.begin(), pieceEnds.end(), writtenBytes);
    const std::size_t wholeBytes = past == pieceEnds.begin() ? 0 : *(past - 1);
    printedLine_ = printedLine_ || wholeBytes > 0;
    if (written.stop != StopSignal::none) {
        return WriteFailure::ofStop(written.stop, WriteFailure::Target::printer);
    }
    fault_ = std::error_code(written.error, std::generic_category());
    cutBackPartPiece(fd_, writtenBytes - wholeBytes);
    return WriteFailure::ofErrno(written.error, WriteFailure::Target::printer);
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

WriteResultOf<LinePrinter> openPrinter(const HostOptions& options) {
    if (!options.printerPath || *options.printerPath == standardOutputName) {
        return LinePrinter();
    }
    return LinePrinter::appendingTo(*options.printerPath);
}

}  // namespace hosts
