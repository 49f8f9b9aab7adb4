#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "console/page.hpp"
#include "console/palette.hpp"

namespace console {

// Writes colour attributes (row-major, widthPx * heightPx of them) as an indexed-colour PNG
// through the palette; false on any I/O error.
bool writeIndexedPng(const std::string& path, int widthPx, int heightPx,
                     std::span<const std::uint8_t> attributes, const Palette& palette);
// Writes a page as an indexed-colour PNG through the palette; false on any I/O error.
bool writePagePng(const std::string& path, const Page& page, const Palette& palette);

}  // namespace console
