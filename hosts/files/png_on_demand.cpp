// SPDX-License-Identifier: MIT
// libpng is loaded when the first picture is encoded, not when the program starts: only --png
// and F12 write pictures, and the other modes start without it.  Each function of libpng that
// the picture writer calls is defined here and hands on to the library's own, looked up at its
// first call.  A function that the writer starts to use goes into the list below; the link
// fails until it does.

#include <png.h>

#include <csetjmp>
#include <cstdlib>
#include <iostream>

#include "hosts/common/libraries_on_demand.hpp"

namespace {

using hosts::on_demand::Library;

const Library& pngLibrary() {
    static const Library library = hosts::on_demand::load("libpng16.so.16", "libpng");
    return library;
}

// Without libpng no encoding starts: the writer is told by a null structure, and the cause goes
// to standard error before the writer's own message.
png_structp noWriteStruct() {
    std::cerr << pngLibrary().error << "\n";
    return nullptr;
}

}  // namespace

// Every other function is called only with a structure that libpng made, so it is loaded.
#define PNG_ON_DEMAND(Returns, Name, Params, Args) \
    ON_DEMAND_OR(pngLibrary(), decltype(loaded Args)(), Returns, Name, Params, Args)

ON_DEMAND_OR(pngLibrary(), noWriteStruct(), png_structp, png_create_write_struct,
             (png_const_charp user_png_ver, png_voidp error_ptr, png_error_ptr error_fn,
              png_error_ptr warn_fn),
             (user_png_ver, error_ptr, error_fn, warn_fn))
PNG_ON_DEMAND(png_infop, png_create_info_struct, (png_const_structrp png_ptr), (png_ptr))
PNG_ON_DEMAND(void, png_destroy_write_struct, (png_structpp png_ptr_ptr, png_infopp info_ptr_ptr),
              (png_ptr_ptr, info_ptr_ptr))
PNG_ON_DEMAND(png_voidp, png_get_error_ptr, (png_const_structrp png_ptr), (png_ptr))
PNG_ON_DEMAND(png_voidp, png_get_io_ptr, (png_const_structrp png_ptr), (png_ptr))
PNG_ON_DEMAND(std::jmp_buf*, png_set_longjmp_fn,
              (png_structrp png_ptr, png_longjmp_ptr longjmp_fn, size_t jmp_buf_size),
              (png_ptr, longjmp_fn, jmp_buf_size))
PNG_ON_DEMAND(void, png_set_write_fn,
              (png_structrp png_ptr, png_voidp io_ptr, png_rw_ptr write_data_fn,
               png_flush_ptr output_flush_fn),
              (png_ptr, io_ptr, write_data_fn, output_flush_fn))
PNG_ON_DEMAND(void, png_set_IHDR,
              (png_const_structrp png_ptr, png_inforp info_ptr, png_uint_32 width,
               png_uint_32 height, int bit_depth, int color_type, int interlace_method,
               int compression_method, int filter_method),
              (png_ptr, info_ptr, width, height, bit_depth, color_type, interlace_method,
               compression_method, filter_method))
PNG_ON_DEMAND(void, png_set_PLTE,
              (png_structrp png_ptr, png_inforp info_ptr, png_const_colorp palette,
               int num_palette),
              (png_ptr, info_ptr, palette, num_palette))
PNG_ON_DEMAND(void, png_set_text,
              (png_const_structrp png_ptr, png_inforp info_ptr, png_const_textp text_ptr,
               int num_text),
              (png_ptr, info_ptr, text_ptr, num_text))
PNG_ON_DEMAND(void, png_set_packing, (png_structrp png_ptr), (png_ptr))
PNG_ON_DEMAND(void, png_write_info, (png_structrp png_ptr, png_const_inforp info_ptr),
              (png_ptr, info_ptr))
PNG_ON_DEMAND(void, png_write_row, (png_structrp png_ptr, png_const_bytep row), (png_ptr, row))
PNG_ON_DEMAND(void, png_write_end, (png_structrp png_ptr, png_inforp info_ptr), (png_ptr, info_ptr))

// libpng's long jump out of an encoding never returns; it is reached only from within libpng.
void png_longjmp(png_const_structrp png_ptr, int val) {
    static const auto loaded = reinterpret_cast<decltype(&png_longjmp)>(
        hosts::on_demand::symbolOf(pngLibrary(), "png_longjmp"));
    if (loaded != nullptr) {
        loaded(png_ptr, val);
    }
    std::abort();
}
