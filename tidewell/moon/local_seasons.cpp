// SPDX-License-Identifier: MIT
#include "tidewell/moon/local_seasons.hpp"

#include <cstddef>
#include <optional>

#include "calendar/day_serial.hpp"
#include "tidewell/moon/local_moon.hpp"

namespace tidewell::true_moon {

std::array<std::int64_t, 4> seasonPointDates(const local_time::Zone& zone, int year) {
    std::array<std::int64_t, 4> dates{};
    for (std::size_t index = 0; index < dates.size(); ++index) {
        // The index doubles as the enum value, so slot 0 is the March equinox and the lookup by
        // point below reads the same slot.
        const auto point = static_cast<astronomy::SeasonPoint>(index);
        dates[index] = localMinute(zone, astronomy::seasonPointUnixSeconds(year, point)).daySerial;
    }
    return dates;
}

// The points may be a subset of the four but must not be empty, because back() is taken when none
// has passed yet.
SeasonPointDay lastSeasonPointOnOrBefore(const local_time::Zone& zone, std::int64_t daySerial,
                                         std::span<const astronomy::SeasonPoint> points) {
    const auto year = static_cast<int>(calendar::dateOfDaySerial(daySerial).year);
    const std::array<std::int64_t, 4> dates = seasonPointDates(zone, year);
    std::optional<SeasonPointDay> last;
    for (const astronomy::SeasonPoint point : points) {
        const std::int64_t date = dates[static_cast<std::size_t>(point)];
        if (date <= daySerial) {
            // Later matches replace earlier ones, which is why the points must be in year order:
            // with all four, 1 July matches March and June and keeps June.
            last = SeasonPointDay{point, date};
        }
    }
    if (last) {
        return *last;
    }
    // Every point of the year before is before the date.
    const astronomy::SeasonPoint lastPoint = points.back();
    return {lastPoint, seasonPointDates(zone, year - 1)[static_cast<std::size_t>(lastPoint)]};
}

}  // namespace tidewell::true_moon
