// SPDX-License-Identifier: MIT
#include "tidewell/shell/command_line.hpp"

#include <charconv>
#include <cstddef>
#include <initializer_list>
#include <utility>

#include "astronomy/delta_t.hpp"
#include "console/number_text.hpp"
#include "console/strings.hpp"
#include "hosts/local_time/local_time.hpp"
#include "tidewell/almanac/month_table.hpp"
#include "tidewell/facts/sky_facts.hpp"
#include "tidewell/moon/moon_age.hpp"
#include "tidewell/moon/true_moon_model.hpp"
#include "tidewell/screens/date_entry.hpp"

namespace tidewell {

namespace {

constexpr hosts::ProgramOption options[] = {
    {"--date", "YYYY-MM-DD", "a date, as YYYY-MM-DD",
     "open on the chart of that date, as if typed at the prompts;\n"
     "years from -32768 to 9999, a leading minus for the years\n"
     "before year 0"},
    {"--png", "FILE", "a file name",
     "write the chart of --date, with its menu and clock, to FILE\n"
     "as a PNG picture of 640N x 480N pixels (N from --scale)\n"
     "and end; no window"},
    {"--time", "HH:MM:SS", "a time, as HH:MM:SS",
     "the time on the clock of the --png picture (default: now)"},
    {"--full-moons", "N", "a whole number from 1 to 1000000",
     "print the next N full moons from the chart of --date\n"
     "(default: today) as P prints them, N from 1 to 1000000,\n"
     "and end; no window"},
    {"--true-moon", "", "",
     "the real Moon's new and full moons in place of the mean\n"
     "month: the chart, F, P, --png, --facts and --full-moons\n"
     "follow them, and each listed full moon has its local\n"
     "time; years from -1999 to 3000, the times before about\n"
     "1600 and after about 2100 uncertain by minutes, far out\n"
     "by hours"},
    {"--facts", "", "",
     "print what the chart of --date (default: today) says, in\n"
     "its own words, and end; no window"},
    {"--format", "FORMAT", "text, csv, ics or json",
     "with --full-moons: text (the lines P prints, the\n"
     "default), ics (an iCalendar file, an event for each) or\n"
     "json (an array of dates); with --facts: text (the\n"
     "default) or json; with --moon-times: text, csv, json or\n"
     "ics"},
    {"--place", "LAT,LON", "a place, as LAT,LON",
     "with --true-moon, where the sky is seen from, degrees\n"
     "north and east: -33.87,151.21 or 33.87S,151.21E (default:\n"
     "the principal place of the time zone)"},
    {"--view", "VIEW", "north or south",
     "with --true-moon, the Moon and the seasons as the\n"
     "northern or southern hemisphere sees them (default: the\n"
     "place's)"},
    {"--sky", "", "",
     "with --true-moon and --png, write the sky page of --date\n"
     "in place of the chart"},
    {"--moon-times", "N", "a whole number from 1 to 1000000",
     "with --true-moon, print N days from --date (default:\n"
     "today) of moonrise, transit, moonset, sunrise, sunset and\n"
     "the lit part, a day a line, and end; no window"},
};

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
    "  [--time HH:MM:SS]",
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
    "tidewell --true-moon --moon-times 7        a week of moon times\n"
    "SIGINT stops a list after a whole line with *Break* and exit code 1,\n"
    "SIGTERM with exit code 143."};

// Digits only, none too many for a long long.
std::optional<long long> wholeNumber(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text.front() == '-' || error != std::errc{} ||
        end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The format a --format value names among those of a mode; nullopt for none of them.
template <typename Format, std::size_t count>
std::optional<Format> formatNamed(std::string_view name,
                                  const std::pair<std::string_view, Format> (&formats)[count]) {
    for (const auto& [formatName, format] : formats) {
        if (name == formatName) {
            return format;
        }
    }
    return std::nullopt;
}

constexpr std::pair<std::string_view, MoonTimesFormat> moonTimesFormats[] = {
    {"text", MoonTimesFormat::text},
    {"csv", MoonTimesFormat::csv},
    {"ics", MoonTimesFormat::ics},
    {"json", MoonTimesFormat::json}};
constexpr std::pair<std::string_view, ListFormat> listFormats[] = {
    {"text", ListFormat::text}, {"ics", ListFormat::ics}, {"json", ListFormat::json}};

// The count of a counting option, 1 to `largest`, or why its value is refused.
std::variant<int, std::string> countFrom(const hosts::GivenOption& option, int largest) {
    const std::optional<long long> count = wholeNumber(option.value);
    if (!count || *count < 1 || *count > largest) {
        return option.name + " " + console::quoted(option.value) +
               ": the count is a whole number from 1 to " + std::to_string(largest);
    }
    return static_cast<int>(*count);
}

// The next field of text up to a separator (or the end), taken off the front.
std::string_view takeField(std::string_view& text, char separator) {
    const std::size_t end = text.find(separator);
    const std::string_view field = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return field;
}

struct DateNumbers {
    long long year = 0;
    long long month = 0;
    long long day = 0;
};

// [-]Y-M-D with one or more digits in each part; nullopt when the text is not of that form.
std::optional<DateNumbers> dateNumbers(std::string_view text) {
    const bool beforeYearZero = text.starts_with('-');
    if (beforeYearZero) {
        text.remove_prefix(1);
    }
    const std::optional<long long> year = wholeNumber(takeField(text, '-'));
    const std::string_view monthText = takeField(text, '-');
    const std::string_view dayText = text;
    const std::optional<long long> month = wholeNumber(monthText);
    const std::optional<long long> day = wholeNumber(dayText);
    if (!year || !month || !day || monthText.size() > 2 || dayText.size() > 2) {
        return std::nullopt;
    }
    return DateNumbers{beforeYearZero ? -*year : *year, *month, *day};
}

std::string dayRefusal(const DateNumbers& numbers) {
    if (numbers.day < 1) {
        return "there is no day " + std::to_string(numbers.day);
    }
    const ChartDate date{static_cast<double>(numbers.year), static_cast<double>(numbers.month), 1};
    return std::string(monthNameOf(static_cast<int>(numbers.month))) + " " +
           std::to_string(numbers.year) + " has " +
           std::to_string(static_cast<int>(monthLengthOf(date))) + " days";
}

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
    if (time.hour > 23 || time.minute > 59 || time.second > 59) {
        return std::nullopt;
    }
    return time;
}

// The options of the request as given, or why one of them is refused.
std::variant<Request, std::string> requestFrom(const hosts::CommandLine& commandLine) {
    Request request;
    request.moon = commandLine.gave("--true-moon") ? MoonChoice::trueMoon : MoonChoice::meanMonth;
    request.mode = commandLine.gave("--png")          ? Request::Mode::picture
                   : commandLine.gave("--full-moons") ? Request::Mode::fullMoons
                   : commandLine.gave("--facts")      ? Request::Mode::facts
                   : commandLine.gave("--moon-times") ? Request::Mode::moonTimes
                                                      : Request::Mode::window;
    request.sky = commandLine.gave("--sky");
    for (const hosts::GivenOption& option : commandLine.programOptions) {
        const std::string& value = option.value;
        if (option.name == "--date") {
            std::variant<TypedDate, std::string> date = dateFromOption(value);
            if (const std::string* refusal = std::get_if<std::string>(&date)) {
                return "--date " + console::quoted(value) + ": " + *refusal;
            }
            request.date = std::get<TypedDate>(std::move(date));
            if (request.moon == MoonChoice::trueMoon &&
                !trueMoon().coversYear(console::textToNumber(request.date->year))) {
                return "--date " + console::quoted(value) +
                       ": the true Moon covers the years from " +
                       std::to_string(astronomy::firstCoveredYear) + " to " +
                       std::to_string(astronomy::lastCoveredYear);
            }
        } else if (option.name == "--png") {
            if (value.empty()) {
                return std::string("--png needs a file name");
            }
            request.picturePath = value;
        } else if (option.name == "--time") {
            request.time = clockTime(value);
            if (!request.time) {
                return "--time " + console::quoted(value) +
                       ": the time must be HH:MM:SS, from 00:00:00 to 23:59:59";
            }
        } else if (option.name == "--full-moons") {
            std::variant<int, std::string> count = countFrom(option, largestFullMoonCount);
            if (std::string* refusal = std::get_if<std::string>(&count)) {
                return std::move(*refusal);
            }
            request.fullMoonCount = std::get<int>(count);
        } else if (option.name == "--format") {
            if (request.mode == Request::Mode::moonTimes) {
                const std::optional<MoonTimesFormat> format = formatNamed(value, moonTimesFormats);
                if (!format) {
                    return "--format " + console::quoted(value) +
                           ": the format is text, csv, ics or json";
                }
                request.moonTimesFormat = *format;
                continue;
            }
            const std::optional<ListFormat> format = formatNamed(value, listFormats);
            if (!format) {
                return "--format " + console::quoted(value) + ": the format is text, ics or json";
            }
            request.format = *format;
        } else if (option.name == "--place") {
            std::variant<astronomy::Place, std::string> place = placeFromOption(value);
            if (const std::string* refusal = std::get_if<std::string>(&place)) {
                return "--place " + console::quoted(value) + ": " + *refusal;
            }
            request.place = std::get<astronomy::Place>(place);
        } else if (option.name == "--view") {
            if (value != "north" && value != "south") {
                return "--view " + console::quoted(value) + ": the view is north or south";
            }
            request.view = value == "north" ? View::north : View::south;
        } else if (option.name == "--moon-times") {
            std::variant<int, std::string> count = countFrom(option, largestMoonTimesCount);
            if (std::string* refusal = std::get_if<std::string>(&count)) {
                return std::move(*refusal);
            }
            request.moonTimesCount = std::get<int>(count);
        }
    }
    return request;
}

// The first of the other options given beside a mode's option that does not go with it.
std::optional<std::string> refusedBeside(const hosts::CommandLine& commandLine,
                                         std::string_view mode,
                                         std::initializer_list<std::string_view> others) {
    for (const std::string_view other : others) {
        if (commandLine.gave(other)) {
            return std::string(other) + " does not go with " + std::string(mode);
        }
    }
    return std::nullopt;
}

// Why options that make no sense together are refused; nullopt when they go together.
std::optional<std::string> combinationRefusal(const hosts::CommandLine& commandLine,
                                              const Request& request) {
    if (request.moon != MoonChoice::trueMoon) {
        for (const std::string_view skyOption : {"--place", "--view", "--moon-times", "--sky"}) {
            if (commandLine.gave(skyOption)) {
                return std::string(skyOption) + " goes with --true-moon only";
            }
        }
    }
    if (request.sky && request.mode != Request::Mode::picture) {
        return std::string("--sky goes with --png only");
    }
    switch (request.mode) {
        case Request::Mode::moonTimes:
            return refusedBeside(
                commandLine, "--moon-times",
                {"--fullscreen", "--scale", "--pixels", "--time", "--printer", "--view"});
        case Request::Mode::picture:
            if (commandLine.gave("--full-moons") || commandLine.gave("--facts") ||
                commandLine.gave("--moon-times")) {
                return std::string(commandLine.gave("--facts")        ? "--facts"
                                   : commandLine.gave("--moon-times") ? "--moon-times"
                                                                      : "--full-moons") +
                       " and --png do not go together";
            }
            if (!request.date) {
                return "--png needs --date, the date of the chart to write";
            }
            return refusedBeside(commandLine, "--png",
                                 {"--fullscreen", "--pixels", "--printer", "--format"});
        case Request::Mode::fullMoons:
            return refusedBeside(
                commandLine, "--full-moons",
                {"--facts", "--fullscreen", "--scale", "--pixels", "--time", "--moon-times"});
        case Request::Mode::facts:
            if (request.format == ListFormat::ics) {
                return std::string("--facts are written as text or json, not as ics");
            }
            if (request.time && request.moon != MoonChoice::trueMoon) {
                return std::string("--time goes with --facts only with --true-moon");
            }
            return refusedBeside(
                commandLine, "--facts",
                {"--printer", "--fullscreen", "--scale", "--pixels", "--moon-times"});
        case Request::Mode::window:
            break;
    }
    if (request.time) {
        return "--time goes with --png only";
    }
    if (commandLine.gave("--format")) {
        return std::string("--format goes with --full-moons, --facts or --moon-times only");
    }
    return std::nullopt;
}

}  // namespace

