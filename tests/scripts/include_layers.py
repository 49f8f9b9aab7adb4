#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Fails when an include of the programs' sources points up a layer.

The layers, lowest first; a file may include files of its own layer and of those below it.
The tests, benchmarks, fuzz targets and generators stand above them all and are not checked.
"""
import pathlib
import re
import sys

LAYERS = [
    ["calendar", "astronomy"],
    ["local_time"],
    ["console"],
    ["hosts"],
    ["tidewell/almanac"],
    ["tidewell/moon"],
    ["tidewell/formats"],
    ["tidewell/facts"],
    ["tidewell/screens"],
    ["tidewell/shell"],
    ["tidewell", "quillmark"],
]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def layer_of(path):
    """The index of the most specific layer whose folder holds `path`, or None."""
    best, best_length = None, -1
    for index, folders in enumerate(LAYERS):
        for folder in folders:
            if (path == folder or path.startswith(folder + "/")) and len(folder) > best_length:
                best, best_length = index, len(folder)
    return best


def main(root):
    root = pathlib.Path(root)
    faults = []
    for source in sorted(root.rglob("*")):
        if source.suffix not in (".cpp", ".hpp", ".inc") or not source.is_file():
            continue
        relative = source.relative_to(root).as_posix()
        own = layer_of(relative)
        if own is None:
            continue
        for included in INCLUDE.findall(source.read_text(encoding="utf-8")):
            theirs = layer_of(included)
            if theirs is not None and theirs > own:
                faults.append(f"{relative} includes {included}, a layer above it")
    for fault in faults:
        print(fault)
    print(f"{len(faults)} includes point up a layer")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
