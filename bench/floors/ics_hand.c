// SPDX-License-Identifier: MIT
// The hand-formatted floor for tidewell --full-moons N --format ics: the events of ics_printf,
// for the same dates, with the digits made by hand straight into blocks of output.
#include <stdlib.h>

#include "hand_output.h"

// Builds a calendar in one static block: the head, an all-day event for each step of 29 or 30
// days, and the tail. The block is written out between events once it is full, and the last flush
// sends the rest; a failed write ends the program with status 1. PUT needs a string literal, since
// it takes the length from sizeof less the closing null.
#define PUT(block, text) putText(block, text, sizeof text - 1)

static void putBasicDate(HandBlock* block, int year, int month, int day) {
    putPadded(block, (unsigned long)year, 4);
    putPadded(block, (unsigned long)month, 2);
    putPadded(block, (unsigned long)day, 2);
}

int main(int argc, char** argv) {
    static HandBlock block;
    const long count = argc > 1 ? atol(argv[1]) : 100000;
    int day = 1, month = 1, year = 1000;
    PUT(&block,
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
        // DTEND is exclusive, so it names the following day in these 28-day months: 28 December
        // 1000 ends on 1 January 1001.
        const int endDay = day == 28 ? 1 : day + 1;
        const int endMonth = day == 28 ? month % 12 + 1 : month;
        const int endYear = day == 28 && month == 12 ? year + 1 : year;
        PUT(&block, "BEGIN:VEVENT\r\nUID:full-moon-");
        putBasicDate(&block, year, month, day);
        PUT(&block, "@tidewell\r\nDTSTAMP:20261225T120000Z\r\nDTSTART;VALUE=DATE:");
        putBasicDate(&block, year, month, day);
        PUT(&block, "\r\nDTEND;VALUE=DATE:");
        putBasicDate(&block, endYear, endMonth, endDay);
        PUT(&block, "\r\nTRANSP:TRANSPARENT\r\nSUMMARY:Full Moon\r\nEND:VEVENT\r\n");
        // Checking once per event is enough: an event with four-digit years takes 180 bytes,
        // within the 256 spare bytes past the full mark.
        if (!flushWhenFull(&block)) {
            return 1;
        }
    }
    PUT(&block, "END:VCALENDAR\r\n");
    return flushBlock(&block) ? 0 : 1;
}
