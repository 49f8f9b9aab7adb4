// SPDX-License-Identifier: MIT
#include "tidewell/moon/place.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "console/decimal_conversion.hpp"
#include "console/strings.hpp"

namespace tidewell {
namespace {

// One row of the zone table. The table is constexpr, so these views stay valid for the whole run;
// the lookups still copy them into strings, because an ObserverPlace owns its text.
struct ZonePlace {
    std::string_view zone;
    std::string_view name;
    double latitudeDeg = 0;
    double longitudeDeg = 0;
};

constexpr ZonePlace zonePlaces[] = {
#include "data/zone_places.inc"
};

// The binary search in placeOfZone needs the rows in byte order of their zones. A row out of order
// in the data stops the build here instead of making some zones impossible to find at run time.
static_assert(std::is_sorted(std::begin(zonePlaces), std::end(zonePlaces),
                             [](const ZonePlace& a, const ZonePlace& b) {
                                 return a.zone < b.zone;
                             }));

// A decimal number without an exponent: an optional minus, then digits with at most one point
// among them.  (The web page's C++ library reads no floating-point numbers with from_chars.)
bool isPlainDecimal(std::string_view text) {
    if (text.starts_with('-')) {
        text.remove_prefix(1);
    }
    // Only the first point splits the number. A second one lands in the fraction and fails the
    // digit test, so "1.2.3" is refused. Without a point, substr takes the whole text.
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto allDigits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // allDigits is true of an empty part, so "5." and ".5" pass. The length test is what refuses
    // "", "-" and ".", which have no digit at all.
    return whole.size() + fraction.size() > 0 && allDigits(whole) && allDigits(fraction);
}

// The value of a plain decimal number, also of one beyond a double's range: infinite when its
// whole part is that large, 0 when only a fraction that small.
double plainDecimalValue(std::string_view text) {
    if (const std::optional<double> value = console::decimalValue(text)) {
        return *value;
    }
    const double sign = text.starts_with('-') ? -1 : 1;
    const std::string_view whole = text.substr(0, text.find('.'));
    // A nonzero digit before the point tells a number too large from one too small: a 1 with 400
    // zeros after it becomes infinite, while "0." with 400 zeros and a 1 becomes 0. The text must
    // have passed isPlainDecimal.
    const bool large = whole.find_first_of("123456789") != std::string_view::npos;
    return large ? sign * std::numeric_limits<double>::infinity() : 0;
}

// One coordinate: a decimal number with an optional sign, or unsigned with one of the two
// letters of its hemispheres after it, the second of which makes it negative.  A number too
// large for a double is infinite, and so out of range.
std::optional<double> coordinate(std::string_view text, char positive, char negative) {
    double sign = 1;
    if (!text.empty() &&
        (text.back() == positive || text.back() == negative ||
         text.back() == positive + ('a' - 'A') || text.back() == negative + ('a' - 'A'))) {
        // Upper and lower case ASCII letters differ by the one bit 'a' - 'A', which is 32.
        // Clearing it turns 's' (115) into 'S' (83) and leaves 'S' as it is, so one comparison
        // settles the sign.
        const char letter = static_cast<char>(text.back() & ~('a' - 'A'));
        sign = letter == negative ? -1 : 1;
        text.remove_suffix(1);
        // The letter already gives the sign. Without this test "-33.87S" would be negated twice
        // and come out north.
        if (text.starts_with('-') || text.starts_with('+')) {
            return std::nullopt;
        }
    }
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    if (!isPlainDecimal(text)) {
        return std::nullopt;
    }
    // Just one of the two factors can be negative: after a letter the text has no sign, and
    // without a letter sign is still 1 and a minus is read with the number.
    return sign * plainDecimalValue(text);
}

// The letter replaces the sign: -33.87 with 'N' and 'S' gives "33.87S", and zero takes the
// positive letter. The letter follows the unrounded value, so -0.001 gives "0.00S".
std::string degreesText(double value, char positive, char negative) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.2f%c", std::abs(value),
                  value < 0 ? negative : positive);
    return text.data();
}

// Removes spaces only, not tabs or line ends. The result is a view into the caller's text and must
// not outlive it.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Whether the zone's last part is the city's name, "Asia/Kolkata" for Kolkata.
bool isNamedAfter(std::string_view zone, std::string_view name) {
    // For a zone without a slash, rfind gives npos and adding 1 wraps to 0, so the whole name is
    // compared. "America/Argentina/Buenos_Aires" leaves "Buenos_Aires", whose underscore then
    // becomes a space to match the city's name.
    std::string city(zone.substr(zone.rfind('/') + 1));
    std::replace(city.begin(), city.end(), '_', ' ');
    return city == name;
}

}  // namespace

