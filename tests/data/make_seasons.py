#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Writes seasons_1900_2100.csv: every equinox and solstice from 1900 to 2100 as PyEphem
(Debian's python3-ephem) finds them with next_equinox and next_solstice, one line per event:
the month of the event (3, 6, 9 or 12) and the UTC instant to the second.  Run it from this
folder: ./make_seasons.py > seasons_1900_2100.csv"""

import datetime

import ephem

# PyEphem counts days from noon UT of 31 December 1899.
EPHEM_EPOCH = datetime.datetime(1899, 12, 31, 12)


def main():
    print("# equinoxes and solstices 1900-2100, UTC, PyEphem " + ephem.__version__)
    events = []
    for finder in (ephem.next_equinox, ephem.next_solstice):
        moment = ephem.Date("1900/1/1")
        end = ephem.Date("2101/1/1")
        while True:
            moment = finder(moment)
            if moment >= end:
                break
            events.append(float(moment))
            moment = ephem.Date(moment + 1)
    for moment in sorted(events):
        instant = EPHEM_EPOCH + datetime.timedelta(seconds=round(moment * 86400))
        print(instant.month, instant.strftime("%Y-%m-%d %H:%M:%S"))


main()
