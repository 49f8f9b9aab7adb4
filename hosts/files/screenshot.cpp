#include "hosts/files/screenshot.hpp"

#include <cstdio>
#include <system_error>
#include <utility>
#include <vector>

#include "hosts/files/file_replacement.hpp"
#include "hosts/files/png_writer.hpp"
#include "hosts/window_picture.hpp"

namespace console {

namespace {

std::filesystem::path folderOf(const ScreenshotSettings& settings) {
    return settings.folder.empty() ? std::filesystem::current_path() : settings.folder;
}

}  // namespace

std::string screenshotFileName(std::string_view command, const LocalTime& time) {
    char stamp[32] = {};
    std::snprintf(stamp, sizeof stamp, "-%04d%02d%02d-%02d%02d%02d.png", time.year, time.month,
                  time.day, time.hour, time.minute, time.second);
    return std::string(command) + stamp;
}

std::optional<std::filesystem::path> saveScreenshot(const ScreenshotSettings& settings,
                                                    const LocalTime& time, const Page& page,
                                                    const Palette& palette,
                                                    std::ostream& messages) {
    std::filesystem::path path = screenshotFileName(settings.command, time);
    try {
        path = folderOf(settings) / path;
        FileReplacement file(path.string());
        const std::optional<std::vector<std::uint8_t>> bytes =
            encodeFramePng(framePicture(page, settings.scale), palette);
        if (!bytes) {
            throw std::system_error(std::make_error_code(std::errc::invalid_argument));
        }
        file.commit(*bytes);
    } catch (const std::system_error& error) {
        messages << settings.command << ": cannot save the screen as " << path.string() << ": "
                 << error.code().message() << std::endl;
        return std::nullopt;
    }
    messages << settings.command << ": screen saved as " << path.string() << std::endl;
    return path;
}

void installScreenshotKey(Console& console, ScreenshotSettings settings, std::ostream& messages) {
    console.setScreenshotHook([&console, settings = std::move(settings), &messages](
                                  const Page& page, const Palette& palette) {
        saveScreenshot(settings, console.host().localTime(), page, palette, messages);
    });
}

}  // namespace console
