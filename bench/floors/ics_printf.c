// SPDX-License-Identifier: MIT
// The printf floor for tidewell --full-moons N --format ics: printf writes an all-day event of
// the same lines for each of N dates, stepped as full_moon_lines_printf steps them, between the
// calendar's head and tail, with CRLF line ends.
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
    const long count = argc > 1 ? atol(argv[1]) : 100000;
    int day = 1, month = 1, year = 1000;
    printf(
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Tidewell//Tidewell 1.0.0//EN\r\n"
        "CALSCALE:GREGORIAN\r\nNAME:Tidewell: full moons of the mean month\r\n"
        "X-WR-CALNAME:Tidewell: full moons of the mean month\r\n");
    for (long i = 0; i < count; ++i) {
        day += 29 + (int)(i & 1);
        while (day > 28) {
            day -= 28;
            if (++month == 13) {
                month = 1;
                ++year;
            }
        }
        const int endDay = day == 28 ? 1 : day + 1;
        const int endMonth = day == 28 ? month % 12 + 1 : month;
        const int endYear = day == 28 && month == 12 ? year + 1 : year;
        printf(
            "BEGIN:VEVENT\r\nUID:full-moon-%04d%02d%02d@tidewell\r\n"
            "DTSTAMP:20261225T120000Z\r\nDTSTART;VALUE=DATE:%04d%02d%02d\r\n"
            "DTEND;VALUE=DATE:%04d%02d%02d\r\nTRANSP:TRANSPARENT\r\nSUMMARY:Full Moon\r\n"
            "END:VEVENT\r\n",
            year, month, day, year, month, day, endYear, endMonth, endDay);
    }
    printf("END:VCALENDAR\r\n");
    return 0;
}
