// SPDX-License-Identifier: MIT
#include "tidewell/facts/real_seasons.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "calendar/day_serial.hpp"
#include "tidewell/almanac/almanac.hpp"
#include "tidewell/almanac/month_table.hpp"
#include "tidewell/facts/sky_facts.hpp"
#include "tidewell/moon/local_seasons.hpp"

namespace tidewell {
namespace {

using astronomy::SeasonPoint;

// Within it the Sun's noon stands north of the zenith half the year and south of it the other
// half, and the day's length hardly changes: there are no summer and winter to name.
constexpr double equatorBandDeg = 0.5;

enum class Where { north, south, equator };

constexpr std::array<SeasonPoint, 4> everyPoint = {
    SeasonPoint::marchEquinox, SeasonPoint::juneSolstice, SeasonPoint::septemberEquinox,
    SeasonPoint::decemberSolstice};
constexpr std::array<SeasonPoint, 2> equinoxes = {SeasonPoint::marchEquinox,
                                                  SeasonPoint::septemberEquinox};

// The names that hold at the equator, in the order of the year.
constexpr std::array<std::string_view, 4> equatorSeasonPointLabels = {
    "March Equinox", "June Solstice", "September Equinox", "December Solstice"};
constexpr std::string_view sunInTheNorth = "Sun in north";
constexpr std::string_view sunInTheSouth = "Sun in south";

constexpr std::array<Season, 4> northernSeasonFrom = {Season::spring, Season::summer,
                                                      Season::autumn, Season::winter};

std::size_t indexOf(SeasonPoint point) {
    return static_cast<std::size_t>(point);
}

bool nearTheEquator(const SkySetting& sky) {
    return sky.place && std::abs(sky.place->where.latitudeDeg) < equatorBandDeg;
}

// Where the names of the seasons come from: the view's hemisphere but at the equator.
Where seasonsOf(const SkySetting& sky) {
    if (nearTheEquator(sky)) {
        return Where::equator;
    }
    return sky.view == View::south ? Where::south : Where::north;
}

// "20 March    ": a date's day and month, padded to 12 characters.
std::string_view seasonDateText(std::int64_t daySerial) {
    static const std::array<std::string, 12 * 31> texts = [] {
        std::array<std::string, 12 * 31> made;
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 31; ++day) {
                std::string text = std::to_string(day) + " " + std::string(monthNameOf(month));
                text.resize(12, ' ');
                made[static_cast<std::size_t>((month - 1) * 31 + day - 1)] = text;
            }
        }
        return made;
    }();
    const calendar::CalendarDate date = calendar::dateOfDaySerial(daySerial);
    return texts[static_cast<std::size_t>((date.month - 1) * 31 + date.day - 1)];
}

std::string_view seasonPointLabel(SeasonPoint point, Where where) {
    switch (where) {
        case Where::equator:
            return equatorSeasonPointLabels[indexOf(point)];
        case Where::south:
            return southernCounterpartOf(seasonPointLabels[indexOf(point)]);
        case Where::north:
            break;
    }
    return seasonPointLabels[indexOf(point)];
}

// The season's line and the date it began on.
void setSeason(const local_time::Zone& zone, SeasonFacts& facts, std::int64_t daySerial,
               Where where) {
    if (where == Where::equator) {
        const true_moon::SeasonPointDay equinox =
            true_moon::lastSeasonPointOnOrBefore(zone, daySerial, equinoxes);
        facts.seasonBegan =
            equinox.point == SeasonPoint::marchEquinox ? sunInTheNorth : sunInTheSouth;
        facts.seasonDate = seasonDateText(equinox.daySerial);
        return;
    }
    const true_moon::SeasonPointDay start =
        true_moon::lastSeasonPointOnOrBefore(zone, daySerial, everyPoint);
    const std::string_view northern = seasonBeganText(northernSeasonFrom[indexOf(start.point)]);
    facts.seasonBegan = where == Where::south ? southernCounterpartOf(northern) : northern;
    facts.seasonDate = seasonDateText(start.daySerial);
}

// The note that the solstices of the north give their days; none at the equator.
std::string_view solsticeNote(SeasonPoint point) {
    if (point == SeasonPoint::juneSolstice) {
        return longestDayNote;
    }
    return point == SeasonPoint::decemberSolstice ? longestNightNote : std::string_view();
}

// With a place: the day's and the night's lengths as the sky's facts give them, the longest
// day and night at the solstices of the place's hemisphere.
std::string_view noteOfPlace(const local_time::Zone& zone, const ObserverPlace& place,
                             std::int64_t daySerial, const std::optional<SeasonPoint>& pointToday) {
    if (pointToday && std::abs(place.where.latitudeDeg) >= equatorBandDeg) {
        const std::string_view note = solsticeNote(*pointToday);
        if (!note.empty()) {
            return place.where.latitudeDeg < 0 ? southernCounterpartOf(note) : note;
        }
    }
    const DayAndNight lengths = dayAndNightOn(zone, place, daySerial);
    if (lengths.dayMinutes == lengths.nightMinutes) {
        return dayEqualsNightNote;
    }
    return lengths.dayMinutes > lengths.nightMinutes ? daysLongerNote : nightsLongerNote;
}

// Without a place: the almanac's notes on the real dates, for the view's hemisphere.
std::string_view noteOfView(const local_time::Zone& zone, std::int64_t daySerial,
                            const std::optional<SeasonPoint>& pointToday, View view) {
    std::string_view note;
    if (pointToday) {
        note = solsticeNote(*pointToday);
        if (note.empty()) {
            note = dayEqualsNightNote;
        }
    } else {
        const SeasonPoint equinox =
            true_moon::lastSeasonPointOnOrBefore(zone, daySerial, equinoxes).point;
        note = equinox == SeasonPoint::marchEquinox ? daysLongerNote : nightsLongerNote;
    }
    return view == View::south ? southernCounterpartOf(note) : note;
}

std::optional<SeasonPoint> seasonPointOn(const local_time::Zone& zone, std::int64_t daySerial) {
    const auto year = static_cast<int>(calendar::dateOfDaySerial(daySerial).year);
    const std::array<std::int64_t, 4> dates = true_moon::seasonPointDates(zone, year);
    for (const SeasonPoint point : everyPoint) {
        if (dates[indexOf(point)] == daySerial) {
            return point;
        }
    }
    return std::nullopt;
}

}  // namespace

SeasonFacts realSeasonFactsOn(std::int64_t daySerial, const SkySetting& sky) {
    SeasonFacts facts;
    const Where where = seasonsOf(sky);
    const std::optional<SeasonPoint> pointToday = seasonPointOn(sky.zone, daySerial);
    if (pointToday) {
        facts.seasonPoint = seasonPointLabel(*pointToday, where);
    }
    setSeason(sky.zone, facts, daySerial, where);
    facts.dayLengthNote = sky.place ? noteOfPlace(sky.zone, *sky.place, daySerial, pointToday)
                                    : noteOfView(sky.zone, daySerial, pointToday, sky.view);
    return facts;
}

}  // namespace tidewell
