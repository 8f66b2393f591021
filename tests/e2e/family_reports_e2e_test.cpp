// The four family reports run end to end by the headless runner on the sample family, with
// every data item included and the printer and KINSCOPE.OUT on: both must receive exactly the
// reviewed bytes (line ends, form feeds and the printer's line wrap included).
#include <gtest/gtest.h>

#include "tests/e2e/replay_directory.h"

namespace {

constexpr const char* SPOOL = "LPT1.PRN";
constexpr const char* REPORT_FILE = "KINSCOPE.OUT";

TEST(FamilyReportsEndToEnd, PrinterAndReportFileReceiveTheReviewedBytes) {
    const char* reports[] = {"ahnentafel", "children", "roots", "parents"};
    for (const std::string report : reports) {
        SCOPED_TRACE(report);
        ReplayDirectory dir;
        const ReplayResult run =
            dir.play(e2eFile("scripts/family_setup.keys") + e2eFile("scripts/" + report + ".keys"));
        ASSERT_EQ(run.status, 0) << run.errors << run.screen;
        EXPECT_EQ(run.errors, "");
        EXPECT_EQ(dir.output(SPOOL), e2eFile("expected/" + report + ".PRN"));
        EXPECT_EQ(dir.output(REPORT_FILE), e2eFile("expected/" + report + ".OUT"));
    }
}

// The Ahnentafel with KINSCOPE.OUT alone stops the screen after 21 lines; what the file holds
// at that stop is all it ever gets when the stop is answered with Q.
TEST(FamilyReportsEndToEnd, QuitAtAPagerStopWritesNothingMore) {
    const std::string toTheStop = e2eFile("scripts/ahnentafel_stop.keys");

    ReplayDirectory stopped;
    ASSERT_EQ(stopped.play(toTheStop).status, 0);
    const std::string atTheStop = stopped.output(REPORT_FILE);
    ASSERT_FALSE(atTheStop.empty());

    ReplayDirectory quit;
    const ReplayResult run = quit.play(toTheStop + "key Q\nshow after Q\nkey 0\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.screen.find("records - MORE - (Enter) to Cont., (Q) to Quit"), std::string::npos);
    const std::size_t afterQ = run.screen.find("== after Q ==");
    ASSERT_NE(afterQ, std::string::npos) << run.screen;
    EXPECT_NE(run.screen.find("KINSCOPE TOP MENU", afterQ), std::string::npos) << run.screen;
    EXPECT_EQ(quit.output(REPORT_FILE).size(), atTheStop.size());
    EXPECT_EQ(quit.output(REPORT_FILE), atTheStop);
    EXPECT_FALSE(quit.hasOutput(SPOOL));

    // Answered with Enter, the same report goes on to its end: the stop did cut it short.
    ReplayDirectory finished;
    ASSERT_EQ(finished.play(toTheStop + "key Enter\nshow last stop\nkey Enter\nkey 0\n").status, 0);
    const std::string whole = finished.output(REPORT_FILE);
    EXPECT_GT(whole.size(), atTheStop.size());
    EXPECT_EQ(whole.substr(0, atTheStop.size()), atTheStop);
}

}  // namespace
