// SPDX-License-Identifier: MIT
// Tidewell in a web page, which has no command line: the program starts on its title page, with
// the mean month or the real Moon as the page's switch was left (tidewell.html?true-moon turns
// it on).  The real Moon's sky is seen from the link's ?place=LAT,LON, else the place the user
// chose in the page and the page keeps, else the principal place of the page's time zone
// (a city chosen in the page sets that zone).  The page's side of it is web/tidewell_page.js.

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <optional>
#include <string>
#include <variant>

#include "console/clock.hpp"
#include "hosts/local_time/local_time.hpp"
#include "hosts/program_main.hpp"
#include "tidewell/formats/icalendar.hpp"
#include "tidewell/moon/true_moon_model.hpp"
#include "tidewell/screens/tidewell.hpp"
#include "tidewell/shell/command_line.hpp"
#include "tidewell/shell/year_calendar.hpp"

extern "C" {
// 1 when the page shows the real Moon.
int tidewellPageShowsRealMoon();
// The place the page was given and where it came from (PagePlaceFrom), its text empty when
// none.
int tidewellPageWritePlace(char* text, int size);
// Shows the place in the page's panel, with the cities that can be chosen ("name\tzone\n"...).
void tidewellPageOfferPlaces(const char* placeText, const char* cities);
// Keeps a place the user gave and starts the page again with it; or says why it is none.
void tidewellPageKeepPlace(const char* place, int from);
void tidewellPageRefusePlace(const char* reason);
// Hands the page a file to download.
void tidewellPageDownload(const char* text, const char* fileName, const char* type);
}

namespace {

// As web/tidewell_page.js numbers them.
enum class PagePlaceFrom { none = 0, link = 1, location = 2, typed = 3 };

constexpr const char* noPagePlace = "no place: choose one beside the screen";

tidewell::PlaceSource placeSourceOf(PagePlaceFrom from) {
    switch (from) {
        case PagePlaceFrom::location:
            return tidewell::PlaceSource::browserLocation;
        case PagePlaceFrom::typed:
            return tidewell::PlaceSource::pageTyped;
        default:
            return tidewell::PlaceSource::pageAddress;
    }
}

// The place in the page's words; a place that is none is named with the reason it was passed
// over.
std::string pagePlaceText(const std::optional<tidewell::ObserverPlace>& place, PagePlaceFrom from,
                          const std::string& refusal) {
    std::string text;
    if (!refusal.empty()) {
        text = (from == PagePlaceFrom::link ? "The link's place was passed over: "
                                            : "The kept place was passed over: ") +
               refusal + ". ";
    }
    if (!place) {
        return text + "no place (the time zone has none): choose one";
    }
    return text + tidewell::placeDescription(*place);
}

std::string cityList() {
    std::string list;
    for (const tidewell::ObserverPlace& city : tidewell::zoneCities()) {
        list += city.name + '\t' + city.zone + '\n';
    }
    return list;
}

// The real Moon's sky as the page gives it, where its place came from, and why a place given
// was passed over (empty when none was).
struct PageSky {
    tidewell::SkySetting sky;
    PagePlaceFrom from = PagePlaceFrom::none;
    std::string refusal;
};

PageSky readPageSky(const tidewell::Request& request) {
    std::array<char, 64> text{};
    PageSky page;
    page.from = static_cast<PagePlaceFrom>(
        tidewellPageWritePlace(text.data(), static_cast<int>(text.size())));
    tidewell::Request placed = request;
    const auto place = tidewell::placeFromOption(text.data());
    if (const astronomy::Place* given = std::get_if<astronomy::Place>(&place)) {
        placed.place = *given;
    } else if (text[0] != '\0') {
        page.refusal = std::get<std::string>(place);
    }
    page.sky = tidewell::skySettingOf(placed);
    if (placed.place) {
        page.sky.place->source = placeSourceOf(page.from);
    }
    page.sky.noPlace = noPagePlace;
    return page;
}

tidewell::Request realMoonRequest() {
    tidewell::Request request;
    request.moon = tidewell::MoonChoice::trueMoon;
    request.trueMoonInZone = tidewell::TrueMoon(hosts::userZone());
    return request;
}

// The sky, shown in the page's panel with the cities that can be chosen.
tidewell::SkySetting offeredPageSky() {
    const PageSky page = readPageSky(realMoonRequest());
    tidewellPageOfferPlaces(pagePlaceText(page.sky.place, page.from, page.refusal).c_str(),
                            cityList().c_str());
    return page.sky;
}

// "Tidewell Sydney 33.87S 151.22E.ics".
std::string calendarFileName(const tidewell::ObserverPlace& place) {
    std::string name = "Tidewell " + tidewell::calendarPlaceName(place) + ".ics";
    name.erase(std::remove(name.begin(), name.end(), ','), name.end());
    return name;
}

}  // namespace

// A place typed into the page's chooser or given by the browser's location, LAT,LON: kept when
// it is one.
extern "C" EMSCRIPTEN_KEEPALIVE void tidewellChoosePlace(const char* text, int from) {
    const auto place = tidewell::placeFromOption(text);
    if (const std::string* refusal = std::get_if<std::string>(&place)) {
        tidewellPageRefusePlace(("That is no place: " + *refusal + ".").c_str());
    } else {
        tidewellPageKeepPlace(text, from);
    }
}

// "Save as calendar": the year from today at the page's place.
extern "C" EMSCRIPTEN_KEEPALIVE void tidewellSaveCalendar() {
    const tidewell::Request request = realMoonRequest();
    const PageSky page = readPageSky(request);
    if (!page.sky.place) {
        tidewellPageRefusePlace("No calendar without a place: choose one first.");
        return;
    }
    const local_time::Zone& zone = request.trueMoonInZone.zone();
    const std::time_t now = std::time(nullptr);
    const std::string file = tidewell::yearCalendarFile(
        tidewell::requestedChart(request, console::systemLocalTime(zone)), *page.sky.place, zone,
        now);
    tidewellPageDownload(file.c_str(), calendarFileName(*page.sky.place).c_str(),
                         "text/calendar;charset=utf-8");
}

int main(int argc, char** argv) {
    const bool realMoon = tidewellPageShowsRealMoon() != 0;
    const tidewell::TrueMoon trueMoonInZone(hosts::userZone());
    const tidewell::MoonModel& moon = realMoon ? trueMoonInZone : tidewell::meanMoon();
    const tidewell::SkySetting sky = realMoon ? offeredPageSky() : tidewell::SkySetting{};
    return hosts::programMain(argc, argv, tidewell::programInfo(),
                              [&moon, &sky](console::Console& console) {
                                  tidewell::runTidewell(console, std::nullopt, moon, sky);
                              });
}
