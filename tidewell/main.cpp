#include "console/program_main.hpp"
#include "tidewell/tidewell.hpp"

int main(int argc, char** argv) {
    constexpr console::ProgramInfo info{
        "Tidewell", "1.0.0",
        "Shows the Moon's age, phase and orbit position, the zodiac sign and the season for any "
        "date.",
        "At the date prompts: type the year, month and day, each followed by Enter;\n"
        "Enter alone at the year prompt takes today's date; Q quits at any prompt.\n"
        "On the chart:\n"
        "  N  next day            B  previous day\n"
        "  F  next full moon      P  print a list of coming full moons\n"
        "  I  information pages   Q  quit\n"
        "  any other key goes back to the title page for a new date."};
    return console::programMain(argc, argv, info,
                                [](console::Console& console) { tidewell::runTidewell(console); });
}
