// SPDX-License-Identifier: MIT
#include "console/console.hpp"

#include "console/clock.hpp"
#include "console/program_exit.hpp"
#include "console/text.hpp"

namespace console {

// Draws text into pages held in memory, keeps the cursor, palette and page choice, and hands the
// visible page to the host. Printing only alters the active page; present, presentIfDue and pause
// compare the visible page and palette with the copy last shown and pass on what differs.
// Impossible arguments go through requireLegal to fail, which shows the message and leaves by
// throwing ProgramExit.
Console::Console(Host& host) : host_(host) {}

void Console::requireLegal(bool possible) {
    if (!possible) {
        fail("Illegal function call");
    }
}

void Console::requireColour(int colour) {
    requireLegal(colour >= 0 && colour < attributeCount);
}

void Console::selectGraphicsMode(int activePage, int visiblePage) {
    // Goes first, so that a bad page number ends the program before any page is cleared.
    setPages(activePage, visiblePage);
    for (Page& page : pages_) {
        page.clear();
    }
    palette_ = defaultPalette;
    clip_ = wholePageBox;
    locate(1, 1);
}

void Console::setPages(std::optional<int> activePage, std::optional<int> visiblePage) {
    auto valid = [](std::optional<int> index) {
        return !index || (*index >= 0 && *index < pageCount);
    };
    // Both numbers are checked before either is stored; an absent one passes and keeps the current
    // page.
    requireLegal(valid(activePage) && valid(visiblePage));
    activePage_ = activePage.value_or(activePage_);
    visiblePage_ = visiblePage.value_or(visiblePage_);
}

void Console::clearScreen() {
    activePage().clear();
    locate(1, 1);
}

void Console::setPalette(int attribute, int colour) {
    requireLegal(attribute >= 0 && attribute < attributeCount && colour >= -1 &&
                 colour < hardwareColourCount);
    // Colour -1 is legal and leaves the attribute as it is.
    if (colour != -1) {
        palette_[attribute] = static_cast<std::uint8_t>(colour);
    }
}

void Console::resetPalette() {
    palette_ = defaultPalette;
}

void Console::setColour(int colour) {
    requireColour(colour);
    colour_ = colour;
}

void Console::locate(int row, int col) {
    requireLegal(row >= 1 && row <= textRows && col >= 1 && col <= textCols);
    row_ = row;
    col_ = col;
    // Otherwise the next character would first move to the row below the one just chosen.
    wrapPending_ = false;
}

void Console::print(std::string_view text) {
    for (const char c : text) {
        putCharacter(static_cast<std::uint8_t>(c));
    }
}

void Console::printLine(std::string_view text) {
    print(text);
    newLine();
}

void Console::printLineAt(int row, int col, std::string_view text) {
    locate(row, col);
    printLine(text);
}

void Console::printLinesAt(std::span<const PlacedText> items) {
    for (const PlacedText& item : items) {
        printLineAt(item.row, item.col, item.text);
    }
}

// Every byte is a glyph: the programs print control codes for their arrows and triangles.
void Console::putCharacter(std::uint8_t code) {
    // The wrap waits for the next character, so text that ends in the last column of the bottom
    // row does not scroll the page.
    if (wrapPending_) {
        newLine();
    }
    drawCharacterCell(activePage(), row_, col_, code, colour_);
    if (col_ == textCols) {
        wrapPending_ = true;
    } else {
        ++col_;
    }
}

void Console::newLine() {
    if (row_ == textRows) {
        scrollUpOneRow(activePage());
    } else {
        ++row_;
    }
    col_ = 1;
    wrapPending_ = false;
}

LocalTime Console::localTime() {
    return host_.localTime();
}

std::string Console::dateString() {
    return console::dateString(host_.localTime());
}

std::string Console::timeString() {
    return console::timeString(host_.localTime());
}

int Console::msUntilNextTimeString() {
    return console::msUntilNextTimeString(host_.localTime());
}

void Console::printerLine(std::string_view line) {
    if (!host_.printLine(line)) {
        fail("Device fault", host_.printerFault().message());
    }
    if (host_.takeBreak()) {
        fail("*Break*");
    }
}

void Console::end() {
    present();
    throw ProgramExit{ProgramExit::Reason::normalEnd, 0, {}};
}

void Console::fail(std::string_view message, std::string_view cause) {
    if (col_ != 1 || wrapPending_) {
        newLine();
    }
    print(message);
    // The message was printed on the active page, which may be hidden, so that page must become
    // visible before present runs.
    visiblePage_ = activePage_;
    present();
    throw ProgramExit{ProgramExit::Reason::error, 1, std::string(message), std::string(cause)};
}

bool Console::pictureChanged() const {
    return !shownOnce_ || shownPalette_ != palette_ || shownPage_ != visiblePage();
}

std::optional<PixelRect> Console::unshownChange() const {
    if (!shownOnce_ || shownPalette_ != palette_) {
        // A new palette can recolour pixels anywhere, so comparing pages would not find the whole
        // change.
        return wholePage;
    }
    return differingRect(shownPage_, visiblePage());
}

void Console::showPicture(std::int64_t nowMs, const PixelRect& changed) {
    // Outside the rectangle the two pages must already agree; then this copy makes them equal.
    copyRect(visiblePage(), shownPage_, changed);
    shownPage_.printed = visiblePage().printed;
    shownPalette_ = palette_;
    shownOnce_ = true;
    framePacer_.frameShown(nowMs);
    host_.present(shownPage_, shownPalette_, changed);
}

void Console::present() {
    // Does not ask the frame pacer, so a change goes out even right after another frame.
    if (const std::optional<PixelRect> changed = unshownChange()) {
        showPicture(host_.monotonicMs(), *changed);
    }
}

int Console::presentIfDue() {
    const std::int64_t nowMs = host_.monotonicMs();
    if (const int waitMs = framePacer_.msUntilFrameDue(nowMs); waitMs > 0) {
        // Too early for a frame: with 10 ms left, a changed picture returns 10 and an unchanged
        // one 0.
        return pictureChanged() ? waitMs : 0;
    }
    if (const std::optional<PixelRect> changed = unshownChange()) {
        showPicture(nowMs, *changed);
    }
    return 0;
}

void Console::pause(int delayMs) {
    int remainingMs = delayMs > 0 ? delayMs : 0;
    const int frameWaitMs = presentIfDue();
    // A change made just after a frame went out is shown within the pause, not after it.
    if (frameWaitMs > 0 && frameWaitMs < remainingMs) {
        // A pause of 100 ms with a frame due in 10 sleeps 10, presents, then sleeps the other 90.
        host_.sleepMs(frameWaitMs);
        remainingMs -= frameWaitMs;
        present();
    }
    host_.sleepMs(remainingMs);
}

void Console::beep() {
    host_.beep();
}

}  // namespace console
