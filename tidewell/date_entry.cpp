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
        drawMonthTable(lookUpMonthTable(state.month, startDay), console);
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
    nameTheMonth(state);
    if (askDay(state, console) == Answer::quit) {
        return Screen::exitSequence;
    }
    return Screen::chart;
}

void resetDate(TidewellState& state) {
    state.month = 7;
    state.day = startDay;
    state.year = 1895;
}

bool takeYearAnswer(TidewellState& state, std::string answer) {
    state.yearText = std::move(answer);
    state.year = console::textToNumber(state.yearText);
    return isAcceptedYear(state.year) && state.moon.get().coversYear(state.year);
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
    const std::string_view name = monthNameInTable(state.month);
    if (!name.empty()) {
        state.monthName = name;
    }
}

}  // namespace tidewell
