// SPDX-License-Identifier: MIT
// The sky page's disk read back as numbers: the direction of its lit part from the disk's
// centre, counter-clockwise from straight up, is the bright limb's angle of the facts (turned
// half round for the southern view without a place), and its lit share is the lit fraction.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "astronomy/angles.hpp"
#include "calendar/day_serial.hpp"
#include "console/palette.hpp"
#include "local_time/local_day.hpp"
#include "tidewell/facts/sky_facts.hpp"
#include "tidewell/screens/chart_picture.hpp"
#include "tidewell/screens/lit_disk.hpp"
#include "tidewell_time_zone.hpp"

namespace {

using tidewell::View;

// The disk as drawn: found as the pixels of its two colours below the facts and left of the
// plot, its lit part's direction from its centre (rows stretched to make it round) and share.
struct ReadDisk {
    double brightLimbUpDeg = 0;
    double litShare = 0;
};

ReadDisk readDisk(const console::Page& page) {
    constexpr int top = 238;
    constexpr int bottom = 335;
    constexpr int right = 159;
    int left = console::screenWidthPx;
    int rightmost = 0;
    int highest = bottom;
    int lowest = top;
    for (int y = top; y <= bottom; ++y) {
        for (int x = 0; x <= right; ++x) {
            const std::uint8_t colour = page.at(x, y);
            if (colour == console::colour::white || colour == console::colour::darkGrey) {
                left = std::min(left, x);
                rightmost = std::max(rightmost, x);
                highest = std::min(highest, y);
                lowest = std::max(lowest, y);
            }
        }
    }
    const double centreX = (left + rightmost) / 2.0;
    const double centreY = (highest + lowest) / 2.0;
    double sumX = 0;
    double sumY = 0;
    int lit = 0;
    int all = 0;
    for (int y = highest; y <= lowest; ++y) {
        for (int x = left; x <= rightmost; ++x) {
            const std::uint8_t colour = page.at(x, y);
            all += colour == console::colour::white || colour == console::colour::darkGrey ? 1 : 0;
            if (colour == console::colour::white) {
                sumX += x - centreX;
                sumY += (y - centreY) / tidewell::pixelAspect;
                ++lit;
            }
        }
    }
    return {astronomy::reduceDegrees(astronomy::atan2Deg(-sumX, -sumY)),
            static_cast<double>(lit) / all};
}

struct DiskCase {
    const char* zone;
    std::optional<astronomy::Place> place;  // none: the zone's own
    View view;
    int year;
    int month;
    int day;
    int hour;  // local
};

TEST(SkyPageDisk, TheDrawnLitPartPointsAtTheBrightLimbAndHasTheLitShare) {
    const DiskCase cases[] = {
        // A waxing crescent in the evening, a waning one in the morning, quarters and gibbous
        // moons, north and south, at a place and without one in either view.
        {"Europe/Paris", std::nullopt, View::north, 2026, 2, 21, 19},
        {"Europe/Paris", std::nullopt, View::north, 2026, 3, 14, 7},
        {"Australia/Sydney", std::nullopt, View::south, 2026, 3, 10, 8},
        {"Australia/Sydney", std::nullopt, View::north, 2026, 2, 22, 21},
        {"Atlantic/Reykjavik", std::nullopt, View::north, 2026, 3, 27, 23},
        {"Asia/Tokyo", std::nullopt, View::north, 2026, 4, 6, 4},
        {"America/Guayaquil", astronomy::Place{-0.2, -78.5}, View::north, 2026, 5, 20, 19},
        {"UTC", astronomy::Place{}, View::north, 2026, 3, 25, 12},
        {"UTC", std::nullopt, View::north, 2026, 3, 25, 12},
        {"UTC", std::nullopt, View::south, 2026, 3, 25, 12},
    };
    for (const DiskCase& c : cases) {
        const local_time::Zone zone = tidewell_test::zoneNamed(c.zone);
        std::optional<tidewell::ObserverPlace> place;
        if (c.place) {
            place = tidewell::ObserverPlace{*c.place, "", tidewell::PlaceSource::option, ""};
        } else if (std::string(c.zone) != "UTC") {
            place = tidewell::placeOfZone(c.zone);
        }
        const std::int64_t day = calendar::dateToDaySerial(c.day, c.month, c.year);
        const double instant =
            static_cast<double>(local_time::dayStartOf(zone, day) + c.hour * 3600);
        const tidewell::SkyFacts facts = tidewell::skyFactsFor(zone, place, day, instant);
        const auto shown =
            tidewell::skyPicture(day, {c.year, c.month, c.day, c.hour, 0, 0, 0},
                                 {place, c.view, tidewell::Weekday::monday, zone}, instant);
        const ReadDisk disk = readDisk(shown->page);
        const double turned = !place && c.view == View::south ? 180 : 0;
        const std::string what =
            std::string(c.zone) + " " + std::to_string(c.month) + "-" + std::to_string(c.day);
        EXPECT_NEAR(astronomy::signedDegrees(disk.brightLimbUpDeg - facts.brightLimbUpDeg - turned),
                    0, 2.0)
            << what << " lit " << facts.litFraction;
        EXPECT_NEAR(disk.litShare, facts.litFraction, 0.02) << what;
    }
}

}  // namespace
