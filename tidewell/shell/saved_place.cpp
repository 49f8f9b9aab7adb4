// SPDX-License-Identifier: MIT
#include "tidewell/shell/saved_place.hpp"

#include <filesystem>
#include <variant>

#include "hosts/files/settings_file.hpp"
#include "tidewell/moon/place.hpp"

namespace tidewell {
namespace {

// Reading and keeping both take their path from here, so a kept place is looked for where it was
// written.
std::filesystem::path savedPlacePath() {
    return hosts::settingPath("tidewell", "place");
}

SavedPlace passedOver(const std::filesystem::path& path, const std::string& reason) {
    return {std::nullopt, "the saved place in " + path.string() + " is passed over: " + reason};
}

}  // namespace

// A problem reading the file or a line that is no place gives a warning and no place; with no line
// stored, both stay empty and nothing is reported.
SavedPlace readSavedPlace() {
    const std::filesystem::path path = savedPlacePath();
    const hosts::StoredSetting stored = hosts::readSetting(path);
    if (!stored.problem.empty()) {
        return passedOver(path, stored.problem);
    }
    if (!stored.line) {
        return {};
    }
    // The variant holds either the place or the refusal's text, which becomes the reason in the
    // warning.
    const std::variant<astronomy::Place, std::string> place = placeFromOption(*stored.line);
    if (const std::string* refusal = std::get_if<std::string>(&place)) {
        return passedOver(path, *refusal);
    }
    return {std::get<astronomy::Place>(place), ""};
}

// The text written here must stay readable by placeFromOption, through which readSavedPlace takes
// it back.
std::optional<std::string> keepPlace(const astronomy::Place& where) {
    const hosts::WriteResult written =
        hosts::writeSetting(savedPlacePath(), placeOptionText(where));
    if (written) {
        return std::nullopt;
    }
    return hosts::failureCause(written.failure());
}

}  // namespace tidewell
