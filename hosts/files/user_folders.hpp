// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

namespace hosts {

// The user's home folder: $HOME, else the home of the user's account; empty when neither is
// known.
std::filesystem::path homeFolder();
// Where the user's settings are kept: $XDG_CONFIG_HOME when it is an absolute path, else
// ~/.config.
std::filesystem::path settingsFolder();
// The user's documents folder as xdg-user-dir names it: XDG_DOCUMENTS_DIR of the settings
// folder's user-dirs.dirs, else of the environment; the home folder when neither names a
// folder that is there.
std::filesystem::path documentsFolder();
// A path in the home folder as "~/...", any other as it is, for a message on the screen.
std::string homeShortened(const std::filesystem::path& path);

// Whether standard output is a terminal, a pipe or a regular file, where a user finds what the
// program writes; a program started from a desktop menu has it on a log socket or /dev/null.
bool standardOutputIsFound();

}  // namespace hosts
