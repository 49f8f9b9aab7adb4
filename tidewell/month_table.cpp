/*
 * Keeps the twelve months as constant tables of names, signs, season lines and axis points, and
 * draws the part of them that a date selects. A lookup finds the month's entry, weighs the day
 * against its boundary and copies one or two matching halves into a row. The drawing works from
 * that row alone, so the lookup has to come first. The tables refer to one another through enum
 * values used as array indices, which ties the order of the enums to the order of the rows.
 */
#include "tidewell/month_table.hpp"

#include <array>
#include <cstddef>
#include <string_view>

#include "console/palette.hpp"

namespace tidewell {

namespace {

// The order must match the rows of signs, which halfOf indexes by value: leo is 7 and so finds the
// eighth row.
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

// Indexes seasons in the same way, so winter must stay first.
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

// Row i holds month i + 1, so the rows must stay in calendar order. The season changes within a
// month only where the two halves name different ones: March, June, September and December.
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

// Attribute 3 is black while date entry runs, so there the picture only blanks what it covers.
constexpr int tableColour = console::colour::cyan;
constexpr int zodiacTextColour = console::colour::yellow;
constexpr int seasonRow = 22;
constexpr int seasonCol = 30;

// Resolves the two enum values into text and coordinates. The braces fill MonthHalf by position,
// so their order must follow its fields. The views refer to string literals and stay valid for the
// whole run.
MonthHalf halfOf(const Half& half) {
    const SignEntry& sign = signs[static_cast<std::size_t>(half.sign)];
    const SeasonEntry& season = seasons[static_cast<std::size_t>(half.season)];
    return {sign.zodiacText,   season.began,    season.date,    sign.axisFrom.xPx,
            sign.axisFrom.yPx, sign.axisTo.xPx, sign.axisTo.yPx};
}

// Compares rather than converting month to an index, so 0, 13, 2.5 or a NaN matches no row and
// gives null, which callers must test for.
const MonthEntry* monthEntryOf(double month) {
    for (std::size_t i = 0; i < months.size(); ++i) {
        if (month == static_cast<double>(i + 1)) {
            return &months[i];
        }
    }
    return nullptr;
}

}  // namespace

// The test for zero comes first because halfCount - 1 would wrap round on an empty row.
std::string_view MonthTableRow::zodiacText() const {
    return halfCount == 0 ? std::string_view() : halves[halfCount - 1].zodiacText;
}

MonthTableRow lookUpMonthTable(double month, double day) {
    MonthTableRow row;
    const MonthEntry* entry = monthEntryOf(month);
    if (entry == nullptr) {
        return row;
    }
    row.monthName = entry->name;
    if (day < entry->boundaryDay) {
        row.halves[row.halfCount++] = halfOf(entry->firstHalf);
    }
    // Whole days pass just one of the two tests. With January's boundary of 20, day 19 takes the
    // first half and day 20 the second, but 19.5 is both below 20 and above 19, so it takes both.
    if (day > entry->boundaryDay - 1) {
        row.halves[row.halfCount++] = halfOf(entry->secondHalf);
    }
    return row;
}

std::string_view monthNameInTable(double month) {
    const MonthEntry* entry = monthEntryOf(month);
    return entry != nullptr ? entry->name : std::string_view();
}

void drawMonthTable(const MonthTableRow& row, console::Console& console) {
    console.setColour(tableColour);
    // With two halves the second's season lines land on the first's, while both axis lines are
    // drawn. A row with no halves draws nothing, yet the text colour still changes.
    for (const MonthHalf& half : row.selectedHalves()) {
        console.printLineAt(seasonRow, seasonCol, half.seasonBegan);
        console.printLineAt(seasonRow + 1, seasonCol, half.seasonDate);
        console.line(half.axisFromXPx, half.axisFromYPx, half.axisToXPx, half.axisToYPx,
                     tableColour);
    }
    console.setColour(zodiacTextColour);
}

// The range is checked before the cast, since month 0 would otherwise become a huge index.
std::string_view monthNameOf(int month) {
    return month >= 1 && month <= static_cast<int>(months.size())
               ? months[static_cast<std::size_t>(month - 1)].name
               : std::string_view();
}

}  // namespace tidewell
