#include "frame/top_level.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/control.h"
#include "frame/load_configuration.h"
#include "output/output_files.h"
#include "output/prompts.h"
#include "tests/frame/frame_fixture.h"
#include "tools/gedcom2paf/builder.h"

namespace {

const std::string ENTER(1, KEY_ENTER);

constexpr const char* TWO_PEOPLE = R"(0 HEAD
1 CHAR ASCII
0 @I1@ INDI
1 NAME Ada Marie /Fenwright/
1 SEX F
0 @I2@ INDI
1 NAME John /Fenwright/
1 SEX M
0 TRLR
)";

void buildDatabase(const TestRig& rig) {
    const BuildReport report = buildPafDatabase(TWO_PEOPLE, rig.dir.path() / "paf", {});
    // A failed ASSERT_TRUE leaves only the function it stands in, which must return void.
    ASSERT_TRUE(report.built) << report.error;
}

TEST(StartUp, MissingConfigurationEndsAtOnce) {
    TestRig rig({"x"});
    EXPECT_EQ(runProgram(rig.program), 1) << "a run that could not start is no success";
    EXPECT_EQ(rig.row(1), "KINSCOPE.CFN MUST BE IN DEFAULT DIRECTORY!");
    // A failed start must not create the file it was looking for.
    EXPECT_FALSE(rig.dir.exists("KINSCOPE.CFN"));
}

TEST(StartUp, FirstWelcomeScreenIsDrawnInItsColours) {
    TestRig rig;
    rig.installDataFiles();
    // With no keys the first pause ends the run, and the first welcome screen stays as drawn.
    EXPECT_THROW(runProgram(rig.program), KeyScriptEnded);
    struct Case {
        int row, foreground, background;
    };
    // Record 11 blinking, 12-19, an empty line, 20-22 on light blue, 23-25, empty, 26-29.
    const Case cases[] = {{1, 28, 0},  {2, 10, 0},  {9, 10, 0},  {11, 10, 9},
                          {13, 10, 9}, {14, 14, 0}, {18, 14, 0}, {21, 14, 0}};
    for (const Case& c : cases) {
        // 28 is colour 12 plus 16 for blinking. One cell in column 3 stands for its row.
        EXPECT_EQ(rig.screen.cell(c.row, 3).attr, colorAttribute(c.foreground, c.background))
            << "row " << c.row;
    }
    // Each record takes one row: record 11 is on row 1 and 12-19 on rows 2-9, so the first empty
    // line is row 10. Records 20-25 fill rows 11-16, which puts the second on row 17.
    EXPECT_EQ(rig.row(10), "");
    EXPECT_EQ(rig.row(17), "");
    EXPECT_EQ(rig.row(23), CONTINUE_PROMPT);
}

TEST(StartUp, QAtAWelcomePauseSaysGoodbyeAndKeepsTheFile) {
    // The first script quits at the first pause with a small letter, the second goes on once and
    // quits at the next pause with a capital.
    const std::vector<std::vector<std::string>> scripts = {{"q"}, {" ", "Q"}};
    for (const auto& keys : scripts) {
        TestRig rig(keys);
        rig.installDataFiles();
        storeSettings(rig, "C:\\", "C:\\", " 11, 1, 3");
        const std::string before = rig.dir.read("KINSCOPE.CFN");
        EXPECT_EQ(runProgram(rig.program), 0);
        EXPECT_EQ(rig.row(1), "Thank you for using KINSCOPE");
        EXPECT_EQ(rig.row(2), "");
        // The stored colours have not been read yet at these pauses. Saving the current ones here
        // would overwrite 11, 1, 3.
        EXPECT_EQ(rig.dir.read("KINSCOPE.CFN"), before);
        EXPECT_EQ(rig.keyboard.remaining(), 0u);
        // The stored text colour is 11, so 14 shows that the goodbye screen did not use it.
        EXPECT_EQ(rig.screen.foreground(), 14);
        EXPECT_EQ(rig.screen.border(), 0);
    }
}

TEST(StartUp, RunsToTheTopMenuAndQuits) {
    // The blanks pass the two welcome pauses, y confirms the paths and 0 quits from the top menu.
    TestRig rig({" ", " ", "y", "0"});
    rig.installDataFiles();
    buildDatabase(rig);
    // The data path is relative to the current directory, and PAF finds the folder paf made by the
    // builder, whatever its case.
    storeSettings(rig, "PAF\\", "\\", " 11, 0, 3");
    EXPECT_EQ(runProgram(rig.program), 0);
    EXPECT_EQ(rig.program.db.individualCount, 2);
    // The list has one element more than there are people: 2 + 1 = 3, all 0.
    EXPECT_EQ(rig.program.select.rinList, std::vector<int>(3, 0));
    EXPECT_EQ(rig.row(1), "Thank you for using KINSCOPE");
    EXPECT_EQ(storedRecord(rig, 3), cfnRecord(" 11, 0, 3"));
    EXPECT_EQ(rig.keyboard.remaining(), 0u);
}

TEST(StartUp, QAtThePathConfirmationQuits) {
    TestRig rig({" ", " ", "q"});
    rig.installDataFiles();
    storeSettings(rig, "C:\\", "C:\\", " 14, 0, 2");
    EXPECT_EQ(runProgram(rig.program), 0);
    EXPECT_EQ(rig.row(1), "Thank you for using KINSCOPE");
}

