#include "hosts/files/file_replacement.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include "hosts/files/write_all.hpp"

namespace console {

namespace {

// Enough tries to step past temporary files left by runs that were killed.
constexpr int nameTries = 100;
// As many symbolic links in a row as the system itself follows.
constexpr int maxLinkHops = 40;

constexpr std::string_view standardOutputName = "-";

[[noreturn]] void throwErrno(const std::string& what, int error = errno) {
    throw std::system_error(error, std::generic_category(), what);
}

// A hidden name in the same folder, so that the rename stays within one file system.
std::string temporaryName(const std::string& path, int attempt) {
    const std::filesystem::path target(path);
    std::string name = ".";
    name.append(target.filename().string())
        .append(".")
        .append(std::to_string(::getpid()))
        .append(".")
        .append(std::to_string(attempt))
        .append(".tmp");
    return (target.parent_path() / name).string();
}

// Where a chain of symbolic links whose last file is missing leads: the file to create.
std::string missingFileLinkedTo(const std::string& path) {
    std::filesystem::path file(path);
    for (int hop = 0; hop < maxLinkHops; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(file, error)) {
            return file.string();
        }
        const std::filesystem::path next = std::filesystem::read_symlink(file);
        file = next.is_absolute() ? next : file.parent_path() / next;
    }
    throwErrno(path, ELOOP);
}

}  // namespace

FileReplacement::FileReplacement(std::string path) : path_(std::move(path)) {
    if (path_ == standardOutputName) {
        fd_ = STDOUT_FILENO;
        ownsFd_ = false;
        return;
    }
    // stat follows the links, also those of /proc/self/fd that name no path.
    struct stat status {};
    if (::stat(path_.c_str(), &status) != 0) {
        if (errno != ENOENT) {
            throwErrno(path_);
        }
        openTemporaryBeside(missingFileLinkedTo(path_));
    } else if (S_ISDIR(status.st_mode)) {
        throwErrno(path_, EISDIR);
    } else if (S_ISREG(status.st_mode)) {
        openTemporaryBeside(std::filesystem::canonical(path_).string());
    } else {
        openStraight();
    }
}

void FileReplacement::openTemporaryBeside(const std::string& target) {
    target_ = target;
    for (int attempt = 0; attempt < nameTries && fd_ < 0; ++attempt) {
        temporaryPath_ = temporaryName(target_, attempt);
        // 0666 less the umask, as for any new file: the rename keeps the mode.
        fd_ = ::open(temporaryPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST) {
            throwErrno(path_);
        }
    }
    if (fd_ < 0) {
        throwErrno(path_);
    }
}

void FileReplacement::openStraight() {
    fd_ = ::open(path_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) {
        throwErrno(path_);
    }
}

FileReplacement::~FileReplacement() {
    discard();
}

void FileReplacement::discard() {
    if (fd_ < 0) {
        return;
    }
    if (ownsFd_) {
        ::close(fd_);
    }
    fd_ = -1;
    if (!temporaryPath_.empty()) {
        ::unlink(temporaryPath_.c_str());
    }
}

void FileReplacement::commit(std::span<const std::uint8_t> bytes) {
    // The first failure is the one told; the file is closed and the temporary file removed
    // whichever step failed.
    int error = 0;
    if (writeAll(fd_, bytes.data(), bytes.size()) != bytes.size()) {
        error = errno;
    }
    const int fd = std::exchange(fd_, -1);
    if (ownsFd_ && ::close(fd) != 0 && error == 0) {
        error = errno;
    }
    const bool replaces = !temporaryPath_.empty();
    if (error == 0 && replaces && ::rename(temporaryPath_.c_str(), target_.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        if (replaces) {
            ::unlink(temporaryPath_.c_str());
        }
        throwErrno(path_, error);
    }
}

}  // namespace console
