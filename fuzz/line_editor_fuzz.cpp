// Feeds random key sequences to the console's prompted reads: whole lines, one string item and
// 16-bit numbers, so every editing key, wrap, scroll and refusal path is driven.
#include <cstddef>
#include <cstdint>

#include "console/console.hpp"
#include "console/program_exit.hpp"
#include "console/scripted_host.hpp"

namespace {

// Byte pairs become keys: the first byte picks the kind, the second the code.
void scriptKeys(console::ScriptedHost& host, const std::uint8_t* data, std::size_t size) {
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const std::uint8_t kind = data[i] % 8;
        const std::uint8_t code = data[i + 1];
        if (kind == 0) {
            host.press(code);
        } else if (kind == 1) {
            host.idle(code);
        } else if (kind == 2) {
            host.type("\r");
        } else {
            const char c = static_cast<char>(code == 3 ? 'x' : code);  // no Ctrl+C
            host.type(std::string_view(&c, 1));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    console::ScriptedHost host;
    scriptKeys(host, data + 3, size - 3);
    console::Console console(host);
    console.selectGraphicsMode();
    console.locate(1 + data[0] % 25, 1 + data[1] % 80);
    try {
        for (;;) {
            switch (data[2] % 3) {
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
        }
    } catch (const console::ProgramExit& exit) {
        if (exit.reason != console::ProgramExit::Reason::scriptEnded) {
            __builtin_trap();
        }
    }
    return 0;
}
