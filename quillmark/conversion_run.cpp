#include "quillmark/conversion_run.hpp"

#include <unistd.h>

#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "hosts/files/input_lines.hpp"
#include "hosts/files/line_blocks.hpp"
#include "hosts/program_main.hpp"
#include "hosts/signals/stop_signals.hpp"
#include "quillmark/command_line.hpp"

namespace quillmark {

namespace {

// One run of conversions: the printer, the refusals so far, and how the run stopped.
class ConversionRun {
  public:
    ConversionRun(console::LinePrinter& printer, NumeralStyle style)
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
        return written && console::stopSignal() == console::StopSignal::none;
    }

    // Every line of standard input, each converted as soon as it is whole; what is converted
    // goes out before the run waits for more.
    bool convertStandardInput() {
        console::InputLines input(STDIN_FILENO, enoughOfAnEntry);
        for (;;) {
            switch (input.next()) {
                case console::InputLines::Next::line: {
                    const console::LineStart& line = input.line();
                    if (!convert({line.text, line.cut, line.digitsOnly})) {
                        return false;
                    }
                    break;
                }
                case console::InputLines::Next::needsRead:
                    if (!blocks_.flush().ok() || !readMore(input)) {
                        return false;
                    }
                    break;
                case console::InputLines::Next::end:
                    return true;
            }
        }
    }

    int finish() {
        if (const std::optional<int> exitCode =
                console::exitAfterPrinting(blocks_, console::commandName(programInfo()))) {
            return *exitCode;
        }
        if (readError_ != 0) {
            report(std::string("cannot read standard input: ") + std::strerror(readError_));
            return 1;
        }
        return refused_ ? 1 : 0;
    }

  private:
    bool readMore(console::InputLines& input) {
        for (;;) {
            if (console::stopSignal() != console::StopSignal::none) {
                return false;
            }
            switch (input.read()) {
                case console::InputLines::Read::done:
                    return true;
                case console::InputLines::Read::interrupted:
                    break;
                case console::InputLines::Read::stopped:
                    return false;
                case console::InputLines::Read::failed:
                    readError_ = errno;
                    return false;
            }
        }
    }

    static void report(std::string_view message) {
        std::cerr << console::commandName(programInfo()) << ": " << message << "\n";
    }

    console::LineBlocks blocks_;
    NumeralStyle style_;
    bool refused_ = false;
    int readError_ = 0;
};

}  // namespace

int convertOnCommandLine(const console::CommandLine& commandLine) {
    const console::ProgramInfo& info = programInfo();
    if (const std::optional<std::string> refusal = numbersCommandLineRefusal(commandLine)) {
        return console::refuseCommandLine(info, *refusal);
    }
    console::WriteResultOf<console::LinePrinter> printer =
        console::openPrinter(commandLine.options);
    if (!printer) {
        return console::exitAfterFailure(console::commandName(info), printer.failure());
    }
    const console::CaughtStopSignals stops;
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
