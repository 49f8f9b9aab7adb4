#pragma once

#include <functional>
#include <string_view>

#include "console/console.hpp"

namespace console {

struct ProgramInfo {
    std::string_view name;     // window title, e.g. "Tidewell"
    std::string_view version;  // e.g. "1.0.0"
    std::string_view summary;  // one line for --help
    std::string_view keys;     // the program's keys, for --help
};

// Parses the host options (--printer FILE, ...), opens the window, runs the program on a
// console and turns its end into the process exit code.
int programMain(int argc, char** argv, const ProgramInfo& info,
                const std::function<void(Console&)>& program);

}  // namespace console
