#include "tidewell/date_entry.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/number_text.hpp"
#include "console/strings.hpp"
#include "tidewell/month_table.hpp"
#include "tidewell/moon_age.hpp"
#include "tidewell/title.hpp"

namespace tidewell {
namespace {

constexpr int promptRow = 23;
constexpr int yearPromptCol = 10;
constexpr int monthAndDayPromptCol = 30;
constexpr std::string_view yearPrompt = "Enter the year or just press Enter for computer's date: ";
constexpr std::string_view monthPrompt = "Month (1-12) ";
constexpr std::string_view dayPrompt = "Day (1-31) ";

// Years outside this range cannot become the 16-bit whole numbers of the day arithmetic.
constexpr double smallestYear = -32768;
constexpr double largestYear = 9999;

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

// Written so that a value that is no number at all is refused as well.
bool isAcceptedYear(double year) {
    return year >= smallestYear && year <= largestYear;
}

Answer askYear(TidewellState& state, console::Console& console) {
    for (;;) {
        blankPromptRow(console);
        std::optional<std::string> answer =
            askAt(console, yearPromptCol, yearPrompt, console::PromptForm::asGiven);
        if (!answer) {
            return Answer::quit;
        }
        state.yearText = std::move(*answer);
        if (state.yearText.empty()) {
            return Answer::computersDate;
        }
        state.year = console::textToNumber(state.yearText);
        if (isAcceptedYear(state.year)) {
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
        state.monthName = std::move(*answer);
        state.month = console::textToNumber(state.monthName);
        // The test is on the value alone: a month such as 2.5 passes.
        if (state.month >= 1 && state.month <= 12) {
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
        state.day = console::textToNumber(*answer);
        daysInMonthStep(state);
        if (state.day >= 1 && state.day <= state.monthLength) {
            return Answer::accepted;
        }
    }
}

// The clock's date is taken as it is, without the checks a typed date gets.
void takeComputersDate(TidewellState& state, console::Console& console) {
    const std::string date = console.dateString();  // "mm-dd-yyyy"
    const std::string_view text = date;
    state.year = console::textToNumber(text.substr(text.size() - 4));
    state.yearText = console::numberText(state.year);
    state.month = console::textToNumber(text.substr(0, 2));
    state.day = console::textToNumber(text.substr(3, 2));
    runMonthTable(state, console);
    daysInMonthStep(state);
}

bool isWhole(double value) {
    return value == std::floor(value);
}

}  // namespace

Screen dateEntry(TidewellState& state, console::Console& console) {
    console.setColour(14);
    state.month = 7;
    state.day = 24;
    state.year = 1895;
    state.epochDayCount = epochDayCountValue();
    drawTitlePage(console);

    switch (askYear(state, console)) {
        case Answer::quit:
            return Screen::exitSequence;
        case Answer::computersDate:
            takeComputersDate(state, console);
            return Screen::chart;
        case Answer::accepted:
            break;
    }
    if (askMonth(state, console) == Answer::quit) {
        return Screen::exitSequence;
    }
    // The month table runs while day still holds 24; a wrong day later does not run it again.
    runMonthTable(state, console);
    if (askDay(state, console) == Answer::quit) {
        return Screen::exitSequence;
    }
    return Screen::chart;
}

void daysInMonthStep(TidewellState& state) {
    state.monthLength = 31;
    if (state.month == 4 || state.month == 6 || state.month == 9 || state.month == 11) {
        state.monthLength = 30;
    }
    state.leapFlag = isWhole(state.year / 4) ? 1 : 0;
    if (isWhole(state.year / 100)) {
        state.leapFlag = isWhole(state.year / 400) ? 1 : 0;
    }
    if (state.month == 2) {
        state.monthLength = state.leapFlag == 1 ? 29 : 28;
    }
}

}  // namespace tidewell
