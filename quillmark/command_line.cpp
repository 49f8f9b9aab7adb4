// SPDX-License-Identifier: MIT
#include "quillmark/command_line.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <utility>
#include <variant>

#include "console/strings.hpp"
#include "quillmark/conversion.hpp"
#include "quillmark/numeral_reading.hpp"
#include "quillmark/screen.hpp"

namespace quillmark {

namespace {

// Quillmark runs in its window, or converts the numbers and numerals of its command line.
constexpr hosts::Runs windowRun = 1;
constexpr hosts::Runs numbersRun = 2;

constexpr std::pair<hosts::Runs, std::string_view> runNames[] = {{windowRun, "the window"},
                                                                 {numbersRun, "numbers"}};

constexpr std::string_view unicodeOption = "--unicode";

constexpr hosts::ProgramOption options[] = {
    {unicodeOption, "", "",
     "write each numeral on one line, a combining overline (U+0305)\n"
     "after each barred letter, in place of the bars above it",
     numbersRun},
};

constexpr hosts::ProgramInfo info{
    "Quillmark",
    "1.0.0",
    "Converts whole numbers of up to seven digits into Roman\n"
    "numerals, with bars for thousands, and such numerals back into numbers.",
    "Type a number and press Enter; P prints the latest conversion, Q quits.",
    options,
    "[--printer FILE] [--fullscreen] [--scale N]\n"
    "  [--pixels sharp|crisp]\n"
    "[--printer FILE] [--unicode] NUMBER-OR-NUMERAL...\n"
    "[--printer FILE] [--unicode] -",
    "quillmark 1994 48000          each number as P prints it, without a window\n"
    "quillmark --unicode 48000     48000 = X\u0305L\u0305V\u0305MMM, the bars as combining "
    "overlines\n"
    "quillmark MMXXVI              MMXXVI = 2026, a numeral read back\n"
    "seq 1 20 | quillmark -        each line of standard input as it comes;\n"
    "                              Ctrl+C stops after a whole line with *Break*\n"
    "                              and exit code 1, SIGTERM with exit code 143\n"
    "echo IC | quillmark -         'IC': I stands only before V or X (a refused\n"
    "                              entry is quoted, at most 40 characters, with\n"
    "                              its control characters escaped)",
    true,
    {.fullscreen = windowRun, .scale = windowRun, .pixels = windowRun}};

// The name of the first run among `runs`, as the refusals name it.
std::string_view runName(hosts::Runs runs) {
    for (const auto& [run, name] : runNames) {
        if ((runs & run) != 0) {
            return name;
        }
    }
    return {};
}

constexpr std::string_view equals = " = ";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

// Digits, then an exponent of digits with an optional sign: "1e3", "2E+5".
bool isExponentForm(std::string_view text) {
    const std::size_t e = text.find_first_of("eE");
    if (e == std::string_view::npos || !allDigits(text.substr(0, e))) {
        return false;
    }
    std::string_view exponent = text.substr(e + 1);
    if (exponent.starts_with('+') || exponent.starts_with('-')) {
        exponent.remove_prefix(1);
    }
    return allDigits(exponent);
}

// Why an entry that is neither a numeral nor digits alone is refused, as near to what it is as
// can be told: the command line has no screen that shows the entry beside the message.
std::string notDigitsRefusal(std::string_view text) {
    const std::string_view unsigned_ = text.substr(text.starts_with('-') || text.starts_with('+'));
    const bool signedNumber = unsigned_.size() < text.size() && allDigits(unsigned_);
    if (signedNumber && text.front() == '-') {
        return "no Roman numeral is negative";
    }
    if (signedNumber) {
        return "a sign is not taken: only digits 0 to 9";
    }
    if (isExponentForm(text)) {
        return "an exponent is not taken: write the number in digits";
    }
    if (text.find(',') != std::string_view::npos) {
        return std::string(digitMessage);
    }
    if (text.find('.') != std::string_view::npos && !text.empty() && isDigit(text.front())) {
        return "only whole numbers have Roman numerals";
    }
    return "not a number: only digits 0 to 9, or a numeral of I, V, X, L, C, D and M";
}

std::string digitsRefusal(EntryRefusal refusal, std::string_view text) {
    switch (refusal) {
        case EntryRefusal::notDigits:
            return notDigitsRefusal(text);
        case EntryRefusal::tooLong:
            break;
    }
    return "more than " + std::to_string(maxDigits) + " digits";
}

// The converter takes the empty entry and 0 (the window shows an empty numeral for them); the
// command line says why they give none.
std::optional<std::string> noNumeralRefusal(const DecimalDigits& digits) {
    if (digits.text().empty()) {
        return std::string("an empty entry: no number to convert");
    }
    if (digits.text().find_first_not_of('0') == std::string_view::npos) {
        return std::string("no Roman numeral has the value 0");
    }
    return std::nullopt;
}

// The refusal of a long entry that was cut: digits alone are too many of them.
EntryRefusal cutEntryRefusal(const Entry& entry) {
    return entry.digitsOnly ? EntryRefusal::tooLong : EntryRefusal::notDigits;
}

void appendLine(std::string& lines, std::string_view line) {
    lines.append(line).push_back('\n');
}

// The two lines of a conversion as P prints them (the bars over the thousands, an empty line
// when none is barred, then "number = numeral"), written from the letter table straight into
// the lines, since a filter converts millions of them.  A bar string never ends in a space, so
// the bars need no trimming.
// A letter group or a bar string in room of a fixed size, so that it is copied whole in one
// move, whatever its length; the bytes after its size are spare.
struct PaddedPiece {
    static constexpr std::size_t room = 16;
    std::array<char, room> chars{};
    std::size_t size = 0;
};

using PaddedPieces = std::array<std::array<PaddedPiece, 10>, maxDigits>;

// The pieces of each position (units first) and digit.
template <typename PieceOf>
constexpr PaddedPieces paddedPieces(PieceOf pieceOf) {
    PaddedPieces pieces{};
    for (std::size_t position = 0; position < maxDigits; ++position) {
        for (int digit = 0; digit < 10; ++digit) {
            const std::string_view piece = pieceOf(position + 1, digit);
            PaddedPiece& padded = pieces[position][digit];
            std::copy(piece.begin(), piece.end(), padded.chars.begin());
            padded.size = piece.size();
        }
    }
    return pieces;
}

constexpr PaddedPieces paddedLetters = paddedPieces(
    [](std::size_t position, int digit) { return detail::letterGroups[position - 1][digit]; });
constexpr PaddedPieces paddedBars = paddedPieces(detail::barString);

// The pieces of each digit of a number, from its highest position down, written at `at`.
char* putPieces(const PaddedPieces& pieces, std::string_view digits, char* at) {
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const PaddedPiece& piece = pieces[digits.size() - i - 1][digits[i] - '0'];
        std::memcpy(at, piece.chars.data(), PaddedPiece::room);
        at += piece.size;
    }
    return at;
}

std::size_t piecesSize(const PaddedPieces& pieces, std::string_view digits) {
    std::size_t size = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        size += pieces[digits.size() - i - 1][digits[i] - '0'].size;
    }
    return size;
}

