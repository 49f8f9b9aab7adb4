#include "console/clock.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using console::LocalTime;

TEST(ClockStrings, DateIsMonthDayYearWithLeadingZeros) {
    EXPECT_EQ(console::dateString(LocalTime{1895, 7, 24, 0, 0, 0, 0}), "07-24-1895");
    EXPECT_EQ(console::dateString(LocalTime{2024, 12, 31, 23, 59, 59, 99}), "12-31-2024");
    EXPECT_EQ(console::dateString(LocalTime{999, 1, 2, 0, 0, 0, 0}), "01-02-0999");
}

struct TimeCase {
    LocalTime time;
    const char* text;
};

class TimeString : public testing::TestWithParam<TimeCase> {};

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
        const LocalTime& t = info.param.time;
        return "At" + std::to_string(t.hour) + "h" + std::to_string(t.minute) + "m" +
               std::to_string(t.second) + "s" + std::to_string(t.hundredths);
    });

}  // namespace
