// SPDX-License-Identifier: MIT
#include "hosts/headless/headless_host.hpp"

#include <algorithm>
#include <stdexcept>

#include "calendar/gregorian.hpp"
#include "console/program_exit.hpp"

namespace hosts {

using console::copyRect;
using console::KeyEvent;
using console::LocalTime;
using console::Page;
using console::Palette;
using console::PixelRect;
using console::ProgramExit;
namespace keycode = console::keycode;
using console::screenHeightPx;
using console::screenWidthPx;

namespace {

constexpr std::int64_t msPerDay = 24LL * 60 * 60 * 1000;

// Steps one day at a time, so month lengths and leap years come from daysInMonth. 30 April plus 2
// days goes to 1 May, then 2 May. Zero or fewer days leave the date alone.
void advanceDays(LocalTime& time, std::int64_t days) {
    for (; days > 0; --days) {
        if (++time.day <= calendar::daysInMonth(time.year, time.month)) {
            continue;
        }
        time.day = 1;
        if (++time.month > 12) {
            time.month = 1;
            ++time.year;
        }
    }
}

// Expects elapsedMs not to be negative. 23:59:59.50 plus 700 ms makes 86,400,200 ms: one day over
// with 200 ms left, so the next day at 00:00:00.20.
LocalTime later(LocalTime time, std::int64_t elapsedMs) {
    const std::int64_t msOfDay =
        ((time.hour * 60LL + time.minute) * 60 + time.second) * 1000 + time.hundredths * 10LL;
    const std::int64_t total = msOfDay + elapsedMs;
    advanceDays(time, total / msPerDay);
    const std::int64_t rest = total % msPerDay;
    time.hour = static_cast<int>(rest / 3'600'000);
    time.minute = static_cast<int>(rest / 60'000 % 60);
    time.second = static_cast<int>(rest / 1000 % 60);
    time.hundredths = static_cast<int>(rest % 1000 / 10);
    return time;
}

}  // namespace

HeadlessHost& HeadlessHost::type(std::string_view text) {
    for (const char c : text) {
        const auto code = static_cast<std::uint8_t>(c == '\n' ? keycode::enter : c);
        script_.push_back(Step{Step::Kind::key, 0, KeyEvent::character(code)});
    }
    return *this;
}

HeadlessHost& HeadlessHost::press(std::uint8_t scanCode) {
    script_.push_back(Step{Step::Kind::key, 0, KeyEvent::extended(scanCode)});
    return *this;
}

HeadlessHost& HeadlessHost::pressBreak() {
    script_.push_back(Step{Step::Kind::key, 0, KeyEvent::breakKey()});
    return *this;
}

HeadlessHost& HeadlessHost::idle(int elapsedMs) {
    // Even an idle of 0 ms is a step: it answers one poll or wait with no key.
    script_.push_back(Step{Step::Kind::idle, elapsedMs, KeyEvent{}});
    return *this;
}

HeadlessHost& HeadlessHost::stillFor(int elapsedMs) {
    // A still step must have time left, since nextStep clamps between 1 and that time and
    // std::clamp needs its bounds in order.
    if (elapsedMs > 0) {
        script_.push_back(Step{Step::Kind::still, elapsedMs, KeyEvent{}});
    }
    return *this;
}

void HeadlessHost::setLocalTime(const LocalTime& time) {
    startTime_ = time;
    // Only the wall clock is set anew; monotonicMs and elapsedMs run on.
    startMs_ = nowMs_;
}

void HeadlessHost::present(const Page& page, const Palette& palette, const PixelRect& changed) {
    // Checked before anything is stored, so a refused rectangle leaves the picture, palette and
    // count as they were.
    const bool onPage = changed.x >= 0 && changed.y >= 0 && changed.width > 0 &&
                        changed.height > 0 && changed.x + changed.width <= screenWidthPx &&
                        changed.y + changed.height <= screenHeightPx;
    if (!onPage) {
        throw std::logic_error("a present's changed rectangle must be a part of the page");
    }
    copyRect(page, presented_, changed);
    presentedPalette_ = palette;
    lastChanged_ = changed;
    ++presentCount_;
}

std::optional<KeyEvent> HeadlessHost::nextStep(int timeoutMs) {
    if (script_.empty()) {
        throw ProgramExit{ProgramExit::Reason::scriptEnded, 0, {}};
    }
    Step& step = script_.front();
    if (step.kind == Step::Kind::still) {
        // Of a still step of 100 ms, a wait of 30 takes 30 and leaves 70; a wait of 500 then takes
        // those 70 and ends the step. A poll, with timeout 0, takes 1.
        const int lastedMs = std::clamp(timeoutMs, 1, step.elapsedMs);
        advance(lastedMs);
        step.elapsedMs -= lastedMs;
        if (step.elapsedMs == 0) {
            script_.pop_front();
        }
        return std::nullopt;
    }
    // Copied, because pop_front destroys the step that the reference names.
    const Step taken = step;
    script_.pop_front();
    if (taken.kind == Step::Kind::idle) {
        advance(taken.elapsedMs);
        return std::nullopt;
    }
    return taken.key;
}

std::optional<KeyEvent> HeadlessHost::pollKey() {
    // Counted before nextStep can throw, so the request that ends the run is included.
    ++polls_;
    return nextStep(0);
}

std::optional<KeyEvent> HeadlessHost::waitKey(int timeoutMs) {
    ++waits_;
    return nextStep(timeoutMs);
}

LocalTime HeadlessHost::localTime() {
    // Worked out from the start time at each call, so milliseconds cut off in the hundredths do
    // not add up to a drift.
    return later(startTime_, nowMs_ - startMs_);
}

void HeadlessHost::sleepMs(int delayMs) {
    advance(delayMs);
}

void HeadlessHost::advance(int elapsedMs) {
    // Negative delays are ignored, which keeps the monotonic clock from going back.
    if (elapsedMs > 0) {
        nowMs_ += elapsedMs;
    }
}

bool HeadlessHost::printerFailing() const {
    // A negative limit, the default, means the printer does not fail. With a limit of 2, two lines
    // are kept and the third is refused; refused lines are not stored, so the fault stays.
    return printerFailsAfter_ >= 0 && static_cast<int>(printed_.size()) >= printerFailsAfter_;
}

bool HeadlessHost::printLine(std::string_view line) {
    if (printerFailing()) {
        return false;
    }
    printed_.emplace_back(line);
    return true;
}

std::error_code HeadlessHost::printerFault() const {
    // Follows the same test as printLine, so the fault already shows once the last allowed line is
    // printed, before one is refused.
    return printerFailing() ? std::make_error_code(std::errc::io_error) : std::error_code{};
}

bool HeadlessHost::takeBreak() {
    // The keys before the script's first pause are the ones typed so far.
    for (auto step = script_.begin(); step != script_.end() && step->kind == Step::Kind::key;
         ++step) {
        if (step->key.kind == KeyEvent::Kind::breakKey) {
            // Erasing invalidates the iterator, so the search must end here; a later break key
            // stays in the script.
            script_.erase(step);
            return true;
        }
    }
    return false;
}

}  // namespace hosts
