// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/palette.hpp"

namespace testkit {

// An indexed PNG as read back: one colour index per pixel and the palette's colours.
struct IndexedImage {
    int widthPx = 0;
    int heightPx = 0;
    std::vector<std::uint8_t> indices;
    std::vector<console::Rgb> colours;
    // The text chunks before the image data: keyword and text.
    std::vector<std::pair<std::string, std::string>> texts;
};

// Reads an indexed-colour PNG; nullopt for a file that is missing, unreadable or not indexed.
std::optional<IndexedImage> readIndexedPng(const std::filesystem::path& path);

}  // namespace testkit
