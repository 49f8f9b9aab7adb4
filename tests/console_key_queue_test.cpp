// SPDX-License-Identifier: MIT
#include "console/key_queue.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using console::KeyEvent;
using console::KeyQueue;

TEST(KeyQueue, AnEmptyQueueGivesNothing) {
    KeyQueue keys;
    EXPECT_EQ(keys.takeCode(), std::nullopt);
    EXPECT_EQ(keys.takeKey(), std::nullopt);
    EXPECT_EQ(keys.takeKeyText(), "");
    EXPECT_TRUE(keys.empty());
}

TEST(KeyQueue, AnExtendedKeyIsTakenWholeOrCodeByCode) {
    KeyQueue keys;
    keys.push(KeyEvent::extended(75));
    keys.push(KeyEvent::character('q'));
    keys.push(KeyEvent::extended(77));
    EXPECT_EQ(keys.takeKey(), KeyEvent::extended(75));
    EXPECT_EQ(keys.takeKeyText(), "q");
    EXPECT_EQ(keys.takeCode(), 0);
    // The scan code left behind by a code-by-code read comes as a character of its own.
    EXPECT_EQ(keys.takeKeyText(), std::string(1, static_cast<char>(77)));
    EXPECT_EQ(keys.takeCode(), std::nullopt);
}

}  // namespace