// The two lines of a conversion as P prints them (the bars over the thousands, an empty line
// when none is barred, then "number = numeral"), written from the letter table straight into
// the lines, since a filter converts millions of them.  A bar string never ends in a space, so
// the bars need no trimming.
void appendPrintedConversion(std::string& lines, std::string_view digits) {
    const std::size_t barCount = piecesSize(paddedBars, digits);
    const std::size_t letterCount = piecesSize(paddedLetters, digits);
    const std::size_t indent = barCount > 0 ? digits.size() + equals.size() : 0;
    const std::size_t start = lines.size();
    const std::size_t size =
        indent + barCount + 1 + digits.size() + equals.size() + letterCount + 1;
    // Room for both lines at once, and for the spare bytes of the last piece copied.
    lines.resize(start + size + PaddedPiece::room);
    char* at = std::fill_n(lines.data() + start, indent, ' ');
    at = putPieces(paddedBars, digits, at);
    *at++ = '\n';
    at = std::copy(digits.begin(), digits.end(), at);
    at = std::copy(equals.begin(), equals.end(), at);
    at = putPieces(paddedLetters, digits, at);
    *at = '\n';
    lines.resize(start + size);
}

// The lines of a conversion, as P prints them after the entry, or in the unicode style.
void appendDigitsConversion(std::string& lines, const DecimalDigits& digits, NumeralStyle style) {
    if (style == NumeralStyle::unicode) {
        const detail::FixedNumeral numeral = detail::fixedNumeral(digits);
        lines.append(digits.text()).append(equals);
        appendUnicodeNumeral(lines, numeral.letters.view(), numeral.overbarLine.view());
        lines.push_back('\n');
        return;
    }
    appendPrintedConversion(lines, digits.text());
}

