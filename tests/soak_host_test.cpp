// SPDX-License-Identifier: MIT
#include "soak_host.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/keys.hpp"
#include "console/program_exit.hpp"

namespace {

using console::KeyEvent;
using console::ProgramExit;
using soak::SoakHost;
using Asker = SoakHost::Asker;

// The first poll finds the script empty, so the refill types "ab" and the poll takes 'a'. The wait
// that follows still finds 'b' and asks for nothing; the third call finds the script empty again
// and refills it. That makes two askers for three delivered keys, with the last 'b' left unread.
TEST(SoakHost, AsksForMoreKeysOnlyWhenTheScriptHasRunDry) {
    SoakHost host;
    std::vector<Asker> askers;
    host.setRefill([&askers](SoakHost& refilled, Asker asker) {
        askers.push_back(asker);
        refilled.type("ab");
    });
    EXPECT_EQ(host.pollKey(), KeyEvent::character('a'));
    EXPECT_EQ(host.waitKey(100), KeyEvent::character('b'));
    EXPECT_EQ(host.waitKey(100), KeyEvent::character('a'));
    EXPECT_EQ(askers, (std::vector<Asker>{Asker::poll, Asker::wait}));
    EXPECT_EQ(host.keysDelivered(), 3);
}

TEST(SoakHost, EndsTheRunWhenTheRefillAddsNothing) {
    SoakHost host;
    // The refill is called but types nothing, so the base host's poll still meets an empty script.
    // It must throw scriptEnded there, not return without a key, or a program that polls in a loop
    // would go on after its keys are used up.
    host.setRefill([](SoakHost&, Asker) {});
    try {
        host.pollKey();
        ADD_FAILURE() << "a key came from an empty script";
    } catch (const ProgramExit& exit) {
        EXPECT_EQ(exit.reason, ProgramExit::Reason::scriptEnded);
    }
}

// Calls monotonicMs, which counts towards the bound but never delivers a key, so the count only
// rises. An exception leaves the loop at once and gives its reason; normalEnd means here that no
// call threw.
ProgramExit::Reason reasonOfCalls(SoakHost& host, int calls) {
    try {
        for (int i = 0; i < calls; ++i) {
            host.monotonicMs();
        }
    } catch (const ProgramExit& exit) {
        EXPECT_EQ(exit.message, SoakHost::hangMessage);
        return exit.reason;
    }
    return ProgramExit::Reason::normalEnd;
}

TEST(SoakHost, EndsAProgramThatGoesOnWithoutAskingForAKey) {
    SoakHost host;
    host.setCallBound(10);
    host.type("k");
    EXPECT_EQ(reasonOfCalls(host, 9), ProgramExit::Reason::normalEnd);
    // The poll is the tenth call; the key it delivers starts the count again.
    EXPECT_EQ(host.pollKey(), KeyEvent::character('k'));
    // The delivered key has set the count to 0, so ten calls bring it to the bound of 10 without
    // going over it. The next call makes it 11, and that one throws.
    EXPECT_EQ(reasonOfCalls(host, 10), ProgramExit::Reason::normalEnd);
    EXPECT_EQ(reasonOfCalls(host, 1), ProgramExit::Reason::error);
    // The maximum is updated before the bound is checked, so the call that threw is counted too:
    // 11, not 10.
    EXPECT_EQ(host.mostCallsBetweenKeys(), 11);
}

TEST(SoakHost, CountsPrintedLinesWithoutKeepingThem) {
    SoakHost host;
    EXPECT_TRUE(host.printLine(""));
    EXPECT_TRUE(host.printLine("1991 = MCMXCI"));
    EXPECT_EQ(host.linesPrinted(), 2);
    EXPECT_EQ(host.lastPrinted(), "1991 = MCMXCI");
    EXPECT_TRUE(host.printedLines().empty());
}

// The stream never holds the break key or Ctrl+C, and an excluded letter in neither case.
TEST(KeyGenerator, TypesNoBreakAndNoExcludedLetter) {
    soak::KeyGenerator keys(7);
    SoakHost host;
    // Each anyKey adds exactly one key, so the loop below can poll just as many without a refill.
    // Each delivered key also restarts the call count, which keeps 20,000 polls within the default
    // bound of 1000.
    for (int i = 0; i < 20'000; ++i) {
        keys.anyKey(host, "Q");
    }
    for (int i = 0; i < 20'000; ++i) {
        const std::optional<KeyEvent> key = host.pollKey();
        ASSERT_TRUE(key.has_value());
        ASSERT_NE(key->kind, KeyEvent::Kind::breakKey);
        // The code is compared with characters only once the event is known to be one. Code 3 is
        // the character of Ctrl+C.
        if (key->kind == KeyEvent::Kind::character) {
            ASSERT_NE(key->code, 3);
            ASSERT_NE(std::toupper(key->code), 'Q');
        }
    }
}

// The order matters: the kinds seen are sorted by it and compared with lists written in the same
// order.
enum class KeyKind { digit, letter, backspace, extended, other };

// The kind of event is settled first, so that isdigit and isalpha see only character codes. Enter
// ends up as `other`, which is in no expected list, so a single stray Enter fails the test.
KeyKind kindOf(const KeyEvent& key) {
    if (key.kind == KeyEvent::Kind::extended) {
        return KeyKind::extended;
    }
    if (key.kind != KeyEvent::Kind::character) {
        return KeyKind::other;
    }
    if (std::isdigit(key.code)) {
        return KeyKind::digit;
    }
    if (std::isalpha(key.code)) {
        return KeyKind::letter;
    }
    return key.code == '\b' ? KeyKind::backspace : KeyKind::other;
}

// Each weight gives the keys of its kind, the rest are extended keys, and there are exactly
// as many keys as asked for: never Enter, a break or anything else.
TEST(KeyGenerator, EditedKeysFollowTheirWeights) {
    struct Case {
        soak::EditWeights weights;
        std::vector<KeyKind> kinds;
    };
    // The weights split a draw from 0 to 99. In the last case 0 to 34 gives a digit, 35 to 64 a
    // letter, 65 to 79 a Backspace and 80 to 99 an extended key. A weight of 100 leaves no draw
    // for the other kinds.
    const Case cases[] = {
        {{.digits = 100}, {KeyKind::digit}},
        {{.letters = 100}, {KeyKind::letter}},
        {{.backspaces = 100}, {KeyKind::backspace}},
        {{}, {KeyKind::extended}},
        {{.digits = 35, .letters = 30, .backspaces = 15},
         {KeyKind::digit, KeyKind::letter, KeyKind::backspace, KeyKind::extended}},
    };
    constexpr int count = 2'000;
    for (const Case& c : cases) {
        soak::KeyGenerator keys(11);
        SoakHost host;
        keys.editedKeys(host, count, c.weights);
        std::vector<KeyKind> seen;
        for (int i = 0; i < count; ++i) {
            const std::optional<KeyEvent> key = host.pollKey();
            ASSERT_TRUE(key.has_value());
            const KeyKind kind = kindOf(*key);
            if (std::find(seen.begin(), seen.end(), kind) == seen.end()) {
                seen.push_back(kind);
            }
        }
        // Polling `count` keys showed that there were not too few; an empty script shows that
        // there were not too many.
        EXPECT_TRUE(host.scriptEmpty());
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, c.kinds) << c.weights.digits << "/" << c.weights.letters << "/"
                                 << c.weights.backspaces;
    }
}

