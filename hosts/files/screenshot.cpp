// SPDX-License-Identifier: MIT
#include "hosts/files/screenshot.hpp"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "hosts/common/window_picture.hpp"
#include "hosts/files/file_replacement.hpp"
#include "hosts/files/png_writer.hpp"

namespace hosts {

using console::Console;
using console::LocalTime;
using console::Page;
using console::Palette;

namespace {

// More pictures in one second than anyone takes with a key.
constexpr int maxPicturesPerSecond = 1000;

// An empty folder is resolved anew at each call, so pictures follow a program that has changed its
// working directory since the key was installed.
std::filesystem::path folderOf(const ScreenshotSettings& settings) {
    return settings.folder.empty() ? std::filesystem::current_path() : settings.folder;
}

// The first picture name of the time that nothing in the folder has, a link included: a
// second picture in the same second keeps the first.  nullopt when all are taken.
std::optional<std::filesystem::path> freePicturePath(const ScreenshotSettings& settings,
                                                     const LocalTime& time) {
    const std::filesystem::path folder = folderOf(settings);
    for (int number = 1; number <= maxPicturesPerSecond; ++number) {
        // Number 1 gives the plain name, so the tries run ".png", "-2.png", "-3.png" and so on up
        // to the limit.
        std::filesystem::path path = folder / screenshotFileName(settings.command, time, number);
        std::error_code error;
        // symlink_status looks at the link itself, so a link whose target is gone still counts as
        // taken. With an error_code it does not throw; a status that cannot be found out counts as
        // not existing, and the trouble is left to savePicture.
        if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
            return path;
        }
    }
    return std::nullopt;
}

WriteResult savePicture(const std::filesystem::path& path, const ScreenshotSettings& settings,
                        const Page& page, const Palette& palette) {
    // Opened before the encoding, so that a path that fails here costs no work on the picture.
    WriteResultOf<std::unique_ptr<FileReplacement>> file = FileReplacement::open(path.string());
    if (!file) {
        return file.failure();
    }
    PngBytes bytes = encodeFramePng(page, settings.scale, palette);
    if (!bytes) {
        // Returning without commit leaves the FileReplacement to be destroyed with its pointer.
        return bytes.failure();
    }
    return file.value()->commit(bytes.value());
}

}  // namespace

std::string screenshotFileName(std::string_view command, const LocalTime& time, int number) {
    char stamp[32] = {};
    // With a four-digit year the stamp takes 16 characters: 9:05:07 ends it with "-090507". The
    // zero padding makes names of one command sort by time.
    std::snprintf(stamp, sizeof stamp, "-%04d%02d%02d-%02d%02d%02d", time.year, time.month,
                  time.day, time.hour, time.minute, time.second);
    std::string name = std::string(command) + stamp;
    if (number > 1) {
        name.append("-").append(std::to_string(number));
    }
    return name + ".png";
}

std::optional<std::filesystem::path> saveScreenshot(const ScreenshotSettings& settings,
                                                    const LocalTime& time, const Page& page,
                                                    const Palette& palette,
                                                    std::ostream& messages) {
    const std::optional<std::filesystem::path> free = freePicturePath(settings, time);
    // When every name is taken, the path is the bare unnumbered name without its folder, and
    // serves the message only.
    const std::filesystem::path path = free.value_or(screenshotFileName(settings.command, time));
    // With no free name nothing is opened or encoded: EEXIST stands in as the cause, so both
    // outcomes share the report below.
    const WriteResult saved =
        free ? savePicture(path, settings, page, palette)
             : WriteResult(WriteFailure::ofErrno(EEXIST, WriteFailure::Target::file));
    if (!saved) {
        messages << settings.command << ": cannot save the screen as " << path.string() << ": "
                 << failureCause(saved.failure()) << std::endl;
        return std::nullopt;
    }
    messages << settings.command << ": screen saved as " << path.string() << std::endl;
    return path;
}

void installScreenshotKey(Console& console, ScreenshotSettings settings, std::ostream& messages) {
    // The hook owns its settings but only refers to console and messages, so both must outlive it.
    // The clock is read at each key press, not at installation. The returned path is dropped, as
    // saveScreenshot has already told the user.
    console.setScreenshotHook([&console, settings = std::move(settings), &messages](
                                  const Page& page, const Palette& palette) {
        saveScreenshot(settings, console.host().localTime(), page, palette, messages);
    });
}

}  // namespace hosts
