// SPDX-License-Identifier: MIT
#include "tidewell/screens/date_entry.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/number_text.hpp"
#include "console/palette.hpp"
#include "console/strings.hpp"
#include "tidewell/almanac/month_table.hpp"
#include "tidewell/screens/chart_facts_drawing.hpp"
#include "tidewell/screens/title.hpp"

namespace tidewell {
namespace {

constexpr int promptRow = 23;
constexpr int yearPromptCol = 10;
constexpr int monthAndDayPromptCol = 30;
constexpr std::string_view yearPrompt = "Enter the year or just press Enter for computer's date: ";
constexpr std::string_view monthPrompt = "Month (1-12) ";
constexpr std::string_view dayPrompt = "Day (1-31) ";

// How a prompt was answered.
enum class Answer {
    accepted,
    computersDate,  // Enter alone at the year prompt
    quit,
};

// Reads one answer at the prompt row; nullopt when the answer is Q or q.
std::optional<std::string> askAt(console::Console& console, int col, std::string_view prompt,
                                 console::PromptForm form) {
    console.locate(promptRow, col);
    std::string answer = console.inputItem(prompt, form);
    if (console::upperCase(answer) == "Q") {
        return std::nullopt;
    }
    return answer;
}

// Columns 1-78 of the prompt row, so that no earlier prompt or answer shows through.
void blankPromptRow(console::Console& console) {
    console.printLineAt(promptRow, 1, std::string(78, ' '));
}

// The day that date entry starts from: the month table's picture is drawn for it, as the day is
// asked only after the month.
constexpr double startDay = 24;

enum class Stage { year, month, day };

// What date entry shows behind the prompts of a stage: the title page and, once the month is
// taken, the month table's picture, which goes on in colour 3, black on the title page, so it
// only blanks the cells and pixels it covers.  Drawn on a cleared page each time a prompt is
// asked after an answer: a long answer runs on over rows 24 and 25, and a very long one scrolls
// the page up, so nothing of it may stay.
void drawStage(Stage stage, const TidewellState& state, console::Console& console) {
    console.clearScreen();
    drawTitlePage(console);
    if (stage == Stage::day) {
        drawMonthTable(lookUpMonthTable(state.date.month, startDay), console);
        // Every day prompt is yellow; the year and month prompts keep the title page's green.
        console.setColour(console::colour::yellow);
    }
}

Answer askYear(TidewellState& state, console::Console& console) {
    for (;;) {
        blankPromptRow(console);
        std::optional<std::string> answer =
            askAt(console, yearPromptCol, yearPrompt, console::PromptForm::asGiven);
        if (!answer) {
            return Answer::quit;
        }
        if (answer->empty()) {
            return Answer::computersDate;
        }
        if (takeYearAnswer(state, std::move(*answer))) {
            return Answer::accepted;
        }
        drawStage(Stage::year, state, console);
    }
}

Answer askMonth(TidewellState& state, console::Console& console) {
    for (;;) {
        drawStage(Stage::month, state, console);
        blankPromptRow(console);
        std::optional<std::string> answer =
            askAt(console, monthAndDayPromptCol, monthPrompt, console::PromptForm::withQuestion);
        if (!answer) {
            return Answer::quit;
        }
        if (takeMonthAnswer(state, std::move(*answer))) {
            return Answer::accepted;
        }
    }
}

Answer askDay(TidewellState& state, console::Console& console) {
    for (;;) {
        drawStage(Stage::day, state, console);
        blankPromptRow(console);
        const std::optional<std::string> answer =
            askAt(console, monthAndDayPromptCol, dayPrompt, console::PromptForm::withQuestion);
        if (!answer) {
            return Answer::quit;
        }
        if (takeDayAnswer(state, *answer)) {
            return Answer::accepted;
        }
    }
}

}  // namespace

Screen dateEntry(TidewellState& state, console::Console& console) {
    console.setColour(console::colour::yellow);
    resetDate(state);
    drawTitlePage(console);
    // A date given on the command line is taken once, as if typed at the prompts.
    if (const std::optional<TypedDate> preset = std::exchange(state.presetDate, std::nullopt)) {
        if (enterTypedDate(state, *preset)) {
            return Screen::chart;
        }
    }

    switch (askYear(state, console)) {
        case Answer::quit:
            return Screen::exitSequence;
        case Answer::computersDate:
            enterComputersDate(state, console.dateString());
            return Screen::chart;
        case Answer::accepted:
            break;
    }
    if (askMonth(state, console) == Answer::quit) {
        return Screen::exitSequence;
    }
    if (askDay(state, console) == Answer::quit) {
        return Screen::exitSequence;
    }
    return Screen::chart;
}

void resetDate(TidewellState& state) {
    state.date = {1895, 7, startDay};
}

bool takeYearAnswer(TidewellState& state, std::string answer) {
    state.yearText = std::move(answer);
    state.date.year = console::textToNumber(state.yearText);
    return isTypedYear(state.date.year) && state.moon.get().coversYear(state.date.year);
}

bool takeMonthAnswer(TidewellState& state, std::string answer) {
    state.monthAnswer = std::move(answer);
    state.date.month = console::textToNumber(state.monthAnswer);
    // The test is on the value alone: a month such as 2.5 passes.
    return state.date.month >= 1 && state.date.month <= 12;
}

bool takeDayAnswer(TidewellState& state, std::string_view answer) {
    state.date.day = console::textToNumber(answer);
    return state.date.day >= 1 && state.date.day <= state.monthLength();
}

bool enterTypedDate(TidewellState& state, const TypedDate& date) {
    return takeYearAnswer(state, date.year) && takeMonthAnswer(state, date.month) &&
           takeDayAnswer(state, date.day);
}

void enterComputersDate(TidewellState& state, std::string_view dateString) {
    // The clock's date is taken as it is, without the checks a typed date gets.
    state.date.year = console::textToNumber(dateString.substr(dateString.size() - 4));
    state.yearText = console::numberText(state.date.year);
    state.monthAnswer = dateString.substr(0, 2);
    state.date.month = console::textToNumber(state.monthAnswer);
    state.date.day = console::textToNumber(dateString.substr(3, 2));
}

}  // namespace tidewell
