// SPDX-License-Identifier: MIT
#include "local_time/posix_rules.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "calendar/day_serial.hpp"
#include "calendar/unix_time.hpp"

namespace local_time {
namespace {

// Reads a rule from left to right.
class RuleReader {
  public:
    explicit RuleReader(std::string_view text) : text_(text) {}
    bool atEnd() const { return at_ == text_.size(); }
    // Moves on only when the next character matches, so a caller can try an optional sign or
    // separator and, on false, read on from the same place.
    bool take(char c) {
        if (!atEnd() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    bool nextIsSign() const { return !atEnd() && (text_[at_] == '+' || text_[at_] == '-'); }
    bool nextIsDigit() const {
        // The cast matters: isdigit is undefined for a negative char, which a byte above 127 may
        // be.
        return !atEnd() && std::isdigit(static_cast<unsigned char>(text_[at_])) != 0;
    }

    // Three or more letters, or anything but '>' in angle brackets.
    std::optional<std::string> abbreviation() {
        // In the bracketed form this is the place of the '<' itself, hence the start + 1 below:
        // "<+03>-3" gives "+03" and leaves "-3" to be read. Empty brackets are refused.
        const std::size_t start = at_;
        if (take('<')) {
            const std::size_t close = text_.find('>', at_);
            if (close == std::string_view::npos || close - at_ < 1) {
                return std::nullopt;
            }
            at_ = close + 1;
            return std::string(text_.substr(start + 1, close - start - 1));
        }
        while (!atEnd() && std::isalpha(static_cast<unsigned char>(text_[at_])) != 0) {
            ++at_;
        }
        if (at_ - start < 3) {
            return std::nullopt;
        }
        return std::string(text_.substr(start, at_ - start));
    }

    // Unsigned, from 0 to largest; nullopt when no digit comes next or the value is too large.
    std::optional<int> number(int largest) {
        if (!nextIsDigit()) {
            return std::nullopt;
        }
        int value = 0;
        // Stopping at the first value over the limit keeps a long run of digits from overflowing
        // int: with largest 24, "2455" stops at 245 and is refused.
        while (nextIsDigit() && value <= largest) {
            value = value * 10 + (text_[at_++] - '0');
        }
        return value <= largest ? std::optional<int>(value) : std::nullopt;
    }

    // [+-]hh[:mm[:ss]], in seconds, the sign as written.
    std::optional<std::int64_t> signedTime(int largestHour) {
        const bool negative = take('-');
        if (!negative) {
            take('+');
        }
        const std::optional<int> hours = number(largestHour);
        if (!hours) {
            return std::nullopt;
        }
        std::int64_t seconds = std::int64_t{*hours} * 3600;
        // Minutes, then seconds; the first missing colon ends the time, but a colon without a
        // number from 0 to 59 after it fails the whole.
        for (const int scale : {60, 1}) {
            if (!take(':')) {
                break;
            }
            const std::optional<int> part = number(59);
            if (!part) {
                return std::nullopt;
            }
            seconds += std::int64_t{*part} * scale;
        }
        // The sign is applied last so that it covers minutes and seconds too: "-1:30" is -5400,
        // not -1800.
        return negative ? -seconds : seconds;
    }

    std::optional<RuleDay> ruleDay() {
        RuleDay day;
        if (take('M')) {
            day.kind = RuleDay::Kind::monthWeekDay;
            const std::optional<int> month = number(12);
            const std::optional<int> week = take('.') ? number(5) : std::nullopt;
            const std::optional<int> weekday = week && take('.') ? number(6) : std::nullopt;
            // The weekday is read only once the week has been, so testing it covers the week as
            // well and makes *week safe to read.
            if (!month || !weekday || *month < 1 || *week < 1) {
                return std::nullopt;
            }
            day.month = *month;
            day.week = *week;
            day.day = *weekday;
        } else {
            day.kind = take('J') ? RuleDay::Kind::julianNoLeap : RuleDay::Kind::zeroBased;
            // The local variable hides the method of the same name, hence this->.
            const std::optional<int> number = this->number(365);
            if (!number || (day.kind == RuleDay::Kind::julianNoLeap && *number < 1)) {
                return std::nullopt;
            }
            day.day = *number;
        }
        // Without a time, secondOfDay keeps the default of RuleDay. With one, it may be negative
        // or pass 24 hours, which moves the change to a neighbouring day: "/-1" is 23:00 on the
        // day before.
        if (take('/')) {
            const std::optional<std::int64_t> time = signedTime(167);
            if (!time) {
                return std::nullopt;
            }
            day.secondOfDay = *time;
        }
        return day;
    }

  private:
    std::string_view text_;
    // The next character to read. It is not set back after a failed read, so a nullopt from a
    // reading method means giving up the whole rule.
    std::size_t at_ = 0;
};

constexpr bool isLeapYear(std::int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The date on which a rule's day falls in a year.
std::int64_t daySerialOf(const RuleDay& rule, std::int64_t year) {
    const std::int64_t firstOfYear = calendar::dateToDaySerial(1, 1, year);
    switch (rule.kind) {
        case RuleDay::Kind::julianNoLeap:
            // This form never counts 29 February, so day 60 is 1 March in every year; from there
            // on a leap year needs one day more.
            return firstOfYear + rule.day - 1 + (isLeapYear(year) && rule.day >= 60 ? 1 : 0);
        case RuleDay::Kind::zeroBased:
            return firstOfYear + rule.day;
        case RuleDay::Kind::monthWeekDay:
            break;
    }
    const std::int64_t firstOfMonth = calendar::dateToDaySerial(1, rule.month, year);
    const std::int64_t nextMonth = rule.month == 12
                                       ? calendar::dateToDaySerial(1, 1, year + 1)
                                       : calendar::dateToDaySerial(1, rule.month + 1, year);
    const int firstWeekday = calendar::weekdayOfSerial(firstOfMonth);
    // The 7 added keeps the remainder from going negative. For M3.2.0 in a March that begins on
    // weekday 6: (0 - 6 + 7) % 7 = 1, plus 7 for the second week, gives the 9th.
    std::int64_t day = firstOfMonth + (rule.day - firstWeekday + 7) % 7 + 7 * (rule.week - 1);
    // Week 5 stands for the last such weekday of the month, so a day that runs into the next month
    // goes back a week. Weeks 1 to 4 end by the 28th and never get here.
    while (day >= nextMonth) {
        day -= 7;
    }
    return day;
}

// The year of the calendar in which an instant falls, read in UT.
std::int64_t yearOf(std::int64_t unixSeconds) {
    return calendar::dateOfDaySerial(calendar::daySerialOfUnixSeconds(unixSeconds)).year;
}

}  // namespace

std::optional<PosixRules> PosixRules::parse(std::string_view text) {
    RuleReader reader(text);
    PosixRules rules;
    const std::optional<std::string> standard = reader.abbreviation();
    const std::optional<std::int64_t> west = standard ? reader.signedTime(24) : std::nullopt;
    if (!west) {
        return std::nullopt;
    }
    rules.abbreviation_ = *standard;
    // The rule counts hours west of Greenwich as positive, the offset counts east: "EST5" gives
    // -18000.
    rules.offsetSeconds_ = -*west;
    if (reader.atEnd()) {
        return rules;
    }
    SummerTime summer;
    const std::optional<std::string> summerName = reader.abbreviation();
    if (!summerName) {
        return std::nullopt;
    }
    summer.abbreviation = *summerName;
    summer.offsetSeconds = rules.offsetSeconds_ + 3600;
    // A sign or digit here is the summer offset; otherwise summer stays one hour ahead of standard
    // time, -14400 for "EST5EDT".
    if (reader.nextIsSign() || reader.nextIsDigit()) {
        const std::optional<std::int64_t> summerWest = reader.signedTime(24);
        if (!summerWest) {
            return std::nullopt;
        }
        summer.offsetSeconds = -*summerWest;
    }
    // Without days of change, those of the United States.
    std::optional<RuleDay> start = RuleDay{RuleDay::Kind::monthWeekDay, 0, 3, 2};
    std::optional<RuleDay> end = RuleDay{RuleDay::Kind::monthWeekDay, 0, 11, 1};
    if (!reader.atEnd()) {
        start = reader.take(',') ? reader.ruleDay() : std::nullopt;
        end = start && reader.take(',') ? reader.ruleDay() : std::nullopt;
    }
    // A start that failed leaves end empty too, so this one test covers both days; text left over
    // also refuses the rule.
    if (!end || !reader.atEnd()) {
        return std::nullopt;
    }
    summer.start = *start;
    summer.end = *end;
    rules.summer_ = summer;
    return rules;
}

// The rule's time is read on the clock in force before the change, here standard time: 02:00 at
// offset -18000 is 07:00 UT. Needs summer_ to be set, as does endOfSummer.
std::int64_t PosixRules::startOfSummer(std::int64_t year) const {
    return calendar::unixSecondsOfDaySerial(daySerialOf(summer_->start, year)) +
           summer_->start.secondOfDay - offsetSeconds_;
}

// Summer time is still in force before this change, so its offset is the one taken off: 02:00 at
// -14400 is 06:00 UT.
std::int64_t PosixRules::endOfSummer(std::int64_t year) const {
    return calendar::unixSecondsOfDaySerial(daySerialOf(summer_->end, year)) +
           summer_->end.secondOfDay - summer_->offsetSeconds;
}

bool PosixRules::inSummerTime(std::int64_t unixSeconds) const {
    if (!summer_) {
        return false;
    }
    // The year is taken on the standard clock, since near New Year the UT year can differ from the
    // one whose changes apply.
    const std::int64_t year = yearOf(unixSeconds + offsetSeconds_);
    const std::int64_t start = startOfSummer(year);
    const std::int64_t end = endOfSummer(year);
    // In the north summer lies inside the year; in the south it holds the turn of the year.
    return start < end ? (unixSeconds >= start && unixSeconds < end)
                       : (unixSeconds >= start || unixSeconds < end);
}

std::int64_t PosixRules::offsetSecondsAt(std::int64_t unixSeconds) const {
    return inSummerTime(unixSeconds) ? summer_->offsetSeconds : offsetSeconds_;
}

std::string PosixRules::abbreviationAt(std::int64_t unixSeconds) const {
    return inSummerTime(unixSeconds) ? summer_->abbreviation : abbreviation_;
}

// The first change of offset after from, up to and including until. Leaving out from itself lets a
// caller go on from the instant returned without finding it again.
std::optional<std::int64_t> PosixRules::nextChange(std::int64_t from, std::int64_t until) const {
    if (!summer_) {
        return std::nullopt;
    }
    const std::int64_t offset = offsetSecondsAt(from);
    // A year more on either side, because offsets and times beyond the day can carry a change over
    // the turn of the UT year.
    const std::int64_t firstYear = yearOf(from) - 1;
    for (std::int64_t year = firstYear; year <= yearOf(until) + 1; ++year) {
        std::array<std::int64_t, 2> changes{startOfSummer(year), endOfSummer(year)};
        // Where summer holds the turn of the year, its end comes before its start within the year;
        // sorting makes the earlier one be tried first.
        std::sort(changes.begin(), changes.end());
        for (const std::int64_t change : changes) {
            // Comparing offsets passes over a change that alters nothing, as when one summer ends
            // at the instant the next begins.
            if (change > from && change <= until && offsetSecondsAt(change) != offset) {
                return change;
            }
        }
    }
    return std::nullopt;
}

}  // namespace local_time
