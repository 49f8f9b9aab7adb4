#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Writes moon_apsides_1900_2100.csv: every perigee (P) and apogee (A) of the Moon from 1900
to 2100, found by a dense search of the geometric geocentric distance of the Moon (no light
time, no aberration) that swetest (Debian's Swiss Ephemeris, with its ephemeris files) gives: the distance every hour, then every minute
for an hour and a half on each side of each least and greatest hourly one, and a parabola
through the least or greatest minute and its neighbours.  One line per event: the kind, the
instant in dynamical time (TT) to the second, so that no model of Delta T comes into it, and
the distance in kilometres.  Run it from this folder:
./make_moon_apsides.py > moon_apsides_1900_2100.csv"""

import datetime
import subprocess

FIRST_DAY = 2415020.5  # 1 January 1900, 0h TT
LAST_DAY = 2488069.5  # 1 January 2101
HOUR = 1 / 24
MINUTE = 1 / 1440
LINES_PER_CALL = 36000  # swetest writes at most 36525 lines a call
UNIX_EPOCH_DAY = 2440587.5


def distances(first_day, count, step_minutes):
    """The Moon's distances in km from first_day (TT) on, every step_minutes."""
    output = subprocess.run(
        ["swetest", "-bj%.8f" % first_day, "-p1", "-fw", "-true", "-n%d" % count,
         "-s%dm" % step_minutes, "-head"],
        check=True, capture_output=True, text=True).stdout
    return [float(line) for line in output.split()]


def hourly_distances():
    values = []
    day = FIRST_DAY - HOUR
    while day < LAST_DAY + HOUR:
        values += distances(day, LINES_PER_CALL, 60)
        day += LINES_PER_CALL * HOUR
    return values


def refined(near_day, sign):
    """The instant and distance of the extreme near an hour: least for sign 1, greatest for -1."""
    first = near_day - 90 * MINUTE
    values = [sign * value for value in distances(first, 181, 1)]
    index = min(range(1, 180), key=lambda i: values[i])
    before, now, after = values[index - 1], values[index], values[index + 1]
    curvature = before - 2 * now + after
    offset = 0.5 * (before - after) / curvature
    value = now - 0.25 * (before - after) * offset
    return first + (index + offset) * MINUTE, sign * value


def main():
    print("# perigees (P) and apogees (A) of the Moon 1900-2100, TT, km, swetest "
          "(Swiss Ephemeris files)")
    values = hourly_distances()
    for index in range(1, len(values) - 1):
        day = FIRST_DAY + (index - 1) * HOUR
        if not FIRST_DAY <= day < LAST_DAY:
            continue
        for kind, sign in (("P", 1), ("A", -1)):
            before, now, after = (sign * values[index + i] for i in (-1, 0, 1))
            if now <= before and now < after:
                instant, distance = refined(day, sign)
                moment = datetime.datetime(1970, 1, 1) + datetime.timedelta(
                    seconds=round((instant - UNIX_EPOCH_DAY) * 86400))
                print("%s %s %.1f" % (kind, moment.strftime("%Y-%m-%d %H:%M:%S"), distance))


main()
