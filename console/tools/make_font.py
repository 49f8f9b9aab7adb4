#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes console/font_data.cpp: the 256 code page 437 glyphs of the console font.

The glyphs come from the Terminus Font, 8x14 normal weight, as Debian's xfonts-terminus
package installs it.  pcf2bdf (Debian package pcf2bdf) turns the PCF file into BDF text,
which this script parses.  Every code page 437 character must have a glyph in the font;
the script fails otherwise rather than leave a hole in the table.

    python3 console/tools/make_font.py [font.pcf.gz] [output.cpp]
"""

import pathlib
import subprocess
import sys

CELL_WIDTH = 8
CELL_HEIGHT = 14
DEFAULT_FONT = "/usr/share/fonts/X11/misc/ter-u14n_unicode.pcf.gz"
DEFAULT_OUTPUT = pathlib.Path(__file__).resolve().parent.parent / "font_data.cpp"

# Codes 1-31 and 127 show pictures on the display, not control functions.
CONTROL_PICTURES = "☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
HOUSE = "⌂"


def cp437_code_points():
    """The code point each of the 256 codes shows; code 0 is a blank cell (U+0000)."""
    points = [0] + [ord(c) for c in CONTROL_PICTURES]
    points += [ord(bytes([code]).decode("cp437")) for code in range(32, 127)]
    points.append(ord(HOUSE))
    points += [ord(bytes([code]).decode("cp437")) for code in range(128, 256)]
    assert len(points) == 256
    if len(set(points)) != 256:
        sys.exit("make_font: two codes map to the same code point")
    return points


def read_bdf(font_path):
    """Runs pcf2bdf and returns the BDF text."""
    try:
        result = subprocess.run(["pcf2bdf", font_path], check=True, capture_output=True)
    except FileNotFoundError:
        sys.exit("make_font: pcf2bdf not found (Debian package pcf2bdf)")
    except subprocess.CalledProcessError as error:
        sys.exit(f"make_font: pcf2bdf failed: {error.stderr.decode(errors='replace')}")
    return result.stdout.decode("latin-1")


def parse_bdf(text):
    """Returns the font bounding box (w, h, x, y) and {encoding: (bbx, bitmap rows)}."""
    font_box = None
    glyphs = {}
    encoding = None
    bbx = None
    rows = None
    for line in text.splitlines():
        fields = line.split()
        if not fields:
            continue
        keyword = fields[0]
        if rows is not None:
            if keyword == "ENDCHAR":
                if encoding is not None and encoding >= 0:
                    glyphs[encoding] = (bbx, rows)
                encoding, bbx, rows = None, None, None
            else:
                rows.append(int(fields[0], 16))
        elif keyword == "FONTBOUNDINGBOX":
            font_box = tuple(int(v) for v in fields[1:5])
        elif keyword == "STARTCHAR":
            encoding, bbx = None, None
        elif keyword == "ENCODING":
            encoding = int(fields[1])
        elif keyword == "BBX":
            bbx = tuple(int(v) for v in fields[1:5])
        elif keyword == "BITMAP":
            if bbx is None:
                sys.exit(f"make_font: glyph {encoding} has a bitmap but no BBX")
            rows = []
    if font_box is None:
        sys.exit("make_font: the font has no FONTBOUNDINGBOX")
    return font_box, glyphs


def place_glyph(font_box, bbx, rows, code_point):
    """The glyph as CELL_HEIGHT bytes, top row first, most significant bit leftmost."""
    font_width, font_height, font_x, font_y = font_box
    width, height, x_offset, y_offset = bbx
    if len(rows) != height:
        sys.exit(f"make_font: U+{code_point:04X} has {len(rows)} rows, BBX says {height}")
    # BDF y offsets count up from the baseline; the cell's top row is the box's highest row.
    top = (font_y + font_height) - (y_offset + height)
    left = x_offset - font_x
    if top < 0 or left < 0 or top + height > CELL_HEIGHT or left + width > CELL_WIDTH:
        sys.exit(f"make_font: U+{code_point:04X} does not fit the {CELL_WIDTH}x{CELL_HEIGHT} cell")
    row_bits = (width + 7) // 8 * 8
    cell = [0] * CELL_HEIGHT
    for index, bits in enumerate(rows):
        bits >>= row_bits - width  # drop the padding bits on the right
        cell[top + index] = (bits << (CELL_WIDTH - left - width)) & 0xFF
    return cell


def glyph_table(font_path, code_points):
    font_box, glyphs = parse_bdf(read_bdf(font_path))
    if font_box[:2] != (CELL_WIDTH, CELL_HEIGHT):
        sys.exit(f"make_font: the font's box is {font_box[0]}x{font_box[1]}, "
                 f"not {CELL_WIDTH}x{CELL_HEIGHT}")
    missing = [f"{code} (U+{point:04X})" for code, point in enumerate(code_points)
               if code != 0 and point not in glyphs]
    if missing:
        sys.exit("make_font: the font lacks glyphs for codes " + ", ".join(missing))
    table = [[0] * CELL_HEIGHT]
    for point in code_points[1:]:
        bbx, rows = glyphs[point]
        table.append(place_glyph(font_box, bbx, rows, point))
    return table


def describe(code, point):
    if 32 < code < 127 and chr(point) not in "\\":
        return f"'{chr(point)}'"
    if code == 32:
        return "blank"
    return f"U+{point:04X}"


def render(table, code_points, font_path):
    lines = [
        "// SPDX-License-Identifier: MIT AND OFL-1.1",
        "// Generated by console/tools/make_font.py from " + font_path + ";",
        "// do not edit.  Regenerate with: python3 console/tools/make_font.py",
        "//",
        "// The glyphs are those of the Terminus Font (8x14, normal weight), licensed under the SIL",
        "// Open Font License 1.1; its copyright notice and licence are in",
        "// console/tools/terminus-font-LICENSE.txt.",
        "",
        '#include "console/font.hpp"',
        "",
        "namespace console {",
        "",
        "// clang-format off",
        f"constexpr std::array<std::uint8_t, 256 * cellHeightPx> fontGlyphs = {{",
    ]
    for code, rows in enumerate(table):
        data = ",".join(f"0x{row:02X}" for row in rows)
        lines.append(f"    {data},  // {code:3} {describe(code, code_points[code])}")
    lines += ["};", "", "constexpr std::array<char32_t, 256> cp437ToUnicode = {"]
    for start in range(0, 256, 8):
        data = ", ".join(f"0x{point:04X}" for point in code_points[start:start + 8])
        lines.append(f"    {data},  // {start}-{start + 7}")
    lines += ["};", "// clang-format on", "", "}  // namespace console", ""]
    return "\n".join(lines)


def main():
    font_path = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_FONT
    output = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else DEFAULT_OUTPUT
    code_points = cp437_code_points()
    table = glyph_table(font_path, code_points)
    output.write_text(render(table, code_points, font_path), encoding="utf-8")


if __name__ == "__main__":
    main()
