#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Writes the reference tables that the sky tests hold the astronomy library against, made by
two independent programs: PyEphem (Debian's python3-ephem) and the Swiss Ephemeris command-line
tool (Debian's swetest).  Run it from this folder: ./make_moon_sky_tables.py

moon_rise_set.csv       local days at places over the world: moonrise, transit (with the
                        Moon's altitude), moonset, sunrise and sunset from PyEphem, refraction
                        off, the Moon's upper limb on a horizon of -0:34, the Sun's centre on
                        -0:50; days with neither rise nor set say whether the Moon stays up.
                        Beyond 60 degrees PyEphem's own search for risings can circle for
                        ever, so there the rises and sets are the changes of sign of PyEphem's
                        altitudes sampled every two minutes, each narrowed to a tenth of a
                        second by bisection.
moon_sky_positions.csv  instants 1900-2100: the lit fraction, the true (geometric) distance and
                        the apparent diameter from swetest; the bright limb's position angle
                        from swetest's apparent places of the Sun and the Moon, by vectors; the
                        Moon's topocentric altitude at a place from PyEphem.
lunar_eclipses_1900_2100.csv  every lunar eclipse swetest finds from 1900 to 2100, with the
                        Delta T swetest took for it.

Times are Unix seconds (UT)."""

import math
import random
import re
import subprocess
import sys

import ephem

# PyEphem counts days from noon UT of 31 December 1899, which is Unix day -25567.5.
EPHEM_EPOCH_UNIX_DAYS = -25567.5
UNIX_EPOCH_JD = 2440587.5

# Name, latitude, east longitude, the standard offset from UT in hours whose midnights
# bound the local days.
PLACES = [
    ("Berlin", 52.52, 13.40, 1),
    ("Sydney", -33.87, 151.21, 10),
    ("Quito", -0.18, -78.47, -5),
    ("Los Angeles", 34.05, -118.24, -8),
    ("Tokyo", 35.68, 139.69, 9),
    ("Cape Town", -33.92, 18.42, 2),
    ("Honolulu", 21.31, -157.86, -10),
    ("Kolkata", 22.57, 88.36, 5.5),
    ("Ushuaia", -54.80, -68.30, -3),
    ("Oslo", 59.91, 10.75, 1),
    ("Punta Arenas", -53.16, -70.91, -3),
    ("Reykjavik", 64.15, -21.94, 0),
    ("Tromso", 69.65, 18.96, 1),
    ("Longyearbyen", 78.22, 15.65, 1),
    ("McMurdo", -77.85, 166.67, 12),
]
# Blocks of consecutive days: first day, number of days.
DAY_BLOCKS = [((1905, 3, 1), 70), ((1958, 8, 1), 70), ((2026, 1, 1), 120), ((2088, 11, 1), 70)]


def unix_of_ephem(date):
    return (float(date) + EPHEM_EPOCH_UNIX_DAYS) * 86400.0


def ephem_of_unix(seconds):
    return ephem.Date(seconds / 86400.0 - EPHEM_EPOCH_UNIX_DAYS)


def observer(lat, lon, horizon):
    place = ephem.Observer()
    place.lat = str(lat)
    place.lon = str(lon)
    place.elevation = 0
    place.pressure = 0
    place.horizon = horizon
    return place


def event_in(finder, body, start, end, **options):
    """The first event from start, if it comes before end."""
    try:
        moment = finder(body, start=ephem_of_unix(start), **options)
    except (ephem.AlwaysUpError, ephem.NeverUpError):
        return None
    seconds = unix_of_ephem(moment)
    return seconds if seconds < end else None


def upper_limb_above(place, body, seconds, use_center):
    """How far the body's upper limb (or centre) is above the place's horizon, in radians."""
    place.date = ephem_of_unix(seconds)
    body.compute(place)
    return body.alt + (0 if use_center else body.radius) - place.horizon


def scanned_events(place, body, start, end, use_center):
    """The first rise and the first set in [start, end), by sampling and bisection."""
    step = 120.0
    rise = moon_set = None
    before_time, before = start, upper_limb_above(place, body, start, use_center)
    while before_time < end and (rise is None or moon_set is None):
        after_time = min(before_time + step, end)
        after = upper_limb_above(place, body, after_time, use_center)
        if (before < 0) != (after < 0):
            low, high, low_value = before_time, after_time, before
            while high - low > 0.1:
                middle = (low + high) / 2
                value = upper_limb_above(place, body, middle, use_center)
                if (value < 0) == (low_value < 0):
                    low, low_value = middle, value
                else:
                    high = middle
            if before < 0 and rise is None:
                rise = (low + high) / 2
            if before >= 0 and moon_set is None:
                moon_set = (low + high) / 2
        before_time, before = after_time, after
    return rise, moon_set


def cell(value, digits=1):
    return "" if value is None else f"{value:.{digits}f}"


def rise_set_rows():
    rows = []
    for name, lat, lon, offset in PLACES:
        print(name, file=sys.stderr, flush=True)
        moon_place = observer(lat, lon, "-0:34")
        sun_place = observer(lat, lon, "-0:50")
        for (year, month, day), count in DAY_BLOCKS:
            first = ephem.Date(f"{year}/{month}/{day}")
            for index in range(count):
                start = unix_of_ephem(first) + index * 86400 - offset * 3600
                end = start + 86400
                moon = ephem.Moon()
                sun = ephem.Sun()
                if abs(lat) <= 60:
                    rise = event_in(moon_place.next_rising, moon, start, end)
                    moon_set = event_in(moon_place.next_setting, moon, start, end)
                    sunrise = event_in(sun_place.next_rising, sun, start, end, use_center=True)
                    sunset = event_in(sun_place.next_setting, sun, start, end, use_center=True)
                else:
                    rise, moon_set = scanned_events(moon_place, moon, start, end, False)
                    sunrise, sunset = scanned_events(sun_place, sun, start, end, True)
                transit = event_in(moon_place.next_transit, moon, start, end)
                transit_alt = None
                if transit is not None:
                    moon_place.date = ephem_of_unix(transit)
                    moon.compute(moon_place)
                    transit_alt = math.degrees(moon.alt)
                all_day = ""
                if rise is None and moon_set is None:
                    moon_place.date = ephem_of_unix(start + 43200)
                    moon.compute(moon_place)
                    upper_limb = moon.alt + moon.radius
                    all_day = "up" if upper_limb > ephem.degrees("-0:34") else "down"
                local = ephem.Date(first + index).datetime()
                rows.append(",".join([
                    name, f"{lat}", f"{lon}", f"{offset}", local.strftime("%Y-%m-%d"),
                    cell(rise), cell(transit), cell(transit_alt, 4), cell(moon_set),
                    cell(sunrise), cell(sunset), all_day]))
    return rows


def swetest(*arguments):
    result = subprocess.run(["swetest", *arguments], capture_output=True, text=True, check=True)
    return result.stdout


def degrees_of_dms(text):
    match = re.match(r"\s*(-?)(\d+)\D+(\d+)'\s*([\d.]+)", text)
    sign = -1 if match.group(1) else 1
    return sign * (int(match.group(2)) + int(match.group(3)) / 60 + float(match.group(4)) / 3600)


def swetest_row(body, jd_ut, *flags):
    """The last comma-separated line swetest prints for one instant."""
    output = swetest(f"-bj{jd_ut:.8f}", "-ut", f"-p{body}", "-g,", "-head", *flags)
    lines = [line for line in output.splitlines() if line.count(",") >= 1]
    return [field.strip() for field in lines[-1].split(",")]


def unit_vector(ra_deg, dec_deg):
    ra, dec = math.radians(ra_deg), math.radians(dec_deg)
    return (math.cos(dec) * math.cos(ra), math.cos(dec) * math.sin(ra), math.sin(dec))


def position_angle_of_sun(moon_ra, moon_dec, sun_ra, sun_dec):
    """The position angle of the Sun's direction on the Moon's disk, from north through east,
    by projecting the Sun's unit vector onto the sky plane at the Moon."""
    moon = unit_vector(moon_ra, moon_dec)
    sun = unit_vector(sun_ra, sun_dec)
    ra, dec = math.radians(moon_ra), math.radians(moon_dec)
    east = (-math.sin(ra), math.cos(ra), 0.0)
    north = (-math.sin(dec) * math.cos(ra), -math.sin(dec) * math.sin(ra), math.cos(dec))
    along = sum(s * m for s, m in zip(sun, moon))
    projected = [s - along * m for s, m in zip(sun, moon)]
    angle = math.degrees(math.atan2(sum(p * e for p, e in zip(projected, east)),
                                    sum(p * n for p, n in zip(projected, north))))
    return angle % 360


def position_rows():
    chooser = random.Random(28)
    start = ephem.Date("1900/1/1")
    end = ephem.Date("2100/12/31")
    rows = []
    for count in range(300):
        if count % 50 == 0:
            print("instant", count, file=sys.stderr, flush=True)
        when = start + chooser.random() * (end - start)
        unix = unix_of_ephem(when)
        jd_ut = unix / 86400 + UNIX_EPOCH_JD
        moon = swetest_row(1, jd_ut, "-fadw-/", "-true")
        sun = swetest_row(0, jd_ut, "-fad")
        limb = position_angle_of_sun(float(moon[0]), float(moon[1]), float(sun[0]), float(sun[1]))
        lat = chooser.uniform(-60, 60)
        lon = chooser.uniform(-180, 180)
        place = observer(lat, lon, "0")
        place.date = when
        body = ephem.Moon(place)
        rows.append(",".join([
            f"{unix:.1f}", f"{float(moon[3]):.6f}", f"{float(moon[2]):.3f}",
            f"{degrees_of_dms(moon[4]):.6f}", f"{limb:.4f}", f"{lat:.4f}", f"{lon:.4f}",
            f"{math.degrees(body.alt):.5f}"]))
    return rows


ECLIPSE_LINE = re.compile(
    r"(total|partial|penumb\.) lunar eclipse\s+(\d+)\.(\d+)\.(\d+)\s+\S+\s+"
    r"([-\d.]+)/([-\d.]+)\s+saros\s+\S+\s+([\d.]+)[^\n]*\n[^\n]*dt=([-\d.]+)")


def eclipse_rows():
    output = swetest("-lunecl", "-b1.1.1900", "-n500", "-head")
    rows = []
    for match in ECLIPSE_LINE.finditer(output):
        kind = {"total": "total", "partial": "partial", "penumb.": "penumbral"}[match.group(1)]
        year = int(match.group(4))
        if year > 2100:
            break
        unix = (float(match.group(7)) - UNIX_EPOCH_JD) * 86400
        rows.append(f"{kind},{unix:.1f},{match.group(5)},{match.group(6)},{match.group(8)}")
    return rows


def write(name, header, rows):
    with open(name, "w", encoding="ascii") as table:
        table.write(header + "\n")
        table.write("\n".join(rows) + "\n")


def main():
    version = f"PyEphem {ephem.__version__}, swetest 2.10.03 (Moshier)"
    write("moon_rise_set.csv",
          f"# {version}; place,lat,lon,utc_offset_h,local_date,moonrise,transit,"
          "transit_alt_deg,moonset,sunrise,sunset,all_day", rise_set_rows())
    write("moon_sky_positions.csv",
          f"# {version}; unix_ut,lit_fraction,distance_km,diameter_deg,bright_limb_deg,"
          "lat,lon,topocentric_alt_deg", position_rows())
    write("lunar_eclipses_1900_2100.csv",
          f"# {version}; kind,greatest_unix_ut,umbral_magnitude,penumbral_magnitude,"
          "delta_t_s",
          eclipse_rows())


main()