TEST(StartUp, ColoursSavedAtQuitAreReadAtTheNextStart) {
    // loadConfiguration is called directly, without the welcome pauses, so the confirmation is the
    // only key needed.
    TestRig first({"y"});
    first.installDataFiles();
    storeSettings(first, "C:\\", "D:\\", " 14, 0, 2");
    loadConfiguration(first.program);
    first.program.settings.textColor = 15;
    first.program.settings.backgroundColor = 1;
    first.program.settings.borderColor = 3;
    // With true goodbye stores the current colours before it throws. The tests that pass false
    // need no configuration file.
    EXPECT_THROW(goodbye(first.program, true), EndProgram);
    EXPECT_EQ(storedRecord(first, 3), cfnRecord(" 15, 1, 3"));

    // The keys last for the two welcome pauses, so the run stops at the path confirmation with
    // that screen still showing.
    TestRig next({" ", " "});
    next.dir.write("KINSCOPE.CFN", first.dir.read("KINSCOPE.CFN"));
    EXPECT_THROW(runProgram(next.program), KeyScriptEnded);
    EXPECT_EQ(next.row(11), "Your PAF (xxxxxxxx.DAT) files are located in C:\\");
    EXPECT_EQ(next.screen.foreground(), next.program.settings.inputColor);
    // The mask keeps the foreground and drops the background: 0x1F & 0x0F is 15.
    EXPECT_EQ(next.screen.cell(11, 1).attr & 0x0F, 15) << "the confirmation in the saved colour";
    EXPECT_EQ(next.program.settings.inputColor, 10) << "question colours stay as computed";
    EXPECT_EQ(next.program.settings.promptColor, 12);
}

TEST(Goodbye, PrinterAndFileReminders) {
    struct Case {
        int printer, ascii, spreadsheet;
        std::string printed;
        std::vector<std::string> rows;
    };
    // Of the printer modes 0 to 2, just mode 2 sends bytes to the printer. The file reminders
    // depend on the two file modes, and no file has to be open for them.
    const Case cases[] = {
        {0, 0, 0, "", {}},
        {1, 0, 0, "", {}},
        {2, 0, 0, "\x12\r\n", {}},
        {2,
         2,
         1,
         "\x12\r\n",
         {"Remember you have outputs in the file KINSCOPE.OUT",
          "Remember you have outputs in the file KINSCOPE.DTA"}},
        {0, 0, 1, "", {"Remember you have outputs in the file KINSCOPE.DTA"}},
    };
    for (const Case& c : cases) {
        TestRig rig;
        Settings& s = rig.program.settings;
        s.printerMode = c.printer;
        s.asciiFileMode = c.ascii;
        s.spreadsheetFileOn = c.spreadsheet;
        EXPECT_THROW(goodbye(rig.program, false), EndProgram);
        EXPECT_EQ(rig.printer.bytes(), c.printed);
        EXPECT_EQ(rig.row(1), "Thank you for using KINSCOPE");
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(rig.row(static_cast<int>(i) + 2), c.rows[i]);
        }
        // The row after the last reminder must be empty: row 4 with two reminders, row 2 with
        // none.
        EXPECT_EQ(rig.row(static_cast<int>(c.rows.size()) + 2), "");
    }
}

TEST(Goodbye, QuitClosesTheFilesAndStillReminds) {
    TestRig rig;
    rig.installDataFiles();
    Program& p = rig.program;
    p.settings.outputPath = "";
    p.settings.asciiFileMode = 1;
    openAsciiFile(p);
    writeAsciiLine(p, "kept");
    EXPECT_THROW(quitProgram(p), EndProgram);
    EXPECT_EQ(p.outputFiles.asciiFile, nullptr);
    // The reminder goes by the mode setting, which is still 1 after the file has been closed.
    EXPECT_EQ(rig.row(2), "Remember you have outputs in the file KINSCOPE.OUT");
    EXPECT_EQ(rig.dir.read("KINSCOPE.OUT"), "kept\r\n");
    // The colour record of a new file is blank, so quitProgram must have written this one.
    EXPECT_EQ(storedRecord(rig, 3), cfnRecord(" 14, 0, 2"));
}

TEST(TopMenuLoop, ResetsTheRunState) {
    TestRig rig;
    Program& p = rig.program;
    p.out.reportKind = ReportKind::Roots;
    p.out.statusFlag = StatusFlag::Abandon;
    p.out.printerPage = 4;
    p.out.screenPage = 5;
    p.out.screenLine = 17;
    p.out.printerLine = 33;
    p.out.recordCount = 9;
    p.headings.selectDescription = "Males only";
    p.headings.sortDescription = "by RIN";
    EXPECT_THROW(returnToTopMenu(p), KeyScriptEnded);
    EXPECT_EQ(p.out.reportKind, ReportKind::None);
    EXPECT_EQ(p.out.statusFlag, StatusFlag::None);
    EXPECT_EQ(p.out.printerPage, 1);
    EXPECT_EQ(p.out.screenPage, 1);
    EXPECT_EQ(p.out.screenLine, 0);
    EXPECT_EQ(p.out.printerLine, 0);
    EXPECT_EQ(p.out.recordCount, 0);
    EXPECT_EQ(p.headings.selectDescription, "");
    EXPECT_EQ(p.headings.sortDescription, "");
    EXPECT_EQ(p.display.topMenuBar, 7);
}

}  // namespace
