#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Writes moon_quarters_1900_2100.csv: every first quarter (Q1) and last quarter (Q3) of the
Moon from 1900 to 2100 as PyEphem (Debian's python3-ephem) finds them, one line per event and
the UTC instant to the second.  Run it from this folder:
./make_moon_quarters.py > moon_quarters_1900_2100.csv"""

import ephem

from ephem_events import events, utc


def main():
    print("# first (Q1) and last (Q3) quarters of the Moon 1900-2100, UTC, PyEphem "
          + ephem.__version__)
    finders = (("Q1", ephem.next_first_quarter_moon), ("Q3", ephem.next_last_quarter_moon))
    for moment, kind in events(finders, "1900/1/1", "2101/1/1"):
        print(kind, utc(moment).strftime("%Y-%m-%d %H:%M:%S"))


main()
