// SPDX-License-Identifier: MIT
#pragma once

// The chart's seasons from the real sky, for the true Moon: the year's equinoxes and solstices
// on their local dates, and the day-and-night note from the place's own day length.  The south
// has its own names of them; within half a degree of the equator, where neither the north's
// nor the south's seasons hold, the names say where the Sun stands and the note follows the
// day's length alone.

#include <cstdint>
#include <string_view>

#include "tidewell/moon/place.hpp"

namespace tidewell {

struct SeasonFacts {
    std::string_view seasonPoint;  // on the local date of an equinox or solstice; else empty
    std::string_view seasonBegan;  // "Spring began", 12 characters
    std::string_view seasonDate;   // "20 March    ", 12 characters
    std::string_view dayLengthNote;
};

SeasonFacts realSeasonFactsOn(std::int64_t daySerial, const SkySetting& sky);

}  // namespace tidewell
