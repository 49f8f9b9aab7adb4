#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "console/page.hpp"
#include "console/palette.hpp"
#include "hosts/window_picture.hpp"

namespace console {

// Colour attributes (row-major, widthPx * heightPx of them) as the bytes of an indexed-colour
// PNG through the palette; nullopt when they cannot be encoded.
std::optional<std::vector<std::uint8_t>> encodeIndexedPng(int widthPx, int heightPx,
                                                          std::span<const std::uint8_t> attributes,
                                                          const Palette& palette);
// Writes colour attributes as an indexed-colour PNG through the palette, whole or not at all;
// false on any I/O error.
bool writeIndexedPng(const std::string& path, int widthPx, int heightPx,
                     std::span<const std::uint8_t> attributes, const Palette& palette);
// Writes a page as an indexed-colour PNG through the palette; false on any I/O error.
bool writePagePng(const std::string& path, const Page& page, const Palette& palette);
// A text chunk of a PNG: a keyword of 1 to 79 printable Latin-1 characters and its text.
struct PngText {
    std::string keyword;
    std::string text;
};
// The bytes of a PNG with a text chunk put in after its header chunk; the bytes as they were
// when they do not start with a PNG header.
std::vector<std::uint8_t> withPngText(std::vector<std::uint8_t> png, const PngText& text);
// The bytes of a frame picture as a PNG, with a text chunk when one is given.
std::optional<std::vector<std::uint8_t>> encodeFramePng(
    const FramePicture& picture, const Palette& palette,
    const std::optional<PngText>& text = std::nullopt);

}  // namespace console
