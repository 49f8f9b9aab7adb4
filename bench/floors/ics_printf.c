// SPDX-License-Identifier: MIT
// The printf floor for tidewell --full-moons N --format ics: printf writes an all-day event of
// the same lines for each of N dates, stepped as full_moon_lines_printf steps them, between the
// calendar's head and tail, with CRLF line ends.
#include <stdio.h>
#include <stdlib.h>

#include "ics_floor.h"

int main(int argc, char** argv) {
    const long count = argc > 1 ? atol(argv[1]) : 100000;
    FloorDate date = {1000, 1, 1};
    printf(ICS_FLOOR_HEAD);
    for (long i = 0; i < count; ++i) {
        stepFloorDate(&date, i);
        const FloorDate end = floorDayAfter(date);
        printf(
            "BEGIN:VEVENT\r\nUID:full-moon-%04d%02d%02d@tidewell\r\n"
            "DTSTAMP:20261225T120000Z\r\nDTSTART;VALUE=DATE:%04d%02d%02d\r\n"
            "DTEND;VALUE=DATE:%04d%02d%02d\r\nTRANSP:TRANSPARENT\r\nSUMMARY:Full Moon\r\n"
            "END:VEVENT\r\n",
            date.year, date.month, date.day, date.year, date.month, date.day, end.year, end.month,
            end.day);
    }
    printf(ICS_FLOOR_TAIL);
    return 0;
}
