#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include <unistd.h>

#include <gtest/gtest.h>

#include "console/keys.hpp"
#include "console/program_exit.hpp"
#include "console/scripted_host.hpp"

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

// A scripted host for long random runs.  It asks for more keys whenever the program waits for
// one and the script is empty, so a run of any length needs only a small script at a time, and
// it counts the host calls made between two key deliveries: a program that goes on calling the
// host without ever asking for a key ends with ProgramExit (Reason::error) instead of hanging.
class SoakHost : public console::ScriptedHost {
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

    void present(const console::Page& page, const console::Palette& palette) override {
        countCall();
        ScriptedHost::present(page, palette);
    }
    std::optional<console::KeyEvent> pollKey() override { return nextKey(Asker::poll); }
    std::optional<console::KeyEvent> waitKey(int timeoutMs) override {
        countCall();
        if (scriptEmpty() && refill_) {
            refill_(*this, Asker::wait);
        }
        return delivered(ScriptedHost::waitKey(timeoutMs));
    }
    console::LocalTime localTime() override {
        countCall();
        return ScriptedHost::localTime();
    }
    std::int64_t monotonicMs() override {
        countCall();
        return ScriptedHost::monotonicMs();
    }
    void sleepMs(int delayMs) override {
        countCall();
        ScriptedHost::sleepMs(delayMs);
    }
    void beep() override {
        countCall();
        ScriptedHost::beep();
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
        return delivered(ScriptedHost::pollKey());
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

  private:
    std::mt19937 random_;
};

// Starts runs until the driver has typed all its keys; each run must end without an error and
// without a fault the driver found.  Returns the seconds it took.
template <class Driver, class RunOnce>
double soakUntilFinished(Driver& driver, RunOnce runOnce) {
    const auto start = std::chrono::steady_clock::now();
    while (!driver.finished()) {
        const console::ProgramExit exit = runOnce(driver);
        EXPECT_NE(exit.reason, console::ProgramExit::Reason::error)
            << exit.message << " after " << driver.keysTyped() << " keys";
        EXPECT_TRUE(driver.firstFault().empty())
            << driver.firstFault() << " after " << driver.keysTyped() << " keys";
        if (exit.reason == console::ProgramExit::Reason::error || !driver.firstFault().empty()) {
            break;
        }
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace soak
