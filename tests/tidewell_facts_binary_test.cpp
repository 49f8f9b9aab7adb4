// SPDX-License-Identifier: MIT
// The real tidewell program's --facts: for several dates, exactly the texts that the chart of
// that date shows, read off the chart's page as the headless host leaves it.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "console/clock.hpp"
#include "hosts/headless/first_key_picture.hpp"
#include "testkit/built_program.hpp"
#include "testkit/screen_reader.hpp"
#include "tidewell/screens/chart_picture.hpp"

namespace {

using testkit::readRowTrimmed;

constexpr console::LocalTime noon{2026, 12, 22, 12, 0, 0, 0};

// The text from the first character that is no blank.
std::string leftTrimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// Whether the row shows the text from the column on in the colour, apart from the pixels of
// the chart's lines that run through its cells.
bool showsText(const console::Page& page, int row, int col, const std::string& text, int colour,
               const testkit::PixelFilter& lines) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!testkit::cellShowsGlyph(page, row, col + static_cast<int>(i),
                                     static_cast<std::uint8_t>(text[i]), colour, lines)) {
            return false;
        }
    }
    return true;
}

// What the chart of a date shows, read at the places where the chart puts each text; the
// title and the season, which lines of the picture cross, as the texts that --facts gives.
// Only the days to the full moon are not on the chart; F steps them.
std::map<std::string, std::string> readChart(const tidewell::TypedDate& date,
                                             const std::map<std::string, std::string>& facts) {
    const std::unique_ptr<hosts::ShownPicture> shown = tidewell::chartPicture(date, noon);
    const console::Page& page = shown->page;
    std::map<std::string, std::string> shownTexts{
        {"Moon day", leftTrimmed(readRowTrimmed(page, 15, 1, 27))},
        {"Equinox or solstice", readRowTrimmed(page, 15, 28, 43)},
        {"Phase", leftTrimmed(readRowTrimmed(page, 16, 1, 40))},
        {"Day of the year", leftTrimmed(readRowTrimmed(page, 14, 1, 54))},
        {"Tilt", leftTrimmed(readRowTrimmed(page, 14, 55))},
        {"Zodiac", leftTrimmed(readRowTrimmed(page, 17, 1, 44))},
        {"Julian Date", readRowTrimmed(page, 25, 1, 28)},
    };
    // Without the eclipse line, the picture's labels and arrows show on its cells.
    constexpr std::string_view eclipse = "Total eclipse of the Moon!";
    if (readRowTrimmed(page, 23, 45, 70) == eclipse) {
        shownTexts["Eclipse"] = eclipse;
    }
    // The title box's top and bottom lines run through row 1.
    const std::string title = facts.contains("Title") ? facts.at("Title") : "";
    if (showsText(page, 1, 15, title, 14, [](int, int yPx) { return yPx == 0 || yPx == 12; })) {
        shownTexts["Title"] = title;
    }
    const std::string season = facts.contains("Season") ? facts.at("Season") : "";
    const std::size_t dateStart = season.find(" began ") + 7;
    // Row 23's lowest pixels meet the picture below it.
    if (readRowTrimmed(page, 22, 30, 41) == season.substr(0, dateStart - 1) &&
        showsText(page, 23, 30, season.substr(dateStart), 3,
                  [](int, int yPx) { return yPx >= 14 * 23 - 2; })) {
        shownTexts["Season"] = season;
    }
    std::erase_if(shownTexts, [](const auto& shownText) { return shownText.second.empty(); });
    return shownTexts;
}

std::map<std::string, std::string> factsOf(const std::string& text) {
    std::map<std::string, std::string> facts;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t colon = line.find(": ");
        EXPECT_NE(colon, std::string::npos) << line;
        facts[line.substr(0, colon)] = line.substr(colon + 2);
    }
    return facts;
}

struct FactsCase {
    std::string name;
    tidewell::TypedDate date;
};

void PrintTo(const FactsCase& c, std::ostream* out) {
    *out << c.name;
}

class TidewellFacts : public testkit::BuiltProgramTest,
                      public testing::WithParamInterface<FactsCase> {
  protected:
    TidewellFacts() : BuiltProgramTest("tidewell") {}
};

TEST_P(TidewellFacts, AreTheTextsOfTheChart) {
    const tidewell::TypedDate& date = GetParam().date;
    const testkit::ProgramResult result =
        run({"--facts", "--date", date.year + "-" + date.month + "-" + date.day});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::map<std::string, std::string> facts = factsOf(result.out);
    ASSERT_TRUE(facts.contains("Weekday") && facts.contains("Days to the full moon")) << result.out;
    // The weekday is the title's, and the day and night note ends the day-of-year row.
    EXPECT_EQ(facts["Title"].find("> " + facts["Weekday"] + ","), 23u) << facts["Title"];
    facts.erase("Weekday");
    facts.erase("Days to the full moon");
    if (facts.contains("Day and night")) {
        facts["Day of the year"] += "  " + facts["Day and night"];
        facts.erase("Day and night");
    }
    EXPECT_EQ(facts, readChart(date, facts));
}

INSTANTIATE_TEST_SUITE_P(
    Dates, TidewellFacts,
    testing::Values(FactsCase{"AnEclipse", {"1992", "12", "9"}},
                    FactsCase{"TheVernalEquinox", {"2026", "3", "21"}},
                    FactsCase{"TheSummerSolsticeBefore1900", {"1850", "6", "21"}},
                    FactsCase{"ADayBeforeTheFullMoon", {"2026", "12", "22"}},
                    FactsCase{"NewYearsDay", {"2027", "1", "1"}},
                    FactsCase{"TheLastDayOfALeapYear", {"2024", "12", "31"}}),
    [](const testing::TestParamInfo<FactsCase>& info) { return info.param.name; });

TEST_F(TidewellFacts, JsonHasTheSameTextsAndTheDate) {
    const testkit::ProgramResult text = run({"--facts", "--date", "1992-12-09"});
    const testkit::ProgramResult json =
        run({"--facts", "--date", "1992-12-09", "--format", "json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    EXPECT_TRUE(json.out.starts_with(
        "{\n  \"date\": \"1992-12-09\",\n  \"moonModel\": \"mean month\",\n  \"title\": "))
        << json.out;
    EXPECT_NE(json.out.find("\n  \"daysToFullMoon\": 28,\n"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\n  \"zodiac\": \"Sagittarius, The Archer (Don't plant)\",\n"),
              std::string::npos);
    EXPECT_NE(text.out.find("\nZodiac: Sagittarius, The Archer (Don't plant)\n"),
              std::string::npos);
}

}  // namespace
