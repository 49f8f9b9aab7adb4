// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include <unistd.h>

#include <gtest/gtest.h>

#include "console/console.hpp"
#include "console/keys.hpp"
#include "console/program_exit.hpp"
#include "hosts/headless/headless_host.hpp"
#include "testkit/program_run.hpp"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count; GCC installs no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace soak {

// Bytes of heap in use.  Under AddressSanitizer its own allocator serves every allocation and
// keeps freed blocks in quarantine, so only its count of live bytes says whether the heap grew.
inline std::size_t liveHeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    // Large blocks are mapped on their own and counted apart from the arena.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// The resident-set size of the process, for the report.
inline std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t sizePages = 0;
    std::size_t residentPages = 0;
    statm >> sizePages >> residentPages;
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// A whole number from the environment, or the fallback when the variable is not set.
inline long environmentNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtol(text, nullptr, 10) : fallback;
}

// The number of keys a soak types: SOAK_KEYS when set (for a quick look while working on a
// program), else the full count.
inline long soakKeyCount(long fullCount) {
    return environmentNumber("SOAK_KEYS", fullCount);
}

// The seed of the key stream: SOAK_SEED when set (to try another stream), else the soak's own.
inline std::uint32_t soakSeed(std::uint32_t ownSeed) {
    return static_cast<std::uint32_t>(environmentNumber("SOAK_SEED", ownSeed));
}

// The heap in use once a soak is warmed up (every path taken once) and at its latest sample.
// Samples are taken where the script has run dry, so the script itself holds nothing.
class HeapWatch {
  public:
    explicit HeapWatch(long warmUpKeys) : warmUpKeys_(warmUpKeys) {}

    void sample(long keysTyped) {
        if (atStart_ == 0 && keysTyped >= warmUpKeys_) {
            atStart_ = liveHeapBytes();
            residentAtStart_ = residentBytes();
        }
        atEnd_ = liveHeapBytes();
    }
    std::size_t atStart() const { return atStart_; }
    std::size_t atEnd() const { return atEnd_; }
    std::size_t residentAtStart() const { return residentAtStart_; }

    // The allocator's per-thread caches count as heap in use and fill up over a run by some
    // kilobytes; growth of a byte per key goes beyond this.
    static constexpr std::size_t marginBytes = 64 * 1024;

  private:
    long warmUpKeys_ = 0;
    std::size_t atStart_ = 0;
    std::size_t atEnd_ = 0;
    std::size_t residentAtStart_ = 0;
};

// A headless host for long random runs.  It asks for more keys whenever the program waits for
// one and the script is empty, so a run of any length needs only a small script at a time, and
// it counts the host calls made between two key deliveries: a program that goes on calling the
// host without ever asking for a key ends with ProgramExit (Reason::error) instead of hanging.
class SoakHost : public hosts::HeadlessHost {
  public:
    // How the program asked for the key: the Tidewell key loop polls, prompts and pages wait.
    enum class Asker { poll, wait };
    using Refill = std::function<void(SoakHost&, Asker)>;

    static constexpr int defaultCallBound = 1000;
    static constexpr std::string_view hangMessage = "no key asked for within the call bound";

    void setRefill(Refill refill) { refill_ = std::move(refill); }
    void setCallBound(int calls) { callBound_ = calls; }

    long keysDelivered() const { return keysDelivered_; }
    int mostCallsBetweenKeys() const { return mostCalls_; }
    long linesPrinted() const { return linesPrinted_; }
    const std::string& lastPrinted() const { return lastPrinted_; }

    void present(const console::Page& page, const console::Palette& palette,
                 const console::PixelRect& changed) override {
        countCall();
        HeadlessHost::present(page, palette, changed);
    }
    std::optional<console::KeyEvent> pollKey() override { return nextKey(Asker::poll); }
    std::optional<console::KeyEvent> waitKey(int timeoutMs) override {
        countCall();
        if (scriptEmpty() && refill_) {
            refill_(*this, Asker::wait);
        }
        return delivered(HeadlessHost::waitKey(timeoutMs));
    }
    console::LocalTime localTime() override {
        countCall();
        return HeadlessHost::localTime();
    }
    std::int64_t monotonicMs() override {
        countCall();
        return HeadlessHost::monotonicMs();
    }
    void sleepMs(int delayMs) override {
        countCall();
        HeadlessHost::sleepMs(delayMs);
    }
    void beep() override {
        countCall();
        HeadlessHost::beep();
    }
    // Printed lines are counted, not kept, so that a long run's printer does not grow the heap.
    bool printLine(std::string_view line) override {
        countCall();
        ++linesPrinted_;
        lastPrinted_ = line;
        return true;
    }

