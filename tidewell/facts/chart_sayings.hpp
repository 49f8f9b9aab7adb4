// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tidewell/facts/chart_facts.hpp"

namespace tidewell {

// One thing that the chart of a date says, in its own words, for --facts.
struct ChartSaying {
    std::string_view key;    // its name in JSON, e.g. "moonDay"
    std::string_view label;  // what the text format puts before it, e.g. "Moon day"
    std::string text;        // as the chart shows it, without blanks at either end
    bool isNumber = false;   // a number of its own (the days to the full moon), not a text
};

// What the chart of a date says, top to bottom: the title and weekday, the moon day
// and its message, the days to the full moon, the day of the year and the days left, the day
// and night note, an equinox or solstice, the tilt, the zodiac sign with its advice, the season,
// an eclipse and the Julian Date.  What the chart of that date leaves out has an empty text.
std::vector<ChartSaying> chartSayings(const ChartFacts& facts);

// The sayings as text, "Label: text" a line for each that the chart shows.
std::string sayingsAsText(const std::vector<ChartSaying>& sayings);
// One JSON object with the same keys on every date: the ISO date, the moon model's name, each
// saying (null where the chart shows nothing), and under "numbers" the chart's numbers as it
// shows them: the moon day, the days to the full moon, the day of the year, the days left in
// it, the tilt in degrees and the Julian Date (null before 1900, where the chart has none).
// With the sky of a place, its JSON object is added under "sky".
std::string sayingsAsJson(const std::vector<ChartSaying>& sayings, const ChartFacts& facts,
                          std::string_view isoDate, std::string_view moonModelName,
                          const std::optional<std::string>& skyJson = std::nullopt);

}  // namespace tidewell
