// SPDX-License-Identifier: MIT
#include "hosts/files/file_replacement.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "hosts/files/write_all.hpp"

namespace hosts {

namespace {

// Enough tries to step past temporary files left by runs that were killed.
constexpr int nameTries = 100;
// As many symbolic links in a row as the system itself follows.
constexpr int maxLinkHops = 40;

// A hidden name in the same folder, so that the rename stays within one file system; the
// file's own name is cut short where the whole would pass the longest name a folder takes.
std::string temporaryName(const std::string& path, int attempt) {
    const std::filesystem::path target(path);
    std::string suffix(".");
    suffix.append(std::to_string(::getpid())).append(".").append(std::to_string(attempt));
    suffix.append(".tmp");
    const std::string name = target.filename().string();
    const std::size_t room = NAME_MAX - 1 - suffix.size();
    std::string hidden(".");
    hidden.append(name, 0, room).append(suffix);
    return (target.parent_path() / hidden).string();
}

// Where a chain of symbolic links whose last file is missing leads: the file to create.
std::optional<std::string> missingFileLinkedTo(const std::string& path) {
    std::filesystem::path file(path);
    for (int hop = 0; hop < maxLinkHops; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(file, error)) {
            return file.string();
        }
        const std::filesystem::path next = std::filesystem::read_symlink(file, error);
        file = next.is_absolute() ? next : file.parent_path() / next;
    }
    return std::nullopt;
}

std::optional<int> descriptorNumber(std::string_view digits) {
    if (digits.empty() || digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::stoi(std::string(digits));
}

// The descriptor that a path names which stands for one of the process's own open descriptors:
// "-", /dev/stdin, /dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N and /proc/<own pid>/fd/N.
std::optional<int> namedDescriptor(std::string_view path) {
    if (path == "-" || path == "/dev/stdout") {
        return STDOUT_FILENO;
    }
    if (path == "/dev/stderr") {
        return STDERR_FILENO;
    }
    if (path == "/dev/stdin") {
        return STDIN_FILENO;
    }
    const std::string ownFolder = "/proc/" + std::to_string(::getpid()) + "/fd/";
    for (const std::string_view folder :
         {std::string_view("/dev/fd/"), std::string_view("/proc/self/fd/"),
          std::string_view(ownFolder)}) {
        if (path.starts_with(folder)) {
            return descriptorNumber(path.substr(folder.size()));
        }
    }
    return std::nullopt;
}

bool isOpenForWriting(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && (flags & O_ACCMODE) != O_RDONLY;
}

// The new file takes the owner and group first, since a change of owner clears the set-id
// bits that the mode then puts back.  Only root may give a file away, and only a member may
// give it a group: whether both could be kept.
bool keptOwnerAndMode(int fd, const struct stat& earlier) {
    if (::fchown(fd, earlier.st_uid, earlier.st_gid) != 0) {
        return false;
    }
    [[maybe_unused]] const int mode = ::fchmod(fd, earlier.st_mode & 07777);
    return true;
}

// How long a FIFO's writer waits between looks for a reader, and so for a stop.
constexpr std::chrono::milliseconds readerLookInterval{50};

// The rename is on the disk only once the folder is.
int syncFolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

}  // namespace

WriteResultOf<std::unique_ptr<FileReplacement>> FileReplacement::open(std::string path) {
    std::unique_ptr<FileReplacement> file(new FileReplacement(std::move(path)));
    if (const WriteResult opened = file->openTarget(); !opened) {
        return opened.failure();
    }
    return file;
}

FileReplacement::FileReplacement(std::string path) : path_(std::move(path)) {}

WriteFailure FileReplacement::failure(int error, WriteFailure::Kind kind) const {
    WriteFailure failure = WriteFailure::ofErrno(error, WriteFailure::Target::file, path_);
    if (failure.kind != WriteFailure::Kind::readerGone) {
        failure.kind = kind;
    }
    return failure;
}

WriteFailure FileReplacement::refusal(std::string why) const {
    WriteFailure refused = failure(EINVAL, WriteFailure::Kind::cannotOpen);
    refused.detail = std::move(why);
    return refused;
}

WriteResult FileReplacement::openTarget() {
    constexpr WriteFailure::Kind cannotOpen = WriteFailure::Kind::cannotOpen;
    if (const std::optional<int> fd = namedDescriptor(path_)) {
        // Whatever standard input was opened on is the user's input, never a picture's place.
        if (*fd == STDIN_FILENO) {
            return refusal("it names standard input, not an output");
        }
        if (!isOpenForWriting(*fd)) {
            return failure(EBADF, cannotOpen);
        }
        fd_ = *fd;
        ownsFd_ = false;
        return {};
    }
    // stat follows the links, also those of /proc that name no path.
    struct stat status {};
    if (::stat(path_.c_str(), &status) != 0) {
        if (errno != ENOENT) {
            return failure(errno, cannotOpen);
        }
        const std::optional<std::string> target = missingFileLinkedTo(path_);
        if (!target) {
            return failure(ELOOP, cannotOpen);
        }
        return openTemporaryBeside(*target, nullptr);
    }
    if (S_ISDIR(status.st_mode)) {
        return failure(EISDIR, cannotOpen);
    }
    if (S_ISSOCK(status.st_mode)) {
        return refusal("it is a socket, not a file");
    }
    if (S_ISFIFO(status.st_mode)) {
        return openFifo();
    }
    if (!S_ISREG(status.st_mode)) {
        return openStraight(O_WRONLY | O_NOCTTY | O_CLOEXEC);
    }
    const std::string target = std::filesystem::canonical(path_).string();
    if (::access(target.c_str(), W_OK) != 0) {
        return failure(errno, cannotOpen);
    }
    if (status.st_nlink > 1) {
        return openInPlace(target);
    }
    return openTemporaryBeside(target, &status);
}

WriteResult FileReplacement::openTemporaryBeside(const std::string& target,
                                                 const struct stat* earlier) {
    target_ = target;
    way_ = Way::temporaryFile;
    for (int attempt = 0; attempt < nameTries && fd_ < 0; ++attempt) {
        temporaryPath_ = temporaryName(target_, attempt);
        // 0666 less the umask, as for any new file; a replacement then takes the earlier mode.
        fd_ = ::open(temporaryPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST) {
            const int error = errno;
            temporaryPath_.clear();
            // A file that may be written in a folder that may not: as a redirection would.
            if (earlier != nullptr && error == EACCES) {
                return openInPlace(target);
            }
            return failure(error, WriteFailure::Kind::cannotOpen);
        }
    }
    if (fd_ < 0) {
        temporaryPath_.clear();
        return failure(EEXIST, WriteFailure::Kind::cannotOpen);
    }
    // A file that is not wholly the user's own (another's in a shared folder, or of a group
    // the user is not in) keeps its owner only when written in place, as a redirection does.
    if (earlier != nullptr && !keptOwnerAndMode(fd_, *earlier)) {
        discard();
        return openInPlace(target);
    }
    removeOnAbruptEnd(temporaryPath_.c_str());
    return {};
}

WriteResult FileReplacement::openInPlace(const std::string& target) {
    target_ = target;
    way_ = Way::inPlace;
    fd_ = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    return fd_ >= 0 ? WriteResult() : failure(errno, WriteFailure::Kind::cannotOpen);
}

WriteResult FileReplacement::openStraight(int flags) {
    way_ = Way::straight;
    fd_ = ::open(path_.c_str(), flags);
    return fd_ >= 0 ? WriteResult() : failure(errno, WriteFailure::Kind::cannotOpen);
}

// Opening a FIFO for writing waits for a reader, which no poll can watch for: it is looked
// for again and again, so that a stop is taken while nobody has opened it.
WriteResult FileReplacement::openFifo() {
    way_ = Way::straight;
    for (;;) {
        fd_ = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd_ >= 0) {
            // Written as any pipe from here on: a full one is waited for.
            ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
            return {};
        }
        if (errno != ENXIO) {
            return failure(errno, WriteFailure::Kind::cannotOpen);
        }
        if (stopCameWithin(readerLookInterval)) {
            return WriteFailure::ofStop(stopSignal(), WriteFailure::Target::file, path_);
        }
    }
}

