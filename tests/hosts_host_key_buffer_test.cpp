// SPDX-License-Identifier: MIT
#include "hosts/keys/host_key_buffer.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using console::KeyEvent;
using hosts::HostKeyBuffer;

// Checks a bounded queue that passes host key presses on in order of arrival. Ordinary keys pushed
// into a full buffer are dropped, while the break key is accepted even then and goes to the front.
// The helper takes keys until none is left, so it also empties the buffer it is given.
std::vector<KeyEvent> takeAll(HostKeyBuffer& buffer) {
    std::vector<KeyEvent> keys;
    while (const auto key = buffer.take()) {
        keys.push_back(*key);
    }
    return keys;
}

TEST(HostKeyBuffer, HandsOnKeysInTheOrderTheyCame) {
    HostKeyBuffer buffer;
    EXPECT_EQ(buffer.take(), std::nullopt);
    buffer.push(KeyEvent::character('1'));
    buffer.push(KeyEvent::extended(console::scan::left));
    buffer.push(KeyEvent::character('\r'));
    EXPECT_EQ(takeAll(buffer), (std::vector<KeyEvent>{KeyEvent::character('1'),
                                                      KeyEvent::extended(console::scan::left),
                                                      KeyEvent::character('\r')}));
    EXPECT_TRUE(buffer.empty());
}

TEST(HostKeyBuffer, AHeldKeyFillsItToItsLimitAndNoFurther) {
    HostKeyBuffer buffer;
    // Three times the limit is pushed, and the surplus is dropped without an error: what can be
    // taken out is exactly the limit.
    for (std::size_t i = 0; i < 3 * HostKeyBuffer::limit; ++i) {
        buffer.push(KeyEvent::character('n'));
    }
    EXPECT_EQ(takeAll(buffer).size(), HostKeyBuffer::limit);
}

TEST(HostKeyBuffer, TheBreakKeyGoesFirstEvenWhenItIsFull) {
    HostKeyBuffer buffer;
    for (std::size_t i = 0; i < HostKeyBuffer::limit; ++i) {
        buffer.push(KeyEvent::character('n'));
    }
    buffer.pushFirst(KeyEvent::breakKey());
    EXPECT_EQ(buffer.take(), KeyEvent::breakKey());
    // The next key is an ordinary one again, so putting the break key first did not clear the
    // queue.
    EXPECT_EQ(buffer.take(), KeyEvent::character('n'));
}

// Ctrl+C in the window is never dropped and never waits behind keys typed before it, and a
// look for it leaves those keys where they were.
TEST(HostKeyBuffer, APushedBreakKeyGoesFirstAndIsTakenAlone) {
    HostKeyBuffer buffer;
    EXPECT_FALSE(buffer.takeBreak());
    for (std::size_t i = 0; i < HostKeyBuffer::limit; ++i) {
        buffer.push(KeyEvent::character('n'));
    }
    EXPECT_FALSE(buffer.takeBreak());
    buffer.push(KeyEvent::breakKey());
    EXPECT_TRUE(buffer.takeBreak());
    // The first look removed the break key, so one press cannot be reported twice.
    EXPECT_FALSE(buffer.takeBreak());
    // The count is still the full limit: the break key pushed no ordinary key out to make room for
    // itself.
    EXPECT_EQ(takeAll(buffer),
              std::vector<KeyEvent>(HostKeyBuffer::limit, KeyEvent::character('n')));
}

}  // namespace
