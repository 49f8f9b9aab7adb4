// Quillmark driven by a long seeded stream of random keys: entries of digits, too many digits,
// letters and commas, long edits with the editing keys, print and quit commands.  No entry may
// crash it or leave it spinning, every entry must leave the state its rules say, and the heap
// must end where it began.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "console/program_exit.hpp"
#include "quillmark/screen.hpp"
#include "quillmark/state.hpp"
#include "soak_host.hpp"
#include "testkit/program_run.hpp"

namespace {

using quillmark::QuillmarkState;
using soak::SoakHost;

constexpr long fullKeyCount = 200'000;
constexpr std::uint32_t seed = 19910101;
constexpr long warmUpKeys = 10'000;
// The longest numeral, for 9,888,888, has 33 letters.
constexpr std::size_t longestNumeral = 33;

bool onlyOf(std::string_view text, std::string_view allowed) {
    return text.find_first_not_of(allowed) == std::string_view::npos;
}

bool isNumberEntry(std::string_view entry) {
    return entry.size() <= 7 && onlyOf(entry, "0123456789");
}

// One program run on the heap: its console holds the screen pages.
struct SoakRun {
    SoakHost host;
    console::Console console{host};
    QuillmarkState state;
};

// How the paths of an entry were taken over the whole stream.
struct Coverage {
    long entries = 0;
    long conversions = 0;
    long refusals = 0;
    long prints = 0;
    long runs = 0;
};

// Makes the key stream, one entry at a time, and checks what each entry left behind.
class SoakDriver {
  public:
    explicit SoakDriver(long keyCount) : keyCount_(keyCount) {}

    void refill(SoakHost& host) {
        if (keysBefore_ + host.keysDelivered() >= keyCount_) {
            return;  // the script stays empty and the run ends
        }
        typeEntry(host);
        heap_.sample(keysBefore_ + host.keysDelivered());
    }

    // An entry of digits only becomes the last conversion; P prints the last conversion;
    // anything else leaves it alone.
    void afterEntry(const QuillmarkState& before, const QuillmarkState& after, const SoakHost& host,
                    long linesBefore) {
        ++coverage_.entries;
        if (!firstFault_.empty()) {
            return;
        }
        const std::string& entry = after.entry;
        const std::string conversion = after.lastNumber + " = " + after.numeral;
        if (entry.size() > 255) {
            firstFault_ = "an entry of " + std::to_string(entry.size()) + " characters";
        } else if (isNumberEntry(entry)) {
            ++coverage_.conversions;
            if (after.lastNumber != entry || !onlyOf(after.numeral, "IVXLCDM") ||
                after.numeral.size() > longestNumeral || !onlyOf(after.overbarLine, " _") ||
                after.overbarLine.size() > after.numeral.size() ||
                after.numeral.empty() != onlyOf(entry, "0")) {
                firstFault_ = "\"" + entry + "\" became " + after.numeral + " under \"" +
                              after.overbarLine + "\"";
            }
        } else {
            ++coverage_.refusals;
            if (after.lastNumber != before.lastNumber || after.numeral != before.numeral ||
                after.overbarLine != before.overbarLine) {
                firstFault_ = "the refused entry \"" + entry + "\" changed the last conversion";
            }
        }
        const bool isPrint = entry == "P" || entry == "p";
        coverage_.prints += isPrint ? 1 : 0;
        const long expectedLines = linesBefore + (isPrint ? 2 : 0);
        if (host.linesPrinted() != expectedLines || (isPrint && host.lastPrinted() != conversion)) {
            firstFault_ = "the printer after \"" + entry + "\" has \"" + host.lastPrinted() + "\"";
        }
    }

    void endRun(const SoakHost& host) {
        keysBefore_ += host.keysDelivered();
        mostCalls_ = std::max(mostCalls_, host.mostCallsBetweenKeys());
        ++coverage_.runs;
    }

    bool finished() const { return keysBefore_ >= keyCount_; }
    long keysTyped() const { return keysBefore_; }
    int mostCallsBetweenKeys() const { return mostCalls_; }
    const Coverage& coverage() const { return coverage_; }
    const std::string& firstFault() const { return firstFault_; }
    const soak::HeapWatch& heap() const { return heap_; }

