// SPDX-License-Identifier: MIT
#pragma once

// The day a week starts on where the user lives, as the locale says: Monday in most of the
// world, Sunday in others.  A calendar page's first column.

namespace hosts {

// 0 for Sunday to 6 for Saturday.
int firstWeekdayOfLocale();

// The first weekday from the two numbers a C library's locale data gives: the date of a day
// that starts a week, written as YYYYMMDD (19971130, a Sunday, or 19971201, a Monday), and the
// first weekday counted from it, 1 for that day itself.  Monday where the numbers make no
// sense.
int firstWeekdayFromLocaleData(long weekStartDate, int firstWeekdayFromIt);

}  // namespace hosts
