#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Writes seasons_1900_2100.csv: every equinox and solstice from 1900 to 2100 as PyEphem
(Debian's python3-ephem) finds them with next_equinox and next_solstice, one line per event:
the month of the event (3, 6, 9 or 12) and the UTC instant to the second.  Run it from this
folder: ./make_seasons.py > seasons_1900_2100.csv"""

import ephem

from ephem_events import events, utc


def main():
    print("# equinoxes and solstices 1900-2100, UTC, PyEphem " + ephem.__version__)
    finders = ((None, ephem.next_equinox), (None, ephem.next_solstice))
    for moment, _ in events(finders, "1900/1/1", "2101/1/1"):
        instant = utc(moment)
        print(instant.month, instant.strftime("%Y-%m-%d %H:%M:%S"))


main()
