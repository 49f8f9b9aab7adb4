// SPDX-License-Identifier: MIT
#include "console/cp437_text.hpp"

#include <gtest/gtest.h>

#include <string>

#include "hosts/keys/text_keys.hpp"

namespace {

// Converts CP437 bytes to UTF-8, first for chosen texts with the expected bytes written out, then
// for single characters sent back through keysFromText. The round trip shows that no two of those
// characters share a UTF-8 form.
TEST(Cp437Text, PrintedLinesReadAsTheScreenShowsThem) {
    struct Case {
        const char* name;
        std::string cp437;
        std::string utf8;
    };
    const Case cases[] = {
        {"plain text stays", "Full Moon -  9  May  1990 ", "Full Moon -  9  May  1990 "},
        {"a letter with an accent", "caf\x82", "caf\xC3\xA9"},
        {"half and quarter", "\xAB\xAC", "\xC2\xBD\xC2\xBC"},
        {"blocks", "\xDB\xDC", "\xE2\x96\x88\xE2\x96\x84"},
        {"arrows among the control codes", "\x18\x19", "\xE2\x86\x91\xE2\x86\x93"},
        {"the blank cell", std::string(1, '\0'), " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(console::utf8FromCp437(c.cp437), c.utf8);
    }
}

TEST(Cp437Text, EveryCharacterButTheBlankCellTypesBackAsItself) {
    // Starts at 1 because code 0 converts to a space, which cannot lead back to 0.
    for (int code = 1; code < 256; ++code) {
        SCOPED_TRACE(code);
        const std::string utf8 = console::utf8FromCp437(std::string(1, static_cast<char>(code)));
        EXPECT_EQ(hosts::keysFromText(utf8),
                  (std::vector{console::KeyEvent::character(static_cast<std::uint8_t>(code))}));
    }
}

}  // namespace
