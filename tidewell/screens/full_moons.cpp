// SPDX-License-Identifier: MIT
#include "tidewell/screens/full_moons.hpp"

#include <cstring>
#include <limits>
#include <string_view>

#include "console/number_text.hpp"
#include "console/palette.hpp"

namespace tidewell {
namespace {

// The full-moon question on page 1.  Returns false for an answer of 0, after which the display
// is back on page 0.
bool askHowManyFullMoons(TidewellState& state, console::Console& console) {
    console.clearScreen();
    console.setPages(1, 1);
    console.locate(12, 20);
    console.setColour(console::colour::yellow);
    state.fullMoonsLeft =
        console.inputInt16("Print how many next full Moons ", console::PromptForm::withQuestion);
    console.clearScreen();
    if (state.fullMoonsLeft != 0) {
        return true;
    }
    console.setPages(0, 0);
    return false;
}

void countDownFullMoons(TidewellState& state) {
    // Repeated F presses keep lowering the count; it must not wrap round into a long run.
    if (state.fullMoonsLeft > std::numeric_limits<std::int16_t>::min()) {
        state.fullMoonsLeft = static_cast<std::int16_t>(state.fullMoonsLeft - 1);
    }
}

}  // namespace

std::optional<FullMoonStop> nextFullMoonWithinModel(const TidewellState& state) {
    FullMoonStop stop = state.moon.get().nextFullMoonAfter(state.date);
    if (!modelCoversDaysLater(state, stop.daysAhead)) {
        return std::nullopt;
    }
    return stop;
}

bool modelCoversDaysLater(const TidewellState& state, int days) {
    return state.moon.get().coversYear(daysLater(state.date, days).year);
}

std::string modelEndLine(const MoonModel& moon) {
    const std::optional<CoveredYears> covered = moon.coveredYears();
    return "The " + std::string(moon.name()) + " ends with the year " +
           std::to_string(covered ? covered->last : 0);
}

FullMoonStop moveToNextFullMoon(TidewellState& state) {
    FullMoonStop stop = state.moon.get().nextFullMoonAfter(state.date);
    moveDays(state, stop.daysAhead);
    return stop;
}

ListedFullMoon listedFullMoon(const TidewellState& state, const FullMoonStop& stop) {
    return {static_cast<std::int64_t>(state.date.year),
            static_cast<int>(state.date.month),
            static_cast<int>(state.date.day),
            {},
            stop.instant};
}

namespace {

constexpr std::string_view listLineStart = "Full Moon - ";

char* put(char* at, std::string_view text) {
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

// The line with its whole day and year written in place, in room made for it at the end of
// `out`, with no piece appended on its own; false, leaving `out` as it was, when the day or the
// year is not such a number.
bool putFullMoonListLine(std::string& out, const TidewellState& state, std::string_view monthName,
                         const FullMoonStop& stop) {
    const std::size_t start = out.size();
    out.resize(start + listLineStart.size() + 2 * console::longestPrintedWholeNumber +
               monthName.size() + stop.lineEnding.size() + 2);
    char* at = put(out.data() + start, listLineStart);
    at = console::putPrintedWholeNumber(at, state.date.day);
    if (at != nullptr) {
        *at++ = ' ';
        at = put(at, monthName);
        *at++ = ' ';
        at = console::putPrintedWholeNumber(at, state.date.year);
    }
    if (at == nullptr) {
        out.resize(start);
        return false;
    }
    at = put(at, stop.lineEnding);
    out.resize(static_cast<std::size_t>(at - out.data()));
    return true;
}

}  // namespace

void appendFullMoonListLine(std::string& out, const TidewellState& state,
                            const FullMoonStop& stop) {
    const std::string monthName = state.monthName();
    if (putFullMoonListLine(out, state, monthName, stop)) {
        return;
    }
    out.append(listLineStart);
    console::appendPrintedNumber(out, state.date.day);
    out.append(" ").append(monthName).append(" ");
    console::appendPrintedNumber(out, state.date.year);
    out.append(stop.lineEnding);
}

std::string fullMoonListLine(const TidewellState& state, const FullMoonStop& stop) {
    std::string line;
    appendFullMoonListLine(line, state, stop);
    return line;
}

Screen nextFullMoon(TidewellState& state, console::Console& console) {
    const std::optional<FullMoonStop> stop = nextFullMoonWithinModel(state);
    if (!stop) {
        // The chart stays as it is shown, with its menu.
        console.beep();
        return Screen::menu;
    }
    countDownFullMoons(state);
    moveDays(state, stop->daysAhead);
    return Screen::chart;
}

Screen printFullMoons(TidewellState& state, console::Console& console) {
    if (state.fullMoonsLeft > 0) {
        // Each chart of a run is shown before the next one replaces it.
        console.present();
    } else if (!askHowManyFullMoons(state, console)) {
        // An answer of 0 cancels before the date moves: the date stays, and its chart is drawn
        // again on page 0, which the question cleared.
        return Screen::chart;
    }
    const std::optional<FullMoonStop> stop = nextFullMoonWithinModel(state);
    if (!stop) {
        // What lies inside the model's years is printed; the rest of the run is not.
        console.printerLine(modelEndLine(state.moon));
        state.printedSinceMenu = true;
        state.fullMoonsLeft = 0;
        return Screen::chart;
    }
    countDownFullMoons(state);
    moveDays(state, stop->daysAhead);
    console.printerLine(fullMoonListLine(state, *stop));
    state.printedSinceMenu = true;
    return Screen::chart;
}

bool printFullMoonList(TidewellState& state, int count, const PrintLine& printLine) {
    for (int line = 0; line < count; ++line) {
        const FullMoonStop stop = moveToNextFullMoon(state);
        if (!printLine(fullMoonListLine(state, stop))) {
            return false;
        }
    }
    return true;
}

}  // namespace tidewell
