// Tidewell in a web page, which has no command line: the program starts on its title page.

#include "hosts/program_main.hpp"
#include "tidewell/command_line.hpp"
#include "tidewell/tidewell.hpp"

int main(int argc, char** argv) {
    return console::programMain(argc, argv, tidewell::programInfo(),
                                [](console::Console& console) { tidewell::runTidewell(console); });
}
