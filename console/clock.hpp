// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "local_time/zone.hpp"

namespace console {

// A local date and time as the host's clock reads it.
struct LocalTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int hundredths = 0;
};

// The computer's date and time now, in a zone.
LocalTime systemLocalTime(const local_time::Zone& zone);

// "mm-dd-yyyy".
std::string dateString(const LocalTime& time);
// "hh:mm:ss", 24-hour clock, the seconds rounded up from 50 hundredths on.
std::string timeString(const LocalTime& time);
// How many ms from this time until timeString first reads otherwise: 10 to 1500.  It errs late
// by less than a hundredth rather than early, so that a wait for it wakes once.
int msUntilNextTimeString(const LocalTime& time);

}  // namespace console
