// SPDX-License-Identifier: MIT
// The first day of the week from a locale's data: the day that a week starts on, as a date, and
// the first weekday counted from it.

#include <gtest/gtest.h>

#include "hosts/local_time/week_start.hpp"

namespace {

struct LocaleWeek {
    const char* what;
    long weekStartDate;
    int firstWeekdayFromIt;
    int firstWeekday;  // 0 Sunday to 6 Saturday
};

TEST(WeekStart, ComesFromTheLocalesTwoNumbers) {
    for (const LocaleWeek& c : {
             LocaleWeek{"the United States' Sunday", 19971130, 1, 0},
             LocaleWeek{"Germany's Monday, counted from a Sunday", 19971130, 2, 1},
             LocaleWeek{"a Monday counted from itself", 19971201, 1, 1},
             LocaleWeek{"Egypt's Saturday", 19971130, 7, 6},
             LocaleWeek{"no date", 0, 1, 1},
             LocaleWeek{"a thirteenth month", 19971330, 1, 1},
             LocaleWeek{"a weekday beyond the week", 19971130, 8, 1},
             LocaleWeek{"no weekday", 19971130, 0, 1},
         }) {
        EXPECT_EQ(hosts::firstWeekdayFromLocaleData(c.weekStartDate, c.firstWeekdayFromIt),
                  c.firstWeekday)
            << c.what;
    }
}

}  // namespace