std::optional<std::string> convertNumeral(const Entry& entry, std::string& lines) {
    std::variant<std::int32_t, std::string> value = numeralValue(entry.text);
    if (std::string* refusal = std::get_if<std::string>(&value)) {
        return std::move(*refusal);
    }
    if (entry.cut) {
        return std::string("longer than any numeral");
    }
    std::array<char, 16> digits{};
    const char* const end =
        std::to_chars(digits.begin(), digits.end(), std::get<std::int32_t>(value)).ptr;
    lines.append(entry.text).append(equals);
    appendLine(lines,
               std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
    return std::nullopt;
}

std::optional<std::string> conversionRefusal(const Entry& entry, NumeralStyle style,
                                             std::string& lines) {
    if (startsAsNumeral(entry.text)) {
        return convertNumeral(entry, lines);
    }
    if (entry.cut) {
        return digitsRefusal(cutEntryRefusal(entry), entry.text);
    }
    // Taken straight when it is digits; only a refused entry is looked at again, for why.
    const std::optional<DecimalDigits> digits = DecimalDigits::from(entry.text);
    if (!digits) {
        return digitsRefusal(std::get<EntryRefusal>(checkedEntry(entry.text)), entry.text);
    }
    if (std::optional<std::string> refusal = noNumeralRefusal(*digits)) {
        return refusal;
    }
    appendDigitsConversion(lines, *digits, style);
    return std::nullopt;
}

}  // namespace

const hosts::ProgramInfo& programInfo() {
    return info;
}

std::optional<std::string> optionsRefusal(const hosts::CommandLine& commandLine) {
    const hosts::Runs run = commandLine.operands.empty() ? windowRun : numbersRun;
    const std::optional<hosts::OptionBeside> beside =
        hosts::firstOptionBeside(commandLine, info, run);
    if (!beside) {
        return std::nullopt;
    }
    return std::string(beside->name) + " goes with " + std::string(runName(beside->goesWith)) +
           ", not with " + std::string(runName(run));
}

bool convertsNumbers(const hosts::CommandLine& commandLine) {
    return !commandLine.operands.empty();
}

NumeralStyle numeralStyle(const hosts::CommandLine& commandLine) {
    return commandLine.gave(unicodeOption) ? NumeralStyle::unicode : NumeralStyle::printed;
}

std::optional<std::string> convertEntry(const Entry& entry, NumeralStyle style,
                                        std::string& lines) {
    if (std::optional<std::string> refusal = conversionRefusal(entry, style, lines)) {
        return console::quoted(entry.text, entry.cut) + ": " + *refusal;
    }
    return std::nullopt;
}

}  // namespace quillmark