// Splits at the first comma; a second one ends up in the longitude and is refused there as no
// digit. The form of both numbers is checked before their ranges, so "95,abc" gets the general
// refusal and "95,10" the one about latitude.
std::variant<astronomy::Place, std::string> placeFromOption(std::string_view text) {
    const std::size_t comma = text.find(',');
    const std::string refusal =
        "a place is LAT,LON in degrees, north and east positive, such as -33.87,151.21 or "
        "33.87S,151.21E";
    if (comma == std::string_view::npos) {
        return refusal;
    }
    // Spaces after the comma, as map programs copy a place: "-33.87, 151.21".
    std::string_view longitudeText = text.substr(comma + 1);
    // find_first_not_of gives npos when nothing but spaces follows the comma. The minimum holds
    // the cut to the text's length, since removing more than that is undefined; the empty rest is
    // then refused by coordinate.
    longitudeText.remove_prefix(
        std::min(longitudeText.find_first_not_of(' '), longitudeText.size()));
    const std::optional<double> latitude = coordinate(text.substr(0, comma), 'N', 'S');
    const std::optional<double> longitude = coordinate(longitudeText, 'E', 'W');
    if (!latitude || !longitude) {
        return refusal;
    }
    // A number beyond a double's range arrives here as infinity and so gets the range message.
    // Exactly 90 passes.
    if (std::abs(*latitude) > 90) {
        return std::string("the latitude must be from -90 to 90");
    }
    if (std::abs(*longitude) > 180) {
        return std::string("the longitude must be from -180 to 180");
    }
    return astronomy::Place{*latitude, *longitude};
}

// The sign stands for the hemisphere, so placeFromOption can read the text back. Four decimals
// round the place to about 11 metres of latitude, so what is read back can differ slightly from
// the original.
std::string placeOptionText(const astronomy::Place& where) {
    std::array<char, 48> text{};
    std::snprintf(text.data(), text.size(), "%.4f,%.4f", where.latitudeDeg, where.longitudeDeg);
    return text.data();
}

std::optional<ObserverPlace> placeOfCity(std::string_view name) {
    const std::string wanted = console::lowerCase(name);
    const auto sameName = [&wanted](const ZonePlace& place) {
        return console::lowerCase(place.name) == wanted;
    };
    // A linear search, since the table is sorted by zone and not by city. Where several rows have
    // the same name, the first in zone order is taken.
    const auto found = std::find_if(std::begin(zonePlaces), std::end(zonePlaces), sameName);
    if (found == std::end(zonePlaces)) {
        return std::nullopt;
    }
    return ObserverPlace{{found->latitudeDeg, found->longitudeDeg},
                         std::string(found->name),
                         PlaceSource::saved,
                         std::string(found->zone)};
}

std::variant<ObserverPlace, std::string> placeFromAnswer(std::string_view answer) {
    answer = trimmed(answer);
    // One digit anywhere makes the answer a latitude and longitude, so a mistyped pair is refused
    // with the advice on its form and not as an unknown city.
    if (answer.find_first_of("0123456789") != std::string_view::npos) {
        std::variant<astronomy::Place, std::string> place = placeFromOption(answer);
        if (const astronomy::Place* where = std::get_if<astronomy::Place>(&place)) {
            return ObserverPlace{*where, "", PlaceSource::saved, ""};
        }
        return std::get<std::string>(std::move(place));
    }
    if (std::optional<ObserverPlace> city = placeOfCity(answer)) {
        return *std::move(city);
    }
    return "no city of the zone table is called \"" + std::string(answer) + "\"";
}

std::optional<ObserverPlace> placeOfZone(std::string_view zone) {
    const auto found = std::lower_bound(
        std::begin(zonePlaces), std::end(zonePlaces), zone,
        [](const ZonePlace& place, std::string_view name) { return place.zone < name; });
    // lower_bound stops at the first zone not less than the one sought, which for an absent zone
    // is its successor or the end. Only an exact match counts, and case matters here, unlike in
    // placeOfCity.
    if (found == std::end(zonePlaces) || found->zone != zone) {
        return std::nullopt;
    }
    return ObserverPlace{{found->latitudeDeg, found->longitudeDeg},
                         std::string(found->name),
                         PlaceSource::timeZone,
                         std::string(zone)};
}

std::vector<ObserverPlace> zoneCities() {
    std::vector<ObserverPlace> cities;
    for (const ZonePlace& place : zonePlaces) {
        const auto same =
            std::find_if(cities.begin(), cities.end(),
                         [&place](const ObserverPlace& city) { return city.name == place.name; });
        if (same == cities.end()) {
            // The zone was read from the table itself, so placeOfZone finds it and the dereference
            // holds.
            cities.push_back(*placeOfZone(place.zone));
        } else if (isNamedAfter(place.zone, place.name) && !isNamedAfter(same->zone, same->name)) {
            // Only the zone changes: the city keeps its place in the list and the coordinates of
            // its first row. A zone already named after the city is not replaced by a later one.
            same->zone = place.zone;
        }
    }
    return cities;
}

std::string coordinatesText(const astronomy::Place& where) {
    return degreesText(where.latitudeDeg, 'N', 'S') + ", " +
           degreesText(where.longitudeDeg, 'E', 'W');
}

std::string placeDescription(const ObserverPlace& place) {
    const std::string where = coordinatesText(place.where);
    // With no default case, a compiler that checks enum switches can point out a PlaceSource added
    // without its wording here.
    switch (place.source) {
        case PlaceSource::option:
            return where + " (--place)";
        case PlaceSource::timeZone:
            return place.name + ", " + where + " (the time zone " + place.zone + ")";
        case PlaceSource::pageAddress:
            return where + " (the link's place)";
        case PlaceSource::browserLocation:
            return where + " (your location)";
        case PlaceSource::saved:
            return (place.name.empty() ? "" : place.name + ", ") + where + " (your saved place)";
        case PlaceSource::pageTyped:
            return where + " (typed in the page)";
    }
    return where;
}

View viewFrom(const std::optional<ObserverPlace>& place) {
    // An unknown place and the equator itself both count as north.
    return place && place->where.latitudeDeg < 0 ? View::south : View::north;
}

}  // namespace tidewell
