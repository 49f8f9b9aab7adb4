// SPDX-License-Identifier: MIT
// The hand-formatted floor for tidewell --full-moons N: lines of the same form as the printf
// floor's, stepping a date the same way, but with the digits made by hand straight into blocks
// that go out with one write each.
#include <stdlib.h>

#include "hand_output.h"

static const char* const months[] = {"January",   "February", "March",    "April",
                                     "May",       "June",     "July",     "August",
                                     "September", "October",  "November", "December"};

int main(int argc, char** argv) {
    static HandBlock block;
    const long count = argc > 1 ? atol(argv[1]) : 1000000;
    int day = 1, month = 0, year = 2026;
    for (long i = 0; i < count; ++i) {
        day += 29 + (int)(i & 1);
        while (day > 28) {
            day -= 28;
            if (++month == 12) {
                month = 0;
                ++year;
            }
        }
        putText(&block, "Full Moon -  ", 13);
        putDigits(&block, (unsigned long)day);
        putText(&block, "  ", 2);
        putText(&block, months[month], strlen(months[month]));
        putText(&block, "  ", 2);
        putDigits(&block, (unsigned long)year);
        putText(&block, " \n", 2);
        if (!flushWhenFull(&block)) {
            return 1;
        }
    }
    return flushBlock(&block) ? 0 : 1;
}
