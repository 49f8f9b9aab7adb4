// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "hosts/files/write_result.hpp"

namespace hosts {

// A setting that a program keeps for its next start: one line in a file of its own in the
// user's settings folder, <settings folder>/<program>/<name>.
std::filesystem::path settingPath(std::string_view program, std::string_view name);

// What a setting's file holds.
struct StoredSetting {
    std::optional<std::string> line;  // the line without its end; none when nothing is kept
    std::string problem;  // why the file is passed over: not a regular file, unreadable, too
                          // long or more than one line; empty when it is fine or not there
};
// Reads the file without waiting: a FIFO or a device at its path is passed over, never read.
StoredSetting readSetting(const std::filesystem::path& path);

// Replaces the whole file with the line and its end (FileReplacement), so that a reader never
// finds half of it, making its folders as needed.
WriteResult writeSetting(const std::filesystem::path& path, std::string_view line);

}  // namespace hosts