  private:
    std::optional<console::KeyEvent> nextKey(Asker asker) {
        countCall();
        if (scriptEmpty() && refill_) {
            refill_(*this, asker);
        }
        return delivered(HeadlessHost::pollKey());
    }
    std::optional<console::KeyEvent> delivered(std::optional<console::KeyEvent> key) {
        if (key) {
            ++keysDelivered_;
            callsSinceKey_ = 0;
        }
        return key;
    }
    void countCall() {
        ++callsSinceKey_;
        if (callsSinceKey_ > mostCalls_) {
            mostCalls_ = callsSinceKey_;
        }
        if (callsSinceKey_ > callBound_) {
            throw console::ProgramExit{console::ProgramExit::Reason::error, 1,
                                       std::string(hangMessage)};
        }
    }

    Refill refill_;
    int callBound_ = defaultCallBound;
    int callsSinceKey_ = 0;
    int mostCalls_ = 0;
    long keysDelivered_ = 0;
    long linesPrinted_ = 0;
    std::string lastPrinted_;
};

// How an edited line is typed: the percentage of digits, letters and Backspaces among its keys;
// the rest are extended keys.
struct EditWeights {
    int digits = 0;
    int letters = 0;
    int backspaces = 0;
};

// Random keys of the kinds a user types: letters, digits, Enter, Backspace and extended keys.
// Ctrl+C never comes: it would end the program with "*Break*".
class KeyGenerator {
  public:
    explicit KeyGenerator(std::uint32_t seed) : random_(seed) {}

    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
    int between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    bool chance(int percent) { return below(100) < percent; }
    template <class Range>
    auto pick(const Range& range) {
        return range[below(static_cast<int>(std::size(range)))];
    }

    // A letter of either case that is none of the excluded ones (given in upper case).
    char letter(std::string_view excluded = {}) {
        for (;;) {
            const char upper = static_cast<char>('A' + below(26));
            if (excluded.find(upper) == std::string_view::npos) {
                return chance(50) ? upper : static_cast<char>(upper - 'A' + 'a');
            }
        }
    }
    char digit() { return static_cast<char>('0' + below(10)); }
    std::uint8_t extendedKey() {
        static constexpr std::uint8_t scans[] = {
            console::scan::left,    console::scan::right,    console::scan::home,
            console::scan::end,     console::scan::up,       console::scan::down,
            console::scan::pageUp,  console::scan::pageDown, console::scan::insert,
            console::scan::del,     console::scan::ctrlLeft, console::scan::ctrlRight,
            console::scan::ctrlEnd, console::scan::f1,       console::scan::f10,
            console::scan::f11,     console::scan::f12,
        };
        return pick(scans);
    }

    // One key of any kind into the host; letters only from outside the excluded ones.
    void anyKey(SoakHost& host, std::string_view excludedLetters = {}) {
        const int kind = below(100);
        if (kind < 30) {
            host.type(std::string(1, digit()));
        } else if (kind < 60) {
            host.type(std::string(1, letter(excludedLetters)));
        } else if (kind < 75) {
            host.type("\r");
        } else if (kind < 85) {
            host.type("\b");
        } else {
            host.press(extendedKey());
        }
    }

    // `count` keys of typing and editing a line into the host, without Enter.
    void editedKeys(SoakHost& host, int count, const EditWeights& weights) {
        for (int i = 0; i < count; ++i) {
            const int kind = below(100);
            if (kind < weights.digits) {
                host.type(std::string(1, digit()));
            } else if (kind < weights.digits + weights.letters) {
                host.type(std::string(1, letter()));
            } else if (kind < weights.digits + weights.letters + weights.backspaces) {
                host.type("\b");
            } else {
                host.press(extendedKey());
            }
        }
    }

  private:
    std::mt19937 random_;
};

// What a soak keeps count of over its runs: the keys typed, the runs, the lines printed, the
// most host calls between two keys, the first fault its driver found and the heap.
class SoakCounters {
  public:
    SoakCounters(long keyCount, long warmUpKeys) : keyCount_(keyCount), heap_(warmUpKeys) {}

