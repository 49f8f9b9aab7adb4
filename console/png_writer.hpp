#pragma once

#include <string>

#include "console/page.hpp"
#include "console/palette.hpp"

namespace console {

// Writes a page as an indexed-colour PNG through the palette; false on any I/O error.
bool writePagePng(const std::string& path, const Page& page, const Palette& palette);

}  // namespace console