const hosts::ProgramInfo& programInfo() {
    return info;
}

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
    return TypedDate{std::to_string(numbers->year), std::to_string(numbers->month),
                     std::to_string(numbers->day)};
}

TidewellCommandLine parseTidewellCommandLine(std::span<const std::string_view> args) {
    TidewellCommandLine parsed{hosts::parseCommandLine(args, info), {}};
    if (parsed.commandLine.action != hosts::CommandLine::Action::run) {
        return parsed;
    }
    std::variant<Request, std::string> request = requestFrom(parsed.commandLine);
    if (const std::string* refusal = std::get_if<std::string>(&request)) {
        return {hosts::refusedCommandLine(*refusal), {}};
    }
    parsed.request = std::get<Request>(std::move(request));
    if (std::optional<std::string> refusal =
            combinationRefusal(parsed.commandLine, parsed.request)) {
        return {hosts::refusedCommandLine(std::move(*refusal)), {}};
    }
    return parsed;
}

const MoonModel& moonModelOf(const Request& request) {
    return request.moon == MoonChoice::trueMoon ? trueMoon() : meanMoon();
}

std::string_view moonModelNameOf(const Request& request) {
    return moonModelOf(request).name();
}

std::optional<ObserverPlace> observerPlaceOf(const Request& request) {
    if (request.place) {
        return ObserverPlace{*request.place, "", PlaceSource::option, ""};
    }
    if (const std::optional<std::string> zone = hosts::zoneName()) {
        return placeOfZone(*zone);
    }
    return std::nullopt;
}

