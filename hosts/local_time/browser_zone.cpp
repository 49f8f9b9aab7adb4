// SPDX-License-Identifier: MIT
#include <emscripten.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "hosts/local_time/local_time.hpp"

// The web page's C library counts time in 32 bits, which end in 1901 and 2038, and names zones
// at length; the browser's own clock knows the zone in every year.  The zone is the page's
// (web/console_page.js), which may be another than the browser's.
EM_JS(double, browserUtcOffsetSeconds, (double unixSeconds),
      { return consolePage.offsetSecondsAt(unixSeconds); });
// The browser names zones by the conventions of a language and region, most of them as "GMT+1";
// the first name of capital letters that some English-speaking region gives ("CET" in Britain,
// "IST" in India) is the one the C library's zone data gives too.
EM_JS(void, writeBrowserZoneName, (double unixSeconds, char* name, int size), {
    var regions = [ "en-US", "en-GB", "en-IN", "en-AU" ];
    var date = new Date(unixSeconds * 1000);
    var options = {timeZoneName : "short", timeZone : consolePage.zone};
    var text = "";
    for (var r = 0; r < regions.length; ++r) {
        var found = "";
        try {
            var parts = new Intl.DateTimeFormat(regions[r], options).formatToParts(date);
            for (var i = 0; i < parts.length; ++i) {
                if (parts[i].type == "timeZoneName") {
                    found = parts[i].value;
                }
            }
        } catch (error) {
        }
        var capitals = found.length > 0;
        for (var c = 0; c < found.length; ++c) {
            capitals = capitals && found.charCodeAt(c) >= 65 && found.charCodeAt(c) <= 90;
        }
        if (text == "") {
            text = found;
        }
        if (capitals && found.indexOf("GMT") != 0) {
            text = found;
            break;
        }
    }
    stringToUTF8(text, name, size);
});

EM_JS(void, writeBrowserZoneId, (char* name, int size), {
    var zone = "";
    try {
        zone = consolePage.zone || Intl.DateTimeFormat().resolvedOptions().timeZone || "";
    } catch (error) {
    }
    stringToUTF8(zone, name, size);
});

namespace hosts {

std::optional<std::string> zoneName() {
    std::array<char, 128> name{};
    writeBrowserZoneId(name.data(), static_cast<int>(name.size()));
    if (name[0] == '\0' || std::string_view(name.data()) == "UTC") {
        return std::nullopt;
    }
    return std::string(name.data());
}

namespace {

// The browser's own clock, which knows the zone in every year; its changes are searched for.
class BrowserRules final : public local_time::ZoneRules {
  public:
    std::int64_t offsetSecondsAt(std::int64_t unixSeconds) const override {
        return std::llround(browserUtcOffsetSeconds(static_cast<double>(unixSeconds)));
    }
    std::string abbreviationAt(std::int64_t unixSeconds) const override {
        std::array<char, 64> name{};
        writeBrowserZoneName(static_cast<double>(unixSeconds), name.data(),
                             static_cast<int>(name.size()));
        return name.data();
    }
};

}  // namespace

local_time::Zone userZone() {
    return local_time::Zone(zoneName().value_or("UTC"), std::make_shared<const BrowserRules>());
}

// The browser always has a zone of its own.
std::optional<std::string> unknownZoneWarning() {
    return std::nullopt;
}

}  // namespace hosts
