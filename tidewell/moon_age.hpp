#pragma once

#include <cstdint>

#include "tidewell/state.hpp"

namespace tidewell {

// The day serial of the current date, each part rounded to the nearest whole number first.
std::int64_t dayCountOf(double year, double month, double day);
// dayCount, daysSinceEpoch and moonDay for the current date.
void moonAgeStep(TidewellState& state);
// Whole days from a moon day to the next full moon, 0 to 30.
std::int16_t daysToFullMoonFor(double moonDay);

}  // namespace tidewell
