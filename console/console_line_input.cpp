// SPDX-License-Identifier: MIT
#include <utility>

#include "console/console.hpp"
#include "console/input_item.hpp"
#include "console/line_editor.hpp"
#include "console/screen_line.hpp"
#include "console/screen_timing.hpp"

namespace console {

// Reads an answer typed on the screen, key by key. editLine prints the prompt, then passes each
// key from waitForEditKey to a LineEditor, which holds the text, and redraws that text through a
// ScreenLine. While it waits, waitForEditKey blinks the cursor and presents pending changes. The
// input methods build on editLine: inputLine returns its text as it is, the other two parse it and
// ask again until it is accepted.
KeyEvent Console::waitForEditKey(ScreenLine& screenLine, const LineEditor& editor) {
    screenLine.showCursor(editor.cursor, editor.inserting);
    // Keys already queued were typed before whatever the host still holds, so they go first to
    // keep the typing order.
    if (const std::optional<KeyEvent> typedAhead = keys_.takeKey()) {
        return *typedAhead;
    }
    CursorBlink blink(host_.monotonicMs());
    for (;;) {
        const int frameWaitMs = presentIfDue();
        const int untilTurnMs = blink.msUntilTurn(host_.monotonicMs());
        const std::optional<KeyEvent> key =
            host_.waitKey(cutShortForFrame(untilTurnMs, frameWaitMs));
        // A break key is returned like any other instead of going through queueKey, so that
        // editLine can move the cursor below the answer before ending the program. After a
        // screenshot key the wait goes on.
        if (key && !tookScreenshotKey(*key)) {
            return *key;
        }
        if (blink.turnIfDue(host_.monotonicMs())) {
            if (blink.shown()) {
                screenLine.showCursor(editor.cursor, editor.inserting);
            } else {
                screenLine.hideCursor();
            }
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
    // Columns count from 1 but this origin from 0: an answer starting in column 11 gets 10. It
    // must follow the possible newLine above, which changes col_.
    editor.tabOrigin = col_ - 1;
    ScreenLine screenLine(activePage(), row_, col_, colour_);
    // Enter, and the break key too, leave the cursor at the start of the row below the answer.
    auto moveBelowTheAnswer = [&] {
        // The answer may cover several rows, so the row comes from the drawn line, not from where
        // it started.
        row_ = screenLine.lastRow();
        newLine();
    };
    for (;;) {
        const EditStatus status = editor.feed(waitForEditKey(screenLine, editor));
        // The mark goes before the status is handled, so a finished line keeps no trace of it.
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
