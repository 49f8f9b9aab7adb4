// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "console/clock.hpp"
#include "console/console.hpp"
#include "console/page.hpp"
#include "console/palette.hpp"

namespace hosts {

using console::Console;
using console::LocalTime;
using console::Page;
using console::Palette;

// Where and how the screenshot key saves the screen.
struct ScreenshotSettings {
    std::string command;           // names the files and the messages, e.g. "tidewell"
    int scale = 2;                 // the picture is the window's 4:3 frame at this scale
    std::filesystem::path folder;  // empty: the current directory when the key is pressed
};

// "<command>-YYYYMMDD-HHMMSS.png"; for a later picture of the same second, its number before
// the ".png": "<command>-YYYYMMDD-HHMMSS-2.png" and so on.
std::string screenshotFileName(std::string_view command, const LocalTime& time, int number = 1);

// Saves the page, as the window shows it, into the settings' folder under the first file name
// of the time that no file there has yet, and says where on `messages`.  A folder that cannot be
// written gets a message there and nothing else.  Returns the path written.
std::optional<std::filesystem::path> saveScreenshot(const ScreenshotSettings& settings,
                                                    const LocalTime& time, const Page& page,
                                                    const Palette& palette, std::ostream& messages);

// Makes the console's screenshot key save the screen, named after the host clock's time.
void installScreenshotKey(Console& console, ScreenshotSettings settings, std::ostream& messages);

}  // namespace hosts
