#include "console/program_main.hpp"
#include "quillmark/screen.hpp"

int main(int argc, char** argv) {
    constexpr console::ProgramInfo info{
        "Quillmark", "1.0.0",
        "Converts whole numbers of up to seven digits into Roman numerals, with bars for "
        "thousands.",
        "Type a number and press Enter; P prints the latest conversion, Q quits."};
    return console::programMain(
        argc, argv, info, [](console::Console& console) { quillmark::runQuillmark(console); });
}
