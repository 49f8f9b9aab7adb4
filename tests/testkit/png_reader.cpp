// SPDX-License-Identifier: MIT
#include "testkit/png_reader.hpp"

#include <png.h>

#include <cstdio>
#include <memory>

namespace testkit {

namespace {

using console::Rgb;

// libpng reports errors by a long jump back to setjmp, so the two functions that call into it
// hold no objects with destructors.
bool readHeader(png_structp png, png_infop info, std::FILE* file) {
    // setjmp gives 0 when first called and another value when libpng jumps back, so an error in
    // any libpng call below ends up in this branch.
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE) {
        return false;
    }
    // One byte per index, whatever the file's bit depth.
    png_set_packing(png);
    // Brings the row size that libpng reports in line with the packing; readIndexedPng relies on
    // it.
    png_read_update_info(png, info);
    return true;
}

// Sets its own jump target, because the one set in readHeader is no longer valid once that
// function has returned.
bool readRows(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_read_image(png, rows);
    // Reading on to the end makes damage after the image data count as a failure too. The null
    // info drops the chunks found there.
    png_read_end(png, nullptr);
    return true;
}

// Owns both libpng structures. info stays null when either of them could not be made, so a check
// of info covers both.
struct PngReader {
    PngReader() : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr)) {
        if (png != nullptr) {
            info = png_create_info_struct(png);
        }
    }
    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    png_structp png = nullptr;
    png_infop info = nullptr;
};

}  // namespace

std::optional<IndexedImage> readIndexedPng(const std::filesystem::path& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                               &std::fclose);
    PngReader reader;
    // The order matters: the file and the structures are checked before readHeader uses them.
    if (!file || reader.info == nullptr || !readHeader(reader.png, reader.info, file.get())) {
        return std::nullopt;
    }
    IndexedImage image;
    image.widthPx = static_cast<int>(png_get_image_width(reader.png, reader.info));
    image.heightPx = static_cast<int>(png_get_image_height(reader.png, reader.info));
    // The row pointers below are spaced by the width, so a row must take exactly one byte per
    // pixel.
    if (png_get_rowbytes(reader.png, reader.info) != static_cast<std::size_t>(image.widthPx)) {
        return std::nullopt;
    }
    png_colorp colours = nullptr;
    int colourCount = 0;
    png_get_PLTE(reader.png, reader.info, &colours, &colourCount);
    for (int i = 0; i < colourCount; ++i) {
        // Copied, because the array belongs to libpng and goes away with the reader.
        image.colours.push_back(Rgb{colours[i].red, colours[i].green, colours[i].blue});
    }
    image.indices.resize(static_cast<std::size_t>(image.widthPx) * image.heightPx);
    // libpng writes through these pointers straight into indices, which must not be resized before
    // the rows are read. At width 640, row 2 starts at byte 1280.
    std::vector<png_bytep> rows(image.heightPx);
    for (int y = 0; y < image.heightPx; ++y) {
        rows[y] = image.indices.data() + static_cast<std::size_t>(y) * image.widthPx;
    }
    if (!readRows(reader.png, rows.data())) {
        return std::nullopt;
    }
    png_textp texts = nullptr;
    int textCount = 0;
    png_get_text(reader.png, reader.info, &texts, &textCount);
    for (int i = 0; i < textCount; ++i) {
        image.texts.emplace_back(texts[i].key, std::string(texts[i].text, texts[i].text_length));
    }
    return image;
}

}  // namespace testkit
