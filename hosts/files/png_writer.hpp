// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "console/page.hpp"
#include "console/palette.hpp"
#include "hosts/common/picture_text.hpp"
#include "hosts/common/window_picture.hpp"
#include "hosts/files/write_result.hpp"

namespace hosts {

using console::Page;
using console::Palette;

// The bytes of a PNG, or why they could not be made (cannotEncode, with libpng's reason).
using PngBytes = WriteResultOf<std::vector<std::uint8_t>>;

// Colour attributes (row-major, widthPx * heightPx of them) as the bytes of an indexed-colour
// PNG through the palette.
PngBytes encodeIndexedPng(int widthPx, int heightPx, std::span<const std::uint8_t> attributes,
                          const Palette& palette);
// Writes colour attributes as an indexed-colour PNG through the palette, whole or not at all
// (FileReplacement).
WriteResult writeIndexedPng(const std::string& path, int widthPx, int heightPx,
                            std::span<const std::uint8_t> attributes, const Palette& palette);
// Red, green, blue and alpha bytes (row-major, four a pixel) as the bytes of a PNG with an alpha
// channel.
PngBytes encodeRgbaPng(int widthPx, int heightPx, std::span<const std::uint8_t> rgba);
// Writes PNG bytes to path, whole or not at all; the encoder's failure when there are none.
WriteResult writePngBytes(const std::string& path, const PngBytes& bytes);
// Writes a page as an indexed-colour PNG through the palette, whole or not at all.
WriteResult writePagePng(const std::string& path, const Page& page, const Palette& palette);
// The bytes of the frame picture of a page at a scale (framePicture) as a PNG, with a text chunk
// when one is given, made and encoded row by row, so that the whole frame never has to be in
// memory.
PngBytes encodeFramePng(const Page& page, int scale, const Palette& palette,
                        const std::optional<PngText>& text = std::nullopt);

}  // namespace hosts
