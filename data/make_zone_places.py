#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Writes zone_places.inc: the principal place of each time zone, from the zone database's own
tables (Debian's tzdata): zone1970.tab, then zone.tab for the zones that only it still lists
(such as Europe/Oslo), then the database's links (US/Pacific names America/Los_Angeles' place).
Each line is a C++ initialiser: the zone's name, the place's name as the zone names it, and the
latitude and the east longitude in degrees.  Run it from this folder:
./make_zone_places.py > zone_places.inc"""

import re

ZONEINFO = "/usr/share/zoneinfo"


def degrees(sign, digits):
    whole = len(digits) - (4 if len(digits) in (6, 7) else 2)
    value = int(digits[:whole]) + int(digits[whole:whole + 2]) / 60
    if len(digits) in (6, 7):
        value += int(digits[whole + 2:]) / 3600
    return -value if sign == "-" else value


def coordinates(text):
    match = re.fullmatch(r"([+-])(\d{4}|\d{6})([+-])(\d{5}|\d{7})", text)
    return degrees(match.group(1), match.group(2)), degrees(match.group(3), match.group(4))


def read_table(name):
    places = {}
    with open(f"{ZONEINFO}/{name}", encoding="utf-8") as table:
        for line in table:
            if line.startswith("#") or not line.strip():
                continue
            fields = line.rstrip("\n").split("\t")
            places[fields[2]] = coordinates(fields[1])
    return places


def place_name(zone):
    return zone.split("/")[-1].replace("_", " ")


def main():
    places = read_table("zone1970.tab")
    for zone, where in read_table("zone.tab").items():
        places.setdefault(zone, where)
    named = {zone: (place_name(zone), where) for zone, where in places.items()}
    with open(f"{ZONEINFO}/tzdata.zi", encoding="utf-8") as data:
        for line in data:
            fields = line.split()
            if len(fields) == 3 and fields[0] == "L" and fields[1] in named:
                named.setdefault(fields[2], named[fields[1]])
    print("// SPDX-License-Identifier: MIT")
    print("// Made by data/make_zone_places.py from the zone database's tables; do not edit.")
    for zone in sorted(named):
        name, (lat, lon) = named[zone]
        print(f'{{"{zone}", "{name}", {lat:.4f}, {lon:.4f}}},')


main()
