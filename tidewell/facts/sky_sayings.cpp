// SPDX-License-Identifier: MIT
#include "tidewell/facts/sky_sayings.hpp"

#include <array>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "astronomy/angles.hpp"
#include "astronomy/delta_t.hpp"
#include "calendar/clock_text.hpp"
#include "calendar/day_serial.hpp"
#include "calendar/unix_time.hpp"
#include "tidewell/facts/chart_values.hpp"
#include "tidewell/formats/full_moon_formats.hpp"
#include "tidewell/formats/local_date_text.hpp"
#include "tidewell/moon/true_moon_model.hpp"

namespace tidewell {
namespace {

// Seconds to the nearest whole minute, halves up.
std::int64_t nearestWholeMinute(std::int64_t seconds) {
    // The double remainder gives a value from 0 to 59 for negative seconds too, where a plain %
    // would come out negative and round times before 1970 the wrong way. So 89 gives 119 - 59 =
    // 60, 90 gives 120, and -31 gives -1 - 59 = -60.
    return (seconds + 30 - ((seconds + 30) % 60 + 60) % 60);
}

// The values go through C varargs unchecked, so each must have exactly the type its conversion
// names: long long for %lld, double for %.1f, const char* for %s. A std::string cannot be passed.
template <typename... Values>
std::string formatted(const char* format, Values... values) {
    // snprintf cuts a longer result to 127 characters and still ends it with a null, so a long
    // text loses its tail but never overruns the array.
    std::array<char, 128> text{};
    std::snprintf(text.data(), text.size(), format, values...);
    return text.data();
}

// Minutes are padded to two digits and hours are not: 754 gives "12 h 34 min", 605 gives "10 h 05
// min".
std::string durationText(long long minutes) {
    return formatted("%lld h %02lld min", minutes / 60, minutes % 60);
}

// "1 day", "2 days": a count with its unit, in the plural but for one.
std::string countOf(long long count, const char* unit) {
    // The second format adds an "s" straight after the unit, so the unit must be a word with a
    // regular plural. Zero takes the plural: "0 days".
    return formatted(count == 1 ? "%lld %s" : "%lld %ss", count, unit);
}

// The day's rises (or sets), or what the day has instead.
std::string eventText(const std::vector<ShownTime>& times, const DayEvents& events,
                      const char* none) {
    // Listed times win over the all-day state, which is looked at only when the list is empty.
    // `none` is left for a day that has no such event although the body is neither up nor down
    // throughout.
    if (!times.empty()) {
        std::string text;
        for (const ShownTime& time : times) {
            text += (text.empty() ? "" : ", ") + clockText(time);
        }
        return text;
    }
    if (events.allDay == astronomy::AllDay::up) {
        return "none: up all day";
    }
    if (events.allDay == astronomy::AllDay::down) {
        return "none: down all day";
    }
    return none;
}

// Dereferences facts.sun without a check, so callers test it first, as skyLines and
// skyFactsAsJsonValue both do.
DayAndNight dayAndNightOf(const SkyFacts& facts) {
    return dayAndNightOf(*facts.sun, facts.dayStartUnix, facts.dayEndUnix);
}

// "2026-03-03": the local date of a time.
std::string localDateText(const ShownTime& time) {
    // The offset is added before the seconds are split into days, which makes the date the local
    // one: 20:00 UTC on 2 March at +11:00 is 07:00 on 3 March.
    const calendar::CalendarDate date = calendar::dateOfDaySerial(
        calendar::daySerialOfUnixSeconds(time.unixSeconds + time.utcOffsetSeconds));
    return textDate(date.year, date.month, date.day);
}

std::string eclipseText(const NextEclipse& eclipse) {
    std::string text = localDateText(eclipse.greatest) + " " + clockText(eclipse.greatest) + ", " +
                       std::string(eclipseKindName(eclipse.kind)) +
                       formatted(", umbral magnitude %.2f", eclipse.umbralMagnitude);
    // The outer test asks whether the optional holds a value, the inner one what the value is.
    // Without a value the text ends after the magnitude rather than claiming the Moon is down.
    if (eclipse.moonAboveHorizon) {
        text += *eclipse.moonAboveHorizon ? ", the Moon above the horizon"
                                          : ", the Moon below the horizon";
    }
    return text;
}

// "2026-03-10 22:00 AEDT, 369012 km"
std::string apsisText(const std::optional<NextApsis>& apsis) {
    if (!apsis) {
        return noneBeforeTheEndOf(astronomy::lastCoveredYear);
    }
    return localDateText(apsis->instant) + " " + clockText(apsis->instant) +
           formatted(", %.0f km", apsis->distanceKm);
}

// What the full moon of the date is: the year's closest or farthest, near a perigee.
std::string fullMoonTags(const SkyFacts& facts) {
    // Both tags can apply at once and are then joined with a comma: "the closest full moon of
    // 2026, within a day of perigee". An empty result tells skyLines to leave the line out.
    std::string tags;
    if (facts.record != FullMoonRecord::none) {
        tags = formatted(facts.record == FullMoonRecord::closest ? "the closest full moon of %d"
                                                                 : "the farthest full moon of %d",
                         facts.recordYear);
    }
    if (facts.fullMoonNearPerigee) {
        tags += tags.empty() ? "within a day of perigee" : ", within a day of perigee";
    }
    return tags;
}

// Gives null without an apsis, so the key that the caller assigns is still present. Otherwise the
// distance is a whole number of kilometres, stored as an integer and so written without a decimal
// point.
nlohmann::ordered_json apsisJson(const std::optional<NextApsis>& apsis) {
    if (!apsis) {
        return nullptr;
    }
    return {{"instant", isoTimeText(apsis->instant)},
            {"distanceKm", std::llround(apsis->distanceKm)}};
}

// The empty string stands for neither state; eventsJson turns it into null.
std::string allDayName(astronomy::AllDay allDay) {
    return allDay == astronomy::AllDay::up ? "up"
                                           : (allDay == astronomy::AllDay::down ? "down" : "");
}

// A number to some decimals, as JSON gives it.
double roundedTo(double value, int decimals) {
    // Scales, rounds halves away from zero and scales back: 45.24 to one decimal goes 452.4, 452,
    // 45.2. The result stays a double, so it prints as a JSON number and not as a string.
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// An ordered_json keeps its keys in the order they are added, so the order of these statements is
// the order in the output. The Moon is written with its transit, the Sun without.
nlohmann::ordered_json eventsJson(const DayEvents& events, bool withTransit) {
    nlohmann::ordered_json json{{"rise", jsonTime(events.rise)}};
    if (withTransit) {
        json["transit"] = jsonTime(events.transit);
        // The altitude is read only when there is a transit; otherwise null keeps a meaningless
        // number out. Both arms are wrapped because a conditional needs one common type.
        json["transitAltitude"] =
            events.transit ? nlohmann::ordered_json(roundedTo(events.transitAltitudeDeg, 1))
                           : nlohmann::ordered_json(nullptr);
    }
    json["set"] = jsonTime(events.set);
    const std::string allDay = allDayName(events.allDay);
    json["allDay"] =
        allDay.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(allDay);
    // The single "rise" and "set" above hold one time or null, while these lists carry all the
    // times of the day and are empty arrays when there are none.
    json["rises"] = jsonTimes(everyRise(events));
    json["sets"] = jsonTimes(everySet(events));
    addJsonAzimuths(json, "rise", "set", events);
    return json;
}

}  // namespace

std::string clockText(const ShownTime& time) {
    // The offset is added first, so the second of the day is counted from local midnight. An empty
    // zone name leaves no blank at the end.
    return calendar::clockOf(calendar::secondOfDay(time.unixSeconds + time.utcOffsetSeconds),
                             calendar::ClockForm::hoursMinutes) +
           (time.zone.empty() ? "" : " " + time.zone);
}

std::string isoTimeText(const ShownTime& time) {
    // An offset of local mean time has seconds, which an ISO 8601 offset cannot carry: the
    // local minute shown with the offset to its instant's nearest minute in UTC gives the
    // instant to the minute.
    const std::int64_t localMinute = time.unixSeconds + time.utcOffsetSeconds;
    // For example, local mean time at +10:04:52 showing 22:05:00 is 12:00:08 UTC. That rounds to
    // 12:00:00, the offset becomes 22:05 - 12:00 = +10:05, and isoInstant adds the two back to
    // exactly 22:05:00.
    const std::int64_t utcMinute = nearestWholeMinute(time.unixSeconds);
    return isoInstant(FullMoonInstant{utcMinute, static_cast<std::int32_t>(localMinute - utcMinute),
                                      time.unixSeconds});
}

const char* compassPoint(double azimuthDeg) {
    static constexpr std::array<const char*, 16> points{"N",  "NNE", "NE", "ENE", "E",  "ESE",
                                                        "SE", "SSE", "S",  "SSW", "SW", "WSW",
                                                        "W",  "WNW", "NW", "NNW"};
    // Adding a half centres each 22.5 degree sector on its point: 112.5 gives 5.5, floored to 5,
    // "ESE". From 348.75 upwards the floor is 16, which the remainder below wraps to 0, "N". The
    // cast to an unsigned index needs the reduced angle not to be negative.
    const double sixteenths = std::floor(astronomy::reduceDegrees(azimuthDeg) / 22.5 + 0.5);
    return points[static_cast<std::size_t>(sixteenths) % points.size()];
}

nlohmann::ordered_json jsonTime(const std::optional<ShownTime>& time) {
    return time ? nlohmann::ordered_json(isoTimeText(*time)) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json jsonTimes(const std::vector<ShownTime>& times) {
    // Started as an array on purpose: a default-constructed value would be null, and a day without
    // events would then give null instead of [].
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ShownTime& time : times) {
        list.push_back(isoTimeText(time));
    }
    return list;
}

void addJsonAzimuths(nlohmann::ordered_json& json, const std::string& rise, const std::string& set,
                     const DayEvents& events) {
    // `happens` guards the azimuth, whose field is a plain number even when there is no event. The
    // four keys are written either way, with null for a missing event. The direction is taken from
    // the unrounded azimuth.
    const auto add = [&json](const std::string& event, bool happens, double azimuthDeg) {
        json[event + "Azimuth"] = happens ? nlohmann::ordered_json(roundedTo(azimuthDeg, 1))
                                          : nlohmann::ordered_json(nullptr);
        json[event + "Direction"] = happens ? nlohmann::ordered_json(compassPoint(azimuthDeg))
                                            : nlohmann::ordered_json(nullptr);
    };
    add(rise, events.rise.has_value(), events.riseAzimuthDeg);
    add(set, events.set.has_value(), events.setAzimuthDeg);
}

void addJsonTwilights(nlohmann::ordered_json& json, const Twilights& twilights) {
    // The names must stand in the order of the elements of Twilights, since the loop pairs them by
    // index. If Twilights grew, the new slot here would be a null pointer, which std::string
    // cannot be built from.
    static constexpr std::array<const char*, std::tuple_size_v<Twilights>> names{
        "civil", "nautical", "astronomical"};
    for (std::size_t i = 0; i < twilights.size(); ++i) {
        json[std::string(names[i]) + "Dawn"] = jsonTime(twilights[i].dawn);
        json[std::string(names[i]) + "Dusk"] = jsonTime(twilights[i].dusk);
    }
}

std::vector<SkyLine> skyLines(const SkyFacts& facts) {
    const std::string noPlace(noPlaceText);
    std::vector<SkyLine> lines;
    lines.push_back({"Place", facts.place ? placeDescription(*facts.place) : noPlace});
    // A date the clocks jumped over has no sky of its own.
    if (facts.dateSkipped) {
        // The result is then just the place and this line; the remaining facts are not read.
        lines.push_back({"Date", skippedDateText(facts.daySerial, facts.zoneName)});
        return lines;
    }
    if (facts.diskTimeHappenedTwice) {
        lines.push_back(
            {"Time", clockText(facts.diskTime) + ", the first time: the clocks went back over it"});
    }
    // Both bodies are needed here, as the lengths of day and night come from the Sun's events. If
    // either is missing, the other branch keeps the five event labels with the no-place text and
    // leaves out "Day" and "Night".
    if (facts.moon && facts.sun) {
        const DayEvents& moon = *facts.moon;
        lines.push_back({"Moonrise", eventText(everyRise(moon), moon, "none today")});
        lines.push_back({"Moon transit", moon.transit ? clockText(*moon.transit) +
                                                            formatted(", %.1f degrees high",
                                                                      moon.transitAltitudeDeg)
                                                      : std::string("none today")});
        lines.push_back({"Moonset", eventText(everySet(moon), moon, "none today")});
        const DayEvents& sun = *facts.sun;
        lines.push_back({"Sunrise", eventText(everyRise(sun), sun, "none today")});
        lines.push_back({"Sunset", eventText(everySet(sun), sun, "none today")});
        const DayAndNight lengths = dayAndNightOf(facts);
        lines.push_back({"Day", durationText(lengths.dayMinutes)});
        lines.push_back({"Night", durationText(lengths.nightMinutes)});
    } else {
        for (const char* label : {"Moonrise", "Moon transit", "Moonset", "Sunrise", "Sunset"}) {
            lines.push_back({label, noPlace});
        }
    }
    lines.push_back({"Lit", formatted("%.1f%%, ", 100 * facts.litFraction) +
                                (facts.waxing ? "waxing (growing)" : "waning (shrinking)")});
    // The age is cut to whole hours before it is split, so hours stay within 0 to 23: 1,300,000 s
    // is 361.1 hours, taken as 361, which gives "15 days 1 hour".
    const auto ageHours = static_cast<long long>(std::floor(facts.ageSeconds / 3600));
    lines.push_back({"Age", countOf(ageHours / 24, "day") + " " + countOf(ageHours % 24, "hour") +
                                " since the new moon"});
    lines.push_back({"Distance", formatted("%.0f km from the Earth's centre", facts.distanceKm)});
    // Sixty arcminutes to the degree: 0.52 degrees gives "31.2 arcminutes".
    lines.push_back({"Diameter", formatted("%.1f arcminutes", facts.diameterDeg * 60)});
    lines.push_back({"Next perigee", apsisText(facts.nextPerigee)});
    lines.push_back({"Next apogee", apsisText(facts.nextApogee)});
    if (const std::string tags = fullMoonTags(facts); !tags.empty()) {
        lines.push_back({"Full moon", tags});
    }
    lines.push_back({"Next lunar eclipse", facts.eclipse
                                               ? eclipseText(*facts.eclipse)
                                               : noneBeforeTheEndOf(astronomy::lastCoveredYear)});
    return lines;
}

// The last line ends with a newline too, and an empty list gives an empty string.
std::string skyLinesAsText(const std::vector<SkyLine>& lines) {
    std::string text;
    for (const SkyLine& line : lines) {
        text.append(line.label).append(": ").append(line.text).append("\n");
    }
    return text;
}

std::string skyFactsAsJsonValue(const SkyFacts& facts) {
    nlohmann::ordered_json json;
    // "place" is written in both cases, as an object or null, so a reader can test it; "noPlace"
    // comes only with the null and says why. A place without a name has a null name, not an empty
    // one.
    if (facts.place) {
        json["place"] = {
            {"name", facts.place->name.empty() ? nlohmann::ordered_json(nullptr)
                                               : nlohmann::ordered_json(facts.place->name)},
            {"latitude", facts.place->where.latitudeDeg},
            {"longitude", facts.place->where.longitudeDeg},
            {"from", facts.place->source == PlaceSource::timeZone ? "time zone " + facts.place->zone
                                                                  : std::string("--place")}};
    } else {
        json["place"] = nullptr;
        json["noPlace"] = noPlaceText;
    }
    // The object ends here for a skipped date, so the keys below are absent, not null.
    if (facts.dateSkipped) {
        json["dateSkipped"] = skippedDateText(facts.daySerial, facts.zoneName);
        return json.dump();
    }
    if (facts.diskTimeHappenedTwice) {
        json["timeHappenedTwice"] = isoTimeText(facts.diskTime);
    }
    // Unlike the text lines, the two bodies are handled separately here: one can be null while the
    // other is filled.
    json["moon"] = facts.moon ? eventsJson(*facts.moon, true) : nlohmann::ordered_json(nullptr);
    json["sun"] = facts.sun ? eventsJson(*facts.sun, false) : nlohmann::ordered_json(nullptr);
    // The guard keeps "sun" null without a Sun: adding a key to a null value would silently turn
    // it into an object.
    if (facts.sun) {
        addJsonTwilights(json["sun"], facts.twilights);
    }
    if (facts.sun) {
        // Without the Sun these two keys are left out rather than set to null.
        const DayAndNight lengths = dayAndNightOf(facts);
        json["dayMinutes"] = lengths.dayMinutes;
        json["nightMinutes"] = lengths.nightMinutes;
    }
    json["litPercent"] = roundedTo(100 * facts.litFraction, 1);
    json["waxing"] = facts.waxing;
    // Days as a decimal fraction, unlike the days and hours of the text: 1,300,000 s gives 15.05.
    json["ageDays"] = roundedTo(facts.ageSeconds / 86400, 2);
    json["distanceKm"] = std::llround(facts.distanceKm);
    json["diameterArcminutes"] = roundedTo(facts.diameterDeg * 60, 1);
    json["nextPerigee"] = apsisJson(facts.nextPerigee);
    json["nextApogee"] = apsisJson(facts.nextApogee);
    json["fullMoon"] = facts.record == FullMoonRecord::closest ? nlohmann::ordered_json("closest")
                       : facts.record == FullMoonRecord::farthest
                           ? nlohmann::ordered_json("farthest")
                           : nlohmann::ordered_json(nullptr);
    // Independent of "fullMoon": a full moon can be near a perigee without being the year's
    // closest, so null there and true here may go together.
    json["fullMoonNearPerigee"] = facts.fullMoonNearPerigee;
    if (facts.eclipse) {
        const NextEclipse& eclipse = *facts.eclipse;
        // The magnitude has three decimals here against two in the text. "moonAboveHorizon" has
        // three states: true, false, and null when the optional is empty.
        json["nextLunarEclipse"] = {
            {"greatest", isoTimeText(eclipse.greatest)},
            {"kind", eclipseKindName(eclipse.kind)},
            {"umbralMagnitude", roundedTo(eclipse.umbralMagnitude, 3)},
            {"moonAboveHorizon", eclipse.moonAboveHorizon
                                     ? nlohmann::ordered_json(*eclipse.moonAboveHorizon)
                                     : nlohmann::ordered_json(nullptr)}};
    } else {
        json["nextLunarEclipse"] = nullptr;
    }
    // With no indent given, the whole object comes out on one line. dump throws if a string in it,
    // such as the place's name, is not valid UTF-8.
    return json.dump();
}

// Altitude and azimuth are read without a look at facts.place, so a caller should have a place. An
// altitude of exactly 0 counts as up and reads "0.0 degrees high".
std::string moonStandingText(const SkyFacts& facts) {
    const std::string at = "at " + clockText(facts.diskTime) + ", ";
    // Up as the rising and setting count it: the upper limb above the standard horizon.
    if (facts.altitudeDeg < 0) {
        return at + "below the horizon";
    }
    return at + formatted("%.1f degrees high, ", facts.altitudeDeg) +
           compassPoint(facts.azimuthDeg);
}

}  // namespace tidewell
