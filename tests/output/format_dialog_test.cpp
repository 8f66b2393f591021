#include "output/format_dialog.h"

#include <gtest/gtest.h>

#include "core/control.h"
#include "reports/report_restart.h"
#include "tests/identify/identify_fixture.h"

namespace {

const std::string ENTER = "\r";
const std::string ESC = "\x1b";

class FormatDialog : public ::testing::Test {
  protected:
    // Runs the dialog with the keys; it must end at the top menu.
    void runToTopMenu(const std::vector<std::string>& keys) {
        r.keys.pushAll(keys);
        EXPECT_THROW(runFormatDialog(r.p), ReturnToTopMenu);
        // No key may be left over, so a script has to match the number of questions exactly.
        EXPECT_EQ(r.keys.remaining(), 0u);
    }
    // The status line (columns 5-74) as it stood when the n-th key was read.
    std::string statusAtKey(std::size_t n) const {
        // The index counts from 0: 0 is the screen at the opening question, 1 the one at the
        // surname question.
        const std::string& s = r.keys.screens.at(n);
        // The search starts before the newline that ends the text, so it finds the one in front of
        // the last row. Skipping 4 characters from there gives column 5.
        const std::size_t row25 = s.rfind('\n', s.size() - 2) + 1;
        return s.substr(row25 + 4, 70);
    }
    DialogRig r;
    // Refers into r, so it must be declared after it.
    Settings& s = r.p.settings;
};

TEST_F(FormatDialog, EnterAtEveryQuestionKeepsEverySettingAndShowsIt) {
    s.surnameFirst = 1;
    s.includeRin = 1;
    s.includeBirthDate = 1;
    s.includeIdNumber = 1;
    const Settings before = s;
    runToTopMenu(std::vector<std::string>(10, ENTER));

    const std::string all = r.everything();
    for (const char* echo : {
             "Do you want SURNAME (F)irst or (L)ast? F",
             "Do you want to force SURNAMES to all CAPS? (Yes or No) N",
             "Do you want to include the PAF RINs  (Y or N)? Y",
             "Do you want to include the PAF Place  (Y or N)? N",
             "Do you want to include the PAF DOBs  (Y or N)? Y",
             "Do you want to include the PAF IDNs  (Y or N)? Y",
         }) {
        EXPECT_NE(all.find(echo), std::string::npos) << echo;
    }
    EXPECT_EQ(s.surnameFirst, before.surnameFirst);
    EXPECT_EQ(s.surnameCaps, before.surnameCaps);
    EXPECT_EQ(s.includeRin, before.includeRin);
    EXPECT_EQ(s.includePlace, before.includePlace);
    EXPECT_EQ(s.includeBirthDate, before.includeBirthDate);
    EXPECT_EQ(s.includeDeathDate, before.includeDeathDate);
    EXPECT_EQ(s.includeMrin, before.includeMrin);
    EXPECT_EQ(s.includeMarriageDate, before.includeMarriageDate);
    EXPECT_EQ(s.includeIdNumber, before.includeIdNumber);

    // The status line tells each setting as it is asked, two blanks at each joint.
    EXPECT_EQ(statusAtKey(1).substr(0, 29), "Surname will be printed First");
    EXPECT_EQ(statusAtKey(2).substr(0, 31), "Surnames will be as in PAF data");
    EXPECT_EQ(statusAtKey(3).substr(0, 23), "RINs  will  be printed.");
    EXPECT_EQ(statusAtKey(4).substr(0, 28), "Place  will not  be printed.");
    EXPECT_EQ(r.p.out.statusFlag, StatusFlag::None);
}

TEST_F(FormatDialog, LeavingAtTheFirstQuestionGoesToTheTopMenuEvenFromAReport) {
    for (const std::string& key : {std::string("Q"), std::string("N"), ESC}) {
        DialogRig fresh;
        fresh.p.out.reportKind = ReportKind::Ahnentafel;
        fresh.keys.push(key);
        EXPECT_THROW(runFormatDialog(fresh.p), ReturnToTopMenu);
        EXPECT_EQ(fresh.keys.remaining(), 0u);
        EXPECT_EQ(fresh.p.settings.surnameFirst, 0);
    }
}

TEST_F(FormatDialog, AnyOtherKeyAtTheFirstQuestionBeepsAndAsksAgain) {
    runToTopMenu({"X", "Q"});
    EXPECT_EQ(r.rig.bell.count, 1);
}

TEST_F(FormatDialog, StoppingAtALaterQuestionKeepsTheChangesMadeSoFar) {
    s.surnameFirst = 1;
    s.includePlace = 1;
    // Y opens the questions, L puts the surname last, the next two set CAPS and RINs, and Q stops
    // at Place, whose setting stays 1.
    runToTopMenu({"Y", "L", "Y", "Y", "Q"});
    EXPECT_EQ(s.surnameFirst, 0);
    EXPECT_EQ(s.surnameCaps, 1);
    EXPECT_EQ(s.includeRin, 1);
    EXPECT_EQ(s.includePlace, 1);
    // Stopped at an include question: its message stays on the status line.
    EXPECT_EQ(r.rig.screen.rowText(STATUS_ROW).substr(4, 24), "Place  will  be printed.");
}

TEST_F(FormatDialog, StoppingAtTheSurnameQuestionClearsTheStatusLine) {
    // Enter passes the opening question and Esc stops at the surname question. Unlike a stop at an
    // include question, this leaves no message behind.
    runToTopMenu({ENTER, ESC});
    EXPECT_EQ(r.rig.screen.rowText(STATUS_ROW), std::string(SCREEN_COLUMNS, ' '));
}

TEST_F(FormatDialog, AWrongAnswerToTheSurnameQuestionBeepsAndAsksAgain) {
    // X is refused at the surname question and Z at the CAPS question, which gives the two beeps.
    // F and Y then answer them, and Q stops at the RINs.
    runToTopMenu({"Y", "X", "F", "Z", "Y", "Q"});
    EXPECT_EQ(r.rig.bell.count, 2);
    EXPECT_EQ(s.surnameFirst, 1);
    EXPECT_EQ(s.surnameCaps, 1);
    EXPECT_NE(r.everything().find("Do you want SURNAME (F)irst or (L)ast? X"), std::string::npos);
}

TEST_F(FormatDialog, IncludeQuestionsTakeAnyOtherKeyAsNo) {
    s.includeBirthDate = 1;
    s.includeDeathDate = 1;
    s.includeMrin = 1;
    // RINs Y, Place Enter, DOBs N, DODs X, MRINs Y, DOMs Enter, IDNs Y.
    runToTopMenu({"Y", ENTER, ENTER, "Y", ENTER, "N", "X", "Y", ENTER, "Y"});
    EXPECT_EQ(s.includeRin, 1);
    EXPECT_EQ(s.includeBirthDate, 0);
    // X turned this from 1 to 0 without a beep, while Enter would have kept the 1.
    EXPECT_EQ(s.includeDeathDate, 0);
    EXPECT_EQ(s.includeMrin, 1);
    EXPECT_EQ(s.includeIdNumber, 1);
    EXPECT_EQ(r.rig.bell.count, 0);
}

TEST_F(FormatDialog, YesToBirthDatesExplainsTheChristeningStandIn) {
    // The first Y opens the questions, the second answers the DOBs, and Q stops at the MRINs.
    runToTopMenu({"Y", ENTER, ENTER, ENTER, ENTER, "Y", ENTER, "Q"});
    const std::string all = r.everything();
    const std::size_t note = all.find("a missing birth date and is marked /c/.");
    // Must stop the test on failure: npos is the largest value, so the order check below would
    // pass without the note.
    ASSERT_NE(note, std::string::npos);
    EXPECT_LT(all.find("Do you want to include the PAF DOBs  (Y or N)? Y"), note);
    EXPECT_EQ(all.find("missing death date and is marked /u/."), std::string::npos);
}

TEST_F(FormatDialog, OpenedFromIdentifyItEndsByStartingIdentifyAgain) {
    s.includeRin = 0;
    r.p.out.reportKind = ReportKind::Identify;
    r.keys.pushAll({"Y", ENTER, ENTER, "Y", "Q"});
    EXPECT_THROW(runFormatDialogAndRestart(r.p),
                 KeyScriptEnded);  // the Identify menu waits for a key
    EXPECT_EQ(s.includeRin, 1);
    EXPECT_NE(r.screenNow().find("Select your choice by Number or Letter: "), std::string::npos);
    EXPECT_EQ(r.p.out.statusFlag, StatusFlag::None);
}

TEST(FormatSummary, ShowsTheSurnameLinesAndTheIncludeLines) {
    DialogRig r;
    r.p.settings.surnameFirst = 1;
    r.p.settings.surnameCaps = 1;
    showFormatSummary(r.p);
    showIncludeLine(r.p, 1, "RIN");
    showIncludeLine(r.p, 0, "ID NUM");
    const std::string expected =
        "The output Formats are set for:\n"
        "    Surname will be printed First.\n"
        "    Surname will be all Caps.\n"
        "    RIN will be printed.\n"
        "    ID NUM will not be printed.\n";
    EXPECT_EQ(r.screenNow().substr(0, expected.size()), expected);
    // Row 2, column 5 is the first letter of "Surname" after its four blanks. The mask keeps the
    // foreground colour and drops the background bits.
    EXPECT_EQ(r.rig.screen.cell(2, 5).attr & 0x0F, 15);
    EXPECT_EQ(r.rig.screen.rowText(STATUS_ROW).substr(4, 54),
              "You may change setting of output Formats by pressing F");
}

}  // namespace
