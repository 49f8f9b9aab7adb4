/*
 * Turns colour attributes into an indexed PNG by handing them to libpng as they are, with the
 * palette expanded into an RGB colour map beside them. The page writer is a thin call to the
 * general one, which checks the sizes first, builds the map, then makes a single libpng call. No
 * pixel is converted, so a different palette changes only the map.
 */
#include "console/png_writer.hpp"

#include <png.h>

#include <array>

namespace console {

bool writeIndexedPng(const std::string& path, int widthPx, int heightPx,
                     std::span<const std::uint8_t> attributes, const Palette& palette) {
    // libpng gets a bare pointer without a length, so the span must match the dimensions exactly.
    // The product is formed in size_t, not int.
    if (widthPx <= 0 || heightPx <= 0 ||
        attributes.size() !=
            static_cast<std::size_t>(widthPx) * static_cast<std::size_t>(heightPx)) {
        return false;
    }
    std::array<std::uint8_t, attributeCount * 3> colourMap{};
    for (int attribute = 0; attribute < attributeCount; ++attribute) {
        const Rgb rgb = attributeRgb(palette, attribute);
        colourMap[attribute * 3] = rgb.red;
        colourMap[attribute * 3 + 1] = rgb.green;
        colourMap[attribute * 3 + 2] = rgb.blue;
    }
    // The simplified interface reports errors through its return value, not by a long jump, and
    // writes 16 map entries as a 4-bit indexed image.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(widthPx);
    image.height = static_cast<png_uint_32>(heightPx);
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = attributeCount;
    // The stride of widthPx says that rows follow each other without padding; the 0 before the
    // pixels turns off conversion to 8 bits, which concerns 16-bit input only.
    const int written = png_image_write_to_file(&image, path.c_str(), 0, attributes.data(), widthPx,
                                                colourMap.data());
    png_image_free(&image);
    return written != 0;
}

bool writePagePng(const std::string& path, const Page& page, const Palette& palette) {
    return writeIndexedPng(path, screenWidthPx, screenHeightPx, page.pixels, palette);
}

}  // namespace console
