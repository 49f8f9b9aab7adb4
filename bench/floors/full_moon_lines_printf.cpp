// SPDX-License-Identifier: MIT
// The floor for tidewell --full-moons N: a printf loop that writes lines of the same form and
// about the same length, stepping a date by 29 or 30 days, with nothing else to compute.
#include <cstdio>
#include <cstdlib>

static const char* const months[] = {"January",   "February", "March",    "April",
                                     "May",       "June",     "July",     "August",
                                     "September", "October",  "November", "December"};

int main(int argc, char** argv) {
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
        printf("Full Moon -  %d  %s  %d \n", day, months[month], year);
    }
    return 0;
}
