// Text to number on any bytes, and number text and both print formats on any double.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "console/number_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double parsed = console::textToNumber(text);
    console::numberText(parsed);
    console::numberText(parsed, console::Precision::single);
    console::formatNumber("##.####", parsed);
    console::formatNumber("###.#", parsed);
    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        console::numberText(raw);
        console::numberText(raw, console::Precision::single);
        console::formatNumber("##.####", raw);
        console::formatNumber("###.#", raw);
    }
    return 0;
}
