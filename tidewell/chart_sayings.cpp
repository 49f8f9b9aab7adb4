/*
 * Turns the facts of a chart into an ordered list of labelled sayings, then writes that list as
 * text lines or as a JSON object. An empty text marks a saying that the chart leaves out, and
 * chartSayings removes those once, so both writers simply go through the list in order.
 */
#include "tidewell/chart_sayings.hpp"

#include <span>

#include "tidewell/almanac.hpp"
#include "tidewell/chart_values.hpp"

namespace tidewell {

namespace {

// Strips spaces only, not tabs. A text that is empty or all blanks gives an empty string; "  ab "
// has its first letter at 2 and its last at 3, so 3 - 2 + 1 = 2 characters are kept.
std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The season lines of the month table's half that the chart shows last.
std::string seasonText(const ChartFacts& facts) {
    // The last half is also the one that zodiacText takes, so the season and the sign agree when a
    // fractional day selects both.
    const std::span<const MonthHalf> halves = facts.monthTable.selectedHalves();
    if (halves.empty()) {
        return {};
    }
    return trimmed(halves.back().seasonBegan) + " " + trimmed(halves.back().seasonDate);
}

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            constexpr std::string_view hexDigits = "0123456789abcdef";
            out.append("\\u00").append(1, hexDigits[(c >> 4) & 15]).append(1, hexDigits[c & 15]);
        } else {
            out += c;
        }
    }
    out += '"';
}

}  // namespace

std::vector<ChartSaying> chartSayings(const ChartFacts& facts, const TidewellState& state) {
    // The order here is the order of the output. The days to the full moon are never dropped,
    // since even 0 gives the text "0".
    std::vector<ChartSaying> sayings{
        {"title", "Title", trimmed(titleLine(facts, state))},
        {"weekday", "Weekday", std::string(facts.weekdayName)},
        {"moonDay", "Moon day", trimmed(moonDayLine(facts.moonDay))},
        {"phase", "Phase", trimmed(facts.phaseMessage)},
        {"daysToFullMoon", "Days to the full moon", std::to_string(facts.daysToFullMoon), true},
        {"dayOfYear", "Day of the year", trimmed(dayOfYearLine(facts))},
        {"dayAndNight", "Day and night", trimmed(facts.dayLengthNote)},
        {"equinoxOrSolstice", "Equinox or solstice", std::string(facts.seasonPoint)},
        {"tilt", "Tilt", trimmed(tiltLine(facts.tiltDeg))},
        {"zodiac", "Zodiac", trimmed(facts.monthTable.zodiacText())},
        {"season", "Season", seasonText(facts)},
        {"eclipse", "Eclipse", facts.eclipse ? "Total eclipse of the Moon!" : ""},
        {"julianDate", "Julian Date", facts.showsJulianDate ? trimmed(julianDateLine(facts)) : ""},
    };
    std::erase_if(sayings, [](const ChartSaying& saying) { return saying.text.empty(); });
    return sayings;
}

std::string sayingsAsText(const std::vector<ChartSaying>& sayings) {
    std::string text;
    for (const ChartSaying& saying : sayings) {
        text.append(saying.label).append(": ").append(saying.text).append("\n");
    }
    return text;
}

std::string sayingsAsJson(const std::vector<ChartSaying>& sayings, std::string_view isoDate) {
    std::string json = "{\n  \"date\": ";
    appendJsonString(json, isoDate);
    for (const ChartSaying& saying : sayings) {
        // The date always comes first, so every saying can start with a comma and none is left
        // over at the end, even for an empty list.
        json += ",\n  ";
        appendJsonString(json, saying.key);
        json += ": ";
        if (saying.isNumber) {
            // Written without quotes or escapes, so a saying marked isNumber must hold a valid
            // JSON number.
            json += saying.text;
        } else {
            appendJsonString(json, saying.text);
        }
    }
    json += "\n}\n";
    return json;
}

}  // namespace tidewell
