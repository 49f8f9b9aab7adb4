// SPDX-License-Identifier: MIT
// The line that ends a ctest run with skipped tests: read from the run's log as ctest writes it
// (the tests' output between "Output:" and "<end of output>", the skip noted after it), it
// counts the skipped tests and gives each reason with its count.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "testkit/real_program.hpp"
#include "testkit/scratch_dir.hpp"

namespace {

// One test as the log tells of it; an empty reason for one that passed, a reason of "-" for a
// skip that gave none.
struct LoggedTest {
    std::string name;
    std::string reason;
};

std::string logOf(const std::vector<LoggedTest>& tests) {
    std::string log = "Start testing: Dec 25 18:39 UTC\n";
    int number = 0;
    for (const LoggedTest& test : tests) {
        const std::string count = std::to_string(++number) + "/" + std::to_string(tests.size());
        log += "----------------------------------------------------------\n" + count +
               " Testing: " + test.name + "\n" + count + " Test: " + test.name +
               "\nCommand: \"tests/some_test\" \"--gtest_filter=" + test.name +
               "\"\nOutput:\n----------------------------------------------------------\n"
               "[ RUN      ] " +
               test.name + "\n";
        if (test.reason.empty()) {
            log += "[       OK ] " + test.name + " (0 ms)\n<end of output>\nTest Passed.\n";
            continue;
        }
        log += "/src/tests/some_test.cpp:105: Skipped\n" + (test.reason == "-" ? "" : test.reason) +
               "\n\n[  SKIPPED ] " + test.name +
               " (0 ms)\n<end of output>\nTest time =   0.01 sec\n"
               "----------------------------------------------------------\nTest Pass Reason:\n"
               "Skip regular expression found in output. Regex=[\\[  SKIPPED \\]]\n";
    }
    return log + "End testing: Dec 25 18:39 UTC\n";
}

struct ReportCase {
    const char* what;
    std::vector<LoggedTest> tests;
    std::string line;  // empty: nothing is said
};

class SkipReport : public testing::TestWithParam<ReportCase> {
  protected:
    // What the report says about a log file.
    std::string reportOn(const std::string& logPath) {
        testkit::Process report({{CMAKE_COMMAND_PATH, "-DLOG=" + logPath, "-P",
                                  std::string(SOURCE_DIR) + "/tests/report_skipped_tests.cmake"},
                                 {}});
        const std::optional<int> status = report.waitForEnd(std::chrono::seconds(30));
        EXPECT_EQ(status, 0) << report.standardError();
        EXPECT_EQ(report.standardOutput(), "");
        return report.standardError();
    }

    testkit::ScratchDir dir;
};

TEST_P(SkipReport, CountsTheSkippedTestsWithTheirReasons) {
    std::ofstream(dir / "LastTest.log.tmp") << logOf(GetParam().tests);
    const std::string said = reportOn((dir / "LastTest.log.tmp").string());
    EXPECT_EQ(said, GetParam().line.empty() ? "" : GetParam().line + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Logs, SkipReport,
    testing::Values(
        ReportCase{"NoneSkipped", {{"A.One", ""}, {"A.Two", ""}}, ""},
        ReportCase{"OneSkipped",
                   {{"A.One", ""}, {"Files.ADevice", "only root can make a device"}},
                   "1 test was skipped: only root can make a device (1)"},
        ReportCase{"TwoReasons",
                   {{"Window.Opens", "Xvfb is needed for a window"},
                    {"A.One", ""},
                    {"Files.ADevice", "only root can make a device"},
                    {"Window.Closes", "Xvfb is needed for a window"}},
                   "3 tests were skipped: Xvfb is needed for a window (2), only root can make a "
                   "device (1)"},
        ReportCase{"NoReasonGiven", {{"A.One", "-"}}, "1 test was skipped: no reason given (1)"}),
    [](const testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.what); });

TEST_F(SkipReport, SaysNothingWithoutALog) {
    EXPECT_EQ(reportOn((dir / "LastTest.log.tmp").string()), "");
}

}  // namespace