    // Whether the stream has keys left to type into the host of the run that goes on now.
    bool keysLeft(const SoakHost& host) const {
        return keysBefore_ + host.keysDelivered() < keyCount_;
    }
    void sampleHeap(const SoakHost& host) { heap_.sample(keysBefore_ + host.keysDelivered()); }
    void endRun(const SoakHost& host) {
        keysBefore_ += host.keysDelivered();
        linesPrinted_ += host.linesPrinted();
        mostCalls_ = std::max(mostCalls_, host.mostCallsBetweenKeys());
        ++runs_;
    }
    // Only the first fault is kept: the later ones are often its consequences.
    void noteFault(std::string fault) {
        if (firstFault_.empty()) {
            firstFault_ = std::move(fault);
        }
    }

    bool finished() const { return keysBefore_ >= keyCount_; }
    long keysTyped() const { return keysBefore_; }
    long runs() const { return runs_; }
    long linesPrinted() const { return linesPrinted_; }
    int mostCallsBetweenKeys() const { return mostCalls_; }
    const std::string& firstFault() const { return firstFault_; }
    const HeapWatch& heap() const { return heap_; }

  private:
    long keyCount_ = 0;
    long keysBefore_ = 0;  // keys delivered in the runs that have ended
    long runs_ = 0;
    long linesPrinted_ = 0;
    int mostCalls_ = 0;
    std::string firstFault_;
    HeapWatch heap_;
};

// One program run on a fresh `Run` (a SoakHost `host`, a `console` on it and the program's state):
// `program(driver, run, console)` runs until it ends or the driver's stream does.  The driver types
// keys by `typeKeys(host, asker)` whenever the script has run dry and keeps its `counters()`.
template <class Run, class Driver, class Program>
console::ProgramExit runOnce(Driver& driver, const Program& program) {
    // A run holds screen pages of about a megabyte, too much for the stack.
    auto run = std::make_unique<Run>();
    SoakCounters& counters = driver.counters();
    run->host.setRefill([&driver, &counters](SoakHost& host, SoakHost::Asker asker) {
        // With no keys left the script stays empty and the run ends.
        if (counters.keysLeft(host)) {
            driver.typeKeys(host, asker);
            counters.sampleHeap(host);
        }
    });
    const console::ProgramExit exit = testkit::runProgram(
        run->console,
        [&driver, &run, &program](console::Console& console) { program(driver, *run, console); });
    counters.endRun(run->host);
    return exit;
}

// Starts runs (see runOnce) until the driver has typed all its keys; each run must end without
// an error and without a fault the driver found.  Returns the seconds it took.
template <class Run, class Driver, class Program>
double soakUntilFinished(Driver& driver, const Program& program) {
    const SoakCounters& counters = driver.counters();
    const auto start = std::chrono::steady_clock::now();
    while (!counters.finished()) {
        const console::ProgramExit exit = runOnce<Run>(driver, program);
        EXPECT_NE(exit.reason, console::ProgramExit::Reason::error)
            << exit.message << " after " << counters.keysTyped() << " keys";
        EXPECT_TRUE(counters.firstFault().empty())
            << counters.firstFault() << " after " << counters.keysTyped() << " keys";
        if (exit.reason == console::ProgramExit::Reason::error || !counters.firstFault().empty()) {
            break;
        }
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Prints the line a soak ends with: the keys, seconds and runs, what the stream reached, the most
// host calls between keys and the heap and resident size from the warmed-up start to the end.
inline void printReport(std::string_view program, const SoakCounters& counters, double seconds,
                        std::string_view reached) {
    const HeapWatch& heap = counters.heap();
    std::cout << program << " soak: " << counters.keysTyped() << " keys in " << seconds << " s, "
              << counters.runs() << " runs, " << reached << ", at most "
              << counters.mostCallsBetweenKeys() << " host calls between keys; heap "
              << heap.atStart() << " -> " << heap.atEnd() << " bytes, resident "
              << heap.residentAtStart() << " -> " << residentBytes() << " bytes\n";
}

// A warmed-up soak must not grow the heap with the keys it types.
inline void expectHeapHeld(const HeapWatch& heap) {
    EXPECT_LE(heap.atEnd(), heap.atStart() + HeapWatch::marginBytes);
}

}  // namespace soak
