#include <algorithm>
#include <array>

#include "console/console.hpp"
#include "console/input_item.hpp"
#include "console/line_editor.hpp"
#include "console/text.hpp"

namespace console {

namespace {

// A waiting loop with nothing to show still wakes now and then; the host ends a wait early for
// a key anyway.
constexpr int idleWaitMs = 500;
constexpr int blinkMs = 250;
// The cursor mark covers the bottom pixel rows of its cell: an underline while typing
// overwrites, the lower half of the cell while it inserts.
constexpr int overwriteMarkRows = 2;
constexpr int insertMarkRows = cellHeightPx / 2;
constexpr int cellsPerPage = textRows * textCols;

}  // namespace

// The line being edited, drawn from its start cell over as many rows as it needs.  It keeps
// the pixels under the blinking cursor mark so that the mark never stays behind.
class ScreenLine {
  public:
    ScreenLine(Page& page, int startRow, int startCol, int colour)
        : page_(page), startCell_((startRow - 1) * textCols + startCol - 1), colour_(colour) {}
    ScreenLine(const ScreenLine&) = delete;
    ScreenLine& operator=(const ScreenLine&) = delete;
    ~ScreenLine() { hideCursor(); }

    void draw(const std::string& text);
    void showCursor(std::size_t index, bool inserting);
    void hideCursor();
    // The text row of the last character (of the start cell when the line is empty).
    int lastRow() const { return rowOf(startCell_ + std::max<int>(drawnLength_, 1) - 1); }

  private:
    static int rowOf(int cell) { return cell / textCols + 1; }
    static int colOf(int cell) { return cell % textCols + 1; }

