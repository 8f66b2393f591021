// KINSCOPE under a file-size limit (ulimit -f): a report file that reaches it is a failed write,
// told on the status line while the run goes on; the sort work file reaching it is the fatal
// error naming SORTWK.WRK, with the work file removed. The program is never ended by the
// limit's signal.
#include <gtest/gtest.h>

#include "tests/e2e/replay_directory.h"

namespace {

constexpr const char* TO_SELECT_SORT_OF_EVERYONE =
    "key space\nkey space\nkey Y\n"
    "# Select/Sort of everyone, sorted by RIN.\n"
    "key 7\nkey 1\nkey 2\n";

TEST(FileSizeLimit, AReportFileThatReachesItIsAFailedWriteAndTheRunGoesOn) {
    const std::string script = std::string(TO_SELECT_SORT_OF_EVERYONE) +
                               "# KINSCOPE.OUT on, Go; the notice, the summary, the last stop.\n"
                               "key 2 9\nkey Enter\nkey Enter\nshow end of the list\n"
                               "key Enter\nkey 0\n";
    ReplayDirectory unlimited;
    ASSERT_EQ(unlimited.play(script).status, 0);
    const std::string whole = unlimited.output("KINSCOPE.OUT");
    constexpr long LIMIT = 8192;
    ASSERT_GT(whole.size(), static_cast<std::size_t>(LIMIT));

    ReplayDirectory limited;
    const ReplayResult run = limited.playWithFileSizeLimit(script, {}, LIMIT);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    EXPECT_NE(run.screen.find("KINSCOPE.OUT not written, switched off: File too large"),
              std::string::npos)
        << run.screen;
    EXPECT_EQ(run.screen.find("Sort sucessfully completed"), std::string::npos)
        << "the alert stands on the status line at the last stop";
    EXPECT_EQ(limited.output("KINSCOPE.OUT"), whole.substr(0, LIMIT));
}

TEST(FileSizeLimit, TheWorkFileReachingItIsTheFatalErrorAndTheFileIsRemoved) {
    const std::string script = std::string(TO_SELECT_SORT_OF_EVERYONE) +
                               "# Go with no output on; the notice, the summary, the last stop.\n"
                               "key 9\nkey Enter\nkey Enter\nkey Enter\nkey 0\n";
    ReplayDirectory dir;
    const ReplayResult run = dir.playWithFileSizeLimit(script, {"--memory=2000"}, 4096);
    EXPECT_EQ(run.status, 1) << run.errors << run.screen;
    EXPECT_EQ(run.errors, "KINSCOPE: File too large (write, SORTWK.WRK)\n");
    EXPECT_FALSE(dir.hasWorkingFile("SORTWK.WRK"));
}

}  // namespace
