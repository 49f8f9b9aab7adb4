// SPDX-License-Identifier: MIT
#include "tidewell/facts/chart_sayings.hpp"

#include <span>

#include <nlohmann/json.hpp>

#include "console/number_text.hpp"
#include "tidewell/almanac/almanac.hpp"
#include "tidewell/facts/chart_values.hpp"

namespace tidewell {

namespace {

// Strips blanks only, not tabs or line ends. Text of nothing but blanks comes back empty, which
// sayingsAsText and sayingsAsJson take as nothing shown. In "  ab " the first letter is at 2 and
// the last at 3, so 3 - 2 + 1 = 2 characters are kept.
std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The season lines of the month table's half that the chart shows last.
std::string seasonText(const ChartFacts& facts) {
    // The span looks into facts, so it is used only while facts is alive. With two halves selected
    // the last one counts; with none the saying stays empty.
    const std::span<const MonthHalf> halves = facts.monthTable.selectedHalves();
    if (halves.empty()) {
        return {};
    }
    return trimmed(halves.back().seasonBegan) + " " + trimmed(halves.back().seasonDate);
}

// A number as the chart shows it in a field of a format, such as "##.####".
double shownNumber(std::string_view format, double value) {
    // Formatting and reading back drops the digits that the chart does not show, so the JSON
    // number agrees with the drawn one: a tilt in "###.#" keeps one decimal. std::stod skips
    // leading blanks, and throws if no number follows them.
    return std::stod(console::formatNumber(format, value));
}

nlohmann::ordered_json chartNumbers(const ChartFacts& facts) {
    // Each inner pair begins with a string, so the JSON library builds an object from the list and
    // not an array. A missing full moon or Julian Date is written as null and not left out, which
    // keeps the keys the same on every date. Wrapping both branches in ordered_json gives the
    // conditional one type, as an int and nullptr have none in common.
    return {
        {"moonDay", shownNumber(moonDayFormat, facts.moonDay)},
        {"daysToFullMoon", facts.daysToFullMoon ? nlohmann::ordered_json(*facts.daysToFullMoon)
                                                : nlohmann::ordered_json(nullptr)},
        {"dayOfYear", facts.dayOfYear},
        {"daysLeftInYear", facts.daysLeftInYear},
        {"tilt", shownNumber(tiltFormat, facts.tiltDeg)},
        {"julianDate", facts.showsJulianDate ? nlohmann::ordered_json(facts.julianDate) : nullptr},
    };
}

}  // namespace

std::vector<ChartSaying> chartSayings(const ChartFacts& facts) {
    // The order here is the order of the lines in the text and of the keys in the JSON. The days
    // to the full moon are flagged as a number only when there is a count; otherwise the text is
    // words, which std::stoll in sayingsAsJson could not read.
    std::vector<ChartSaying> sayings{
        {"title", "Title", trimmed(titleLine(facts))},
        {"weekday", "Weekday", std::string(facts.weekdayName)},
        {"moonDay", "Moon day", trimmed(moonDayLine(facts.moonDay))},
        {"phase", "Phase", trimmed(facts.phaseMessage)},
        {"daysToFullMoon", "Days to the full moon",
         facts.daysToFullMoon ? std::to_string(*facts.daysToFullMoon)
                              : noneBeforeTheEndOf(facts.lastCoveredYear.value_or(0)),
         facts.daysToFullMoon.has_value()},
        {"dayOfYear", "Day of the year", trimmed(dayOfYearLine(facts))},
        {"dayAndNight", "Day and night", trimmed(facts.dayLengthNote)},
        {"equinoxOrSolstice", "Equinox or solstice", std::string(facts.seasonPoint)},
        {"tilt", "Tilt", trimmed(tiltLine(facts.tiltDeg))},
        {"zodiac", "Zodiac", trimmed(facts.monthTable.zodiacText())},
        {"season", "Season", seasonText(facts)},
        {"eclipse", "Eclipse", std::string(facts.eclipseLine)},
        {"julianDate", "Julian Date", facts.showsJulianDate ? trimmed(julianDateLine(facts)) : ""},
    };
    return sayings;
}

std::string sayingsAsText(const std::vector<ChartSaying>& sayings) {
    std::string text;
    for (const ChartSaying& saying : sayings) {
        if (saying.text.empty()) {
            continue;
        }
        text.append(saying.label).append(": ").append(saying.text).append("\n");
    }
    return text;
}

std::string sayingsAsJson(const std::vector<ChartSaying>& sayings, const ChartFacts& facts,
                          std::string_view isoDate, std::string_view moonModelName,
                          const std::optional<std::string>& skyJson) {
    // ordered_json keeps keys as they are inserted, so date and moonModel come first, then the
    // sayings, then numbers and sky.
    nlohmann::ordered_json json{{"date", isoDate}, {"moonModel", moonModelName}};
    for (const ChartSaying& saying : sayings) {
        // Indexing with a new key inserts null, and a saying with empty text leaves it so. That is
        // how the key stays in the output on dates when the chart shows nothing for it.
        nlohmann::ordered_json& value = json[std::string(saying.key)];
        if (saying.isNumber) {
            // The text was made by std::to_string from an int, so it converts back without loss.
            value = std::stoll(saying.text);
        } else if (!saying.text.empty()) {
            value = saying.text;
        }
    }
    json["numbers"] = chartNumbers(facts);
    if (skyJson) {
        // Parsed first so that it nests as an object and not as a quoted string. Malformed text
        // makes parse throw, and no JSON is returned.
        json["sky"] = nlohmann::ordered_json::parse(*skyJson);
    }
    // Bytes that are no UTF-8 cannot stop the output: they are written as U+FFFD.
    return json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace tidewell
