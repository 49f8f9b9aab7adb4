#include "soak_host.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "console/keys.hpp"
#include "console/program_exit.hpp"

namespace {

using console::KeyEvent;
using console::ProgramExit;
using soak::SoakHost;
using Asker = SoakHost::Asker;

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
    host.setRefill([](SoakHost&, Asker) {});
    try {
        host.pollKey();
        ADD_FAILURE() << "a key came from an empty script";
    } catch (const ProgramExit& exit) {
        EXPECT_EQ(exit.reason, ProgramExit::Reason::scriptEnded);
    }
}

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
    EXPECT_EQ(reasonOfCalls(host, 10), ProgramExit::Reason::normalEnd);
    EXPECT_EQ(reasonOfCalls(host, 1), ProgramExit::Reason::error);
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
    for (int i = 0; i < 20'000; ++i) {
        keys.anyKey(host, "Q");
    }
    for (int i = 0; i < 20'000; ++i) {
        const std::optional<KeyEvent> key = host.pollKey();
        ASSERT_TRUE(key.has_value());
        ASSERT_NE(key->kind, KeyEvent::Kind::breakKey);
        if (key->kind == KeyEvent::Kind::character) {
            ASSERT_NE(key->code, 3);
            ASSERT_NE(std::toupper(key->code), 'Q');
        }
    }
}

}  // namespace
