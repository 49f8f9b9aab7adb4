// SPDX-License-Identifier: MIT
#include "console/clock.hpp"

#include <gtest/gtest.h>

#include <string>

#include "local_time/zone.hpp"

namespace {

using console::LocalTime;

// The year is padded to four digits just as month and day are padded to two, so the year 999 must
// read "0999". The case with 99 hundredths on 31 December shows that the date takes no part in the
// rounding of the time: it stays "12-31-2024".
TEST(ClockStrings, DateIsMonthDayYearWithLeadingZeros) {
    EXPECT_EQ(console::dateString(LocalTime{1895, 7, 24, 0, 0, 0, 0}), "07-24-1895");
    EXPECT_EQ(console::dateString(LocalTime{2024, 12, 31, 23, 59, 59, 99}), "12-31-2024");
    EXPECT_EQ(console::dateString(LocalTime{999, 1, 2, 0, 0, 0, 0}), "01-02-0999");
}

// The clock reads the time of the zone it is handed, whatever the process's own zone is.
TEST(SystemClock, ReadsTheZoneItIsHanded) {
    const local_time::Zone utc;
    const local_time::Zone kathmandu = local_time::fixedZone("Asia/Kathmandu", 20700, "+0545");
    // The first attempt whose UTC reading falls outside second 59 does the check and returns. The
    // retries exist because two separate readings are compared by the minute.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const LocalTime inUtc = console::systemLocalTime(utc);
        const LocalTime there = console::systemLocalTime(kathmandu);
        const int utcMinute = inUtc.hour * 60 + inUtc.minute;
        const int thereMinute = there.hour * 60 + there.minute;
        // Read again where a minute turned between the two readings.
        if (inUtc.second > 58) {
            continue;
        }
        // The date is left out, so the difference is brought into 0 to 1439 to survive a midnight
        // between the two zones. At 23:00 UTC it is 04:45 in the other zone: 285 - 1380 = -1095,
        // and adding 1440 gives 345, which is 5 h 45 min or the 20700 seconds of the zone. The
        // inner % keeps the sign in C++, hence the added 1440 and the second %.
        EXPECT_EQ(((thereMinute - utcMinute) % 1440 + 1440) % 1440, 5 * 60 + 45);
        return;
    }
}

struct TimeCase {
    LocalTime time;
    const char* text;
};

class TimeString : public testing::TestWithParam<TimeCase> {};

// Rounding up has to carry: 09:05:59.50 reads "09:06:00" and 09:59:59.99 reads "10:00:00". The
// carry stops at the end of the day, where the text stays "23:59:59".
TEST_P(TimeString, RoundsTheSecondsUpFromFiftyHundredths) {
    EXPECT_EQ(console::timeString(GetParam().time), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Times, TimeString,
    testing::Values(TimeCase{{2000, 1, 1, 0, 0, 0, 0}, "00:00:00"},
                    TimeCase{{2000, 1, 1, 9, 5, 7, 49}, "09:05:07"},
                    TimeCase{{2000, 1, 1, 9, 5, 7, 50}, "09:05:08"},
                    TimeCase{{2000, 1, 1, 13, 45, 0, 0}, "13:45:00"},
                    TimeCase{{2000, 1, 1, 9, 5, 59, 50}, "09:06:00"},
                    TimeCase{{2000, 1, 1, 9, 59, 59, 99}, "10:00:00"},
                    TimeCase{{2000, 1, 1, 23, 59, 59, 49}, "23:59:59"},
                    // The last half second of the day would round into a 24th hour.
                    TimeCase{{2000, 1, 1, 23, 59, 59, 50}, "23:59:59"},
                    TimeCase{{2000, 1, 1, 23, 59, 59, 99}, "23:59:59"}),
    [](const auto& info) {
        // The name is built from the fields because test names may not contain colons, and because
        // several cases share one text: "23:59:59" is expected three times. The hundredths keep
        // such names apart, as in At23h59m59s49 and At23h59m59s50.
        const LocalTime& t = info.param.time;
        return "At" + std::to_string(t.hour) + "h" + std::to_string(t.minute) + "m" +
               std::to_string(t.second) + "s" + std::to_string(t.hundredths);
    });

// The time a number of hundredths later, on the clock face only (the date is not needed).
LocalTime hundredthsLater(LocalTime time, int hundredths) {
    // The sum is taken in hundredths since midnight and wrapped at 8640000, one day. From
    // 23:59:59.50, 50 hundredths later is 8639950 + 50, which wraps to 0, or 00:00:00.00.
    const long total = (((time.hour * 60L + time.minute) * 60 + time.second) * 100 +
                        time.hundredths + hundredths) %
                       (24L * 60 * 60 * 100);
    time.hundredths = static_cast<int>(total % 100);
    time.second = static_cast<int>(total / 100 % 60);
    // A minute has 6000 hundredths and an hour 360000. The hour needs no remainder of its own, as
    // the total is already below one day.
    time.minute = static_cast<int>(total / 6000 % 60);
    time.hour = static_cast<int>(total / 360000);
    return time;
}

class NextTimeString : public testing::TestWithParam<LocalTime> {};

// From every hundredth of a second, the wait ends on the first hundredth that reads otherwise.
TEST_P(NextTimeString, EndsWhenTheTimeStringFirstChanges) {
    // The hundredths of the parameter are overwritten, so every parameter stands for a whole
    // second and gives 100 starting points.
    for (int hundredths = 0; hundredths < 100; ++hundredths) {
        LocalTime now = GetParam();
        now.hundredths = hundredths;
        SCOPED_TRACE(console::timeString(now) + " at " + std::to_string(hundredths));
        const int waitMs = console::msUntilNextTimeString(now);
        // The clock counts in hundredths, so the wait must be a multiple of 10 ms, or the division
        // below would drop part of it.
        ASSERT_EQ(waitMs % 10, 0);
        const int waitHundredths = waitMs / 10;
        // Together with the loop below this pins the wait exactly: the text differs at its end and
        // at no earlier hundredth. From 09:05:07.00 that is 50 hundredths, when the text rounds
        // up. From 23:59:58.50 it is 150, because "23:59:59" then holds until midnight.
        EXPECT_NE(console::timeString(hundredthsLater(now, waitHundredths)),
                  console::timeString(now));
        for (int earlier = 1; earlier < waitHundredths; ++earlier) {
            ASSERT_EQ(console::timeString(hundredthsLater(now, earlier)), console::timeString(now))
                << earlier;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seconds, NextTimeString,
                         testing::Values(LocalTime{2000, 1, 1, 9, 5, 7, 0},
                                         LocalTime{2000, 1, 1, 9, 59, 59, 0},
                                         LocalTime{2000, 1, 1, 23, 59, 58, 0},
                                         LocalTime{2000, 1, 1, 23, 59, 59, 0}),
                         [](const testing::TestParamInfo<LocalTime>& info) {
                             // The colons go because a test name may hold only letters, digits and
                             // underscores: "09:05:07" becomes At090507.
                             std::string name = console::timeString(info.param);
                             std::erase(name, ':');
                             return "At" + name;
                         });

}  // namespace
