// SPDX-License-Identifier: MIT
// The hand-formatted floor for tidewell --full-moons N --format ics: the events of ics_printf,
// for the same dates, with the digits made by hand straight into blocks of output.
#include <stdlib.h>

#include "hand_output.h"
#include "ics_floor.h"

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
    FloorDate date = {1000, 1, 1};
    PUT(&block, ICS_FLOOR_HEAD);
    for (long i = 0; i < count; ++i) {
        stepFloorDate(&date, i);
        const FloorDate end = floorDayAfter(date);
        PUT(&block, "BEGIN:VEVENT\r\nUID:full-moon-");
        putBasicDate(&block, date.year, date.month, date.day);
        PUT(&block, "@tidewell\r\nDTSTAMP:20261225T120000Z\r\nDTSTART;VALUE=DATE:");
        putBasicDate(&block, date.year, date.month, date.day);
        PUT(&block, "\r\nDTEND;VALUE=DATE:");
        putBasicDate(&block, end.year, end.month, end.day);
        PUT(&block, "\r\nTRANSP:TRANSPARENT\r\nSUMMARY:Full Moon\r\nEND:VEVENT\r\n");
        if (!flushWhenFull(&block)) {
            return 1;
        }
    }
    PUT(&block, ICS_FLOOR_TAIL);
    return flushBlock(&block) ? 0 : 1;
}
