// SPDX-License-Identifier: MIT
#pragma once

// The sky's facts for a place and a date in words, for --facts, the sky page and the list of
// --moon-times.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "tidewell/facts/sky_facts.hpp"

namespace tidewell {

struct SkyLine {
    std::string label;  // "Moonrise"
    std::string text;   // "19:58 AEDT"
};

// Top to bottom: the place, moonrise, transit, moonset, sunrise, sunset, the lengths of the day
// and the night, the lit part, the age, the distance and the diameter, a closest or farthest
// full moon, the next lunar eclipse.
std::vector<SkyLine> skyLines(const SkyFacts& facts);
// "Label: text" a line each.
std::string skyLinesAsText(const std::vector<SkyLine>& lines);
// One JSON object of the same facts: numbers as numbers, times as ISO 8601 with the zone's
// offset, null where the day has none (or no place is known).
std::string skyFactsAsJsonValue(const SkyFacts& facts);

// "19:58 AEDT"
std::string clockText(const ShownTime& time);
// "2026-03-03T19:58:00+11:00"
std::string isoTimeText(const ShownTime& time);

// "ESE": the nearest of the sixteen points of the compass to an azimuth east of north.
const char* compassPoint(double azimuthDeg);
// Where the Moon stands at the disk's instant: "at 21:40 AEDT, 45.2 degrees high, ENE", or
// "at 12:00 AEDT, below the horizon".
std::string moonStandingText(const SkyFacts& facts);

// The pieces of JSON that --facts and --moon-times share: a time or null, a list of times,
// the azimuths and compass points of the first rise and set under `rise` and `set` followed by
// "Azimuth" and "Direction" (null without the event), and the dawns and dusks of the twilights
// ("civilDawn", "civilDusk", ...).
nlohmann::ordered_json jsonTime(const std::optional<ShownTime>& time);
nlohmann::ordered_json jsonTimes(const std::vector<ShownTime>& times);
void addJsonAzimuths(nlohmann::ordered_json& json, const std::string& rise, const std::string& set,
                     const DayEvents& events);
void addJsonTwilights(nlohmann::ordered_json& json, const Twilights& twilights);

}  // namespace tidewell
