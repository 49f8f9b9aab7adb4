// SPDX-License-Identifier: MIT
#include "console/line_editor.hpp"

#include <algorithm>

#include "console/strings.hpp"

namespace console {

namespace {

// Turns key presses into changes to one line of text and its cursor. feed sorts the keys: Enter
// and the break key only return a status, extended keys go to moveOrErase, Tab to insertTab and
// printable characters to typeCharacter. Each step relies on the cursor lying within the text and
// keeps it there.
constexpr int tabStopCols = 8;

// Words, for Ctrl+Left and Ctrl+Right, are runs of anything but blanks.
std::size_t previousWordStart(const std::string& text, std::size_t cursor) {
    // Tests the character before the cursor, so from the start of a word it goes to the previous
    // one: in "ab cd", 3 gives 0.
    while (cursor > 0 && isBlank(text[cursor - 1])) {
        --cursor;
    }
    while (cursor > 0 && !isBlank(text[cursor - 1])) {
        --cursor;
    }
    return cursor;
}

// Leaves the current word, then the blanks after it: in "ab cd", 0 gives 3. With no further word
// it stops at text.size().
std::size_t nextWordStart(const std::string& text, std::size_t cursor) {
    while (cursor < text.size() && !isBlank(text[cursor])) {
        ++cursor;
    }
    while (cursor < text.size() && isBlank(text[cursor])) {
        ++cursor;
    }
    return cursor;
}

}  // namespace

EditStatus LineEditor::feed(KeyEvent key) {
    switch (key.kind) {
        case KeyEvent::Kind::breakKey:
            return EditStatus::breakKey;
        case KeyEvent::Kind::extended:
            return moveOrErase(key.code);
        case KeyEvent::Kind::character:
            break;
    }
    switch (key.code) {
        case keycode::enter:
            return EditStatus::done;
        case keycode::backspace:
            if (cursor > 0) {
                --cursor;
                text.erase(cursor, 1);
            }
            return EditStatus::more;
        case keycode::tab:
            return insertTab();
        default:
            break;
    }
    // Other control codes have no editing meaning and are not typed into the line.
    if (key.code < ' ') {
        return EditStatus::more;
    }
    return typeCharacter(static_cast<char>(key.code));
}

EditStatus LineEditor::moveOrErase(std::uint8_t scanCode) {
    switch (scanCode) {
        case scan::left:
            // The cursor is unsigned, so 0 - 1 would wrap to a huge index.
            cursor = cursor > 0 ? cursor - 1 : 0;
            break;
        case scan::right:
            cursor = std::min(cursor + 1, text.size());
            break;
        case scan::home:
            cursor = 0;
            break;
        case scan::end:
            cursor = text.size();
            break;
        case scan::ctrlLeft:
            cursor = previousWordStart(text, cursor);
            break;
        case scan::ctrlRight:
            cursor = nextWordStart(text, cursor);
            break;
        case scan::ctrlEnd:
            text.erase(cursor);
            break;
        case scan::del:
            if (cursor < text.size()) {
                text.erase(cursor, 1);
            }
            break;
        case scan::insert:
            inserting = !inserting;
            break;
        default:
            break;
    }
    return EditStatus::more;
}

EditStatus LineEditor::typeCharacter(char c) {
    // Overwriting keeps the length, so it works even in a full line; at the end of the text,
    // typing appends in either mode.
    if (!inserting && cursor < text.size()) {
        text[cursor++] = c;
        return EditStatus::more;
    }
    if (text.size() >= maxLineLength) {
        return EditStatus::beep;
    }
    text.insert(cursor++, 1, c);
    return EditStatus::more;
}

EditStatus LineEditor::insertTab() {
    // From 1 to 8 blanks: origin 2 and cursor 3 give 8 - 5 = 3, and a cursor already on a stop
    // gets 8.
    const std::size_t wanted =
        tabStopCols - (static_cast<std::size_t>(tabOrigin) + cursor) % tabStopCols;
    // This unsigned subtraction needs a text no longer than maxLineLength.
    const std::size_t room = maxLineLength - text.size();
    const std::size_t blanks = std::min(wanted, room);
    text.insert(cursor, blanks, ' ');
    cursor += blanks;
    return blanks < wanted ? EditStatus::beep : EditStatus::more;
}

}  // namespace console
