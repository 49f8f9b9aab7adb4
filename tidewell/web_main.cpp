// Tidewell in a web page, which has no command line: the program starts on its title page, with
// the true Moon when the page's address asks for it (tidewell.html?true-moon).

#include <emscripten.h>

#include <optional>

#include "hosts/program_main.hpp"
#include "tidewell/command_line.hpp"
#include "tidewell/tidewell.hpp"
#include "tidewell/true_moon_model.hpp"

namespace {

// 1 when the page's query holds true-moon; the page's title then says so, as the window's does.
EM_JS(int, pageAsksForTrueMoon, (), {
    const asked = new URLSearchParams(globalThis.location ? location.search : "").has("true-moon");
    if (asked && globalThis.document) {
        document.title = "Tidewell - the true Moon";
    }
    return asked ? 1 : 0;
});

}  // namespace

int main(int argc, char** argv) {
    const tidewell::MoonModel& moon =
        pageAsksForTrueMoon() != 0 ? tidewell::trueMoon() : tidewell::meanMoon();
    return console::programMain(
        argc, argv, tidewell::programInfo(),
        [&moon](console::Console& console) { tidewell::runTidewell(console, std::nullopt, moon); });
}
