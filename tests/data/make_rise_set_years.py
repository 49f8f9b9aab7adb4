#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Writes rise_set_years.csv: every moonrise, moonset, sunrise, sunset and every civil,
nautical and astronomical dawn and dusk over whole years at places far north and south (and
two at middle latitudes), from PyEphem (Debian's python3-ephem), with the azimuth at each.
Run it from this folder: ./make_rise_set_years.py

PyEphem's altitudes are taken every minute of the year (UT), refraction off; an event is a
change of sign of the altitude less the event's horizon, narrowed to a tenth of a second by
bisection.  The Moon's upper limb is on a horizon of -0:34, the Sun's centre on -0:50 for
sunrise and sunset and on -6, -12 and -18 degrees for the twilights.  So a rise and a set
less than a minute apart may be missed here, and no longer one.

Columns: place, latitude, east longitude, event (moon, sun, civil, nautical, astronomical),
rise or set (for the twilights: dawn is rise, dusk is set), Unix seconds (UT), the azimuth
at the event in degrees east of north."""

import math
import multiprocessing

import ephem

# PyEphem counts days from noon UT of 31 December 1899, which is Unix day -25567.5.
EPHEM_EPOCH_UNIX_DAYS = -25567.5

# Name, latitude, east longitude, year.
PLACES = [
    ("Srednekolymsk", 67.4667, 153.7167, 2027),
    ("Scoresbysund", 70.4833, -21.9667, 2027),
    ("Nuuk", 64.1833, -51.7333, 2027),
    ("Tromso", 69.65, 18.96, 2026),
    ("Longyearbyen", 78.0, 16.0, 2027),
    ("McMurdo", -77.8333, 166.6, 2027),
    ("Berlin", 52.5, 13.3667, 2027),
    ("Sydney", -33.87, 151.21, 2027),
]

# The event's name, the body, its horizon in degrees, whether the upper limb counts.
EVENTS = [
    ("moon", ephem.Moon, -34 / 60, True),
    ("sun", ephem.Sun, -50 / 60, False),
    ("civil", ephem.Sun, -6, False),
    ("nautical", ephem.Sun, -12, False),
    ("astronomical", ephem.Sun, -18, False),
]


def ephem_of_unix(seconds):
    return ephem.Date(seconds / 86400.0 - EPHEM_EPOCH_UNIX_DAYS)


def unix_of_ephem(date):
    return (float(date) + EPHEM_EPOCH_UNIX_DAYS) * 86400.0


class Sky:
    def __init__(self, lat, lon, make_body, upper_limb):
        self.place = ephem.Observer()
        self.place.lat = str(lat)
        self.place.lon = str(lon)
        self.place.elevation = 0
        self.place.pressure = 0
        self.body = make_body()
        self.upper_limb = upper_limb

    def at(self, seconds):
        """The altitude in degrees (of the upper limb where it counts) and the azimuth."""
        self.place.date = ephem_of_unix(seconds)
        self.body.compute(self.place)
        altitude = self.body.alt + (self.body.radius if self.upper_limb else 0)
        return math.degrees(altitude), math.degrees(self.body.az)


def crossing(sky, horizon, low, high, low_value):
    while high - low > 0.1:
        middle = (low + high) / 2
        value = sky.at(middle)[0] - horizon
        if (value < 0) == (low_value < 0):
            low, low_value = middle, value
        else:
            high = middle
    return (low + high) / 2


def place_rows(place):
    name, lat, lon, year = place
    start = unix_of_ephem(ephem.Date(f"{year}/1/1"))
    end = unix_of_ephem(ephem.Date(f"{year + 1}/1/1"))
    rows = []
    for event, make_body, horizon, upper_limb in EVENTS:
        sky = Sky(lat, lon, make_body, upper_limb)
        before_time = start
        before = sky.at(start)[0] - horizon
        while before_time < end:
            after_time = min(before_time + 60, end)
            after = sky.at(after_time)[0] - horizon
            if (before < 0) != (after < 0):
                moment = crossing(sky, horizon, before_time, after_time, before)
                kind = "rise" if before < 0 else "set"
                azimuth = sky.at(moment)[1]
                rows.append(f"{name},{lat},{lon},{event},{kind},{moment:.1f},{azimuth:.3f}")
            before_time, before = after_time, after
    return rows


def main():
    with multiprocessing.Pool(4) as pool:
        tables = pool.map(place_rows, PLACES)
    with open("rise_set_years.csv", "w", encoding="ascii") as table:
        years = "; ".join(f"{name} {year}" for name, _, _, year in PLACES)
        table.write(f"# PyEphem {ephem.__version__}; {years}; "
                    "place,lat,lon,event,kind,unix_ut,azimuth_deg\n")
        for rows in tables:
            table.write("\n".join(rows) + "\n")


main()
