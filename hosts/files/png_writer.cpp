// SPDX-License-Identifier: MIT
#include "hosts/files/png_writer.hpp"

#include <png.h>

#include <array>
#include <csetjmp>
#include <functional>
#include <memory>

#include "hosts/files/file_replacement.hpp"

namespace hosts {

using console::attributeCount;
using console::attributeRgb;
using console::Page;
using console::Palette;
using console::Rgb;
using console::screenHeightPx;
using console::screenWidthPx;

namespace {

// Fills row y of the picture: one attribute a pixel, or four bytes (red, green, blue, alpha).
using RowSource = std::function<void(int yPx, std::span<std::uint8_t> row)>;

// The colours of an indexed picture; none for a picture of red, green, blue and alpha bytes.
using ColourMap = std::optional<std::array<png_color, attributeCount>>;
constexpr int rgbaBytesPerPixel = 4;

// What an encoding is made of: the picture's rows, and what is written so far.
struct Encoding {
    int widthPx;
    int heightPx;
    // The rows, colours and text are borrowed from encodePng's caller and must last until the
    // encoding is over.
    const RowSource& rows;
    const ColourMap& colours;
    const std::optional<PngText>& text;
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint8_t> row;
    // Stays empty unless libpng reports an error through keepErrorAndJump.
    std::string error;
};

// libpng hands over its output in parts, so each is added at the end. The io pointer is the
// Encoding given to png_set_write_fn.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* encoding = static_cast<Encoding*>(png_get_io_ptr(png));
    encoding->bytes.insert(encoding->bytes.end(), data, data + length);
}

// The output goes to memory, so there is nothing to flush.
void flushNothing(png_structp) {}

// libpng ends an error by a long jump back into encodeRows.
[[noreturn]] void keepErrorAndJump(png_structp png, png_const_charp message) {
    // Copied before the jump into the Encoding, which belongs to encodePng and so outlasts the
    // frames that the jump leaves.
    static_cast<Encoding*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// Each colour stands at its attribute's own index, so the attributes in a row serve as palette
// indices unchanged.
std::array<png_color, attributeCount> colourMap(const Palette& palette) {
    std::array<png_color, attributeCount> colours{};
    for (int attribute = 0; attribute < attributeCount; ++attribute) {
        const Rgb rgb = attributeRgb(palette, attribute);
        colours[static_cast<std::size_t>(attribute)] = {rgb.red, rgb.green, rgb.blue};
    }
    return colours;
}

// Writes every row as the source makes it, one row in memory at a time.  Nothing here has a
// destructor, since an error leaves by a long jump.
bool encodeRows(png_structp png, png_infop info, Encoding& encoding) {
    // Must come before the libpng calls below, as their errors jump back here. The first pass
    // gives 0 and goes on; keepErrorAndJump comes back with 1, and the encoding ends as failed.
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_set_write_fn(png, &encoding, appendBytes, flushNothing);
    const bool indexed = encoding.colours.has_value();
    // An indexed pixel takes 4 bits, enough for attributes 0 to 15; otherwise each of the four
    // channels takes 8 bits. The header values come first, since the palette and text are checked
    // against or added to the same info and go out with png_write_info.
    png_set_IHDR(png, info, static_cast<png_uint_32>(encoding.widthPx),
                 static_cast<png_uint_32>(encoding.heightPx), indexed ? 4 : 8,
                 indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (indexed) {
        png_set_PLTE(png, info, encoding.colours->data(), attributeCount);
    }
    // libpng keeps pointers to the texts until the header is written, and copies them then.
    png_text chunk{};
    if (encoding.text) {
        chunk.compression = PNG_TEXT_COMPRESSION_NONE;
        chunk.key = const_cast<png_charp>(encoding.text->keyword.c_str());
        chunk.text = const_cast<png_charp>(encoding.text->text.c_str());
        png_set_text(png, info, &chunk, 1);
    }
    png_write_info(png, info);
    // Indexed rows go in as one attribute a byte; libpng packs two into each byte of the 4-bit
    // image.
    if (indexed) {
        png_set_packing(png);
    }
    for (int yPx = 0; yPx < encoding.heightPx; ++yPx) {
        // The same buffer is filled again for each row, so the source must set every byte of it.
        encoding.rows(yPx, encoding.row);
        png_write_row(png, encoding.row.data());
    }
    png_write_end(png, info);
    return true;
}

WriteFailure encodingFailure(std::string detail) {
    WriteFailure failure{WriteFailure::Kind::cannotEncode, WriteFailure::Target::file, {}, 0};
    failure.detail = std::move(detail);
    return failure;
}

// Runs one encoding from start to end for all the public encoders. The libpng calls that may jump
// are kept in encodeRows, so an error comes back here as false and the vectors and strings of this
// function are destroyed as usual.
PngBytes encodePng(int widthPx, int heightPx, const RowSource& rows, const ColourMap& colours,
                   const std::optional<PngText>& text) {
    if (widthPx <= 0 || heightPx <= 0) {
        return encodingFailure("the picture has no pixels");
    }
    // For a width of 640, a row is 640 bytes when indexed and 2560 bytes with alpha.
    const int rowBytes = colours ? widthPx : widthPx * rgbaBytesPerPixel;
    Encoding encoding{
        widthPx, heightPx, rows, colours, text, {}, std::vector<std::uint8_t>(rowBytes), {}};
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &encoding, keepErrorAndJump, ignoreWarning);
    // Without a write structure, as when libpng cannot be loaded, no info is made and encodeRows
    // is not entered.
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    const bool encoded = info != nullptr && encodeRows(png, info, encoding);
    // Reached after success and failure alike, so the structures are freed on both ways out;
    // libpng accepts null ones here.
    png_destroy_write_struct(&png, &info);
    if (!encoded) {
        return encodingFailure(std::move(encoding.error));
    }
    // The bytes are a member of a local, which a plain return would copy rather than move.
    return std::move(encoding.bytes);
}

}  // namespace

PngBytes encodeIndexedPng(int widthPx, int heightPx, std::span<const std::uint8_t> attributes,
                          const Palette& palette) {
    // The row source below copies without a check of its own, so the size must match exactly: 640
    // by 350 needs 224000 attributes. The product is taken in size_t, since two large int sides
    // could overflow an int.
    if (widthPx <= 0 || heightPx <= 0 ||
        attributes.size() !=
            static_cast<std::size_t>(widthPx) * static_cast<std::size_t>(heightPx)) {
        return encodingFailure("the colours do not fill the picture");
    }
    return encodePng(
        widthPx, heightPx,
        [&](int yPx, std::span<std::uint8_t> row) {
            const auto start = attributes.begin() + static_cast<std::ptrdiff_t>(yPx) * widthPx;
            std::copy(start, start + widthPx, row.begin());
        },
        colourMap(palette), std::nullopt);
}

PngBytes encodeRgbaPng(int widthPx, int heightPx, std::span<const std::uint8_t> rgba) {
    // A negative width wraps to a huge number here, but the test of widthPx below refuses it
    // before the product is used.
    const std::size_t rowBytes = static_cast<std::size_t>(widthPx) * rgbaBytesPerPixel;
    if (widthPx <= 0 || heightPx <= 0 ||
        rgba.size() != rowBytes * static_cast<std::size_t>(heightPx)) {
        return encodingFailure("the colours do not fill the picture");
    }
    return encodePng(
        widthPx, heightPx,
        [&](int yPx, std::span<std::uint8_t> row) {
            // With a width of 10, a row is 40 bytes and row 3 starts at byte 120.
            const auto start = rgba.begin() + static_cast<std::ptrdiff_t>(yPx * rowBytes);
            std::copy(start, start + static_cast<std::ptrdiff_t>(rowBytes), row.begin());
        },
        std::nullopt, std::nullopt);
}

WriteResult writePngBytes(const std::string& path, const PngBytes& bytes) {
    // A failed encoding returns before the path is opened, so it leaves an earlier file untouched.
    if (!bytes) {
        return bytes.failure();
    }
    WriteResultOf<std::unique_ptr<FileReplacement>> file = FileReplacement::open(path);
    if (!file) {
        return file.failure();
    }
    return file.value()->commit(bytes.value());
}

WriteResult writeIndexedPng(const std::string& path, int widthPx, int heightPx,
                            std::span<const std::uint8_t> attributes, const Palette& palette) {
    return writePngBytes(path, encodeIndexedPng(widthPx, heightPx, attributes, palette));
}

// page.pixels must hold one attribute for each pixel of the screen; encodeIndexedPng refuses any
// other size.
WriteResult writePagePng(const std::string& path, const Page& page, const Palette& palette) {
    return writeIndexedPng(path, screenWidthPx, screenHeightPx, page.pixels, palette);
}

// frameRow makes each scaled row when it is asked for, so the enlarged picture is never held whole
// as pixels. A scale of 0 gives no pixels, which encodePng refuses.
PngBytes encodeFramePng(const Page& page, int scale, const Palette& palette,
                        const std::optional<PngText>& text) {
    return encodePng(
        frameWidthPx * scale, frameHeightPx * scale,
        [&](int yPx, std::span<std::uint8_t> row) { frameRow(page, scale, yPx, row); },
        colourMap(palette), text);
}

}  // namespace hosts
