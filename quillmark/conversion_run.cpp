// SPDX-License-Identifier: MIT
#include "quillmark/conversion_run.hpp"

#include <unistd.h>

#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "hosts/common/command_answers.hpp"
#include "hosts/files/input_lines.hpp"
#include "hosts/files/line_blocks.hpp"
#include "hosts/files/line_printer.hpp"
#include "hosts/signals/stop_signals.hpp"
#include "quillmark/command_line.hpp"

namespace quillmark {

namespace {

// One run of conversions: the printer, the refusals so far, and how the run stopped.
class ConversionRun {
  public:
    ConversionRun(hosts::LinePrinter& printer, NumeralStyle style)
        : blocks_(printer), style_(style) {}

    // false when the run must stop: the printer failed or a signal asks it to.
    bool convert(const Entry& entry) {
        // The lines of a conversion go straight into the output block.
        std::optional<std::string> refusal;
        bool written =
            blocks_
                .addWith([&](std::string& block) { refusal = convertEntry(entry, style_, block); })
                .ok();
        if (refusal) {
            // Refusals and conversions keep their order when both go to one terminal.
            written = blocks_.flush().ok();
            report(*refusal);
            refused_ = true;
        }
        return written && hosts::stopSignal() == hosts::StopSignal::none;
    }

    // Every line of standard input, each converted as soon as it is whole; what is converted
    // goes out before the run waits for more.
    bool convertStandardInput() {
        hosts::InputLines input(STDIN_FILENO, enoughOfAnEntry);
        for (;;) {
            switch (input.next()) {
                case hosts::InputLines::Next::line: {
                    const hosts::LineStart& line = input.line();
                    if (!convert({line.text, line.cut, line.digitsOnly})) {
                        return false;
                    }
                    break;
                }
                case hosts::InputLines::Next::needsRead:
                    if (!blocks_.flush().ok() || !readMore(input)) {
                        return false;
                    }
                    break;
                case hosts::InputLines::Next::end:
                    return true;
            }
        }
    }

    int finish() {
        if (const std::optional<int> exitCode =
                hosts::exitAfterPrinting(blocks_, hosts::commandName(programInfo()))) {
            return *exitCode;
        }
        if (readError_ != 0) {
            report(std::string("cannot read standard input: ") + std::strerror(readError_));
            return 1;
        }
        return refused_ ? 1 : 0;
    }

  private:
    bool readMore(hosts::InputLines& input) {
        for (;;) {
            if (hosts::stopSignal() != hosts::StopSignal::none) {
                return false;
            }
            switch (input.read()) {
                case hosts::InputLines::Read::done:
                    return true;
                case hosts::InputLines::Read::interrupted:
                    break;
                case hosts::InputLines::Read::stopped:
                    return false;
                case hosts::InputLines::Read::failed:
                    readError_ = errno;
                    return false;
            }
        }
    }

    static void report(std::string_view message) {
        std::cerr << hosts::commandName(programInfo()) << ": " << message << "\n";
    }

    hosts::LineBlocks blocks_;
    NumeralStyle style_;
    bool refused_ = false;
    int readError_ = 0;
};

}  // namespace

int convertOnCommandLine(const hosts::CommandLine& commandLine) {
    const hosts::ProgramInfo& info = programInfo();
    hosts::WriteResultOf<hosts::LinePrinter> printer = hosts::openPrinter(commandLine.options);
    if (!printer) {
        return hosts::exitAfterFailure(hosts::commandName(info), printer.failure());
    }
    const hosts::CaughtStopSignals stops;
    ConversionRun run(printer.value(), numeralStyle(commandLine));
    for (const std::string& operand : commandLine.operands) {
        const bool goOn =
            operand == "-" ? run.convertStandardInput() : run.convert({operand, false, true});
        if (!goOn) {
            break;
        }
    }
    const int exitCode = run.finish();
    if (exitCode != 0) {
        printer.value().removeFileIfUnused();
    }
    return exitCode;
}

}  // namespace quillmark
