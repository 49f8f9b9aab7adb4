// SPDX-License-Identifier: MIT
// Quillmark driven by a long seeded stream of random keys: entries of digits, too many digits,
// letters and commas, long edits with the editing keys, print and quit commands.  No entry may
// crash it or leave it spinning, every entry must leave the state its rules say, and the heap
// must end where it began.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "console/console.hpp"
#include "quillmark/screen.hpp"
#include "quillmark/state.hpp"
#include "soak_host.hpp"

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
};

// Makes the key stream, one entry at a time, and checks what each entry left behind.
class SoakDriver {
  public:
    explicit SoakDriver(long keyCount) : counters_(keyCount, warmUpKeys) {}

    // Quillmark asks for keys only at its entry line, so how it asks does not matter.
    void typeKeys(SoakHost& host, SoakHost::Asker) { typeEntry(host); }

    // An entry of digits only becomes the last conversion; P prints the last conversion;
    // anything else leaves it alone.
    void afterEntry(const QuillmarkState& before, const QuillmarkState& after, const SoakHost& host,
                    long linesBefore) {
        ++coverage_.entries;
        if (!counters_.firstFault().empty()) {
            return;
        }
        const std::string& entry = after.entry;
        const std::string conversion = after.lastNumber + " = " + after.numeral;
        std::string fault;
        if (entry.size() > 255) {
            fault = "an entry of " + std::to_string(entry.size()) + " characters";
        } else if (isNumberEntry(entry)) {
            ++coverage_.conversions;
            if (after.lastNumber != entry || !onlyOf(after.numeral, "IVXLCDM") ||
                after.numeral.size() > longestNumeral || !onlyOf(after.overbarLine, " _") ||
                after.overbarLine.size() > after.numeral.size() ||
                after.numeral.empty() != onlyOf(entry, "0")) {
                fault = "\"" + entry + "\" became " + after.numeral + " under \"" +
                        after.overbarLine + "\"";
            }
        } else {
            ++coverage_.refusals;
            if (after.lastNumber != before.lastNumber || after.numeral != before.numeral ||
                after.overbarLine != before.overbarLine) {
                fault = "the refused entry \"" + entry + "\" changed the last conversion";
            }
        }
        const bool isPrint = entry == "P" || entry == "p";
        coverage_.prints += isPrint ? 1 : 0;
        const long expectedLines = linesBefore + (isPrint ? 2 : 0);
        if (host.linesPrinted() != expectedLines || (isPrint && host.lastPrinted() != conversion)) {
            fault = "the printer after \"" + entry + "\" has \"" + host.lastPrinted() + "\"";
        }
        counters_.noteFault(std::move(fault));
    }

    soak::SoakCounters& counters() { return counters_; }
    const Coverage& coverage() const { return coverage_; }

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

    // Up to a hundred keys of typing and editing; now and then past the line's 255 characters.
    void editedEntry(SoakHost& host) {
        static constexpr soak::EditWeights edits{.digits = 50, .letters = 20, .backspaces = 12};
        const int length = keys_.chance(2) ? keys_.between(250, 300) : keys_.between(1, 100);
        keys_.editedKeys(host, length, edits);
    }

    soak::KeyGenerator keys_{soak::soakSeed(seed)};
    soak::SoakCounters counters_;
    Coverage coverage_;
};

// One program run: the fixed screen, then entries until Q or the end of the stream.
void runEntries(SoakDriver& driver, SoakRun& run, console::Console& console) {
    quillmark::drawFixedScreen(console);
    for (;;) {
        const QuillmarkState before = run.state;
        const long linesBefore = run.host.linesPrinted();
        quillmark::handleEntry(run.state, console);
        driver.afterEntry(before, run.state, run.host, linesBefore);
    }
}

TEST(QuillmarkSoak, RandomKeysNeverCrashHangOrLoseTheLastConversion) {
    SoakDriver driver(soak::soakKeyCount(fullKeyCount));
    const double seconds = soak::soakUntilFinished<SoakRun>(driver, runEntries);
    if (HasFailure()) {
        return;
    }

    const soak::SoakCounters& counters = driver.counters();
    const Coverage& coverage = driver.coverage();
    std::ostringstream reached;
    reached << coverage.entries << " entries (" << coverage.conversions << " converted, "
            << coverage.refusals << " refused, " << coverage.prints << " printed)";
    soak::printReport("Quillmark", counters, seconds, reached.str());

    soak::expectHeapHeld(counters.heap());
    // A shorter stream (SOAK_KEYS) need not reach every path.
    if (counters.keysTyped() >= fullKeyCount) {
        EXPECT_GE(coverage.conversions, 1000);
        EXPECT_GE(coverage.refusals, 1000);
        EXPECT_GE(coverage.prints, 500);
        EXPECT_GE(counters.runs(), 3);
    }
}

}  // namespace
