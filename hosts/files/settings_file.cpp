// SPDX-License-Identifier: MIT
#include "hosts/files/settings_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <system_error>

#include "hosts/files/file_replacement.hpp"
#include "hosts/files/user_folders.hpp"

namespace hosts {
namespace {

// Far more than any one-line setting needs.
constexpr std::size_t largestSetting = 4096;

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

StoredSetting problem(std::string text) {
    return StoredSetting{std::nullopt, std::move(text)};
}

// The bytes of the file, up to one more than the largest setting; nullopt with errno set when a
// read fails.
std::optional<std::string> readUpToLimit(int fd) {
    std::string bytes;
    std::array<char, 1024> buffer{};
    while (bytes.size() <= largestSetting) {
        const ssize_t got = read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        bytes.append(buffer.data(), static_cast<std::size_t>(got));
    }
    return bytes;
}

// The one line of a setting's text, its end and a carriage return before it taken off.
StoredSetting settingOf(std::string_view text) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (end != std::string_view::npos && end + 1 != text.size()) {
        return problem("it holds more than one line");
    }
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return StoredSetting{std::string(line), {}};
}

}  // namespace

std::filesystem::path settingPath(std::string_view program, std::string_view name) {
    return settingsFolder() / program / name;
}

StoredSetting readSetting(const std::filesystem::path& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.fd() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return {};
        }
        return problem(std::strerror(errno));
    }
    struct stat status {};
    if (fstat(file.fd(), &status) != 0) {
        return problem(std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        return problem("it is no regular file");
    }
    const std::optional<std::string> bytes = readUpToLimit(file.fd());
    if (!bytes) {
        return problem(std::strerror(errno));
    }
    if (bytes->size() > largestSetting) {
        return problem("it is longer than a setting");
    }
    return settingOf(*bytes);
}

WriteResult writeSetting(const std::filesystem::path& path, std::string_view line) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        return WriteFailure::ofErrno(error.value(), WriteFailure::Target::file, path.string());
    }
    WriteResultOf<std::unique_ptr<FileReplacement>> file = FileReplacement::open(path.string());
    if (!file) {
        return file.failure();
    }
    std::string text(line);
    text += '\n';
    return file.value()->commit({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

}  // namespace hosts
