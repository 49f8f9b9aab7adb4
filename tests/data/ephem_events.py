# SPDX-License-Identifier: MIT
"""What the generators of the tables of PyEphem's (Debian's python3-ephem) events share: the
events that its finders find one after another, and their instants in UTC to the second."""

import datetime

import ephem

# PyEphem counts days from noon UT of 31 December 1899.
EPHEM_EPOCH = datetime.datetime(1899, 12, 31, 12)


def events(finders, first, end):
    """(moment, tag) of every event that each (tag, finder) finds from the date first up to the
    date end, in the order of time."""
    found = []
    for tag, finder in finders:
        moment = ephem.Date(first)
        while True:
            moment = finder(moment)
            if moment >= ephem.Date(end):
                break
            found.append((float(moment), tag))
            moment = ephem.Date(moment + 1)
    return sorted(found)


def utc(moment):
    """A moment of PyEphem as a datetime in UTC, to the second."""
    return EPHEM_EPOCH + datetime.timedelta(seconds=round(moment * 86400))