std::string helpPlaceLines() {
    const std::optional<ObserverPlace> place = observerPlaceOf(Request{});
    if (!place) {
        return "\nThe true Moon's place here: none, as the time zone has none; give --place.\n";
    }
    return "\nThe true Moon's place here (--place gives another):\n  " + place->name + ", " +
           coordinatesText(place->where) + "\n  from the time zone " + place->zone + "\n";
}

View viewOf(const Request& request) {
    return request.view.value_or(viewFrom(observerPlaceOf(request)));
}

std::optional<double> diskInstantOf(const Request& request, std::int64_t daySerial) {
    if (!request.time) {
        return std::nullopt;
    }
    return localMidnight(daySerial) + request.time->hour * 3600 + request.time->minute * 60 +
           request.time->second;
}

SkySetting skySettingOf(const Request& request) {
    if (request.moon != MoonChoice::trueMoon) {
        return {};
    }
    return {observerPlaceOf(request), viewOf(request)};
}

std::string windowTitleOf(const Request& request) {
    if (request.moon != MoonChoice::trueMoon) {
        return "";
    }
    const std::optional<ObserverPlace> place = observerPlaceOf(request);
    return "Tidewell - the true Moon - " +
           (place ? placeDescription(*place) : std::string(noPlaceText));
}

std::optional<hosts::PngText> pictureTextOf(const Request& request) {
    if (request.moon != MoonChoice::trueMoon) {
        return std::nullopt;
    }
    return hosts::PngText{"Moon model", std::string(moonModelNameOf(request))};
}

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
