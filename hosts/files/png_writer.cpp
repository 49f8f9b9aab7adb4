#include "hosts/files/png_writer.hpp"

#include <png.h>

#include <array>
#include <string_view>
#include <system_error>
#include <utility>

#include "hosts/files/file_replacement.hpp"

namespace console {
namespace {

void appendBigEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// The CRC-32 of PNG chunks (the reflected polynomial 0xEDB88320), bit by bit: a text chunk is
// a few dozen bytes.
std::uint32_t crc32Of(std::span<const std::uint8_t> bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> encodeIndexedPng(int widthPx, int heightPx,
                                                          std::span<const std::uint8_t> attributes,
                                                          const Palette& palette) {
    if (widthPx <= 0 || heightPx <= 0 ||
        attributes.size() !=
            static_cast<std::size_t>(widthPx) * static_cast<std::size_t>(heightPx)) {
        return std::nullopt;
    }
    std::array<std::uint8_t, attributeCount * 3> colourMap{};
    for (int attribute = 0; attribute < attributeCount; ++attribute) {
        const Rgb rgb = attributeRgb(palette, attribute);
        colourMap[attribute * 3] = rgb.red;
        colourMap[attribute * 3 + 1] = rgb.green;
        colourMap[attribute * 3 + 2] = rgb.blue;
    }
    // The simplified interface reports errors through its return value, not by a long jump, and
    // writes 16 map entries as a 4-bit indexed image.  The first call only measures.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(widthPx);
    image.height = static_cast<png_uint_32>(heightPx);
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = attributeCount;
    png_alloc_size_t size = 0;
    std::optional<std::vector<std::uint8_t>> bytes;
    if (png_image_write_to_memory(&image, nullptr, &size, 0, attributes.data(), widthPx,
                                  colourMap.data()) != 0) {
        bytes.emplace(size);
        if (png_image_write_to_memory(&image, bytes->data(), &size, 0, attributes.data(), widthPx,
                                      colourMap.data()) == 0) {
            bytes.reset();
        } else {
            bytes->resize(size);
        }
    }
    png_image_free(&image);
    return bytes;
}

bool writeIndexedPng(const std::string& path, int widthPx, int heightPx,
                     std::span<const std::uint8_t> attributes, const Palette& palette) {
    const std::optional<std::vector<std::uint8_t>> bytes =
        encodeIndexedPng(widthPx, heightPx, attributes, palette);
    if (!bytes) {
        return false;
    }
    try {
        FileReplacement file(path);
        file.commit(*bytes);
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

bool writePagePng(const std::string& path, const Page& page, const Palette& palette) {
    return writeIndexedPng(path, screenWidthPx, screenHeightPx, page.pixels, palette);
}

std::vector<std::uint8_t> withPngText(std::vector<std::uint8_t> png, const PngText& text) {
    // The signature (8 bytes) and the header chunk (4 length, 4 type, 13 data, 4 CRC).
    constexpr std::size_t headerEnd = 8 + 4 + 4 + 13 + 4;
    if (png.size() < headerEnd) {
        return png;
    }
    std::vector<std::uint8_t> chunk;
    appendBigEndian(chunk, static_cast<std::uint32_t>(text.keyword.size() + 1 + text.text.size()));
    for (const std::string_view part : {std::string_view("tEXt"), std::string_view(text.keyword)}) {
        chunk.insert(chunk.end(), part.begin(), part.end());
    }
    chunk.push_back(0);
    chunk.insert(chunk.end(), text.text.begin(), text.text.end());
    // The CRC covers the type and the data, not the length.
    appendBigEndian(chunk, crc32Of(std::span(chunk).subspan(4)));
    png.insert(png.begin() + headerEnd, chunk.begin(), chunk.end());
    return png;
}

std::optional<std::vector<std::uint8_t>> encodeFramePng(const FramePicture& picture,
                                                        const Palette& palette,
                                                        const std::optional<PngText>& text) {
    std::optional<std::vector<std::uint8_t>> png =
        encodeIndexedPng(picture.widthPx, picture.heightPx, picture.attributes, palette);
    if (png && text) {
        png = withPngText(std::move(*png), *text);
    }
    return png;
}

}  // namespace console
