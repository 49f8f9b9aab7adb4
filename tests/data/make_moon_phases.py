#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Writes moon_phases_1700_2200.csv: every new and full moon from 1700 to 2200 as PyEphem
(Debian's python3-ephem) finds them, one line per event, "N" or "F" and the UTC instant to
the second.  Run it from this folder: ./make_moon_phases.py > moon_phases_1700_2200.csv"""

import datetime

import ephem

# PyEphem counts days from noon UT of 31 December 1899.
EPHEM_EPOCH = datetime.datetime(1899, 12, 31, 12)


def main():
    print("# new (N) and full (F) moons 1700-2200, UTC, PyEphem " + ephem.__version__)
    events = []
    for kind, finder in (("N", ephem.next_new_moon), ("F", ephem.next_full_moon)):
        moment = ephem.Date("1700/1/1")
        end = ephem.Date("2201/1/1")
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