// Typing alone does not raise keysDelivered, so each key is polled as well.
void deliver(SoakHost& host, std::string_view keys) {
    host.type(keys);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        host.pollKey();
    }
}

TEST(SoakCounters, AddsUpTheRunsUntilAllKeysAreTyped) {
    // The goal is 5 keys. The first run ends with 3; in the second, 'd' makes 3 + 1 = 4 and leaves
    // one key, and 'e' makes 5. keysLeft includes the run still going on, while finished looks
    // only at ended runs and so needs endRun first.
    soak::SoakCounters counters(5, 0);
    SoakHost first;
    deliver(first, "abc");
    first.printLine("1 = I");
    first.printLine("");
    EXPECT_TRUE(counters.keysLeft(first));
    counters.endRun(first);
    EXPECT_FALSE(counters.finished());

    // The keys of the run that has ended count against those of the next.
    SoakHost second;
    deliver(second, "d");
    second.printLine("4 = IV");
    EXPECT_TRUE(counters.keysLeft(second));
    deliver(second, "e");
    EXPECT_FALSE(counters.keysLeft(second));
    counters.endRun(second);

    EXPECT_TRUE(counters.finished());
    EXPECT_EQ(counters.keysTyped(), 5);
    EXPECT_EQ(counters.runs(), 2);
    EXPECT_EQ(counters.linesPrinted(), 3);
}

TEST(SoakCounters, KeepsOnlyTheFirstFault) {
    soak::SoakCounters counters(1, 0);
    counters.noteFault("");
    EXPECT_TRUE(counters.firstFault().empty());
    counters.noteFault("impossible date");
    counters.noteFault("no weekday");
    EXPECT_EQ(counters.firstFault(), "impossible date");
}

}  // namespace
