#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "frame/program.h"
#include "output/pager.h"
#include "reports/family_reports.h"
#include "tests/reports/report_fixture.h"

namespace {

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::string& sampleGedcom() {
    static const std::string text = fileText(sourcePath("data/sample/family.ged"));
    return text;
}

void includeEverything(Settings& s) {
    s.includeRin = s.includePlace = s.includeBirthDate = s.includeDeathDate = 1;
    s.includeMrin = s.includeMarriageDate = s.includeIdNumber = 1;
    s.notesMode = 2;  // all notes
}

// Each report on the sample family with every item and all notes included, the printer and
// KINSCOPE.OUT on, compared byte for byte with the reviewed files in expected/.
TEST(SampleReports, PrinterAndFileReceiveExactlyTheReviewedBytes) {
    struct Case {
        const char* name;
        std::function<void(Program&)> report;
        std::vector<std::string> keys;
    } cases[] = {
        // The notice, 13 generations, Sarah Verena Gorsley (178), the final pause.
        {"ahnentafel", runAhnentafel, {"\r", "\r", "1", "1", "7", "8", "\r", "Y", "\r"}},
        // Ulrich Gorsley (107): three children and three grandchildren.
        {"children", runChildrenReport, {"1", "1", "0", "7", "\r", "Y", "\r"}},
        // Father roots of Sarah with Ahnentafel numbers from 1.
        {"roots", runRootsReport, {"F", "\r", "A", "1", "1", "7", "8", "\r", "Y", "\r", "\r"}},
        {"parents", runParentsReport, {"1", "1", "7", "8", "\r", "Y", "\r"}},
    };
    for (const Case& c : cases) {
        ReportRig r(sampleGedcom().c_str());
        includeEverything(r.p.settings);
        r.p.settings.printerMode = 1;
        r.keys(c.keys);
        r.run(c.report);
        EXPECT_EQ(r.rig.keyboard.remaining(), 0u) << c.name;
        const std::string expected = sourcePath("tests/reports/expected/") + c.name;
        EXPECT_EQ(r.rig.dir.read(ASCII_FILE_NAME), fileText(expected + ".out")) << c.name;
        EXPECT_EQ(r.rig.printer.bytes(), fileText(expected + ".prn")) << c.name;
    }
}

TEST(SampleReports, QuitAtAPagerStopAbandonsTheReportWithNothingMoreWritten) {
    ReportRig r(sampleGedcom().c_str());
    includeEverything(r.p.settings);
    // Printer off: the Ahnentafel stops the screen once its lines fill 22 rows; "Q" there ends
    // it. Two of the first 20 lines are wider than 80 columns and take two rows each.
    r.keys({"\r", "\r", "1", "1", "7", "8", "\r", "Y", "Q"});
    r.run(runAhnentafel);
    EXPECT_EQ(r.rig.keyboard.remaining(), 0u);
    const std::vector<std::string> written = r.reportLines();
    ASSERT_EQ(written.size(), 20u);
    const std::string full = fileText(sourcePath("tests/reports/expected/ahnentafel.out"));
    std::string writtenText;
    for (const std::string& line : r.fileLines()) writtenText += line + "\r\n";
    EXPECT_EQ(writtenText, full.substr(0, writtenText.size()));
    EXPECT_EQ(r.rig.row(STATUS_ROW).find("FINISHED"), std::string::npos);
    EXPECT_TRUE(r.rig.printer.bytes().empty());
}

TEST(SampleReports, AReportOverSeveralScreenPagesEndsWithTheNoMoreStop) {
    ReportRig r(sampleGedcom().c_str());
    includeEverything(r.p.settings);
    r.p.settings.asciiFileMode = 0;  // the screen alone: it stops every 21 lines
    r.keys({"\r", "\r", "1", "1", "7", "8", "\r", "Y"});
    for (int stop = 0; stop < 20; ++stop) r.keys({"\r"});
    r.run(runAhnentafel);
    EXPECT_GT(r.p.out.screenPage, 2);
    EXPECT_NE(r.rig.row(PAGER_PROMPT_ROW).find(" records - NO more! - "), std::string::npos)
        << r.rig.row(PAGER_PROMPT_ROW);
    EXPECT_NE(r.rig.row(STATUS_ROW).find(" Ahnentafel of Sarah Verena Gorsley      FINISHED!"),
              std::string::npos)
        << r.rig.row(STATUS_ROW);
}

}  // namespace
