// SPDX-License-Identifier: MIT
// What the calendar file floors share: the file's head and tail, and the dates of their events,
// stepped as full_moon_lines_printf steps them, each with the day after it.
#pragma once

#define ICS_FLOOR_HEAD                                                             \
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Tidewell//Tidewell 1.0.0//EN\r\n" \
    "CALSCALE:GREGORIAN\r\nNAME:Tidewell: full moons of the mean month\r\n"        \
    "X-WR-CALNAME:Tidewell: full moons of the mean month\r\n"
#define ICS_FLOOR_TAIL "END:VCALENDAR\r\n"

typedef struct {
    int year, month, day;
} FloorDate;

// The event's date after the one before, the `index`th step, in months of 28 days.
static inline void stepFloorDate(FloorDate* date, long index) {
    date->day += 29 + (int)(index & 1);
    while (date->day > 28) {
        date->day -= 28;
        if (++date->month == 13) {
            date->month = 1;
            ++date->year;
        }
    }
}

static inline FloorDate floorDayAfter(FloorDate date) {
    const int last = date.day == 28;
    const FloorDate after = {last && date.month == 12 ? date.year + 1 : date.year,
                             last ? date.month % 12 + 1 : date.month, last ? 1 : date.day + 1};
    return after;
}
