// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "console/flood_fill.hpp"
#include "console/host.hpp"
#include "console/image.hpp"
#include "console/key_queue.hpp"
#include "console/page.hpp"
#include "console/palette.hpp"
#include "console/screen_timing.hpp"

namespace console {

class ScreenLine;
struct LineEditor;

// A line of text for a given cell, as screens lay out their fixed texts in tables.
struct PlacedText {
    int row = 0;
    int col = 0;
    std::string_view text;
};

// Takes the picture of the screen: the visible page and the palette.
using ScreenshotHook = std::function<void(const Page&, const Palette&)>;

// How a prompted read shows its prompt.
enum class PromptForm {
    asGiven,       // the prompt text unchanged
    withQuestion,  // the prompt text followed by "? "
};

// The console services a program is written against: two pages, palette, text grid, graphics,
// keyboard, line input, clock and printer, all reached through a Host.  Graphics coordinates
// may be fractional; they are rounded to the nearest pixel, halves to even.  An impossible call
// (a page, text position, colour or clip rectangle out of range) ends the program with
// "Illegal function call".  The host is shown the visible page at every key read, line input
// and pause, at most about 60 times a second, and only when the picture changed; each present
// tells the host the rectangle that changed since the last.
class Console {
  public:
    explicit Console(Host& host);

    // Screen and pages.
    void selectGraphicsMode(int activePage = 0, int visiblePage = 0);
    void setPages(std::optional<int> activePage, std::optional<int> visiblePage);
    void clearScreen();
    void setPalette(int attribute, int colour);
    void resetPalette();

    // Text.
    void setColour(int colour);
    void locate(int row, int col);
    void print(std::string_view text);
    void printLine(std::string_view text = {});
    // locate(row, col), then printLine(text): the usual way a screen places a line.
    void printLineAt(int row, int col, std::string_view text);
    // printLineAt for each item in turn.
    void printLinesAt(std::span<const PlacedText> items);

    // Graphics.
    void line(double x1, double y1, double x2, double y2, int colour);
    void box(double x1, double y1, double x2, double y2, int colour);
    void fillBox(double x1, double y1, double x2, double y2, int colour);
    void circle(double centreX, double centreY, double radius, int colour,
                std::optional<double> aspect = std::nullopt);
    void floodFill(double x, double y, int fillColour, int borderColour);
    void setPixel(double x, double y, int colour);
    void captureImage(double x1, double y1, double x2, double y2, std::span<std::uint16_t> buffer);
    void placeImage(double x, double y, std::span<const std::uint16_t> buffer, PlaceMode mode);
    void setClip(double x1, double y1, double x2, double y2);

    // Keyboard.  readKey never blocks: "" when no key is waiting, one character, or code 0 and
    // the scan code of an extended key.  waitKey returns one character; an extended key gives
    // 0 first and its scan code at the next call.
    std::string readKey();
    std::uint8_t waitKey();
    // Shows pending changes and sleeps until a key comes or timeoutMs have passed; the key stays
    // queued for readKey.  A loop that polls with readKey sleeps here until its next change is
    // due.  It may return sooner, when a pending change must wait for its frame.
    void idleUntilKey(int timeoutMs);
    // Once a hook is set, the screenshot key (F12) goes to it and no further: no read returns
    // it, so the program never knows it was pressed.
    void setScreenshotHook(ScreenshotHook hook) { screenshotHook_ = std::move(hook); }

    // Prompted line input: the prompt goes out at the cursor, the answer is edited on screen in
    // the current colour under a blinking cursor, and Enter leaves the cursor at column 1 of the
    // row below it.  inputLine takes the line exactly as typed; inputItem and inputInt16 take one
    // item and, for a wrong one, print "Redo from start" (after "Overflow" for a number out of
    // range) and ask again on the next row.
    std::string inputLine(std::string_view prompt, PromptForm form);
    std::string inputItem(std::string_view prompt, PromptForm form);
    std::int16_t inputInt16(std::string_view prompt, PromptForm form);

    // Clock.
    LocalTime localTime();
    std::string dateString();
    std::string timeString();
    // How many ms until timeString() reads the next second.
    int msUntilNextTimeString();

    // Printer: one line; a failing device ends the program with "Device fault".  A break key
    // pressed while a run of lines goes out ends it after this whole line, with "*Break*";
    // every other key waits for the program to read it.
    void printerLine(std::string_view line);

    // Ends the program normally (exit code 0).
    [[noreturn]] void end();
    // Shows a fatal error on screen and ends the program; the ProgramExit carries the message
    // and its cause, for the report on standard error (failureReport).
    [[noreturn]] void fail(std::string_view message, std::string_view cause = {});

    // Shows the visible page now if it changed since it was last shown.
    void present();
    // Shows pending changes, then waits.
    void pause(int delayMs);
    void beep();

    // State, for the programs' own routines and for tests.  A page that does not exist throws
    // std::out_of_range.
    Page& page(int index) { return pages_.at(index); }
    const Page& page(int index) const { return pages_.at(index); }
    Page& activePage() { return pages_[activePage_]; }
    const Page& visiblePage() const { return pages_[visiblePage_]; }
    int activePageIndex() const { return activePage_; }
    int visiblePageIndex() const { return visiblePage_; }
    const Palette& palette() const { return palette_; }
    const PixelBox& clip() const { return clip_; }
    int cursorRow() const { return row_; }
    int cursorCol() const { return col_; }
    int colour() const { return colour_; }
    Host& host() { return host_; }

  private:
    void putCharacter(std::uint8_t code);
    void newLine();
    // Ends the program with "Illegal function call" unless the call is possible.
    void requireLegal(bool possible);
    void requireColour(int colour);

    // Puts a host key into the key queue; the break key ends the program instead.
    void queueKey(std::optional<KeyEvent> key);
    // Hands the screenshot key to the hook; true when it did, and the key goes no further.
    bool tookScreenshotKey(const KeyEvent& key);
    std::string editLine(std::string_view prompt, PromptForm form);
    KeyEvent waitForEditKey(ScreenLine& screenLine, const LineEditor& editor);

    // Whether, and where, the picture the host shows differs from the one it should show now;
    // the first is the quicker question.
    bool pictureChanged() const;
    std::optional<PixelRect> unshownChange() const;
    void showPicture(std::int64_t nowMs, const PixelRect& changed);
    // Shows a changed picture unless a frame went out less than a frame time ago; returns how
    // many ms the changed picture must still wait (0 when nothing waits).
    int presentIfDue();

    Host& host_;
    std::array<Page, pageCount> pages_{};
    int activePage_ = 0;
    int visiblePage_ = 0;
    Palette palette_ = defaultPalette;
    PixelBox clip_ = wholePageBox;
    FloodFiller floodFiller_;
    int row_ = 1;
    int col_ = 1;
    bool wrapPending_ = false;  // a character went into column 80; the next one starts a row
    int colour_ = 7;
    KeyQueue keys_;
    ScreenshotHook screenshotHook_;

    // What the host shows now, to tell whether the picture changed since.
    Page shownPage_{};
    Palette shownPalette_{};
    bool shownOnce_ = false;
    FramePacer framePacer_;
};

}  // namespace console
