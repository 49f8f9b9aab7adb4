#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Fails when the web host includes, directly or through other headers, a header of a host
library that the web build does not link: only the console, the calendar, local time and the
hosts' common/, keys/ and web/ folders are built for a web page."""
import pathlib
import re
import sys

WEB_SOURCES = ["hosts/program_main.hpp", "hosts/web"]
LINKED = ("console/", "calendar/", "local_time/", "hosts/common/", "hosts/keys/", "hosts/web/",
          "hosts/program_main.hpp")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def sources(root):
    for name in WEB_SOURCES:
        path = root / name
        yield from sorted(path.glob("*.[ch]pp")) if path.is_dir() else [path]


def main(root):
    root = pathlib.Path(root)
    faults = []
    seen = set()
    waiting = [(source.relative_to(root).as_posix(), None) for source in sources(root)]
    while waiting:
        relative, includer = waiting.pop()
        if relative in seen:
            continue
        seen.add(relative)
        if not relative.startswith(LINKED):
            faults.append(f"{includer} includes {relative}, which the web host does not link")
            continue
        for included in INCLUDE.findall((root / relative).read_text(encoding="utf-8")):
            if (root / included).is_file():
                waiting.append((included, relative))
    for fault in sorted(faults):
        print(fault)
    print(f"{len(faults)} includes of the web host reach unlinked libraries")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
