// Select/Sort run end to end by the headless runner on the sample family: the living females
// of a RIN range sorted by birth month and day, to the 130-column printer, KINSCOPE.OUT in 130
// columns and KINSCOPE.DTA, each compared with the reviewed file.
#include <gtest/gtest.h>

#include "tests/e2e/replay_directory.h"

namespace {

TEST(SelectSortEndToEnd, LivingFemalesByBirthdayReachEverySinkAsReviewed) {
    ReplayDirectory dir;
    const ReplayResult run = dir.play(e2eFile("scripts/select_sort.keys"));
    ASSERT_EQ(run.status, 0) << run.errors << run.screen;
    EXPECT_EQ(run.errors, "");
    EXPECT_NE(run.screen.find(" 6  records - NO more! - (Enter) to Cont., (Q) to Quit"),
              std::string::npos)
        << run.screen;
    const struct Case {
        const char* output;
        const char* expected;
    } cases[] = {
        {"LPT1.PRN", "expected/select_sort.PRN"},
        {"KINSCOPE.OUT", "expected/select_sort.OUT"},
        {"KINSCOPE.DTA", "expected/select_sort.DTA"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dir.output(c.output), e2eFile(c.expected)) << c.output;
    }
}

}  // namespace
