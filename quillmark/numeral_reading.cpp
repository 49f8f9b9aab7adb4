// SPDX-License-Identifier: MIT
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

// The rank of each byte that is a plain letter, in upper or lower case; -1 for any other byte.
// A numeral is read a letter at a time, millions of them by a filter.
constexpr std::array<signed char, 256> plainRanks = [] {
    std::array<signed char, 256> ranks{};
    ranks.fill(-1);
    for (std::size_t rank = 0; rank < plainLetters.size(); ++rank) {
        const auto upper = static_cast<unsigned char>(plainLetters[rank]);
        ranks[upper] = static_cast<signed char>(rank);
        ranks[upper - 'A' + 'a'] = static_cast<signed char>(rank);
    }
    return ranks;
}();

// The rank of a plain letter; -1 for any other character.  (A plain int: an optional in a
// register pair stalls the loop that reads millions of letters.)
int plainRank(char c) {
    return plainRanks[static_cast<unsigned char>(c)];
}

bool startsWithBar(std::string_view text) {
    // Both bars start with the same byte, which no letter has: most letters are decided by it.
    static_assert(combiningOverline.front() == combiningMacron.front());
    return !text.empty() && text.front() == combiningOverline.front() &&
           (text.starts_with(combiningOverline) || text.starts_with(combiningMacron));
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

// Takes the next letter, with its bar, off the front of the text and gives its rank; -1, the
// text left as it was, when it is no letter of such a numeral (letterRefusal says why).
int takeLetter(std::string_view& text) {
    if (startsWithBar(text)) {
        return -1;
    }
    const int plain = plainRank(text.front());
    if (plain < 0) {
        return -1;
    }
    const std::string_view rest = text.substr(1);
    if (!startsWithBar(rest)) {
        text = rest;
        return plain;
    }
    if (plain == 0) {
        return -1;
    }
    text = rest.substr(combiningOverline.size());
    return plain + barredRankOffset;
}

// Why takeLetter takes no letter off the front of the text.
std::string letterRefusal(std::string_view text) {
    if (startsWithBar(text)) {
        return "a bar stands right after the letter it bars, once";
    }
    if (plainRank(text.front()) < 0) {
        return quotedCharacter(text) + " is no letter of a Roman numeral";
    }
    return "I is never barred: a thousand is M";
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

// The rules that a letter can break by coming after those read so far.
enum class BrokenRule {
    none,
    followsSubtraction,    // X cannot follow IX
    fiveRepeated,          // V never stands twice in a row
    repeatedTooOften,      // I stands at most three times in a row
    fiveBeforeLarger,      // V never stands before a larger letter
    tooSmallToSubtract,    // I stands only before V or X
    repeatedBeforeLarger,  // only one I stands before V
    beforeSubtraction,     // I cannot stand before XL
};

// Which rule a letter breaks after those read so far; the checks cost no text, which only the
// refusal needs.
BrokenRule brokenRule(const ReadSoFar& read, int rank) {
    const int last = read.last;
    const int beforeLast = read.beforeLast;
    if (last < 0) {
        return BrokenRule::none;
    }
    const bool afterSubtraction = beforeLast >= 0 && beforeLast < last;
    if (afterSubtraction && rank >= beforeLast) {
        return BrokenRule::followsSubtraction;
    }
    if (rank == last && read.run == repeatLimit(rank)) {
        return isFive(rank) ? BrokenRule::fiveRepeated : BrokenRule::repeatedTooOften;
    }
    if (rank <= last) {
        return BrokenRule::none;
    }
    if (isFive(last)) {
        return BrokenRule::fiveBeforeLarger;
    }
    if (rank > last + 2) {
        return BrokenRule::tooSmallToSubtract;
    }
    if (beforeLast == last) {
        return BrokenRule::repeatedBeforeLarger;
    }
    if (beforeLast >= 0 && beforeLast < last + 2) {
        return BrokenRule::beforeSubtraction;
    }
    return BrokenRule::none;
}

// Why a letter cannot come after those read so far, for the rule it breaks.
std::string brokenRuleText(BrokenRule rule, const ReadSoFar& read, int rank) {
    const int last = read.last;
    const int beforeLast = read.beforeLast;
    switch (rule) {
        case BrokenRule::none:
            break;
        case BrokenRule::followsSubtraction:
            return std::string(name(rank)) + " cannot follow " + pair(beforeLast, last);
        case BrokenRule::fiveRepeated:
            return std::string(name(rank)) + " never stands twice in a row";
        case BrokenRule::repeatedTooOften:
            return std::string(name(rank)) + " stands at most " +
                   (rank == barredM ? "nine" : "three") + " times in a row";
        case BrokenRule::fiveBeforeLarger:
            return std::string(name(last)) + " never stands before a larger letter";
        case BrokenRule::tooSmallToSubtract:
            return std::string(name(last)) + " stands only before " + std::string(name(last + 1)) +
                   " or " + std::string(name(last + 2));
        case BrokenRule::repeatedBeforeLarger:
            return "only one " + std::string(name(last)) + " stands before " +
                   std::string(name(rank));
        case BrokenRule::beforeSubtraction:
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
    return !entry.empty() && plainRank(entry.front()) >= 0;
}

std::variant<std::int32_t, std::string> numeralValue(std::string_view numeral) {
    if (numeral.empty()) {
        return std::string("an empty numeral has no value");
    }
    ReadSoFar read;
    while (!numeral.empty()) {
        const int rank = takeLetter(numeral);
        if (rank < 0) {
            return letterRefusal(numeral);
        }
        if (const BrokenRule rule = brokenRule(read, rank); rule != BrokenRule::none) {
            return brokenRuleText(rule, read, rank);
        }
        take(read, rank);
    }
    return read.value;
}

}  // namespace quillmark
