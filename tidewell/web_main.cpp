// Tidewell in a web page, which has no command line: the program starts on its title page, with
// the true Moon when the page's address asks for it (tidewell.html?true-moon), seen from the
// page's ?place=LAT,LON or else the principal place of the browser's time zone.

#include <emscripten.h>

#include <array>
#include <optional>
#include <variant>

#include "hosts/program_main.hpp"
#include "tidewell/command_line.hpp"
#include "tidewell/tidewell.hpp"
#include "tidewell/true_moon_model.hpp"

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

// The true Moon's place: the page's, else the browser zone's principal place.
tidewell::SkySetting pageSky() {
    std::array<char, 64> text{};
    writePagePlace(text.data(), static_cast<int>(text.size()));
    tidewell::Request request;
    request.moon = tidewell::MoonChoice::trueMoon;
    const auto place = tidewell::placeFromOption(text.data());
    if (const astronomy::Place* given = std::get_if<astronomy::Place>(&place)) {
        request.place = *given;
    }
    return tidewell::skySettingOf(request);
}

}  // namespace

int main(int argc, char** argv) {
    const bool trueMoon = pageAsksForTrueMoon() != 0;
    const tidewell::MoonModel& moon = trueMoon ? tidewell::trueMoon() : tidewell::meanMoon();
    const tidewell::SkySetting sky = trueMoon ? pageSky() : tidewell::SkySetting{};
    return hosts::programMain(argc, argv, tidewell::programInfo(),
                              [&moon, &sky](console::Console& console) {
                                  tidewell::runTidewell(console, std::nullopt, moon, sky);
                              });
}
