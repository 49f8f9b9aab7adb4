// SPDX-License-Identifier: MIT
#include "tidewell/almanac/month_table.hpp"

#include <array>
#include <cstddef>
#include <string_view>

namespace tidewell {

namespace {

using Sign = ZodiacSign;

// Each sign's text with its planting advice.
constexpr std::array<std::string_view, 12> signTexts{{
    "Capricorn, The Goat (OK to plant)",
    "Aquarius, The Water Bearer (Don't plant)",
    "Pisces, The Fishes (OK to plant)",
    "Aires, The Ram (Don't plant)",
    "Taurus, The Bull (OK to plant)",
    "Gemini, The Twins (Don't plant)",
    "Cancer, The Crab (OK to plant)",
    "Leo, The Lion (Don't plant)",
    "Virgo, The Virgin (Don't plant)",
    "Libra, The Balance (OK to plant)",
    "Scorpio, The Scorpion (OK to plant)",
    "Sagittarius, The Archer (Don't plant)",
}};

// The two season lines, 12 characters each so that they cover the previous ones.
struct SeasonEntry {
    // Views of string literals in the table below, so copies handed out in a MonthHalf stay valid
    // for the life of the program.
    std::string_view began;
    std::string_view date;
};

// Indexed by the value of a Season, so the entries must stay in the enumerators' order: winter,
// spring, summer, autumn. Shorter dates are padded with blanks to the 12 characters.
constexpr std::array<SeasonEntry, 4> seasons{{
    {"Winter began", "22 December "},
    {"Spring began", "21 March    "},
    {"Summer began", "21 June     "},
    {"Autumn began", "22 September"},
}};

// Holds enumerators only; halfOf turns them into the texts of signTexts and seasons, so each text
// is written once.
struct Half {
    Sign sign = Sign::capricorn;
    Season season = Season::winter;
};

// Each month changes sign on its boundary day: days before it take the first half, days from
// it on the second.  Late January and late February show the winter lines too, so every day of
// the year has its season lines.
struct MonthEntry {
    std::string_view name;
    // A double because it is compared with a day that may have a fraction.
    double boundaryDay = 0;
    Half firstHalf;
    Half secondHalf;
};

// Entry i is month i + 1, which monthEntryOf and monthNameOf both rely on. Each month's second
// half has the same sign and season as the next month's first half, December's leading back to
// January's, so a changed sign or season must be changed in both places.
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

// The enumerators' values serve as indexes without a range check, so signTexts must follow the
// order of ZodiacSign as seasons follows that of Season.
MonthHalf halfOf(const Half& half) {
    const SeasonEntry& season = seasons[static_cast<std::size_t>(half.season)];
    return {half.sign, signTexts[static_cast<std::size_t>(half.sign)], season.began, season.date};
}

// Compares exactly instead of converting month to an index, so 2.5, 0, 13 and a NaN match no entry
// and give nullptr, and no out-of-range double is ever cast to an integer.
const MonthEntry* monthEntryOf(double month) {
    for (std::size_t i = 0; i < months.size(); ++i) {
        if (month == static_cast<double>(i + 1)) {
            return &months[i];
        }
    }
    return nullptr;
}

}  // namespace

std::string_view MonthTableRow::zodiacText() const {
    // With no half selected, halfCount - 1 would wrap round to a huge index, hence the test first.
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
    if (day > entry->boundaryDay - 1) {
        row.halves[row.halfCount++] = halfOf(entry->secondHalf);
    }
    return row;
}

std::string_view monthNameInTable(double month) {
    const MonthEntry* entry = monthEntryOf(month);
    return entry != nullptr ? entry->name : std::string_view();
}

std::string_view seasonBeganText(Season season) {
    return seasons[static_cast<std::size_t>(season)].began;
}

std::string_view monthNameOf(int month) {
    // The range is checked before the subtraction: month 0 would become -1 and then, as a size_t,
    // an index far outside the table.
    return month >= 1 && month <= static_cast<int>(months.size())
               ? months[static_cast<std::size_t>(month - 1)].name
               : std::string_view();
}

}  // namespace tidewell
