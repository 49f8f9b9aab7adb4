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
// PNG through the palette; nullopt when they cannot be encoded (libpng's reason then goes to
// standard error).
std::optional<std::vector<std::uint8_t>> encodeIndexedPng(int widthPx, int heightPx,
                                                          std::span<const std::uint8_t> attributes,
                                                          const Palette& palette);
// Writes colour attributes as an indexed-colour PNG through the palette, whole or not at all;
// false on any I/O error.
bool writeIndexedPng(const std::string& path, int widthPx, int heightPx,
                     std::span<const std::uint8_t> attributes, const Palette& palette);
// Red, green, blue and alpha bytes (row-major, four a pixel) as the bytes of a PNG with an alpha
// channel; nullopt when they cannot be encoded.
std::optional<std::vector<std::uint8_t>> encodeRgbaPng(int widthPx, int heightPx,
                                                       std::span<const std::uint8_t> rgba);
// Writes PNG bytes to path, whole or not at all; false when there are none or on any I/O error.
bool writePngBytes(const std::string& path, const std::optional<std::vector<std::uint8_t>>& bytes);
// Writes a page as an indexed-colour PNG through the palette; false on any I/O error.
bool writePagePng(const std::string& path, const Page& page, const Palette& palette);
// A text chunk of a PNG: a keyword of 1 to 79 printable Latin-1 characters and its text.
struct PngText {
    std::string keyword;
    std::string text;
};
// The bytes of the frame picture of a page at a scale (framePicture) as a PNG, with a text chunk
// when one is given, made and encoded row by row, so that the whole frame never has to be in
// memory.
std::optional<std::vector<std::uint8_t>> encodeFramePng(
    const Page& page, int scale, const Palette& palette,
    const std::optional<PngText>& text = std::nullopt);

}  // namespace console
