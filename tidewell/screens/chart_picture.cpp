// SPDX-License-Identifier: MIT
#include "tidewell/screens/chart_picture.hpp"

#include "tidewell/facts/month_facts.hpp"
#include "tidewell/screens/month_page.hpp"
#include "tidewell/screens/sky_page.hpp"
#include "tidewell/screens/tidewell.hpp"

namespace tidewell {

// Renders the chart, sky and month pages by handing a drawing routine to a headless host, which
// keeps what is shown at the first key wait. The chart runs the whole program with a typed date,
// while the other two draw one page directly. Each routine captures arguments by reference, so it
// must not outlive the call.
std::unique_ptr<hosts::ShownPicture> chartPicture(const TypedDate& date,
                                                  const console::LocalTime& clock,
                                                  const MoonModel& moon, const SkySetting& sky) {
    return hosts::pictureAtFirstKeyWait(
        [&date, &moon, &sky](console::Console& console) { runTidewell(console, date, moon, sky); },
        clock);
}

std::unique_ptr<hosts::ShownPicture> skyPicture(std::int64_t daySerial,
                                                const console::LocalTime& clock,
                                                const SkySetting& sky,
                                                std::optional<double> diskUnix) {
    return hosts::pictureAtFirstKeyWait(
        [&](console::Console& console) {
            // The start-up screens do not run here, so the mode is set before drawing.
            console.selectGraphicsMode(0, 0);
            drawSkyPage(skyFactsFor(sky.zone, sky.place, daySerial, diskUnix), sky.view, console);
            // This wait marks the moment of the picture, so all drawing comes before it.
            console.waitKey();
        },
        clock);
}

std::unique_ptr<hosts::ShownPicture> monthPicture(int year, int month,
                                                  const console::LocalTime& clock,
                                                  const SkySetting& sky) {
    return hosts::pictureAtFirstKeyWait(
        [&](console::Console& console) {
            console.selectGraphicsMode(0, 0);
            // Today comes from the console's time; `clock` itself goes only to the host.
            drawMonthPage(monthFactsFor(sky.zone, year, month, sky.weekStart), sky.view,
                          console.localTime(), console);
            console.waitKey();
        },
        clock);
}

}  // namespace tidewell
