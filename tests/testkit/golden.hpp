// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

#include "console/page.hpp"
#include "console/palette.hpp"

namespace testkit {

// Compares a page with tests/golden/<name>.png.  On a mismatch it writes <name>_actual.png and
// <name>_diff.png into the test output folder and fails with the command that updates the golden
// image.  With UPDATE_GOLDEN=1 in the environment it writes the golden image instead.
void expectMatchesGolden(const console::Page& page, const console::Palette& palette,
                         const std::string& name);
// tests/golden/<name>.png.
std::filesystem::path goldenImagePath(const std::string& name);
// Writes a page into the test output folder (for looking at it); returns the path.
std::string writeOutputPng(const console::Page& page, const console::Palette& palette,
                           const std::string& name);

}  // namespace testkit
