#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Writes moon_quarters_1900_2100.csv: every first quarter (Q1) and last quarter (Q3) of the
Moon from 1900 to 2100 as PyEphem (Debian's python3-ephem) finds them, one line per event and
the UTC instant to the second.  Run it from this folder:
./make_moon_quarters.py > moon_quarters_1900_2100.csv"""

import datetime

import ephem

# PyEphem counts days from noon UT of 31 December 1899.
EPHEM_EPOCH = datetime.datetime(1899, 12, 31, 12)


def main():
    print("# first (Q1) and last (Q3) quarters of the Moon 1900-2100, UTC, PyEphem "
          + ephem.__version__)
    events = []
    for kind, finder in (("Q1", ephem.next_first_quarter_moon),
                         ("Q3", ephem.next_last_quarter_moon)):
        moment = ephem.Date("1900/1/1")
        end = ephem.Date("2101/1/1")
        while True:
            moment = finder(moment)
            if moment >= end:
                break
            events.append((float(moment), kind))
            moment = ephem.Date(moment + 1)
    for moment, kind in sorted(events):
        instant = EPHEM_EPOCH + datetime.timedelta(seconds=round(moment * 86400))
        print(kind, instant.strftime("%Y-%m-%d %H:%M:%S"))


main()
