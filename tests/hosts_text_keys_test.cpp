// SPDX-License-Identifier: MIT
#include "hosts/keys/text_keys.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using console::KeyEvent;

std::vector<std::uint8_t> codes(std::string_view utf8) {
    std::vector<std::uint8_t> result;
    for (const KeyEvent key : hosts::keysFromText(utf8)) {
        EXPECT_EQ(key.kind, KeyEvent::Kind::character);
        result.push_back(key.code);
    }
    return result;
}

TEST(TextKeys, TypedTextBecomesCodePage437Keys) {
    struct Case {
        const char* utf8;
        std::vector<std::uint8_t> codes;
    };
    const Case cases[] = {
        {"q", {'q'}},
        {"1992", {'1', '9', '9', '2'}},
        {" ~", {' ', '~'}},
        {"\u00e9", {130}},             // e acute
        {"\u00c4\u00fc", {142, 129}},  // A and u with diaeresis
        {"\u00a3", {156}},             // pound sign
        {"\u00bd\u00bc", {171, 172}},  // one half, one quarter
        {"\u2588\u2584", {219, 220}},  // full and lower half block
        {"\u03a9", {234}},             // Greek capital omega
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(codes(c.utf8), c.codes);
    }
}

TEST(TextKeys, CharactersTheCodePageLacksGiveNoKey) {
    EXPECT_EQ(codes("\u20ac"), std::vector<std::uint8_t>{});                  // euro sign
    EXPECT_EQ(codes("a\U0001F600b"), (std::vector<std::uint8_t>{'a', 'b'}));  // an emoji between
}

TEST(TextKeys, MalformedBytesAreSkippedAndDecodingGoesOn) {
    struct Case {
        std::string utf8;
        std::vector<std::uint8_t> codes;
    };
    const Case cases[] = {
        {"\xff"
         "a",
         {'a'}},  // no such lead byte
        {"\xc3"
         "x",
         {'x'}},  // lead byte without its continuation
        {"\x80\xbf"
         "b",
         {'b'}},               // lone continuation bytes
        {"c\xe2\x96", {'c'}},  // sequence cut short at the end
        {"\xe2\x96"
         "\u00e9",
         {130}},  // cut short before a whole character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.utf8));
        EXPECT_EQ(codes(c.utf8), c.codes);
    }
}

}  // namespace
