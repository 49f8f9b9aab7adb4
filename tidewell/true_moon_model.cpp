#include "tidewell/true_moon_model.hpp"

#include <cstdint>

#include "tidewell/moon_age.hpp"
#include "tidewell/true_moon.hpp"

namespace tidewell {

MoonFacts TrueMoon::factsOn(const ChartDate& date) const {
    const std::int64_t day = dayCountOf(date);
    return {true_moon::moonDayOn(day), true_moon::daysToFullMoonFrom(day)};
}

FullMoonStop TrueMoon::nextFullMoonAfter(const ChartDate& date) const {
    const std::int64_t day = dayCountOf(date);
    const true_moon::PhaseEvent fullMoon = true_moon::fullMoonOnOrAfter(day + 1);
    return {static_cast<int>(fullMoon.local.daySerial - day), true_moon::timeText(fullMoon.local)};
}

bool TrueMoon::coversYear(double year) const {
    return true_moon::coversYear(year);
}

const MoonModel& trueMoon() {
    static const TrueMoon model;
    return model;
}

}  // namespace tidewell
