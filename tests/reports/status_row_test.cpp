// Row 25 through a report: the running title stays there across the pager's stops and the
// closing text stays at the end, whatever the screens clear above it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/screen_blocks.h"
#include "identify/identify_menu.h"
#include "output/prompts.h"
#include "reports/family_reports.h"
#include "tests/reports/report_fixture.h"
#include "tools/gedcom2paf/large_family.h"

namespace {

constexpr int BLINKING_ALERT = 0xCE;
constexpr int ALERT = 0x4E;
constexpr int STATUS_FIRST_COLUMN = 5;
constexpr const char* SECOND_STOP = "records - MORE - (P)revious page";

// Adam and Beth have Carl; Carl and Dora have Emil. Adam has a grandchild, Carl none.
constexpr const char* THREE_GENERATIONS = R"(0 HEAD
0 @I1@ INDI
1 NAME Adam /Smith/
1 SEX M
1 FAMS @F1@
0 @I2@ INDI
1 NAME Beth /Gray/
1 SEX F
1 FAMS @F1@
0 @I3@ INDI
1 NAME Carl /Smith/
1 SEX M
1 FAMC @F1@
1 FAMS @F2@
0 @I4@ INDI
1 NAME Dora /Lund/
1 SEX F
1 FAMS @F2@
0 @I5@ INDI
1 NAME Emil /Smith/
1 SEX M
1 FAMC @F2@
0 @F1@ FAM
1 HUSB @I1@
1 WIFE @I2@
1 CHIL @I3@
0 @F2@ FAM
1 HUSB @I3@
1 WIFE @I4@
1 CHIL @I5@
0 TRLR
)";

TEST(StatusRow, TheRunningTitleOutlivesThePagerStopsAndTheClosingTextTheEnd) {
    const std::string community400 = largeFamilyGedcom(400);
    const std::string community1600 = largeFamilyGedcom(LARGE_FAMILY_SIZE);
    struct Case {
        const char* name;
        const std::string& gedcom;
        std::function<void(Program&)> report;
        std::vector<std::string> keys;  // the screen is read at the key after these
        int rin;                        // typed at the starting-RIN prompt when not 0
        std::vector<std::string> afterRin;
        const char* waitingAt;  // what the screen asks at that key
        std::string status;
        int attribute;
    } cases[] = {
        // List every RIN, Enter at the first stop: the second stop.
        {"Identify L",
         community400,
         identifyMenu,
         {"L", "\r", "\r", "\r"},
         0,
         {},
         SECOND_STOP,
         "Identify-RIN List  RIN  1 to RIN  400",
         BLINKING_ALERT},
        // The notice, 13 generations, the youngest person; Enter at the first stop.
        {"Ahnentafel",
         community1600,
         runAhnentafel,
         {"\r", "\r", "1"},
         LARGE_FAMILY_SIZE,
         {"Y", "\r"},
         SECOND_STOP,
         " Ahnentafel of Fanny Ottley",
         BLINKING_ALERT},
        // The end of the report, one screen page long.
        {"children and a grandchild",
         THREE_GENERATIONS,
         runChildrenReport,
         {"1"},
         1,
         {"Y"},
         CONTINUE_PROMPT,
         " Children & grandchildren of Adam Smith -DONE!",
         ALERT},
        {"children, no grandchildren",
         THREE_GENERATIONS,
         runChildrenReport,
         {"1"},
         3,
         {"Y"},
         CONTINUE_PROMPT,
         " Children & grandchildren of Carl Smith",
         BLINKING_ALERT},
    };
    for (const Case& c : cases) {
        ReportRig r(c.gedcom.c_str());
        r.p.settings.asciiFileMode = 0;  // the screen stops every 21 lines
        prepareMenuScreen(r.p);          // the colours the top menu leaves
        r.keys(c.keys);
        if (c.rin != 0) r.type(std::to_string(c.rin));
        r.keys(c.afterRin);
        r.runUntilScriptEnds(c.report);
        EXPECT_NE(r.screenText().find(c.waitingAt), std::string::npos) << c.name;
        const std::string status = r.rig.row(STATUS_ROW);
        EXPECT_EQ(status, std::string(STATUS_FIRST_COLUMN - 1, ' ') + c.status) << c.name;
        EXPECT_EQ(r.rig.screen.cell(STATUS_ROW, STATUS_FIRST_COLUMN).attr, c.attribute) << c.name;
    }
}

}  // namespace
