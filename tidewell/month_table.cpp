#include "tidewell/month_table.hpp"

#include <array>
#include <cstddef>
#include <string_view>

namespace tidewell {

namespace {

enum class Sign {
    capricorn,
    aquarius,
    pisces,
    aries,
    taurus,
    gemini,
    cancer,
    leo,
    virgo,
    libra,
    scorpio,
    sagittarius,
};

enum class Season { winter, spring, summer, autumn };

struct Point {
    int xPx = 0;
    int yPx = 0;
};

// A sign's text with its planting advice, and the axis line through the Earth's centre
// (412,262) on the chart, drawn from the first point to the second.
struct SignEntry {
    std::string_view zodiacText;
    Point axisFrom;
    Point axisTo;
};

constexpr std::array<SignEntry, 12> signs{{
    {"Capricorn, The Goat (OK to plant)", {400, 235}, {424, 289}},
    {"Aquarius, The Water Bearer (Don't plant)", {404, 233}, {420, 291}},
    {"Pisces, The Fishes (OK to plant)", {416, 292}, {408, 232}},
    {"Aires, The Ram (Don't plant)", {412, 232}, {412, 292}},
    {"Taurus, The Bull (OK to plant)", {416, 232}, {408, 292}},
    {"Gemini, The Twins (Don't plant)", {420, 233}, {404, 291}},
    {"Cancer, The Crab (OK to plant)", {424, 235}, {400, 289}},
    {"Leo, The Lion (Don't plant)", {420, 233}, {404, 291}},
    {"Virgo, The Virgin (Don't plant)", {416, 232}, {408, 292}},
    {"Libra, The Balance (OK to plant)", {412, 232}, {412, 292}},
    {"Scorpio, The Scorpion (OK to plant)", {416, 292}, {408, 232}},
    {"Sagittarius, The Archer (Don't plant)", {404, 233}, {420, 291}},
}};

// The two season lines, 12 characters each so that they cover the previous ones.
struct SeasonEntry {
    std::string_view began;
    std::string_view date;
};

constexpr std::array<SeasonEntry, 4> seasons{{
    {"Winter began", "22 December "},
    {"Spring began", "21 March    "},
    {"Summer began", "21 June     "},
    {"Autumn began", "22 September"},
}};

struct Half {
    Sign sign = Sign::capricorn;
    Season season = Season::winter;
};

// Each month changes sign on its boundary day: days before it take the first half, days from
// it on the second.  Late January and late February show the winter lines too, so every day of
// the year has its season lines.
struct MonthEntry {
    std::string_view name;
    double boundaryDay = 0;
    Half firstHalf;
    Half secondHalf;
};

constexpr std::array<MonthEntry, 12> months{{
    {"January", 20, {Sign::capricorn, Season::winter}, {Sign::aquarius, Season::winter}},
    {"February", 19, {Sign::aquarius, Season::winter}, {Sign::pisces, Season::winter}},
    {"March", 21, {Sign::pisces, Season::winter}, {Sign::aries, Season::spring}},
    {"April", 20, {Sign::aries, Season::spring}, {Sign::taurus, Season::spring}},
    {"May", 21, {Sign::taurus, Season::spring}, {Sign::gemini, Season::spring}},
    {"June", 21, {Sign::gemini, Season::spring}, {Sign::cancer, Season::summer}},
    {"July", 23, {Sign::cancer, Season::summer}, {Sign::leo, Season::summer}},
    {"August", 23, {Sign::leo, Season::summer}, {Sign::virgo, Season::summer}},
    {"September", 22, {Sign::virgo, Season::summer}, {Sign::libra, Season::autumn}},
    {"October", 23, {Sign::libra, Season::autumn}, {Sign::scorpio, Season::autumn}},
    {"November", 22, {Sign::scorpio, Season::autumn}, {Sign::sagittarius, Season::autumn}},
    {"December", 22, {Sign::sagittarius, Season::autumn}, {Sign::capricorn, Season::winter}},
}};

constexpr int tableColour = 3;
constexpr int zodiacTextColour = 14;
constexpr int seasonRow = 22;
constexpr int seasonCol = 30;

// What the table finds for a date: the month's row, and the halves of it that the day selects,
// in the order they apply.  A fractional day just before the boundary selects both, the second
// last; a month that is none of 1 to 12 finds no row.
struct Selection {
    const MonthEntry* month = nullptr;
    std::array<Half, 2> halves{};
    std::size_t halfCount = 0;
};

Selection select(const TidewellState& state) {
    Selection selection;
    for (std::size_t i = 0; i < months.size(); ++i) {
        if (state.month == static_cast<double>(i + 1)) {
            selection.month = &months[i];
            break;
        }
    }
    if (selection.month == nullptr) {
        return selection;
    }
    if (state.day < selection.month->boundaryDay) {
        selection.halves[selection.halfCount++] = selection.month->firstHalf;
    }
    if (state.day > selection.month->boundaryDay - 1) {
        selection.halves[selection.halfCount++] = selection.month->secondHalf;
    }
    return selection;
}

void takeSelection(const Selection& selection, TidewellState& state) {
    if (selection.month != nullptr) {
        state.monthName = selection.month->name;
    }
    for (std::size_t i = 0; i < selection.halfCount; ++i) {
        state.zodiacText = signs[static_cast<std::size_t>(selection.halves[i].sign)].zodiacText;
    }
}

void drawHalf(const Half& half, console::Console& console) {
    const SignEntry& sign = signs[static_cast<std::size_t>(half.sign)];
    const SeasonEntry& season = seasons[static_cast<std::size_t>(half.season)];
    console.printLineAt(seasonRow, seasonCol, season.began);
    console.printLineAt(seasonRow + 1, seasonCol, season.date);
    console.line(sign.axisFrom.xPx, sign.axisFrom.yPx, sign.axisTo.xPx, sign.axisTo.yPx,
                 tableColour);
}

}  // namespace

void runMonthTable(TidewellState& state, console::Console& console) {
    console.setColour(tableColour);
    const Selection selection = select(state);
    takeSelection(selection, state);
    for (std::size_t i = 0; i < selection.halfCount; ++i) {
        drawHalf(selection.halves[i], console);
    }
    // The chart prints zodiacText right after this returns, in the colour left here.
    console.setColour(zodiacTextColour);
}

void lookUpMonthTable(TidewellState& state) {
    takeSelection(select(state), state);
}

MonthTableRun drawingMonthTable(console::Console& console) {
    return [&console](TidewellState& state) { runMonthTable(state, console); };
}

std::string_view monthNameOf(int month) {
    return month >= 1 && month <= static_cast<int>(months.size())
               ? months[static_cast<std::size_t>(month - 1)].name
               : std::string_view();
}

}  // namespace tidewell
