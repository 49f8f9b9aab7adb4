/*
 * Draws no chart itself: it passes a run of runTidewell for the typed date to
 * pictureAtFirstKeyWait and returns the picture that comes back.
 */
#include "tidewell/chart_picture.hpp"

#include "tidewell/tidewell.hpp"

namespace tidewell {

std::unique_ptr<console::ShownPicture> chartPicture(const TypedDate& date,
                                                    const console::LocalTime& clock,
                                                    const MoonModel& moon, const SkySetting& sky) {
    // The lambda refers to the caller's arguments, so it must not be called after they are gone.
    return console::pictureAtFirstKeyWait(
        [&date, &moon, &sky](console::Console& console) { runTidewell(console, date, moon, sky); },
        clock);
}

}  // namespace tidewell
