// SPDX-License-Identifier: MIT
#include "tidewell/screens/place_entry.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "console/palette.hpp"

namespace tidewell {
namespace {

namespace colour = console::colour;

constexpr int col = 3;
constexpr std::size_t width = 76;
constexpr int refusalRow = 10;  // and the row below it
constexpr int promptRow = 13;
constexpr int keptRow = 15;

constexpr std::array<console::PlacedText, 4> helpLines{{
    {5, col, "Type where you see the sky from: the latitude and longitude in degrees,"},
    {6, col, "north and east positive, as -33.87,151.21 or 33.87S,151.21E, or the name"},
    {7, col, "of a city of the time zone table, as Sydney or Buenos Aires."},
    {8, col, "The place is kept for the next start; Enter alone leaves it as it is."},
}};

// Text on the rows from `row` on, each line broken at its last blank that fits.
void printWrapped(int row, std::string_view text, console::Console& console) {
    while (text.size() > width) {
        const std::size_t blank = text.rfind(' ', width);
        const std::size_t end = blank == std::string_view::npos ? width : blank;
        console.printLineAt(row++, col, text.substr(0, end));
        text.remove_prefix(std::min(text.size(), end + 1));
    }
    console.printLineAt(row, col, text);
}

// The page of the question, with why the last answer was refused; drawn afresh for each
// answer, since a long one runs on over the rows below the prompt.
void drawQuestion(std::string_view refusal, console::Console& console) {
    console.clearScreen();
    console.setColour(colour::lightCyan);
    console.printLineAt(3, col, "YOUR PLACE");
    console.setColour(colour::lightGrey);
    console.printLinesAt(helpLines);
    console.setColour(colour::lightRed);
    printWrapped(refusalRow, refusal.substr(0, 2 * width), console);
}

// The answer's place, asked until one is given; nullopt for Enter alone.
std::optional<ObserverPlace> askUntilGiven(console::Console& console) {
    std::string refusal;
    for (;;) {
        drawQuestion(refusal, console);
        console.setColour(colour::yellow);
        console.locate(promptRow, col);
        const std::string answer = console.inputLine("Place", console::PromptForm::withQuestion);
        if (answer.find_first_not_of(' ') == std::string::npos) {
            return std::nullopt;
        }
        std::variant<ObserverPlace, std::string> place = placeFromAnswer(answer);
        if (ObserverPlace* given = std::get_if<ObserverPlace>(&place)) {
            return std::move(*given);
        }
        refusal = std::get<std::string>(std::move(place));
    }
}

}  // namespace

void askForPlace(TidewellState& state, console::Console& console) {
    std::optional<ObserverPlace> place = askUntilGiven(console);
    if (!place) {
        return;
    }
    const std::optional<std::string> notKept = state.sky.keepPlace(place->where);
    state.sky.view = viewFrom(place);
    state.sky.place = std::move(place);
    if (notKept) {
        drawQuestion("", console);
        console.setColour(colour::lightRed);
        printWrapped(keptRow, "Not kept for the next start: " + notKept->substr(0, width), console);
        console.setColour(colour::lightGrey);
        console.printLineAt(keptRow + 3, col, "Any key goes on");
        console.waitKey();
    }
}

}  // namespace tidewell
