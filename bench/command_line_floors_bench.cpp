// SPDX-License-Identifier: MIT
// The command-line modes' inner loops beside their floors: the full-moon list's lines against
// snprintf of such lines, Quillmark's conversions against a plain converter of the same letter
// table, and the
// --png encoding row by row against one libpng encoding of the finished picture.

#include <benchmark/benchmark.h>
#include <png.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/clock.hpp"
#include "hosts/common/window_picture.hpp"
#include "hosts/files/png_writer.hpp"
#include "hosts/headless/first_key_picture.hpp"
#include "quillmark/command_line.hpp"
#include "quillmark/conversion.hpp"
#include "tidewell/screens/chart_picture.hpp"
#include "tidewell/screens/date_entry.hpp"
#include "tidewell/screens/full_moons.hpp"

namespace {

// The size of one iteration in the list and the conversion benchmarks, so that a benchmark and its
// floor report comparable items per second.
constexpr int listLines = 100'000;

void fullMoonLines(benchmark::State& run) {
    std::string block;
    for (auto _ : run) {
        // Built again in each iteration so that every pass walks the same full moons from 1 March
        // 2026; the cost of this is spread over all the lines.
        tidewell::TidewellState state;
        tidewell::resetDate(state);
        tidewell::enterTypedDate(state, {"2026", "3", "1"});
        block.clear();
        for (int i = 0; i < listLines; ++i) {
            const tidewell::FullMoonStop stop = tidewell::moveToNextFullMoon(state);
            block.append(tidewell::fullMoonListLine(state, stop)).push_back('\n');
            // Emptying the block at 64 KiB keeps the memory in use small, as a program writing its
            // output in blocks would. Handing over the pointer first keeps the compiler from
            // dropping the appends.
            if (block.size() > 65536) {
                benchmark::DoNotOptimize(block.data());
                block.clear();
            }
        }
    }
    run.SetItemsProcessed(run.iterations() * listLines);
}
BENCHMARK(fullMoonLines)->Unit(benchmark::kMillisecond);

constexpr std::array<const char*, 12> months{"January",   "February", "March",    "April",
                                             "May",       "June",     "July",     "August",
                                             "September", "October",  "November", "December"};

void fullMoonLinesFloor(benchmark::State& run) {
    std::string block;
    std::array<char, 64> line{};
    for (auto _ : run) {
        block.clear();
        int day = 1;
        int month = 0;
        int year = 2026;
        for (int i = 0; i < listLines; ++i) {
            // Steps of 29 and 30 days in turn, through months of 28 days: from day 1 of January,
            // the first step gives 30, so 2 February, and the second gives 32, so 4 March. The
            // year goes up when the month wraps to 0.
            day += 29 + (i & 1);
            while (day > 28) {
                day -= 28;
                month = (month + 1) % 12;
                year += month == 0 ? 1 : 0;
            }
            // The longest line, with September and a five-digit year, has 35 characters, so it
            // fits the 64 and the returned length is what was really written.
            const int length = std::snprintf(line.data(), line.size(), "Full Moon -  %d  %s  %d \n",
                                             day, months[static_cast<std::size_t>(month)], year);
            block.append(line.data(), static_cast<std::size_t>(length));
            if (block.size() > 65536) {
                benchmark::DoNotOptimize(block.data());
                block.clear();
            }
        }
    }
    run.SetItemsProcessed(run.iterations() * listLines);
}
BENCHMARK(fullMoonLinesFloor)->Unit(benchmark::kMillisecond);

std::vector<std::string> numbers() {
    std::vector<std::string> texts;
    // Multiples of 97 from 97 to 9,700,000, which an int holds: two to seven digits, about nine in
    // ten of them with seven.
    for (int value = 1; value <= listLines; ++value) {
        texts.push_back(std::to_string(value * 97 % 10'000'000));
    }
    return texts;
}

void quillmarkConversions(benchmark::State& run) {
    // Made before the timed loop, so that only the conversions are measured; the floor does the
    // same with the same entries.
    const std::vector<std::string> entries = numbers();
    std::string lines;
    for (auto _ : run) {
        for (const std::string& entry : entries) {
            // Emptied for each entry, so the text never grows beyond one conversion.
            lines.clear();
            benchmark::DoNotOptimize(
                quillmark::convertEntry({entry}, quillmark::NumeralStyle::printed, lines));
        }
    }
    run.SetItemsProcessed(run.iterations() * listLines);
}
BENCHMARK(quillmarkConversions)->Unit(benchmark::kMillisecond);

void quillmarkConversionsFloor(benchmark::State& run) {
    const std::vector<std::string> entries = numbers();
    std::string lines;
    for (auto _ : run) {
        for (const std::string& entry : entries) {
            lines.clear();
            lines.append("\n").append(entry).append(" = ");
            for (std::size_t i = 0; i < entry.size(); ++i) {
                // The first index is the digit's place counted from the right, the second the
                // digit itself: for "194" the groups are [2][1], [1][9] and [0][4]. There is no
                // check of the characters, since numbers() yields digits only.
                lines.append(
                    quillmark::detail::letterGroups[entry.size() - i - 1]
                                                   [static_cast<std::size_t>(entry[i] - '0')]);
            }
            lines.push_back('\n');
            benchmark::DoNotOptimize(lines.data());
        }
    }
    run.SetItemsProcessed(run.iterations() * listLines);
}
BENCHMARK(quillmarkConversionsFloor)->Unit(benchmark::kMillisecond);

// A fixed clock, so the chart does not depend on when the benchmark runs.
constexpr console::LocalTime noon{2026, 12, 22, 12, 0, 0, 0};
constexpr int pictureScale = 8;

void pngRowByRow(benchmark::State& run) {
    const std::unique_ptr<hosts::ShownPicture> shown =
        tidewell::chartPicture({"1992", "12", "9"}, noon);
    for (auto _ : run) {
        // The page goes in unscaled, so the enlarging by pictureScale is part of the measured
        // time; the floor below does its enlarging before the loop.
        benchmark::DoNotOptimize(hosts::encodeFramePng(shown->page, pictureScale, shown->palette));
    }
}
BENCHMARK(pngRowByRow)->Unit(benchmark::kMillisecond);

// One encoding by libpng's simplified interface of the picture already scaled, into a buffer
// known to be large enough.
void pngOneEncodingFloor(benchmark::State& run) {
    const std::unique_ptr<hosts::ShownPicture> shown =
        tidewell::chartPicture({"1992", "12", "9"}, noon);
    const hosts::FramePicture picture = hosts::framePicture(shown->page, pictureScale);
    // Three bytes for each of the 16 attributes, red, green and blue: attribute 5 starts at byte
    // 15. The order must match PNG_FORMAT_RGB_COLORMAP, by which libpng reads each pixel as an
    // index into this table.
    std::array<std::uint8_t, 16 * 3> colourMap{};
    for (int attribute = 0; attribute < 16; ++attribute) {
        const console::Rgb rgb = console::attributeRgb(shown->palette, attribute);
        colourMap[static_cast<std::size_t>(attribute) * 3] = rgb.red;
        colourMap[static_cast<std::size_t>(attribute) * 3 + 1] = rgb.green;
        colourMap[static_cast<std::size_t>(attribute) * 3 + 2] = rgb.blue;
    }
    std::vector<std::uint8_t> bytes(4 << 20);
    for (auto _ : run) {
        // The simplified interface wants a zeroed structure with its version set before a write,
        // so each encoding starts from a new one.
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = static_cast<png_uint_32>(picture.widthPx);
        image.height = static_cast<png_uint_32>(picture.heightPx);
        image.format = PNG_FORMAT_RGB_COLORMAP;
        image.colormap_entries = 16;
        // Set again for each encoding, because libpng reads the buffer's capacity from it and then
        // stores the length of the finished PNG there.
        png_alloc_size_t size = bytes.size();
        // The 0 asks for no conversion to 8 bits. The row stride is the width, as each pixel is a
        // single index and the rows follow each other without padding.
        benchmark::DoNotOptimize(png_image_write_to_memory(&image, bytes.data(), &size, 0,
                                                           picture.attributes.data(),
                                                           picture.widthPx, colourMap.data()));
        png_image_free(&image);
    }
}
BENCHMARK(pngOneEncodingFloor)->Unit(benchmark::kMillisecond);

}  // namespace
