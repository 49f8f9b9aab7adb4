#include "quillmark/numeral_reading.hpp"

#include <array>
#include <optional>

#include "console/strings.hpp"

namespace quillmark {

namespace {

// The letters of the numerals that Quillmark writes, smallest first and ranked 0 to 12: I, V, X,
// L, C, D, M, then V to M barred.  Even ranks are the ones of a decimal position (I, X, C, M, and
// X, C, M barred), odd ranks its fives; a one stands before the five or the ten of its position
// to be subtracted from it.
constexpr int letterRanks = 13;
constexpr std::array<std::string_view, letterRanks> letterNames{
    "I",       "V",       "X",       "L",       "C",       "D",      "M",
    "V\u0305", "X\u0305", "L\u0305", "C\u0305", "D\u0305", "M\u0305"};
constexpr std::array<std::int32_t, letterRanks> letterValues{
    1, 5, 10, 50, 100, 500, 1000, 5000, 10'000, 50'000, 100'000, 500'000, 1'000'000};
constexpr std::string_view plainLetters = "IVXLCDM";
// A barred letter is worth a thousand of its plain letter: barred V (rank 7) is V (rank 1) + 6.
constexpr int barredRankOffset = 6;
constexpr int barredM = 12;

constexpr bool isFive(int rank) {
    return rank % 2 == 1;
}

// The millions have no letter above a barred M, so it stands up to nine times.
constexpr int repeatLimit(int rank) {
    return rank == barredM ? 9 : isFive(rank) ? 1 : 3;
}

std::string_view name(int rank) {
    return letterNames[static_cast<std::size_t>(rank)];
}

std::optional<int> plainRank(char c) {
    const bool lowerCase = c >= 'a' && c <= 'z';
    const std::size_t rank = plainLetters.find(lowerCase ? static_cast<char>(c - 'a' + 'A') : c);
    if (rank == std::string_view::npos) {
        return std::nullopt;
    }
    return static_cast<int>(rank);
}

bool startsWithBar(std::string_view text) {
    return text.starts_with(combiningOverline) || text.starts_with(combiningMacron);
}

// The text of the one character that starts `text`, as a reason can quote it.
std::string quotedCharacter(std::string_view text) {
    std::size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
        ++length;
    }
    std::string quoted = "'";
    quoted.append(console::terminalSafeText(text.substr(0, length), 1)).append("'");
    return quoted;
}

// Takes the next letter, with its bar, off the front of the text; or says why it is no letter
// of such a numeral.
std::variant<int, std::string> takeLetter(std::string_view& text) {
    if (startsWithBar(text)) {
        return std::string("a bar stands right after the letter it bars, once");
    }
    const std::optional<int> plain = plainRank(text.front());
    if (!plain) {
        return quotedCharacter(text) + " is no letter of a Roman numeral";
    }
    text.remove_prefix(1);
    if (!startsWithBar(text)) {
        return *plain;
    }
    if (*plain == 0) {
        return std::string("I is never barred: a thousand is M");
    }
    text.remove_prefix(combiningOverline.size());
    return *plain + barredRankOffset;
}

// The letters read so far that the rules look back on.
struct ReadSoFar {
    int beforeLast = -1;  // rank, -1 for none
    int last = -1;
    int run = 0;  // how many times `last` stands in a row
    std::int32_t value = 0;
};

std::string pair(int first, int second) {
    return std::string(name(first)) + std::string(name(second));
}

// Why a letter cannot come after those read so far; empty when it can.
std::string ruleBroken(const ReadSoFar& read, int rank) {
    const int last = read.last;
    const int beforeLast = read.beforeLast;
    if (last < 0) {
        return {};
    }
    const bool afterSubtraction = beforeLast >= 0 && beforeLast < last;
    if (afterSubtraction && rank >= beforeLast) {
        return std::string(name(rank)) + " cannot follow " + pair(beforeLast, last);
    }
    if (rank == last && read.run == repeatLimit(rank)) {
        if (isFive(rank)) {
            return std::string(name(rank)) + " never stands twice in a row";
        }
        return std::string(name(rank)) + " stands at most " + (rank == barredM ? "nine" : "three") +
               " times in a row";
    }
    if (rank <= last) {
        return {};
    }
    if (isFive(last)) {
        return std::string(name(last)) + " never stands before a larger letter";
    }
    if (rank > last + 2) {
        return std::string(name(last)) + " stands only before " + std::string(name(last + 1)) +
               " or " + std::string(name(last + 2));
    }
    if (beforeLast == last) {
        return "only one " + std::string(name(last)) + " stands before " + std::string(name(rank));
    }
    if (beforeLast >= 0 && beforeLast < last + 2) {
        return std::string(name(beforeLast)) + " cannot stand before " + pair(last, rank);
    }
    return {};
}

void take(ReadSoFar& read, int rank) {
    const std::int32_t letterValue = letterValues[static_cast<std::size_t>(rank)];
    if (read.last >= 0 && rank > read.last) {
        // The smaller letter before it was added; it is taken off instead.
        read.value += letterValue - 2 * letterValues[static_cast<std::size_t>(read.last)];
    } else {
        read.value += letterValue;
    }
    read.run = rank == read.last ? read.run + 1 : 1;
    read.beforeLast = read.last;
    read.last = rank;
}

}  // namespace

bool startsAsNumeral(std::string_view entry) {
    return !entry.empty() && plainRank(entry.front()).has_value();
}

std::variant<std::int32_t, std::string> numeralValue(std::string_view numeral) {
    if (numeral.empty()) {
        return std::string("an empty numeral has no value");
    }
    ReadSoFar read;
    while (!numeral.empty()) {
        std::variant<int, std::string> letter = takeLetter(numeral);
        if (std::string* refusal = std::get_if<std::string>(&letter)) {
            return std::move(*refusal);
        }
        const int rank = std::get<int>(letter);
        if (std::string refusal = ruleBroken(read, rank); !refusal.empty()) {
            return refusal;
        }
        take(read, rank);
    }
    return read.value;
}

}  // namespace quillmark
