// SPDX-License-Identifier: MIT
#include "tidewell/facts/chart_sayings.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace tidewell {
namespace {

// A text with every character that JSON must escape comes back whole from a JSON reader, and
// the raw text has them escaped, so no text can end its string early or break the object.
TEST(ChartSayingsAsJson, TextsWithQuotesBackslashesAndControlsAreEscaped) {
    const std::string awkward = "a \"quoted\" word, a \\ back, a tab\t and \x1b[2J";
    const std::vector<ChartSaying> sayings{{"title", "Title", awkward}, {"phase", "Phase", ""}};
    const std::string json = sayingsAsJson(sayings, ChartFacts{}, "1992-12-09", "say \"mean\"");
    EXPECT_NE(json.find(R"("a \"quoted\" word, a \\ back, a tab\t and \u001b[2J")"),
              std::string::npos)
        << json;
    const nlohmann::json read = nlohmann::json::parse(json);
    EXPECT_EQ(read["title"], awkward);
    EXPECT_EQ(read["moonModel"], "say \"mean\"");
    EXPECT_TRUE(read["phase"].is_null());
}

}  // namespace
}  // namespace tidewell
