#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tidewell/chart_facts.hpp"
#include "tidewell/state.hpp"

namespace tidewell {

// One thing that the chart of a date says, in its own words, for --facts.
struct ChartSaying {
    std::string_view key;    // its name in JSON, e.g. "moonDay"
    std::string_view label;  // what the text format puts before it, e.g. "Moon day"
    std::string text;        // as the chart shows it, without blanks at either end
    bool isNumber = false;   // a number of its own (the days to the full moon), not a text
};

// What the chart of the state's date says, top to bottom: the title and weekday, the moon day
// and its message, the days to the full moon, the day of the year and the days left, the day
// and night note, an equinox or solstice, the tilt, the zodiac sign with its advice, the season,
// an eclipse and the Julian Date.  What the chart of that date leaves out is left out.
std::vector<ChartSaying> chartSayings(const ChartFacts& facts, const TidewellState& state);

// The sayings as text, "Label: text" a line, and as one JSON object with the date, e.g.
// {"date": "1992-12-09", "title": "...", ...}.
std::string sayingsAsText(const std::vector<ChartSaying>& sayings);
std::string sayingsAsJson(const std::vector<ChartSaying>& sayings, std::string_view isoDate);

}  // namespace tidewell