  private:
    void typeEntry(SoakHost& host) {
        const int roll = keys_.below(1000);
        if (roll < 1) {
            host.type(keys_.chance(50) ? "Q" : "q");  // the run ends; the next one starts afresh
        } else if (roll < 300) {
            typeDigits(host, keys_.between(1, 7));
        } else if (roll < 350) {
            typeDigits(host, keys_.between(8, 12));
        } else if (roll < 450) {
            host.type(keys_.chance(50) ? "P" : "p");
        } else if (roll < 500) {
            // Enter alone: the conversion of nothing.
        } else if (roll < 550) {
            static constexpr std::string_view refused[] = {"1,000", "1.000", "-5",  "3.5",
                                                           "+7",    "Q ",    " 12", "p1"};
            host.type(keys_.pick(refused));
        } else {
            editedEntry(host);
        }
        host.type("\r");
    }

    void typeDigits(SoakHost& host, int count) {
        for (int i = 0; i < count; ++i) {
            host.type(std::string(1, keys_.digit()));
        }
    }

    // Up to a hundred keys of typing and editing, without Enter; now and then past the line's
    // 255 characters.
    void editedEntry(SoakHost& host) {
        const int length = keys_.chance(2) ? keys_.between(250, 300) : keys_.between(1, 100);
        for (int i = 0; i < length; ++i) {
            const int kind = keys_.below(100);
            if (kind < 50) {
                host.type(std::string(1, keys_.digit()));
            } else if (kind < 70) {
                host.type(std::string(1, keys_.letter()));
            } else if (kind < 82) {
                host.type("\b");
            } else {
                host.press(keys_.extendedKey());
            }
        }
    }

    soak::KeyGenerator keys_{soak::soakSeed(seed)};
    long keyCount_ = 0;
    long keysBefore_ = 0;  // keys delivered in the runs that have ended
    int mostCalls_ = 0;
    Coverage coverage_;
    std::string firstFault_;
    soak::HeapWatch heap_{warmUpKeys};
};

// One program run: the fixed screen, then entries until Q or the end of the stream.
console::ProgramExit runOnce(SoakDriver& driver) {
    auto run = std::make_unique<SoakRun>();
    run->host.setRefill([&driver](SoakHost& host, SoakHost::Asker) { driver.refill(host); });
    const console::ProgramExit exit =
        testkit::runProgram(run->console, [&](console::Console& console) {
            quillmark::drawFixedScreen(console);
            for (;;) {
                const QuillmarkState before = run->state;
                const long linesBefore = run->host.linesPrinted();
                quillmark::handleEntry(run->state, console);
                driver.afterEntry(before, run->state, run->host, linesBefore);
            }
        });
    driver.endRun(run->host);
    return exit;
}

TEST(QuillmarkSoak, RandomKeysNeverCrashHangOrLoseTheLastConversion) {
    SoakDriver driver(soak::soakKeyCount(fullKeyCount));
    const double seconds = soak::soakUntilFinished(driver, runOnce);
    if (HasFailure()) {
        return;
    }

    const Coverage& coverage = driver.coverage();
    std::cout << "Quillmark soak: " << driver.keysTyped() << " keys in " << seconds << " s, "
              << coverage.runs << " runs, " << coverage.entries << " entries ("
              << coverage.conversions << " converted, " << coverage.refusals << " refused, "
              << coverage.prints << " printed), at most " << driver.mostCallsBetweenKeys()
              << " host calls between keys; heap " << driver.heap().atStart() << " -> "
              << driver.heap().atEnd() << " bytes, resident " << driver.heap().residentAtStart()
              << " -> " << soak::residentBytes() << " bytes\n";

    EXPECT_LE(driver.heap().atEnd(), driver.heap().atStart() + soak::HeapWatch::marginBytes);
    // A shorter stream (SOAK_KEYS) need not reach every path.
    if (driver.keysTyped() >= fullKeyCount) {
        EXPECT_GE(coverage.conversions, 1000);
        EXPECT_GE(coverage.refusals, 1000);
        EXPECT_GE(coverage.prints, 500);
        EXPECT_GE(coverage.runs, 3);
    }
}

}  // namespace
