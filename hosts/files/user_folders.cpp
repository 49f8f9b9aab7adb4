// SPDX-License-Identifier: MIT
#include "hosts/files/user_folders.hpp"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>

namespace hosts {
namespace {

constexpr std::string_view documentsKey = "XDG_DOCUMENTS_DIR=";

std::optional<std::filesystem::path> absoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') {
        return std::nullopt;
    }
    return std::filesystem::path(value);
}

// A folder of user-dirs.dirs: "$HOME/Documents" or an absolute path, quoted.
std::optional<std::filesystem::path> userDirsValue(std::string_view value) {
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') {
        return std::nullopt;
    }
    value = value.substr(1, value.size() - 2);
    constexpr std::string_view home = "$HOME";
    if (value.starts_with(home) && (value.size() == home.size() || value[home.size()] == '/')) {
        const std::filesystem::path inHome =
            std::filesystem::path(value.substr(home.size())).relative_path();
        return inHome.empty() ? homeFolder() : homeFolder() / inHome;
    }
    if (value.starts_with('/')) {
        return std::filesystem::path(value);
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> documentsInUserDirs() {
    std::ifstream file(settingsFolder() / "user-dirs.dirs");
    std::optional<std::filesystem::path> found;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(documentsKey)) {
            // The file is sourced by a shell: a later setting wins.
            found = userDirsValue(std::string_view(line).substr(documentsKey.size()));
        }
    }
    return found;
}

bool isFolder(const std::optional<std::filesystem::path>& path) {
    std::error_code error;
    return path && std::filesystem::is_directory(*path, error);
}

}  // namespace

std::filesystem::path homeFolder() {
    if (const std::optional<std::filesystem::path> home = absoluteFromEnvironment("HOME")) {
        return *home;
    }
    const passwd* account = getpwuid(getuid());
    return account != nullptr && account->pw_dir != nullptr ? account->pw_dir : "";
}

std::filesystem::path settingsFolder() {
    return absoluteFromEnvironment("XDG_CONFIG_HOME").value_or(homeFolder() / ".config");
}

std::filesystem::path documentsFolder() {
    for (const std::optional<std::filesystem::path>& named :
         {documentsInUserDirs(), absoluteFromEnvironment("XDG_DOCUMENTS_DIR")}) {
        if (isFolder(named)) {
            return *named;
        }
    }
    return homeFolder();
}

std::string homeShortened(const std::filesystem::path& path) {
    const std::filesystem::path home = homeFolder();
    const std::filesystem::path inHome = path.lexically_relative(home);
    if (home.empty() || inHome.empty() || *inHome.begin() == "..") {
        return path.string();
    }
    return "~/" + inHome.string();
}

bool standardOutputIsFound() {
    struct stat status {};
    if (fstat(STDOUT_FILENO, &status) != 0) {
        return false;
    }
    return isatty(STDOUT_FILENO) != 0 || S_ISFIFO(status.st_mode) || S_ISREG(status.st_mode);
}

}  // namespace hosts