    Page& page_;
    int startCell_ = 0;  // cell number, row by row from 0 at the top left
    int colour_ = 0;
    int drawnLength_ = 0;
    bool cursorShown_ = false;
    int cursorCell_ = 0;
    int markRows_ = 0;
    std::array<std::uint8_t, cellWidthPx * insertMarkRows> underMark_{};
};

void ScreenLine::draw(const std::string& text) {
    hideCursor();
    const int length = static_cast<int>(text.size());
    // The cell after the text holds the cursor at the end of the line, so it must be on the page
    // too; the page scrolls up under the line as it grows past the bottom row.
    while (startCell_ + length >= cellsPerPage) {
        scrollUpOneRow(page_);
        startCell_ -= textCols;
    }
    for (int i = 0; i < std::max(length, drawnLength_); ++i) {
        const int cell = startCell_ + i;
        const auto code = static_cast<std::uint8_t>(i < length ? text[i] : ' ');
        drawCharacterCell(page_, rowOf(cell), colOf(cell), code, colour_);
    }
    drawnLength_ = length;
}

void ScreenLine::showCursor(std::size_t index, bool inserting) {
    hideCursor();
    cursorCell_ = startCell_ + static_cast<int>(index);
    markRows_ = inserting ? insertMarkRows : overwriteMarkRows;
    const int left = (colOf(cursorCell_) - 1) * cellWidthPx;
    const int top = rowOf(cursorCell_) * cellHeightPx - markRows_;
    for (int y = 0; y < markRows_; ++y) {
        for (int x = 0; x < cellWidthPx; ++x) {
            underMark_[y * cellWidthPx + x] = page_.at(left + x, top + y);
            page_.at(left + x, top + y) = static_cast<std::uint8_t>(colour_);
        }
    }
    cursorShown_ = true;
}

void ScreenLine::hideCursor() {
    if (!cursorShown_) {
        return;
    }
    const int left = (colOf(cursorCell_) - 1) * cellWidthPx;
    const int top = rowOf(cursorCell_) * cellHeightPx - markRows_;
    for (int y = 0; y < markRows_; ++y) {
        for (int x = 0; x < cellWidthPx; ++x) {
            page_.at(left + x, top + y) = underMark_[y * cellWidthPx + x];
        }
    }
    cursorShown_ = false;
}

void Console::queueKey(std::optional<KeyEvent> key) {
    if (!key) {
        return;
    }
    switch (key->kind) {
        case KeyEvent::Kind::breakKey:
            fail("*Break*");
        case KeyEvent::Kind::extended:
            keyBuffer_.push_back(0);
            keyBuffer_.push_back(key->code);
            break;
        case KeyEvent::Kind::character:
            // A character 0 could not be told from the start of an extended key.
            if (key->code != 0) {
                keyBuffer_.push_back(key->code);
            }
            break;
    }
}

std::optional<KeyEvent> Console::takeQueuedKey() {
    if (keyBuffer_.empty()) {
        return std::nullopt;
    }
    const std::uint8_t first = keyBuffer_.front();
    keyBuffer_.pop_front();
    if (first != 0 || keyBuffer_.empty()) {
        return KeyEvent::character(first);
    }
    const std::uint8_t scanCode = keyBuffer_.front();
    keyBuffer_.pop_front();
    return KeyEvent::extended(scanCode);
}

std::string Console::readKey() {
    presentIfDue();
    if (keyBuffer_.empty()) {
        queueKey(host_.pollKey());
    }
    std::string key;
    if (keyBuffer_.empty()) {
        return key;
    }
    key += static_cast<char>(keyBuffer_.front());
    keyBuffer_.pop_front();
    if (key.front() == '\0' && !keyBuffer_.empty()) {
        key += static_cast<char>(keyBuffer_.front());
        keyBuffer_.pop_front();
    }
    return key;
}

std::uint8_t Console::waitKey() {
    int frameWaitMs = presentIfDue();
    while (keyBuffer_.empty()) {
        queueKey(host_.waitKey(frameWaitMs > 0 ? frameWaitMs : idleWaitMs));
        frameWaitMs = presentIfDue();
    }
    const std::uint8_t code = keyBuffer_.front();
    keyBuffer_.pop_front();
    return code;
}

KeyEvent Console::waitForEditKey(ScreenLine& screenLine, const LineEditor& editor) {
    screenLine.showCursor(editor.cursor, editor.inserting);
    if (const std::optional<KeyEvent> typedAhead = takeQueuedKey()) {
        return *typedAhead;
    }
    bool cursorShown = true;
    std::int64_t toggleAtMs = host_.monotonicMs() + blinkMs;
    for (;;) {
        const int frameWaitMs = presentIfDue();
        const int untilToggleMs =
            static_cast<int>(std::max<std::int64_t>(0, toggleAtMs - host_.monotonicMs()));
        const int timeoutMs =
            frameWaitMs > 0 ? std::min(frameWaitMs, untilToggleMs) : untilToggleMs;
        if (const std::optional<KeyEvent> key = host_.waitKey(timeoutMs)) {
            return *key;
        }
        const std::int64_t nowMs = host_.monotonicMs();
        if (nowMs >= toggleAtMs) {
            cursorShown = !cursorShown;
            if (cursorShown) {
                screenLine.showCursor(editor.cursor, editor.inserting);
            } else {
                screenLine.hideCursor();
            }
            toggleAtMs = nowMs + blinkMs;
        }
    }
}

std::string Console::editLine(std::string_view prompt, PromptForm form) {
    print(prompt);
    if (form == PromptForm::withQuestion) {
        print("? ");
    }
    // A prompt that filled its last column starts the answer on the next row.
    if (wrapPending_) {
        newLine();
    }
    LineEditor editor;
    editor.tabOrigin = col_ - 1;
    ScreenLine screenLine(activePage(), row_, col_, colour_);
    // Enter, and the break key too, leave the cursor at the start of the row below the answer.
    auto moveBelowTheAnswer = [&] {
        row_ = screenLine.lastRow();
        newLine();
    };
    for (;;) {
        const EditStatus status = editor.feed(waitForEditKey(screenLine, editor));
        screenLine.hideCursor();
        switch (status) {
            case EditStatus::more:
                break;
            case EditStatus::beep:
                host_.beep();
                break;
            case EditStatus::done:
                moveBelowTheAnswer();
                return editor.text;
            case EditStatus::breakKey:
                moveBelowTheAnswer();
                fail("*Break*");
        }
        screenLine.draw(editor.text);
    }
}

std::string Console::inputLine(std::string_view prompt, PromptForm form) {
    return editLine(prompt, form);
}

std::string Console::inputItem(std::string_view prompt, PromptForm form) {
    for (;;) {
        if (std::optional<std::string> item = parseStringItem(editLine(prompt, form))) {
            return std::move(*item);
        }
        printLine("Redo from start");
    }
}

std::int16_t Console::inputInt16(std::string_view prompt, PromptForm form) {
    for (;;) {
        const Int16Item item = parseInt16Item(editLine(prompt, form));
        if (item.status == Int16Item::Status::ok) {
            return item.value;
        }
        if (item.status == Int16Item::Status::overflow) {
            printLine("Overflow");
        }
        printLine("Redo from start");
    }
}

}  // namespace console
