#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Writes moon_phases_1700_2200.csv: every new and full moon from 1700 to 2200 as PyEphem
(Debian's python3-ephem) finds them, one line per event, "N" or "F" and the UTC instant to
the second.  Run it from this folder: ./make_moon_phases.py > moon_phases_1700_2200.csv"""

import ephem

from ephem_events import events, utc


def main():
    print("# new (N) and full (F) moons 1700-2200, UTC, PyEphem " + ephem.__version__)
    finders = (("N", ephem.next_new_moon), ("F", ephem.next_full_moon))
    for moment, kind in events(finders, "1700/1/1", "2201/1/1"):
        print(kind, utc(moment).strftime("%Y-%m-%d %H:%M:%S"))


main()
