#include "quillmark/command_line.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <variant>

#include "console/strings.hpp"
#include "quillmark/conversion.hpp"
#include "quillmark/numeral_reading.hpp"
#include "quillmark/screen.hpp"

namespace quillmark {

namespace {

constexpr hosts::ProgramOption options[] = {
    {"--unicode", "", "",
     "write each numeral on one line, a combining overline (U+0305)\n"
     "after each barred letter, in place of the bars above it"},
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
    true};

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
// A byte at a time: letter groups and bars are a few bytes long, too short for a call to copy.
char* putShort(std::string_view text, char* at) {
    for (const char c : text) {
        *at++ = c;
    }
    return at;
}

void appendPrintedConversion(std::string& lines, std::string_view digits) {
    std::size_t barCount = 0;
    std::size_t letterCount = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        barCount += detail::barString(digits.size() - i, digits[i] - '0').size();
        letterCount += detail::letterGroups[digits.size() - i - 1][digits[i] - '0'].size();
    }
    const std::size_t indent = barCount > 0 ? digits.size() + equals.size() : 0;
    // Room for both lines at once, then each piece written into it.
    const std::size_t start = lines.size();
    lines.resize(start + indent + barCount + 1 + digits.size() + equals.size() + letterCount + 1);
    char* at = std::fill_n(lines.data() + start, indent, ' ');
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const std::string_view bars = detail::barString(digits.size() - i, digits[i] - '0');
        at = putShort(bars, at);
    }
    *at++ = '\n';
    at = std::copy(digits.begin(), digits.end(), at);
    at = std::copy(equals.begin(), equals.end(), at);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const std::string_view letters =
            detail::letterGroups[digits.size() - i - 1][digits[i] - '0'];
        at = putShort(letters, at);
    }
    *at = '\n';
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

std::optional<std::string> numbersCommandLineRefusal(const hosts::CommandLine& commandLine) {
    for (const std::string_view windowOption : {"--fullscreen", "--scale", "--pixels"}) {
        if (commandLine.gave(windowOption)) {
            return std::string(windowOption) + " goes with the window, not with numbers";
        }
    }
    if (commandLine.operands.empty() && commandLine.gave("--unicode")) {
        return std::string("--unicode goes with numbers, not with the window");
    }
    return std::nullopt;
}

NumeralStyle numeralStyle(const hosts::CommandLine& commandLine) {
    return commandLine.gave("--unicode") ? NumeralStyle::unicode : NumeralStyle::printed;
}

std::optional<std::string> convertEntry(const Entry& entry, NumeralStyle style,
                                        std::string& lines) {
    if (std::optional<std::string> refusal = conversionRefusal(entry, style, lines)) {
        return console::quoted(entry.text, entry.cut) + ": " + *refusal;
    }
    return std::nullopt;
}

}  // namespace quillmark
