// SPDX-License-Identifier: MIT
#include "tidewell/shell/command_line.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "astronomy/delta_t.hpp"
#include "console/number_text.hpp"
#include "console/strings.hpp"
#include "hosts/local_time/local_time.hpp"
#include "hosts/local_time/week_start.hpp"
#include "tidewell/almanac/month_table.hpp"
#include "tidewell/facts/sky_facts.hpp"
#include "tidewell/formats/local_date_text.hpp"
#include "tidewell/moon/moon_age.hpp"
#include "tidewell/moon/true_moon_model.hpp"
#include "tidewell/screens/date_entry.hpp"

namespace tidewell {

namespace {

using Mode = Request::Mode;

// The names of the options that the messages of others name.
constexpr std::string_view dateOption = "--date";
constexpr std::string_view trueMoonOption = "--true-moon";

// The option that starts a mode other than the window's, as the table names it.
std::string modeOption(Mode mode);

// Digits only, none too many for a long long.
std::optional<long long> wholeNumber(std::string_view text) {
    // from_chars takes a leading minus but no plus sign or blank, so only the minus is refused by
    // hand. The test of end refuses a tail, as in "12a", and error catches a number too large for
    // long long.
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text.front() == '-' || error != std::errc{} ||
        end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The next field of text up to a separator (or the end), taken off the front.
std::string_view takeField(std::string_view& text, char separator) {
    // With "1992-12-09" and '-', the field is "1992" and text becomes "12-09". Without a separator
    // the whole text is the field and text ends up empty, so a further call gives an empty field,
    // which wholeNumber refuses.
    const std::size_t end = text.find(separator);
    const std::string_view field = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return field;
}

// Numbers of the right form only: the year carries its sign, but nothing here says that the month
// or the day exists. dateFromOption checks that.
struct DateNumbers {
    long long year = 0;
    long long month = 0;
    long long day = 0;
};

// [-]Y-M-D with one or more digits in each part; nullopt when the text is not of that form.
std::optional<DateNumbers> dateNumbers(std::string_view text) {
    // The sign has to go before the split, as '-' is also the separator: "-44-03-15" would
    // otherwise begin with an empty year.
    const bool beforeYearZero = text.starts_with('-');
    if (beforeYearZero) {
        text.remove_prefix(1);
    }
    // The calls must stay in this order, as each one shortens text. The day is all that is left,
    // so a fourth part, as in "1992-12-09-1", leaves "09-1" and is refused as no number.
    const std::optional<long long> year = wholeNumber(takeField(text, '-'));
    const std::string_view monthText = takeField(text, '-');
    const std::string_view dayText = text;
    const std::optional<long long> month = wholeNumber(monthText);
    const std::optional<long long> day = wholeNumber(dayText);
    // The month and the day take one or two digits, so "3" and "03" pass and "003" does not. The
    // year may have leading zeros, its range being checked later.
    if (!year || !month || !day || monthText.size() > 2 || dayText.size() > 2) {
        return std::nullopt;
    }
    // The negation cannot overflow, because wholeNumber gives no negative number; "-0" simply
    // becomes year 0.
    return DateNumbers{beforeYearZero ? -*year : *year, *month, *day};
}

// Expects a month from 1 to 12, since the name and the length of the month are looked up with it;
// dateFromOption tests the month first. Day 0 gets its own sentence, and any other day that comes
// here lies past the month's end.
std::string dayRefusal(const DateNumbers& numbers) {
    if (numbers.day < 1) {
        return "there is no day " + std::to_string(numbers.day);
    }
    const ChartDate date{static_cast<double>(numbers.year), static_cast<double>(numbers.month), 1};
    return std::string(monthNameOf(static_cast<int>(numbers.month))) + " " +
           std::to_string(numbers.year) + " has " +
           std::to_string(static_cast<int>(monthLengthOf(date))) + " days";
}

// Each field must have exactly two digits, so "9:05:00" is refused. "09:05" fails because the
// seconds are left empty, and "12:00:00:00" because they are left as "00:00".
std::optional<ClockTime> clockTime(std::string_view text) {
    const std::string_view hourText = takeField(text, ':');
    const std::string_view minuteText = takeField(text, ':');
    const std::string_view secondText = text;
    for (const std::string_view field : {hourText, minuteText, secondText}) {
        if (field.size() != 2 || !wholeNumber(field)) {
            return std::nullopt;
        }
    }
    const ClockTime time{static_cast<int>(*wholeNumber(hourText)),
                         static_cast<int>(*wholeNumber(minuteText)),
                         static_cast<int>(*wholeNumber(secondText))};
    // A leap second such as 23:59:60 is refused too. The lower bounds need no test, as wholeNumber
    // takes no minus.
    if (time.hour > 23 || time.minute > 59 || time.second > 59) {
        return std::nullopt;
    }
    return time;
}

// Names as a sentence lists them: "a", "a or b", "a, b or c".
std::string listed(std::span<const std::string_view> names) {
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            // The separator is chosen by the name that follows it: of three names, the second gets
            // ", " before it and the third " or ".
            list += i + 1 == names.size() ? " or " : ", ";
        }
        list += names[i];
    }
    return list;
}

// The formats of a mode, by the names that --format gives them.
template <typename Format>
using NamedFormats = std::span<const std::pair<std::string_view, Format>>;

// The order of each table is the order in which messages name the formats, here "text, ics or
// json". A name added to a table is accepted and listed at once, but the help texts below spell
// the formats out by hand.
constexpr std::pair<std::string_view, ListFormat> fullMoonFormats[] = {
    {"text", ListFormat::text}, {"ics", ListFormat::ics}, {"json", ListFormat::json}};
constexpr std::pair<std::string_view, ListFormat> factsFormats[] = {{"text", ListFormat::text},
                                                                    {"json", ListFormat::json}};
// Moon times and phases have format types of their own, and so tables of their own, though the
// four names are the same.
constexpr std::pair<std::string_view, MoonTimesFormat> moonTimesFormats[] = {
    {"text", MoonTimesFormat::text},
    {"csv", MoonTimesFormat::csv},
    {"ics", MoonTimesFormat::ics},
    {"json", MoonTimesFormat::json}};

constexpr std::pair<std::string_view, PhaseListFormat> phaseFormats[] = {
    {"text", PhaseListFormat::text},
    {"csv", PhaseListFormat::csv},
    {"ics", PhaseListFormat::ics},
    {"json", PhaseListFormat::json}};

// Callers name Format themselves, because a span cannot be deduced from a plain array.
template <typename Format>
std::string formatNames(NamedFormats<Format> formats) {
    std::vector<std::string_view> names;
    for (const auto& format : formats) {
        names.push_back(format.first);
    }
    return listed(names);
}

// The format a --format value names among those of a mode, or why it is refused.
template <typename Format>
std::optional<std::string> takeFormatOf(NamedFormats<Format> formats, Format& format,
                                        const hosts::GivenOption& option) {
    // The names are compared exactly, so "ICS" is refused. A refused value leaves format as it
    // was.
    for (const auto& [name, named] : formats) {
        if (option.value == name) {
            format = named;
            return std::nullopt;
        }
    }
    return option.name + " " + console::quoted(option.value) + ": the format is " +
           formatNames(formats);
}

// What --format may be in the request's mode: every format where it names none.
std::string formatsOfMode(const Request& request) {
    // There is no default case, so a compiler that warns of unhandled enumerators points here when
    // a mode is added.
    switch (request.mode) {
        case Mode::fullMoons:
            return formatNames<ListFormat>(fullMoonFormats);
        case Mode::facts:
            return formatNames<ListFormat>(factsFormats);
        case Mode::phases:
            return formatNames<PhaseListFormat>(phaseFormats);
        case Mode::moonTimes:
        case Mode::window:
        case Mode::picture:
            break;
    }
    // For the window and the picture this lists the moon times formats, as they hold every format
    // name there is: "text, csv, ics or json".
    return formatNames<MoonTimesFormat>(moonTimesFormats);
}

// Reads request.mode, which requestFrom must have set already, and writes whichever of the three
// format fields belongs to that mode.
std::optional<std::string> takeFormat(Request& request, const hosts::GivenOption& option) {
    switch (request.mode) {
        case Mode::fullMoons:
            return takeFormatOf<ListFormat>(fullMoonFormats, request.format, option);
        case Mode::facts:
            // ics is a format of other modes, so the refusal says what facts are written as
            // instead. A name that no mode knows gets the general refusal of takeFormatOf.
            if (option.value == "ics") {
                return modeOption(Mode::facts) + " are written as " + formatsOfMode(request) +
                       ", not as ics";
            }
            return takeFormatOf<ListFormat>(factsFormats, request.format, option);
        case Mode::phases:
            return takeFormatOf<PhaseListFormat>(phaseFormats, request.phaseFormat, option);
        case Mode::moonTimes:
        case Mode::window:
        case Mode::picture:
            break;
    }
    // Only moon times are meant to come here: the --format row goes with neither the window nor
    // the picture.
    return takeFormatOf<MoonTimesFormat>(moonTimesFormats, request.moonTimesFormat, option);
}

// The count of a counting option, 1 to `largest`, or why its value is refused.
std::optional<std::string> takeCount(int& count, const hosts::GivenOption& option, int largest) {
    // The comparison is made in long long, before the cast: 5000000000 is refused as too large and
    // not cut down to some other int. The count keeps its old value on a refusal.
    const std::optional<long long> value = wholeNumber(option.value);
    if (!value || *value < 1 || *value > largest) {
        return option.name + " " + console::quoted(option.value) +
               ": the count is a whole number from 1 to " + std::to_string(largest);
    }
    count = static_cast<int>(*value);
    return std::nullopt;
}

// These small functions give takeCount its field and its limit, which the plain function pointer
// of a row cannot carry. The help texts write the range out as 1 to 1000000, so a changed limit
// has to be changed there as well.
std::optional<std::string> takeFullMoons(Request& request, const hosts::GivenOption& option) {
    return takeCount(request.fullMoonCount, option, largestFullMoonCount);
}

std::optional<std::string> takeMoonTimes(Request& request, const hosts::GivenOption& option) {
    return takeCount(request.moonTimesCount, option, largestMoonTimesCount);
}

std::optional<std::string> takePhases(Request& request, const hosts::GivenOption& option) {
    return takeCount(request.phaseCount, option, largestPhaseCount);
}

// The text is read the same way for both moons, and the narrower range of the true Moon is tested
// afterwards. That test needs request.moon to be set before any value is taken, wherever
// --true-moon stands among the arguments.
std::optional<std::string> takeDate(Request& request, const hosts::GivenOption& option) {
    std::variant<TypedDate, std::string> date = dateFromOption(option.value);
    const std::string given = option.name + " " + console::quoted(option.value) + ": ";
    if (const std::string* refusal = std::get_if<std::string>(&date)) {
        return given + *refusal;
    }
    request.date = std::get<TypedDate>(std::move(date));
    // The year 5000 is fine for the mean month, whose years run to 9999, but lies outside the
    // years the true Moon covers. The year is turned back into a number because the request keeps
    // the date as typed text.
    if (request.moon == MoonChoice::trueMoon &&
        !TrueMoon().coversYear(console::textToNumber(request.date->year))) {
        return given + "the true Moon covers the years from " +
               std::to_string(astronomy::firstCoveredYear) + " to " +
               std::to_string(astronomy::lastCoveredYear);
    }
    return std::nullopt;
}

// Only an empty name is refused here. Whether the path leads to a terminal or can be written is
// found out when the picture is written, and "-" passes as standard output.
std::optional<std::string> takePicturePath(Request& request, const hosts::GivenOption& option) {
    if (option.value.empty()) {
        return option.name + " needs a file name";
    }
    request.picturePath = option.value;
    return std::nullopt;
}

// Checks the form and the range only. Whether the clocks skipped this time depends on the date,
// which may come later among the options, so clockTimeRefusal decides that once the request is
// whole.
std::optional<std::string> takeTime(Request& request, const hosts::GivenOption& option) {
    request.time = clockTime(option.value);
    if (!request.time) {
        return option.name + " " + console::quoted(option.value) +
               ": the time must be HH:MM:SS, from 00:00:00 to 23:59:59";
    }
    return std::nullopt;
}

// placeFromOption answers with a place or with the reason for a refusal; only the option and its
// value are put in front of the reason.
std::optional<std::string> takePlace(Request& request, const hosts::GivenOption& option) {
    std::variant<astronomy::Place, std::string> place = placeFromOption(option.value);
    if (const std::string* refusal = std::get_if<std::string>(&place)) {
        return option.name + " " + console::quoted(option.value) + ": " + *refusal;
    }
    request.place = std::get<astronomy::Place>(place);
    return std::nullopt;
}

std::optional<std::string> takeView(Request& request, const hosts::GivenOption& option) {
    if (option.value != "north" && option.value != "south") {
        return option.name + " " + console::quoted(option.value) + ": the view is north or south";
    }
    // Any value but the two names has been refused, so the other case is south. Without --view the
    // field stays empty, and viewOf then goes by the place.
    request.view = option.value == "north" ? View::north : View::south;
    return std::nullopt;
}

// The sky page and the month page are two pictures: one --png writes one of them.
std::optional<std::string> takePage(bool& page, bool other, const hosts::GivenOption& option,
                                    std::string_view otherName) {
    // Whichever of the two comes second is refused, so "--sky --month" gives "--month does not go
    // with --sky". Each caller passes its own flag first and the other page's flag and name after
    // it.
    if (other) {
        return option.name + " does not go with " + std::string(otherName);
    }
    page = true;
    return std::nullopt;
}

std::optional<std::string> takeSky(Request& request, const hosts::GivenOption& option) {
    return takePage(request.sky, request.month, option, "--month");
}

std::optional<std::string> takeMonth(Request& request, const hosts::GivenOption& option) {
    return takePage(request.month, request.sky, option, "--sky");
}

// Each run of Tidewell is a mode with one of the two moons: a bit for each pair.
constexpr hosts::Runs runOf(Mode mode, MoonChoice moon) {
    // The mean month takes the even bit and the true Moon the odd one above it: a mode numbered 2
    // has bits 4 and 5. This holds only while MoonChoice counts meanMonth as 0 and trueMoon as 1.
    return hosts::Runs{1} << (static_cast<int>(mode) * 2 + static_cast<int>(moon));
}

// An empty list of modes gives 0, an option that goes with no run at all.
constexpr hosts::Runs withMoon(MoonChoice moon, std::initializer_list<Mode> modes) {
    hosts::Runs runs = 0;
    for (const Mode mode : modes) {
        runs |= runOf(mode, moon);
    }
    return runs;
}

constexpr hosts::Runs withTrueMoon(std::initializer_list<Mode> modes) {
    return withMoon(MoonChoice::trueMoon, modes);
}

// For a mode numbered 1 this sets bits 2 and 3, the pair of that mode.
constexpr hosts::Runs withEitherMoon(std::initializer_list<Mode> modes) {
    return withMoon(MoonChoice::meanMonth, modes) | withTrueMoon(modes);
}

// Every mode with the mean month, whatever modes there are: the even bits of runOf.
constexpr hosts::Runs withMeanMonth = hosts::Runs{0x5555'5555};
// One mode is enough to test: modes are two bits apart, so the others fall on the same even and
// odd places. Swapping the two moons in MoonChoice stops the build here. The mask has 32 bits,
// which is room for sixteen modes.
static_assert((runOf(Mode::moonTimes, MoonChoice::meanMonth) & ~withMeanMonth) == 0 &&
              (runOf(Mode::moonTimes, MoonChoice::trueMoon) & withMeanMonth) == 0);

// How an option is refused in a run it does not go with, where the run's mode has an option.
enum class Refusal {
    doesNotGoWith,  // "--time does not go with --full-moons"
    namesItsModes,  // "--sky goes with --png only"
};

// One of Tidewell's options: as --help shows it, with the runs it goes with; how its value is
// taken into the request; the mode it starts, if any; and how it is refused where it does not
// go.
struct OptionRow {
    // Its goesWith holds the runs, made with runOf, in which the option may be given.
    hosts::ProgramOption option;
    // Takes the value into the request, or says why it is refused; none for a flag that only
    // chooses the moon or the mode.
    std::optional<std::string> (*take)(Request&, const hosts::GivenOption&) = nullptr;
    // One row at most should start a given mode, since modeRow returns the first it finds.
    std::optional<Mode> mode{};
    // The default lets the rows of ordinary options stop after take or mode.
    Refusal refusal = Refusal::doesNotGoWith;
    // An option of another mode given beside this mode's is said to "not go together" with it.
    bool clashesWithModes = false;
    // What the value must be in the request's mode, where that is not always the same.
    std::string (*needsIn)(const Request&) = nullptr;
};

// The order of the rows counts: modeGiven takes the first mode option found here, and messages
// list modes in this order. Most rows are filled by position, so a field put into the middle of
// OptionRow would shift their values. A new option needs its row here and, where it matters, a
// mention in the usage lines and examples of info.
constexpr OptionRow rows[] = {
    {{dateOption, "YYYY-MM-DD", "a date, as YYYY-MM-DD",
      "open on the chart of that date, as if typed at the prompts;\n"
      "years from -32768 to 9999, a leading minus for the years\n"
      "before year 0",
      hosts::everyRun},
     takeDate},
    {{"--png", "FILE", "a file name",
      "write the chart of --date, with its menu and clock, to FILE\n"
      "as a PNG picture of 640N x 480N pixels (N from --scale)\n"
      "and end; no window",
      withEitherMoon({Mode::picture})},
     takePicturePath,
     Mode::picture,
     Refusal::doesNotGoWith,
     true},
    {{"--time", "HH:MM:SS", "a time, as HH:MM:SS",
      "the time on the clock of the --png picture (default: now);\n"
      "with --true-moon and --facts, the time of the Moon's lit\n"
      "part, age, distance and size (default: local noon)",
      withEitherMoon({Mode::picture}) | withTrueMoon({Mode::facts})},
     takeTime},
    {{"--full-moons", "N", "a whole number from 1 to 1000000",
      "print the next N full moons from the chart of --date\n"
      "(default: today) as P prints them, N from 1 to 1000000,\n"
      "and end; no window",
      withEitherMoon({Mode::fullMoons})},
     takeFullMoons,
     Mode::fullMoons},
    {{trueMoonOption, "", "",
      "the real Moon's new and full moons in place of the mean\n"
      "month: the chart, F, P, --png, --facts and --full-moons\n"
      "follow them, and each listed full moon has its local\n"
      "time; years from -1999 to 3000, the times before about\n"
      "1600 and after about 2100 uncertain by minutes, far out\n"
      "by hours",
      hosts::everyRun}},
    {{"--facts", "", "",
      "print what the chart of --date (default: today) says, in\n"
      "its own words, and end; no window",
      withEitherMoon({Mode::facts})},
     nullptr,
     Mode::facts},
    {.option = {"--format", "FORMAT", "text, csv, ics or json",
                "with --full-moons: text (the lines P prints, the\n"
                "default), ics (an iCalendar file, an event for each) or\n"
                "json (an array of dates); with --facts: text (the\n"
                "default) or json; with --moon-times and --phases: text,\n"
                "csv, json or ics",
                withEitherMoon({Mode::fullMoons, Mode::facts}) |
                    withTrueMoon({Mode::moonTimes, Mode::phases})},
     .take = takeFormat,
     .needsIn = formatsOfMode},
    {{"--place", "LAT,LON", "a place, as LAT,LON",
      "with --true-moon, where the sky is seen from, degrees\n"
      "north and east: -33.87,151.21 or 33.87S,151.21E (default:\n"
      "the principal place of the time zone)",
      withTrueMoon({Mode::window, Mode::picture, Mode::facts, Mode::moonTimes})},
     takePlace},
    {{"--view", "VIEW", "north or south",
      "with --true-moon, the Moon and the seasons as the\n"
      "northern or southern hemisphere sees them (default: the\n"
      "place's)",
      withTrueMoon({Mode::window, Mode::picture, Mode::facts})},
     takeView},
    {{"--sky", "", "",
      "with --true-moon and --png, write the sky page of --date\n"
      "in place of the chart",
      withTrueMoon({Mode::picture})},
     takeSky,
     std::nullopt,
     Refusal::namesItsModes},
    {{"--month", "", "",
      "with --true-moon and --png, write the month page of\n"
      "--date's month in place of the chart",
      withTrueMoon({Mode::picture})},
     takeMonth,
     std::nullopt,
     Refusal::namesItsModes},
    {{"--moon-times", "N", "a whole number from 1 to 1000000",
      "with --true-moon, print N days from --date (default:\n"
      "today) of moonrise, transit, moonset, sunrise, sunset and\n"
      "the lit part, a day a line, and end; no window",
      withTrueMoon({Mode::moonTimes})},
     takeMoonTimes,
     Mode::moonTimes},
    {{"--phases", "N", "a whole number from 1 to 1000000",
      "with --true-moon, print the next N new moons, first\n"
      "quarters, full moons and last quarters from --date\n"
      "(default: today) at their local times, and end; no window",
      withTrueMoon({Mode::phases})},
     takePhases,
     Mode::phases},
};

// The rows as --help and the parsing of the arguments see them.
constexpr auto options = [] {
    // The copy keeps the order of rows and is made at compile time, so the parser's list of
    // options and the table that takes their values cannot drift apart.
    std::array<hosts::ProgramOption, std::size(rows)> options{};
    for (std::size_t i = 0; i < options.size(); ++i) {
        options[i] = rows[i].option;
    }
    return options;
}();

// The option descriptions come from rows, but the usage lines and examples are plain text to be
// kept in step by hand. The runs at the end are for options that have no row here; --scale
// includes the picture because its size is multiplied by that scale.
constexpr hosts::ProgramInfo info{
    "Tidewell",
    "1.0.0",
    "Shows the Moon's age, phase and orbit position, the zodiac sign\n"
    "and the season for any date.",
    "At the date prompts: type the year, month and day, each followed by Enter;\n"
    "Enter alone at the year prompt takes today's date; Q quits at any prompt.\n"
    "On the chart:\n"
    "  N  next day            B  previous day\n"
    "  F  next full moon      P  print a list of coming full moons\n"
    "  I  information pages   Q  quit\n"
    "  S  with --true-moon: the sky page of the date at the place\n"
    "     (any key returns)\n"
    "  M  with --true-moon: the month page (N and B turn the months,\n"
    "     any other key returns)\n"
    "  any other key goes back to the title page for a new date.",
    options,
    "[--true-moon] [--date YYYY-MM-DD] [--printer FILE]\n"
    "  [--fullscreen] [--scale N] [--pixels sharp|crisp]\n"
    "[--true-moon] --date YYYY-MM-DD --png FILE [--scale N]\n"
    "  [--time HH:MM:SS]\n"
    "[--true-moon] --full-moons N [--date YYYY-MM-DD]\n"
    "  [--format text|ics|json] [--printer FILE]\n"
    "[--true-moon] --facts [--date YYYY-MM-DD] [--format text|json]\n"
    "--true-moon [--place LAT,LON] [--view north|south] ...\n"
    "--true-moon --moon-times N [--date YYYY-MM-DD]\n"
    "  [--place LAT,LON] [--format text|csv|json|ics]\n"
    "--true-moon --sky --date YYYY-MM-DD --png FILE [--place LAT,LON]\n"
    "  [--time HH:MM:SS]\n"
    "--true-moon --month --date YYYY-MM-DD --png FILE\n"
    "--true-moon --phases N [--date YYYY-MM-DD]\n"
    "  [--format text|csv|json|ics]",
    "tidewell --date 1992-12-09                 the chart of 9 December 1992\n"
    "tidewell --full-moons 12                   the next twelve full moons\n"
    "tidewell --full-moons 3 --date -44-03-15   three from 15 March of year -44\n"
    "tidewell --true-moon --full-moons 12       twelve real ones, local time\n"
    "tidewell --full-moons 13 --format ics > moons.ics\n"
    "                                           a year of them for a calendar\n"
    "tidewell --full-moons 3 --format json      three as a JSON array\n"
    "tidewell --facts --date 1992-12-09         what that chart says\n"
    "tidewell --date 1992-12-09 --png chart.png --time 12:00:00\n"
    "                                           that chart as a picture\n"
    "tidewell --true-moon --facts --place 33.87S,151.21E\n"
    "                                           today's sky over Sydney\n"
    "tidewell --true-moon --moon-times 7 --place 51.48,0\n"
    "                                           a week of moon times at Greenwich\n"
    "tidewell --true-moon --phases 8            two months of phases\n"
    "SIGINT stops a list after a whole line with *Break* and exit code 1,\n"
    "SIGTERM with exit code 143.",
    false,
    {.printer = withEitherMoon({Mode::window, Mode::fullMoons}),
     .fullscreen = withEitherMoon({Mode::window}),
     .scale = withEitherMoon({Mode::window, Mode::picture}),
     .pixels = withEitherMoon({Mode::window})}};

// Gives nullptr for an option that is not in the table, such as --scale, so callers that may meet
// one have to test for it. A found row lives as long as the program.
const OptionRow* rowNamed(std::string_view name) {
    const auto found = std::find_if(std::begin(rows), std::end(rows), [name](const OptionRow& row) {
        return row.option.name == name;
    });
    return found == std::end(rows) ? nullptr : &*found;
}

// The row of the option that starts a mode; the window, which none starts, has none.
const OptionRow& modeRow(Mode mode) {
    // The search result is dereferenced untested, so the mode must have a row: besideRefusal deals
    // with the window before it asks. Rows without a mode are passed over, as an empty optional
    // equals no mode.
    return *std::find_if(std::begin(rows), std::end(rows),
                         [mode](const OptionRow& row) { return row.mode == mode; });
}

// Declared near the top and defined here because of a circle: takeFormat needs this function, this
// function needs rows, and rows holds takeFormat.
std::string modeOption(Mode mode) {
    return std::string(modeRow(mode).option.name);
}

// The mode that the options given run: that of the first mode option in the table.
Mode modeGiven(const hosts::CommandLine& commandLine) {
    // The table decides, not the order of the arguments: "--full-moons 3 --png a.png" is a picture
    // run either way round, and --full-moons is then the option that does not fit.
    for (const OptionRow& row : rows) {
        if (row.mode && commandLine.gave(row.option.name)) {
            return *row.mode;
        }
    }
    return Mode::window;
}

// The options of the modes that take an option of `runs` with the moon chosen, or with either
// moon for a mode that runs with the other one only.
std::string modesTaking(hosts::Runs runs, MoonChoice moon) {
    // The names come out in table order, each the option that starts its mode.
    std::vector<std::string_view> names;
    for (const OptionRow& row : rows) {
        if (!row.mode) {
            continue;
        }
        // Asks whether the mode itself runs with the chosen moon, by the runs of the option that
        // starts it.
        const bool runsWithMoon = (row.option.goesWith & runOf(*row.mode, moon)) != 0;
        // With the mean month, --time names --png only: --facts runs with that moon but takes no
        // --time there. --format still names --moon-times, which needs the true Moon: as it has no
        // run with the mean month, both its bits are tried.
        const hosts::Runs taking =
            runsWithMoon ? runOf(*row.mode, moon) : withEitherMoon({*row.mode});
        if ((runs & taking) != 0) {
            names.push_back(row.option.name);
        }
    }
    return listed(names);
}

// Why an option given does not go with the request's run.
std::string besideRefusal(const hosts::OptionBeside& beside, const Request& request) {
    // The cases go from the most telling reason to the plainest, and the first that fits is used,
    // so their order matters.
    const std::string name(beside.name);
    const OptionRow* row = rowNamed(beside.name);
    // An option without a single run in the mean month lacks --true-moon whatever the mode is:
    // "--sky goes with --true-moon only".
    if ((beside.goesWith & withMeanMonth) == 0 && request.moon == MoonChoice::meanMonth) {
        return name + " goes with " + std::string(trueMoonOption) + " only";
    }
    // The window has no option of its own to name.
    if (request.mode == Mode::window ||
        (row != nullptr && row->refusal == Refusal::namesItsModes)) {
        // In the window, --format is answered with "--format goes with --full-moons, --facts,
        // --moon-times or --phases only". With --true-moon and --facts, --sky is answered with
        // "--sky goes with --png only".
        return name + " goes with " + modesTaking(beside.goesWith, request.moon) + " only";
    }
    // The mode would take the option if the other moon were chosen: --facts with --time gives
    // "--time goes with --facts only with --true-moon".
    if ((beside.goesWith & runOf(request.mode, MoonChoice::trueMoon)) != 0) {
        return name + " goes with " + modeOption(request.mode) + " only with " +
               std::string(trueMoonOption);
    }
    // Two mode options meet here, and only a picture run words it this way: "--full-moons and
    // --png do not go together". Beside --full-moons, --facts falls through to the last line
    // instead.
    if (row != nullptr && row->mode && modeRow(request.mode).clashesWithModes) {
        return name + " and " + modeOption(request.mode) + " do not go together";
    }
    return name + " does not go with " + modeOption(request.mode);
}

// Why a mode cannot run with the request as it is; nullopt when it can.
std::optional<std::string> modeRefusal(const Request& request) {
    // This can be asked only after all values are taken, as --date may stand anywhere. The picture
    // run relies on it when it dereferences the date.
    if (request.mode == Mode::picture && !request.date) {
        return modeOption(Mode::picture) + " needs " + std::string(dateOption) +
               ", the date of the chart to write";
    }
    return std::nullopt;
}

// The request that the options given make, or why it is refused: an option that does not go
// with its mode and moon, a value missing or no fit.
std::variant<Request, std::string> requestFrom(const hosts::CommandLine& commandLine) {
    Request request;
    // The moon and the mode are settled before any value is taken, since takeDate reads the one
    // and takeFormat the other. That makes the result independent of the order of the arguments.
    request.moon = commandLine.gave(trueMoonOption) ? MoonChoice::trueMoon : MoonChoice::meanMonth;
    request.mode = modeGiven(commandLine);
    // An option that does not belong in this run is reported ahead of a missing or unfit value,
    // which would not help the user yet.
    if (const std::optional<hosts::OptionBeside> beside =
            hosts::firstOptionBeside(commandLine, info, runOf(request.mode, request.moon))) {
        return besideRefusal(*beside, request);
    }
    if (!commandLine.valueMissing.empty()) {
        // The parser's own message cannot know the mode. For a row with needsIn the message is
        // made anew, so "--facts --format" says "--format needs text or json"; the other options
        // keep the parser's text.
        const OptionRow* row = rowNamed(commandLine.valueMissing);
        return row != nullptr && row->needsIn != nullptr
                   ? commandLine.valueMissing + " needs " + row->needsIn(request)
                   : commandLine.error;
    }
    // The values are taken in the order the parser lists them, and the first refusal ends the
    // request.
    for (const hosts::GivenOption& option : commandLine.programOptions) {
        // Not tested for nullptr: the parser knows the program's options from info, whose list is
        // copied from rows.
        const OptionRow* row = rowNamed(option.name);
        // --true-moon and --facts carry no value, and both were already read through gave.
        if (row->take == nullptr) {
            continue;
        }
        if (std::optional<std::string> refusal = row->take(request, option)) {
            return std::move(*refusal);
        }
    }
    if (std::optional<std::string> refusal = modeRefusal(request)) {
        return std::move(*refusal);
    }
    return request;
}

}  // namespace

const hosts::ProgramInfo& programInfo() {
    return info;
}

// The checks build on each other: form, year, month, then day. dayRefusal looks the month up, so a
// month of 13 must have been turned away before it.
std::variant<TypedDate, std::string> dateFromOption(std::string_view text) {
    const std::optional<DateNumbers> numbers = dateNumbers(text);
    if (!numbers) {
        return std::string("a date is YYYY-MM-DD, such as 2026-02-03 or -44-03-15");
    }
    if (!isTypedYear(static_cast<double>(numbers->year))) {
        return std::string("the year must be from -32768 to 9999");
    }
    if (numbers->month < 1 || numbers->month > 12) {
        return "there is no month " + std::to_string(numbers->month);
    }
    const ChartDate date{static_cast<double>(numbers->year), static_cast<double>(numbers->month),
                         static_cast<double>(numbers->day)};
    if (!isCalendarDate(date)) {
        return dayRefusal(*numbers);
    }
    // The texts are made from the numbers and not cut from the argument, so leading zeros go:
    // "1992-02-03" becomes "1992", "2" and "3", and "-0044" becomes the year "-44".
    return TypedDate{std::to_string(numbers->year), std::to_string(numbers->month),
                     std::to_string(numbers->day)};
}

TidewellCommandLine parseTidewellCommandLine(std::span<const std::string_view> args) {
    TidewellCommandLine parsed{hosts::parseCommandLine(args, info), {}};
    // A missing value is let through although the parser has already ended the run for it, because
    // requestFrom may word the message better for the mode. Everything else that is no run returns
    // with a default request.
    const bool asksForARun = parsed.commandLine.action == hosts::CommandLine::Action::run ||
                             !parsed.commandLine.valueMissing.empty();
    if (!asksForARun) {
        return parsed;
    }
    std::variant<Request, std::string> request = requestFrom(parsed.commandLine);
    if (const std::string* refusal = std::get_if<std::string>(&request)) {
        // The refusal replaces the parsed command line, and the request beside it is a default one
        // that must not be run.
        return {hosts::refusedCommandLine(*refusal), {}};
    }
    parsed.request = std::get<Request>(std::move(request));
    return parsed;
}

// The true Moon's model is part of the request, so the reference must not be kept longer than the
// request lives.
const MoonModel& moonModelOf(const Request& request) {
    if (request.moon == MoonChoice::trueMoon) {
        return request.trueMoonInZone;
    }
    return meanMoon();
}

std::string_view moonModelNameOf(const Request& request) {
    return moonModelOf(request).name();
}

// A place given for this run goes before the saved one, and the saved one before the time zone's.
// An empty result is a normal answer that callers have to handle.
std::optional<ObserverPlace> observerPlaceOf(const Request& request) {
    if (request.place) {
        // Only the coordinates are known for a given or a saved place; its name and zone stay
        // empty, so the source must be looked at before either is shown.
        return ObserverPlace{*request.place, "", PlaceSource::option, ""};
    }
    if (request.savedPlace) {
        return ObserverPlace{*request.savedPlace, "", PlaceSource::saved, ""};
    }
    if (const std::optional<std::string> zone = hosts::zoneName()) {
        return placeOfZone(*zone);
    }
    return std::nullopt;
}

std::string helpPlaceLines(const std::optional<astronomy::Place>& savedPlace) {
    // A bare request with nothing but the saved place goes through the same choice as a real run,
    // so the help names the place that a start without --place would use.
    Request request;
    request.savedPlace = savedPlace;
    const std::optional<ObserverPlace> place = observerPlaceOf(request);
    if (!place) {
        return "\nThe true Moon's place here: none, as the time zone has none; give --place.\n"
               "L on the sky page (S on the true Moon's chart) saves one for every start.\n";
    }
    if (place->source == PlaceSource::saved) {
        return "\nThe true Moon's place here (--place gives another):\n  " +
               coordinatesText(place->where) + "\n  your saved place (L on the sky page sets it)\n";
    }
    // Only the time zone is left as a source, as the request above has no --place; that is why the
    // name and the zone can be printed.
    return "\nThe true Moon's place here (--place gives another):\n  " + place->name + ", " +
           coordinatesText(place->where) + "\n  from the time zone " + place->zone + "\n";
}

// --view wins even against the hemisphere of the place. Without it viewFrom decides, and it is
// also given the case of no place.
View viewOf(const Request& request) {
    return request.view.value_or(viewFrom(observerPlaceOf(request)));
}

std::optional<local_time::ClockInstant> clockInstantOf(const Request& request,
                                                       std::int64_t daySerial) {
    if (!request.time) {
        return std::nullopt;
    }
    // The time is passed as seconds of the day, from 0 to 86399: 12:30:15 is 43200 + 1800 + 15 =
    // 45015. The zone is the one held by the true Moon's model, whichever moon was chosen.
    return local_time::instantOfClockTime(
        request.trueMoonInZone.zone(), daySerial,
        request.time->hour * 3600 + request.time->minute * 60 + request.time->second);
}

std::optional<std::string> clockTimeRefusal(const Request& request, std::int64_t daySerial) {
    const std::optional<local_time::ClockInstant> instant = clockInstantOf(request, daySerial);
    // Without --time there is no instant, so the time can be dereferenced below. With the mean
    // month a skipped time is let through and shown as typed.
    if (request.moon != MoonChoice::trueMoon || !instant ||
        instant->kind != local_time::ClockTimeKind::skipped) {
        return std::nullopt;
    }
    const ClockTime& time = *request.time;
    // The text needs eight characters and the closing null, as clockTime keeps each part to two
    // digits.
    std::array<char, 16> given{};
    std::snprintf(given.data(), given.size(), "%02d:%02d:%02d", time.hour, time.minute,
                  time.second);
    return "--time " + std::string(given.data()) + ": there was no such time on " +
           longDateText(daySerial) + " in " + request.trueMoonInZone.zone().name() +
           ", whose clocks went from " + local_time::clockText(instant->changeFromSecond) + " to " +
           local_time::clockText(instant->changeToSecond);
}

// The kind of the instant is not looked at, so clockTimeRefusal has to come first where a skipped
// time matters; the picture run asks it before opening its file.
std::optional<double> diskInstantOf(const Request& request, std::int64_t daySerial) {
    const std::optional<local_time::ClockInstant> instant = clockInstantOf(request, daySerial);
    if (!instant) {
        return std::nullopt;
    }
    return static_cast<double>(instant->unixSeconds);
}

// The mean month gets a default setting, so no place, view or zone reaches its pages.
SkySetting skySettingOf(const Request& request) {
    if (request.moon != MoonChoice::trueMoon) {
        return {};
    }
    // The values go in by position. The cast relies on firstWeekdayOfLocale and Weekday numbering
    // the days alike.
    return {observerPlaceOf(request), viewOf(request),
            static_cast<Weekday>(hosts::firstWeekdayOfLocale()), request.trueMoonInZone.zone()};
}

// An empty title stands for the mean month, which has no place to show.
std::string windowTitleOf(const Request& request) {
    if (request.moon != MoonChoice::trueMoon) {
        return "";
    }
    const std::optional<ObserverPlace> place = observerPlaceOf(request);
    // The window's user sets a place on the sky page, where no --place can be given.
    return "Tidewell - the true Moon - " +
           (place ? placeDescription(*place) : std::string("no place: L on the sky page sets one"));
}

// Names the model inside the PNG for the true Moon only. The name is copied into a string, so the
// text does not depend on the request afterwards.
std::optional<hosts::PngText> pictureTextOf(const Request& request) {
    if (request.moon != MoonChoice::trueMoon) {
        return std::nullopt;
    }
    return hosts::PngText{"Moon model", std::string(moonModelNameOf(request))};
}

// The date is reset first and then entered as a user would enter it, typed or as today's, so the
// command line and the prompts share one path. The time now is read only without --date, and a
// caller sure of a date may pass an empty one.
TidewellState requestedChart(const Request& request, console::LocalTime now) {
    TidewellState state;
    state.moon = moonModelOf(request);
    resetDate(state);
    if (request.date) {
        enterTypedDate(state, *request.date);
    } else {
        enterComputersDate(state, console::dateString(now));
    }
    return state;
}

// Works on its own copy of now and changes the time of day alone. The hundredths are cleared
// because --time has none, and without that the clock would carry the moment of the run.
console::LocalTime pictureClock(const Request& request, console::LocalTime now) {
    if (request.time) {
        now.hour = request.time->hour;
        now.minute = request.time->minute;
        now.second = request.time->second;
        now.hundredths = 0;
    }
    return now;
}

}  // namespace tidewell
