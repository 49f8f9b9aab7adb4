// SPDX-License-Identifier: MIT
#include "calendar/clock_text.hpp"

#include <gtest/gtest.h>

namespace {

using calendar::ClockForm;

TEST(ClockText, WritesEachFormOfASecondOfTheDay) {
    // The cases take in both ends of the day, 0 and 86399, and a time whose single-digit seconds
    // must keep their leading zero.
    const struct {
        std::int64_t secondOfDay;
        ClockForm form;
        const char* text;
    } cases[] = {
        {0, ClockForm::hoursMinutes, "00:00"},
        {0, ClockForm::extended, "00:00:00"},
        {0, ClockForm::basic, "000000"},
        {19 * 3600 + 58 * 60 + 7, ClockForm::hoursMinutes, "19:58"},
        {19 * 3600 + 58 * 60 + 7, ClockForm::extended, "19:58:07"},
        {19 * 3600 + 58 * 60 + 7, ClockForm::basic, "195807"},
        // The seconds are cut off, not rounded: the minute a clock shows.
        {86'399, ClockForm::hoursMinutes, "23:59"},
        {86'399, ClockForm::basic, "235959"},
    };
    for (const auto& [second, form, text] : cases) {
        // The message names the second but not the form, so compare the texts to tell which case
        // failed.
        EXPECT_EQ(calendar::clockOf(second, form), text) << second;
    }
    std::string out = "at ";
    // Appending must keep what the string already holds; 3720 seconds are 01:02.
    calendar::appendClock(out, 3600 + 120, ClockForm::hoursMinutes);
    EXPECT_EQ(out, "at 01:02");
}

}  // namespace
