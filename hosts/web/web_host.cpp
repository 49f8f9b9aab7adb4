// SPDX-License-Identifier: MIT
#include "hosts/web/web_host.hpp"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "console/cp437_text.hpp"
#include "console/text.hpp"

// The page side, in web/console_page.js.  The waits suspend the program until they return.
extern "C" {
void webPageOpen(hosts::WebHost* host);
void webPagePresent(const std::uint32_t* rgba, int leftPx, int topPx, int widthPx, int heightPx);
// Returns after timeoutMs, or sooner when a key arrives.
void webPageWaitForKey(int timeoutMs);
// Returns at the browser's next turn, after the events and the painting that wait.
void webPageYield();
// Year, month, day, hour, minute, second and hundredths, in that order.
void webPageLocalTime(int* fields);
void webPageBeep(int toneHz, int durationMs);
void webPagePrint(const char* utf8Line);
// The 25 rows of the screen's text, each ended by a line feed.
void webPageShowText(const char* utf8Rows);
// Shows the notice and its "Start again" button; returns when the button was pressed.
void webPageWaitForStartAgain(const char* utf8Notice);
}

namespace hosts {

using console::attributeCount;
using console::attributeRgb;
using console::beepDurationMs;
using console::beepToneHz;
using console::copyRect;
using console::KeyEvent;
using console::LocalTime;
using console::Page;
using console::Palette;
using console::PixelRect;
using console::Rgb;
using console::screenHeightPx;
using console::screenWidthPx;
using console::textRow;
using console::textRows;
using console::utf8FromCp437;

namespace {

// Modifier bits of a key press, as the page passes them.
constexpr int ctrlBit = 1;
constexpr int altBit = 2;
constexpr int metaBit = 4;
constexpr int numLockBit = 8;
constexpr int shiftBit = 16;
constexpr int textSelectedBit = 32;

// The longest the program keeps the browser waiting while it draws or prints: short enough for
// the page to answer at once and to show the pictures at its frame rate, long enough that the
// turns cost the run little.
constexpr int busyLimitMs = 16;

// RGBA in memory order, as the canvas takes it.
std::uint32_t canvasPixel(const Rgb& rgb) {
    return 0xFF000000u | (std::uint32_t{rgb.blue} << 16) | (std::uint32_t{rgb.green} << 8) |
           std::uint32_t{rgb.red};
}

PixelRect boundingRect(const PixelRect& a, const PixelRect& b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width);
    const int bottom = std::max(a.y + a.height, b.y + b.height);
    return PixelRect{left, top, right - left, bottom - top};
}

std::string screenText(const Page& page) {
    std::string text;
    for (int row = 1; row <= textRows; ++row) {
        text += utf8FromCp437(textRow(page, row)) + '\n';
    }
    return text;
}

}  // namespace

WebHost::WebHost() : pixels_(screenWidthPx * screenHeightPx), shown_(1) {
    webPageOpen(this);
}

// The canvas is drawn at the browser's next turn, not at every present: the browser shows
// nothing before its turn, and a printing run presents many charts in one.
void WebHost::present(const Page& page, const Palette& palette, const PixelRect& changed) {
    copyRect(page, shown_.front(), changed);
    shown_.front().printed = page.printed;
    shownPalette_ = palette;
    undrawn_ = undrawn_ ? boundingRect(*undrawn_, changed) : changed;
    textChanged_ = true;
    giveTurnIfBusy();
}

// Only the rectangle changed since the canvas was last drawn is converted and drawn; the canvas
// keeps the rest.
void WebHost::drawCanvas() {
    if (!undrawn_) {
        return;
    }
    std::array<std::uint32_t, attributeCount> colours{};
    for (int attribute = 0; attribute < attributeCount; ++attribute) {
        colours[attribute] = canvasPixel(attributeRgb(shownPalette_, attribute));
    }
    const Page& page = shown_.front();
    const PixelRect& rect = *undrawn_;
    for (int yPx = rect.y; yPx < rect.y + rect.height; ++yPx) {
        for (int xPx = rect.x; xPx < rect.x + rect.width; ++xPx) {
            pixels_[yPx * screenWidthPx + xPx] = colours[page.at(xPx, yPx) & 15];
        }
    }
    webPagePresent(pixels_.data(), rect.x, rect.y, rect.width, rect.height);
    undrawn_.reset();
}

std::optional<KeyEvent> WebHost::pollKey() {
    giveTurnIfBusy();
    return keys_.take();
}

std::optional<KeyEvent> WebHost::waitKey(int timeoutMs) {
    drawCanvas();
    showText();
    const std::int64_t deadlineMs = monotonicMs() + timeoutMs;
    for (std::int64_t leftMs = timeoutMs; keys_.empty() && leftMs > 0;
         leftMs = deadlineMs - monotonicMs()) {
        webPageWaitForKey(static_cast<int>(leftMs));
    }
    lastTurnMs_ = monotonicMs();
    return keys_.take();
}

LocalTime WebHost::localTime() {
    std::array<int, 7> fields{};
    webPageLocalTime(fields.data());
    return LocalTime{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]};
}

std::int64_t WebHost::monotonicMs() {
    return static_cast<std::int64_t>(std::floor(emscripten_get_now()));
}

void WebHost::sleepMs(int delayMs) {
    drawCanvas();
    showText();
    emscripten_sleep(static_cast<unsigned>(delayMs > 0 ? delayMs : 0));
    lastTurnMs_ = monotonicMs();
}

void WebHost::beep() {
    webPageBeep(beepToneHz, beepDurationMs);
}

bool WebHost::printLine(std::string_view line) {
    webPagePrint(utf8FromCp437(line).c_str());
    giveTurnIfBusy();
    return true;
}

bool WebHost::takeBreak() {
    return keys_.takeBreak();
}

BrowserKeyUse WebHost::keyDown(const BrowserKeyPress& press) {
    BrowserKeyResult result = keysFromBrowser(press);
    for (const KeyEvent key : result.keys) {
        keys_.push(key);
    }
    return result.use;
}

void WebHost::waitForStartAgain(std::string_view notice) {
    drawCanvas();
    showText();
    webPageWaitForStartAgain(std::string(notice).c_str());
    keys_.clear();
    lastTurnMs_ = monotonicMs();
}

void WebHost::giveTurnIfBusy() {
    if (monotonicMs() - lastTurnMs_ < busyLimitMs) {
        return;
    }
    drawCanvas();
    webPageYield();
    lastTurnMs_ = monotonicMs();
}

void WebHost::showText() {
    if (!textChanged_) {
        return;
    }
    textChanged_ = false;
    std::string text = screenText(shown_.front());
    if (text != shownText_) {
        shownText_ = std::move(text);
        webPageShowText(shownText_.c_str());
    }
}

// Called by the page for every key pressed while a program runs.
extern "C" EMSCRIPTEN_KEEPALIVE int webHostKeyDown(WebHost* host, const char* key, const char* code,
                                                   int modifiers) {
    const BrowserKeyPress press{key,
                                code,
                                (modifiers & ctrlBit) != 0,
                                (modifiers & altBit) != 0,
                                (modifiers & metaBit) != 0,
                                (modifiers & numLockBit) != 0,
                                (modifiers & shiftBit) != 0,
                                (modifiers & textSelectedBit) != 0};
    return static_cast<int>(host->keyDown(press));
}

}  // namespace hosts
