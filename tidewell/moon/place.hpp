// SPDX-License-Identifier: MIT
#pragma once

// The place the sky is seen from: given on the command line, or the principal place of the
// user's time zone from the zone database's own table of zone coordinates.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "astronomy/coordinates.hpp"
#include "local_time/zone.hpp"
#include "tidewell/almanac/almanac.hpp"

namespace tidewell {

enum class PlaceSource {
    option,           // --place LAT,LON
    timeZone,         // the zone's principal place
    pageAddress,      // the web page's ?place=LAT,LON, the link's place
    browserLocation,  // the web page's "Use my location"
    pageTyped,        // typed into the web page's place chooser
    saved,            // the place the user saved on the sky page
};

struct ObserverPlace {
    astronomy::Place where;
    std::string name;  // as the zone names it ("Los Angeles"); empty for a --place
    PlaceSource source = PlaceSource::option;
    std::string zone;  // the zone it came from, for a zone's place
};

// A --place value: decimal degrees "LAT,LON", north and east positive ("-33.87,151.21"), or
// with the hemispheres' letters ("33.87S,151.21E"); or why it is refused.
std::variant<astronomy::Place, std::string> placeFromOption(std::string_view text);

// A --place value as --place takes it again: "-33.8700,151.2100".
std::string placeOptionText(const astronomy::Place& where);

// The place of a city of the zone table, by its name in any case ("sydney", "Buenos Aires");
// none for a name that the table does not have.
std::optional<ObserverPlace> placeOfCity(std::string_view name);
// A place as the user types it: a latitude and longitude as --place takes them, or the name of
// a city of the zone table; or why it is refused.
std::variant<ObserverPlace, std::string> placeFromAnswer(std::string_view answer);

// The principal place of a zone of the database ("Australia/Sydney"); none for a zone without
// one (UTC, a bare offset).
std::optional<ObserverPlace> placeOfZone(std::string_view zone);

// The cities of the zone table, each once, in the order of their zones: a city that several
// zones name (the database's old names link to new ones) comes with the zone named after it,
// "Kolkata" with Asia/Kolkata rather than Asia/Calcutta.
std::vector<ObserverPlace> zoneCities();

// What the facts say where the place is unknown.
inline constexpr std::string_view noPlaceText = "no place: give --place";

// The place's latitude and longitude as "33.87S, 151.21E".
std::string coordinatesText(const astronomy::Place& where);
// The place and where it came from: "Sydney, 33.87S, 151.22E (the time zone Australia/Sydney)",
// "33.87S, 151.21E (--place)", "(the link's place)", "(your location)", "(typed in the page)"
// or "(your saved place)", after the city's name where one was typed.
std::string placeDescription(const ObserverPlace& place);

// Which way up the Moon is drawn: as the northern hemisphere sees it, or mirrored, as the
// southern one does.
enum class View { north, south };
View viewFrom(const std::optional<ObserverPlace>& place);

// Where a run of the true Moon sees the sky from, which way up, and the first day of its
// month page's weeks, as the user's locale has it.
struct SkySetting {
    std::optional<ObserverPlace> place;
    View view = View::north;
    Weekday weekStart = Weekday::monday;
    local_time::Zone zone{};  // whose local dates and times the sky is shown in
    // Keeps a place set on the sky page for the next start: nullopt when it is kept, else why
    // not.  None where no place is kept (a web page, a picture): the sky page then has no key
    // to set one.
    std::function<std::optional<std::string>(const astronomy::Place&)> keepPlace{};
    // What the sky page says without a place: how this way of running the program sets one.
    std::string_view noPlace = noPlaceText;
};

}  // namespace tidewell
