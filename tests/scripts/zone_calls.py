#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Fails when a source of the programs, their console or the local-time module asks the system
for a time zone: calls the C library's zone functions, reads TZ or the system's zone files.

Only the hosts build the user's zone; everything above them is handed one.
"""
import pathlib
import re
import sys

CHECKED = ["tidewell", "quillmark", "console", "local_time"]
ZONE_CALLS = re.compile(
    r"\b(localtime|localtime_r|gmtime|gmtime_r|mktime|timegm|timelocal|tzset|tzname|"
    r"tm_gmtoff|tm_zone|strftime|current_zone|locate_zone|zoned_time)\b"
    r"|\"TZ\"|/etc/localtime|zoneinfo")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.DOTALL)


def main(root):
    root = pathlib.Path(root)
    faults = []
    for folder in CHECKED:
        for source in sorted((root / folder).rglob("*")):
            if source.suffix not in (".cpp", ".hpp", ".inc") or not source.is_file():
                continue
            code = COMMENT.sub("", source.read_text(encoding="utf-8"))
            for number, line in enumerate(code.splitlines(), 1):
                if ZONE_CALLS.search(line):
                    faults.append(f"{source.relative_to(root)}:{number}: {line.strip()}")
    for fault in faults:
        print(fault)
    print(f"{len(faults)} places ask for a time zone by themselves")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
