#include "tidewell/date_entry.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/number_text.hpp"
#include "console/palette.hpp"
#include "console/strings.hpp"
#include "tidewell/month_table.hpp"
#include "tidewell/title.hpp"

namespace tidewell {
namespace {

constexpr int promptRow = 23;
constexpr int yearPromptCol = 10;
constexpr int monthAndDayPromptCol = 30;
constexpr std::string_view yearPrompt = "Enter the year or just press Enter for computer's date: ";
constexpr std::string_view monthPrompt = "Month (1-12) ";
constexpr std::string_view dayPrompt = "Day (1-31) ";

// The years the year prompt takes, the range that --date names too.  The day arithmetic works
// far beyond it; the range only keeps a typed year to the dates that Tidewell sets out to show.
constexpr double smallestYear = -32768;
constexpr double largestYear = 9999;

// Written so that a value that is no number at all is refused as well.
bool isAcceptedYear(double year) {
    return year >= smallestYear && year <= largestYear;
}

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
        // Drawn over the present screen; the blanked prompt row takes the refused answer away.
        drawTitlePage(console);
    }
}

Answer askMonth(TidewellState& state, console::Console& console) {
    for (;;) {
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

// The table's picture goes on the title page in colour 3, which the title page made black, so
// it only blanks the cells and pixels it covers.  It is the picture of the day that date entry
// starts from, 24, as the day is asked only after it.
void blankMonthTablePicture(const TidewellState& state, console::Console& console) {
    drawMonthTable(lookUpMonthTable(state.month, state.day), console);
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
    nameTheMonth(state);
    blankMonthTablePicture(state, console);
    // Every day prompt is yellow, a month prompt asked again is not.
    console.setColour(console::colour::yellow);
    if (askDay(state, console) == Answer::quit) {
        return Screen::exitSequence;
    }
    return Screen::chart;
}

void resetDate(TidewellState& state) {
    state.month = 7;
    state.day = 24;
    state.year = 1895;
}

bool takeYearAnswer(TidewellState& state, std::string answer) {
    state.yearText = std::move(answer);
    state.year = console::textToNumber(state.yearText);
    return isAcceptedYear(state.year);
}

bool takeMonthAnswer(TidewellState& state, std::string answer) {
    state.monthName = std::move(answer);
    state.month = console::textToNumber(state.monthName);
    // The test is on the value alone: a month such as 2.5 passes.
    return state.month >= 1 && state.month <= 12;
}

bool takeDayAnswer(TidewellState& state, std::string_view answer) {
    state.day = console::textToNumber(answer);
    daysInMonthStep(state);
    return state.day >= 1 && state.day <= state.monthLength;
}

bool enterTypedDate(TidewellState& state, const TypedDate& date) {
    if (!takeYearAnswer(state, date.year) || !takeMonthAnswer(state, date.month)) {
        return false;
    }
    nameTheMonth(state);
    return takeDayAnswer(state, date.day);
}

void enterComputersDate(TidewellState& state, std::string_view dateString) {
    // The clock's date is taken as it is, without the checks a typed date gets.
    state.year = console::textToNumber(dateString.substr(dateString.size() - 4));
    state.yearText = console::numberText(state.year);
    state.month = console::textToNumber(dateString.substr(0, 2));
    state.day = console::textToNumber(dateString.substr(3, 2));
    nameTheMonth(state);
    daysInMonthStep(state);
}

void daysInMonthStep(TidewellState& state) {
    state.monthLength = monthLengthOf(state.month, state.year);
}

void nameTheMonth(TidewellState& state) {
    const std::string_view name = lookUpMonthTable(state.month, state.day).monthName;
    if (!name.empty()) {
        state.monthName = name;
    }
}

}  // namespace tidewell
