#include "hosts/files/file_replacement.hpp"

#include <fcntl.h>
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

[[noreturn]] void throwErrno(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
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

}  // namespace

FileReplacement::FileReplacement(std::string path) : path_(std::move(path)) {
    for (int attempt = 0; attempt < nameTries && fd_ < 0; ++attempt) {
        temporaryPath_ = temporaryName(path_, attempt);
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

FileReplacement::~FileReplacement() {
    discard();
}

void FileReplacement::discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(temporaryPath_.c_str());
        fd_ = -1;
    }
}

void FileReplacement::commit(std::span<const std::uint8_t> bytes) {
    try {
        if (writeAll(fd_, bytes.data(), bytes.size()) != bytes.size()) {
            throwErrno(path_);
        }
        if (::close(std::exchange(fd_, -1)) != 0 ||
            ::rename(temporaryPath_.c_str(), path_.c_str()) != 0) {
            const int error = errno;
            ::unlink(temporaryPath_.c_str());
            throw std::system_error(error, std::generic_category(), path_);
        }
    } catch (...) {
        discard();
        throw;
    }
}

}  // namespace console
