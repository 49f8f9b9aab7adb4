// SPDX-License-Identifier: MIT
// Tidewell in a web page, which has no command line: the program starts on its title page, with
// the true Moon when the page's address asks for it (tidewell.html?true-moon), seen from the
// page's ?place=LAT,LON or else the principal place of the browser's time zone.  The page's panel
// says which place that is and where it came from, and its "Use my location" button asks the
// browser for the user's place, only when pressed, and loads the page again with it.

#include <emscripten.h>

#include <array>
#include <optional>
#include <string>
#include <variant>

#include "hosts/local_time/local_time.hpp"
#include "hosts/program_main.hpp"
#include "tidewell/moon/true_moon_model.hpp"
#include "tidewell/screens/tidewell.hpp"
#include "tidewell/shell/command_line.hpp"

namespace {

// 1 when the page's query holds true-moon; the page's title then says so, as the window's does.
EM_JS(int, pageAsksForTrueMoon, (), {
    const asked = new URLSearchParams(globalThis.location ? location.search : "").has("true-moon");
    if (asked && globalThis.document) {
        document.title = "Tidewell - the true Moon";
    }
    return asked ? 1 : 0;
});

// The page's ?place=LAT,LON, empty where it gives none.
EM_JS(void, writePagePlace, (char* text, int size), {
    const place = new URLSearchParams(globalThis.location ? location.search : "").get("place");
    stringToUTF8(place || "", text, size);
});

// JavaScript below, whose === and => the formatter would take apart.
// clang-format off
// 1 when the page's ?place= came from the browser's location ("Use my location").
EM_JS(int, pagePlaceIsLocation, (), {
    const from = new URLSearchParams(globalThis.location ? location.search : "").get("place-from");
    return from === "location" ? 1 : 0;
});

// Shows the place in the page's panel and readies its button.  The position is rounded to
// hundredths of a degree, as the place is shown, before it goes into the page's address.
EM_JS(void, showPagePlace, (const char* description), {
    const panel = globalThis.document && document.getElementById("sky-place");
    if (!panel) {
        return;
    }
    document.getElementById("sky-place-text").textContent = UTF8ToString(description);
    const button = document.getElementById("use-my-location");
    const status = document.getElementById("sky-place-status");
    const reloadAt = position => {
        const address = new URL(location.href);
        address.searchParams.set("place", position.coords.latitude.toFixed(2) + "," +
                                              position.coords.longitude.toFixed(2));
        address.searchParams.set("place-from", "location");
        location.assign(address.href);
    };
    button.addEventListener("click", () => {
        if (!navigator.geolocation) {
            status.textContent = "This browser gives no location.";
            return;
        }
        status.textContent = "Asking the browser for your location...";
        navigator.geolocation.getCurrentPosition(
            reloadAt, failure => { status.textContent = "No location: " + failure.message; },
            {maximumAge: 600000, timeout: 60000});
    });
    panel.hidden = false;
});
// clang-format on

// The place in the page's words; a ?place= that is not a place is named with the reason it was
// passed over.
std::string pagePlaceText(const std::optional<tidewell::ObserverPlace>& place,
                          const std::string& refusal) {
    const std::string passedOver = refusal.empty() ? "" : "?place= passed over: " + refusal + ". ";
    if (!place) {
        return passedOver + "no place (the time zone has none): use your location or add " +
               "?place=LAT,LON to the address";
    }
    return passedOver + tidewell::placeDescription(*place);
}

// The true Moon's place: the page's, else the browser zone's principal place.
tidewell::SkySetting pageSky() {
    std::array<char, 64> text{};
    writePagePlace(text.data(), static_cast<int>(text.size()));
    tidewell::Request request;
    request.moon = tidewell::MoonChoice::trueMoon;
    request.trueMoonInZone = tidewell::TrueMoon(hosts::userZone());
    const auto place = tidewell::placeFromOption(text.data());
    std::string refusal;
    if (const astronomy::Place* given = std::get_if<astronomy::Place>(&place)) {
        request.place = *given;
    } else if (text[0] != '\0') {
        refusal = std::get<std::string>(place);
    }
    tidewell::SkySetting sky = tidewell::skySettingOf(request);
    if (request.place) {
        sky.place->source = pagePlaceIsLocation() != 0 ? tidewell::PlaceSource::browserLocation
                                                       : tidewell::PlaceSource::pageAddress;
    }
    showPagePlace(pagePlaceText(sky.place, refusal).c_str());
    return sky;
}

}  // namespace

int main(int argc, char** argv) {
    const bool trueMoon = pageAsksForTrueMoon() != 0;
    const tidewell::TrueMoon trueMoonInZone(hosts::userZone());
    const tidewell::MoonModel& moon = trueMoon ? trueMoonInZone : tidewell::meanMoon();
    const tidewell::SkySetting sky = trueMoon ? pageSky() : tidewell::SkySetting{};
    return hosts::programMain(argc, argv, tidewell::programInfo(),
                              [&moon, &sky](console::Console& console) {
                                  tidewell::runTidewell(console, std::nullopt, moon, sky);
                              });
}
