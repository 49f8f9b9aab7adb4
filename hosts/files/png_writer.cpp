#include "hosts/files/png_writer.hpp"

#include <png.h>

#include <array>
#include <system_error>

#include "hosts/files/file_replacement.hpp"

namespace console {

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

std::optional<std::vector<std::uint8_t>> encodeFramePng(const FramePicture& picture,
                                                        const Palette& palette) {
    return encodeIndexedPng(picture.widthPx, picture.heightPx, picture.attributes, palette);
}

}  // namespace console
