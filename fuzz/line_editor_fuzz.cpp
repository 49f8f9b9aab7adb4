// SPDX-License-Identifier: MIT
// Feeds random key sequences to the console's prompted reads: whole lines, one string item and
// 16-bit numbers, so every editing key, wrap, scroll and refusal path is driven.  The same keys
// also go straight to a line editor, whose state must stay consistent after every key.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "console/line_editor.hpp"
#include "console/program_exit.hpp"
#include "console/text.hpp"
#include "hosts/headless/headless_host.hpp"

namespace {

struct Step {
    enum class Kind { key, idle };
    Kind kind = Kind::key;
    console::KeyEvent key{};
    int idleMs = 0;
};

// Byte pairs become steps: the first byte picks the kind, the second the code.
std::vector<Step> stepsFrom(const std::uint8_t* data, std::size_t size) {
    std::vector<Step> steps;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const std::uint8_t kind = data[i] % 8;
        const std::uint8_t code = data[i + 1];
        if (kind == 0) {
            steps.push_back({Step::Kind::key, console::KeyEvent::extended(code), 0});
        } else if (kind == 1) {
            steps.push_back({Step::Kind::idle, {}, code});
        } else if (kind == 2) {
            steps.push_back({Step::Kind::key, console::KeyEvent::character(13), 0});
        } else {
            // Ctrl+C is the break key, which ends the program; it is not an editing key.
            const std::uint8_t c = code == 3 ? 'x' : code;
            steps.push_back({Step::Kind::key, console::KeyEvent::character(c), 0});
        }
    }
    return steps;
}

void check(bool holds) {
    if (!holds) {
        __builtin_trap();
    }
}

// The editor alone: the line never outgrows its limit, the cursor stays inside it, and a key is
// refused only when the line is full.
void driveEditor(const std::vector<Step>& steps, int tabOrigin) {
    console::LineEditor editor;
    editor.tabOrigin = tabOrigin;
    for (const Step& step : steps) {
        if (step.kind != Step::Kind::key) {
            continue;
        }
        const std::size_t before = editor.text.size();
        const console::EditStatus status = editor.feed(step.key);
        check(editor.text.size() <= console::maxLineLength);
        check(editor.cursor <= editor.text.size());
        check(status != console::EditStatus::breakKey);
        if (status == console::EditStatus::beep) {
            check(editor.text.size() == console::maxLineLength);
            check(before + 8 > console::maxLineLength);
        }
        if (status == console::EditStatus::done) {
            editor = console::LineEditor{};
            editor.tabOrigin = tabOrigin;
        }
    }
}

void readLines(console::Console& console, std::uint8_t target) {
    for (;;) {
        switch (target % 3) {
            case 0:
                console.inputLine("Enter a number: ", console::PromptForm::asGiven);
                break;
            case 1:
                console.inputItem("Month (1-12) ", console::PromptForm::withQuestion);
                break;
            default:
                console.inputInt16("Print how many next full Moons ",
                                   console::PromptForm::withQuestion);
                break;
        }
        check(console.cursorCol() == 1);
        check(console.cursorRow() >= 1 && console.cursorRow() <= console::textRows);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    const std::vector<Step> steps = stepsFrom(data + 3, size - 3);
    const int startCol = 1 + data[1] % console::textCols;
    driveEditor(steps, startCol - 1);

    hosts::HeadlessHost host;
    for (const Step& step : steps) {
        if (step.kind == Step::Kind::idle) {
            host.idle(step.idleMs);
        } else if (step.key.kind == console::KeyEvent::Kind::extended) {
            host.press(step.key.code);
        } else {
            const char c = static_cast<char>(step.key.code);
            host.type(std::string_view(&c, 1));
        }
    }
    console::Console console(host);
    console.selectGraphicsMode();
    console.locate(1 + data[0] % console::textRows, startCol);
    try {
        readLines(console, data[2]);
    } catch (const console::ProgramExit& exit) {
        check(exit.reason == console::ProgramExit::Reason::scriptEnded);
    }
    return 0;
}