FileReplacement::~FileReplacement() {
    discard();
}

void FileReplacement::discard() {
    if (fd_ >= 0 && ownsFd_) {
        ::close(fd_);
    }
    fd_ = -1;
    if (!temporaryPath_.empty()) {
        removeOnAbruptEnd(nullptr);
        ::unlink(temporaryPath_.c_str());
        temporaryPath_.clear();
    }
}

WriteResult FileReplacement::commit(std::span<const std::uint8_t> bytes) {
    // The first failure is the one told; the temporary file is removed whichever step failed.
    WriteResult result = [&]() -> WriteResult {
        if (const StopSignal stop = stopSignal(); stop != StopSignal::none) {
            return WriteFailure::ofStop(stop, WriteFailure::Target::file, path_);
        }
        if (way_ == Way::inPlace && ::ftruncate(fd_, 0) != 0) {
            return failure(errno, WriteFailure::Kind::deviceFault);
        }
        // A file of its own never waits for a reader; what the path led to may.
        const Written written = writeAll(fd_, bytes.data(), bytes.size(),
                                         way_ == Way::straight ? StopWake::wakes : StopWake::waits);
        if (written.stop != StopSignal::none) {
            return WriteFailure::ofStop(written.stop, WriteFailure::Target::file, path_);
        }
        if (!written.whole(bytes.size())) {
            return failure(written.error, WriteFailure::Kind::deviceFault);
        }
        return finish();
    }();
    discard();
    return result;
}

WriteResult FileReplacement::finish() {
    constexpr WriteFailure::Kind deviceFault = WriteFailure::Kind::deviceFault;
    if (way_ != Way::straight && ::fsync(fd_) != 0) {
        return failure(errno, deviceFault);
    }
    const int fd = std::exchange(fd_, -1);
    if (ownsFd_ && ::close(fd) != 0) {
        return failure(errno, deviceFault);
    }
    if (way_ != Way::temporaryFile) {
        return {};
    }
    // The last moment a stop may still keep the earlier file.
    if (const StopSignal stop = stopSignal(); stop != StopSignal::none) {
        return WriteFailure::ofStop(stop, WriteFailure::Target::file, path_);
    }
    if (::rename(temporaryPath_.c_str(), target_.c_str()) != 0) {
        return failure(errno, deviceFault);
    }
    removeOnAbruptEnd(nullptr);
    temporaryPath_.clear();
    if (const int error = syncFolderOf(target_); error != 0) {
        return failure(error, deviceFault);
    }
    return {};
}

}  // namespace hosts
