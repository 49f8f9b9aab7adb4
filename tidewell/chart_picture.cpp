#include "tidewell/chart_picture.hpp"

#include "tidewell/tidewell.hpp"

namespace tidewell {

std::unique_ptr<console::ShownPicture> chartPicture(const TypedDate& date,
                                                    const console::LocalTime& clock) {
    return console::pictureAtFirstKeyWait(
        [&date](console::Console& console) { runTidewell(console, date); }, clock);
}

}  // namespace tidewell
