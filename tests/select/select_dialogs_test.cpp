// The Select and Sort screens and their sub-dialogs, driven by typed keys. Each script ends
// with "6" (Return) in the output options the dialogs lead to, or "0" at the Select screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/control.h"
#include "select/select_criteria.h"
#include "select/select_menu.h"
#include "tests/support/paf_fixture.h"

namespace {

// The expected texts and lists below have this number written out as 7, the last RIN, so a change
// here has to be made there too.
constexpr int FIXTURE_PEOPLE = 7;
const std::string RETURN = "6";  // output options: back to the top menu
const std::string ENTER = "\r";

class SelectDialogs : public ::testing::Test {
  protected:
    void SetUp() override {
        rig.installDataFiles();
        openPeople(FIXTURE_PEOPLE);
    }

    void openPeople(int people) {
        PafFixture f;
        // The people are alike except for their RINs, because these tests look at what the dialogs
        // store and not at who would be selected.
        for (int k = 0; k < people; ++k) {
            FixtureIndividual i;
            i.surname = "Kin";
            f.addIndividual(i);
        }
        openFixture(rig, f);
        // Start-up creates the empty RIN list once the database is open.
        rig.program.select.rinList.assign(static_cast<std::size_t>(people) + 1, 0);
    }

    // Types the keys (a longer text is a typed line) and runs the Select screen until the
    // dialogs hand over to the top menu.
    void run(const std::vector<std::string>& keys) {
        // Typed lines bring their own ENTER in the script, while single-key answers have none.
        for (const std::string& k : keys) rig.keyboard.pushText(k);
        // A script that is too short fails here, since the keyboard then throws KeyScriptEnded
        // instead.
        EXPECT_THROW(selectMenu(rig.program), ReturnToTopMenu);
        // A key left over means that a dialog ended earlier than the test expects.
        EXPECT_EQ(rig.keyboard.remaining(), 0u);
    }

    std::vector<int> rinList() const {
        std::vector<int> rins;
        // Slot 0 is not part of the list, and the first 0 after it ends the list.
        for (std::size_t i = 1; i < s().rinList.size() && s().rinList[i] != 0; ++i) {
            rins.push_back(s().rinList[i]);
        }
        return rins;
    }

    const SelectCriteria& s() const { return rig.program.select; }
    const HeadingState& h() const { return rig.program.headings; }

    TestRig rig;
};

TEST_F(SelectDialogs, AllRinsAndASortKeyLeadToTheOutputOptions) {
    run({"1", "2", RETURN});
    EXPECT_EQ(s().selectChoice, SELECT_ALL);
    EXPECT_EQ(rinList(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(s().rinListText, "1- 7");
    EXPECT_EQ(h().selectDescription, "All (RINs1- 7)");
    EXPECT_EQ(s().sortKey, SORT_BY_RIN);
    EXPECT_EQ(h().sortDescription, "RIN");
    EXPECT_EQ(rig.program.out.reportKind, ReportKind::SelectSort);
    EXPECT_EQ(rig.program.out.reportTitle, " Select");
    EXPECT_EQ(rig.bell.count, 0);
}

TEST_F(SelectDialogs, RinEntriesMustRiseAndNameIndividuals) {
    run({"2", "Y",
         "2-4" + ENTER,  // 2, 3, 4
         "3" + ENTER,    // refused: not above 4
         "4" + ENTER,    // refused
         "9" + ENTER,    // refused: beyond the last individual
         "8-6" + ENTER,  // refused: its first RIN is beyond the last individual
         "-5" + ENTER,   // refused: from 0
         "6-5" + ENTER,  // only 6
         ENTER, "1", RETURN});
    EXPECT_EQ(rinList(), (std::vector<int>{2, 3, 4, 6}));
    EXPECT_EQ(s().rinListLast, 6);
    EXPECT_EQ(rig.bell.count, 5);
    EXPECT_EQ(s().rinListTexts[1], "2-4");
    EXPECT_EQ(s().rinListTexts[2], "6-5");
    EXPECT_EQ(s().rinListText, " 2-4 6-5 ");
    EXPECT_EQ(h().selectDescription, "by RINs 2-4 6-5");  // by RINs: no "(RINs...)"
}

TEST_F(SelectDialogs, EscEndsTheRinEntryAtOnceWithTheEntriesBeforeIt) {
    const std::string ESC = "\x1B";
    struct Case {
        std::vector<std::string> entries;  // typed at the RIN entry, the last one ended by Esc
        std::vector<int> rins;
        const char* description;
    } cases[] = {
        {{"2-4" + ENTER, "12" + ESC}, {2, 3, 4}, "by RINs 2-4"},  // "12" is not taken
        {{"2-4" + ENTER, "6" + ENTER, ESC}, {2, 3, 4, 6}, "by RINs 2-4 6"},
        {{ESC}, {}, "by RINs"},
    };
    for (const Case& c : cases) {
        const int beeps = rig.bell.count;
        std::vector<std::string> keys{"2", "Y"};
        keys.insert(keys.end(), c.entries.begin(), c.entries.end());
        // The sort screen follows at once: "3" there is a sort key, not a RIN.
        keys.insert(keys.end(), {"3", RETURN});
        run(keys);
        EXPECT_EQ(rinList(), c.rins) << c.description;
        EXPECT_EQ(h().selectDescription, c.description);
        EXPECT_EQ(s().sortKey, SORT_BY_BIRTH_DATE) << c.description;
        EXPECT_EQ(rig.program.out.statusFlag, StatusFlag::None) << c.description;
        EXPECT_EQ(rig.bell.count, beeps) << c.description;
    }
}

TEST_F(SelectDialogs, AtMostFiftyRinEntriesAreHeld) {
    // With only seven people, entry 7 would reach the last individual and end the list long before
    // the limit could be tested.
    openPeople(60);
    std::vector<std::string> keys{"2", "Y"};
    for (int rin = 1; rin <= SELECT_STRING_LIMIT + 1; ++rin)
        keys.push_back(std::to_string(rin) + ENTER);
    keys.insert(keys.end(), {ENTER, "1", RETURN});
    run(keys);
    std::vector<int> fifty;
    for (int rin = 1; rin <= SELECT_STRING_LIMIT; ++rin) fifty.push_back(rin);
    EXPECT_EQ(rinList(), fifty);
    // Only the entry after the fiftieth is refused; the empty line that follows still ends the
    // list as usual.
    EXPECT_EQ(rig.bell.count, 1);
}

TEST_F(SelectDialogs, AnEntryReachingTheLastIndividualEndsTheList) {
    run({"4", ENTER /* counts as Y */, "1-3" + ENTER, "7" + ENTER, "2", RETURN});
    EXPECT_EQ(rinList(), (std::vector<int>{1, 2, 3, 7}));
    EXPECT_EQ(s().rinListText, " 1-3  7");
    EXPECT_EQ(h().selectDescription, "Males only (RINs 1-3 7)");
}

TEST_F(SelectDialogs, SameKeepsThePreviousListAndQuitLeavesItAlone) {
    // "Q" before any list was made leaves the empty list: the run selects nobody.
    run({"5", "Q", "2", RETURN});
    EXPECT_EQ(rinList(), std::vector<int>{});
    // The first "S" of the program run selects all RINs.
    run({"5", "S", "2", RETURN});
    EXPECT_EQ(rinList(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    run({"5", "Y", "3-4" + ENTER, ENTER, "2", RETURN});
    run({"2", "s", "2", RETURN});
    EXPECT_EQ(rinList(), (std::vector<int>{3, 4}));
    EXPECT_EQ(h().selectDescription, "by RINs 3-4 ");  // the list text keeps its blank
    run({"5", "X" /* beeps, asks again */, "Q", "2", RETURN});
    EXPECT_EQ(rinList(), (std::vector<int>{3, 4}));
    EXPECT_EQ(rig.bell.count, 1);
}

TEST_F(SelectDialogs, AtMostFiftySearchStringsAreHeld) {
    std::vector<std::string> keys{"3", "N"};
    for (int k = 1; k <= SELECT_STRING_LIMIT + 1; ++k)
        keys.push_back("s" + std::to_string(k) + ENTER);
    keys.insert(keys.end(), {ENTER, "1", RETURN});
    run(keys);
    EXPECT_EQ(s().nameStringCount, SELECT_STRING_LIMIT);
    EXPECT_EQ(s().nameStrings[1], "S1");
    EXPECT_EQ(s().nameStrings[SELECT_STRING_LIMIT], "S50");
    EXPECT_EQ(rig.bell.count, 1);
    EXPECT_EQ(h().selectDescription.find("S51"), std::string::npos);
}

TEST_F(SelectDialogs, StateStringsAreUpperCasedAndTwoLettersGetABlank) {
    run({"8", "N", "ut" + ENTER, "utah" + ENTER, ENTER, "1", RETURN});
    EXPECT_EQ(s().selectChoice, SELECT_BY_PLACE);
    EXPECT_EQ(s().placeStringCount, 2);
    EXPECT_EQ(s().placeStrings[1], "UT ");
    EXPECT_EQ(s().placeStrings[2], "UTAH");
    EXPECT_EQ(h().selectDescription, "by State/or/Country UT UTAH (RINs1- 7)");
}

TEST_F(SelectDialogs, YearEntriesTakeTheFirstAndLastFourCharacters) {
    struct Case {
        std::vector<std::string> answers;
        int from, to, beeps;
        const char* description;
    };
    const Case cases[] = {
        {{"1850"}, 1850, 1850, 0, "Date of Birth 1850 (RINs1- 7)"},
        {{"1850-1900"}, 1850, 1900, 0, "Date of Birth 1850 to 1900 (RINs1- 7)"},
        {{"18501900"}, 1850, 1900, 0, "Date of Birth 1850 to 1900 (RINs1- 7)"},
        {{"185", "1850 to 1900", "0850", "1900-1850", "1850 1899"},
         1850,
         1899,
         4,
         "Date of Birth 1850 to 1899 (RINs1- 7)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        rig.bell.count = 0;
        std::vector<std::string> keys{"7", "N"};
        for (const std::string& a : c.answers) keys.push_back(a + ENTER);
        keys.insert(keys.end(), {"3", RETURN});
        run(keys);
        EXPECT_EQ(s().birthYearFrom, c.from);
        EXPECT_EQ(s().birthYearTo, c.to);
        EXPECT_EQ(rig.bell.count, c.beeps);
        EXPECT_EQ(h().selectDescription, c.description);
    }
}

TEST_F(SelectDialogs, LivingAsksWhichSex) {
    run({"6", "N", "4" /* beeps */, "2", "4", RETURN});
    EXPECT_EQ(s().selectChoice, SELECT_LIVING_MALES);
    EXPECT_EQ(h().selectDescription, "Living-Male only (RINs1- 7)");
    EXPECT_EQ(s().sortKey, SORT_BY_BIRTH_MONTH_DAY);
    EXPECT_EQ(rig.bell.count, 1);
}

TEST_F(SelectDialogs, QuitInADialogReturnsToTheSelectScreen) {
    run({"3", "N", "smith" + ENTER, "q" + ENTER, "7", "N", "Q" + ENTER, "0"});
    EXPECT_EQ(rig.program.out.statusFlag, StatusFlag::None);
    EXPECT_NE(rig.program.out.reportKind, ReportKind::SelectSort);
    run({"1", "Q" /* at the Sort screen */, "0"});
    EXPECT_NE(rig.program.out.reportKind, ReportKind::SelectSort);
}

TEST_F(SelectDialogs, SelectScreenTogglesCapitalsAndRefusesOtherKeys) {
    // F switches the capitals on, X beeps, and Escape leaves the screen just as 0 does.
    run({"F", "X", "\x1b"});
    EXPECT_EQ(rig.program.settings.surnameCaps, 1);
    EXPECT_EQ(rig.bell.count, 1);
    // F switches the capitals off again. Z and 7 beep, which brings the total to 3 together with
    // the X of the first run.
    run({"F", "Z", "1", "7" /* not a sort key */, "1", RETURN});
    EXPECT_EQ(rig.program.settings.surnameCaps, 0);
    EXPECT_EQ(rig.bell.count, 3);
}

TEST_F(SelectDialogs, ScreensShowTheirMenus) {
    rig.keyboard.pushText("1");
    // Running out of keys stops the program while it waits, so the screen can be read as the user
    // would see it.
    EXPECT_THROW(selectMenu(rig.program), KeyScriptEnded);  // waits at the Sort screen
    std::vector<std::string> rows;
    for (int r = 1; r <= 24; ++r) rows.push_back(rig.row(r));
    const std::vector<std::string> expected = {
        "",
        "You Select criteria is All",
        "Now choose how you want the records Sorted for output.",
        "    1   Alphabetically by Surname-Given",
        "    2   RIN",
        "    3   DOB (YYYYMMDD)",
        "    4   DOB (MMDD)",
        "    5   MRIN",
        "    6  Help",
        "    0  QUIT",
        "",
        "Make your selection 1 2 3 4 5 6 or 0: \x16"};  // the waiting mark
    // Compares only the first twelve of the rows read. The number printed on a failure is the
    // screen row, counted from 1.
    for (std::size_t r = 0; r < expected.size(); ++r) EXPECT_EQ(rows[r], expected[r]) << r + 1;
}

// The colour of the cell where text begins on screen row r.
std::uint8_t colourOf(const TestRig& rig, int r, const std::string& text) {
    const std::size_t at = rig.row(r).find(text);
    EXPECT_NE(at, std::string::npos) << text;
    // Screen columns count from 1 and find counts from 0. Only the first place where the text
    // occurs in the row is looked at.
    return rig.screen.cell(r, static_cast<int>(at) + 1).attr;
}

TEST_F(SelectDialogs, ScreensShowTheirAnswersAndKeysInTheirColours) {
    const Settings& colours = rig.program.settings;
    // The expected colours are worked out from the current settings, so the test holds for
    // whatever colours the configuration names.
    const std::uint8_t text = colorAttribute(colours.textColor, 0);
    const std::uint8_t input = colorAttribute(colours.inputColor, 0);
    const std::uint8_t prompt = colorAttribute(colours.promptColor, 0);

    rig.keyboard.pushText("");
    EXPECT_THROW(selectMenu(rig.program), KeyScriptEnded);  // waits at the Select screen
    EXPECT_EQ(colourOf(rig, 9, "Surname will be "), input);
    EXPECT_EQ(colourOf(rig, 9, "as in PAF data."), prompt);
    EXPECT_EQ(colourOf(rig, 9, "--> to change format"), input);
    EXPECT_EQ(colourOf(rig, 11, "Which records"), text);

    // Without a list made first, the question about RINs would have no "1- 7" to show.
    run({"1", "2", RETURN});  // makes the list 1- 7
    rig.keyboard.pushText("5");
    EXPECT_THROW(selectMenu(rig.program), KeyScriptEnded);  // waits at the RIN-limit question
    EXPECT_EQ(colourOf(rig, 2, "which RINs"), text);
    EXPECT_EQ(colourOf(rig, 2, "Females only."), input);
    EXPECT_EQ(colourOf(rig, 3, "You have selected: "), text);
    EXPECT_EQ(colourOf(rig, 3, "1- 7"), prompt);
    // The two searches start one character apart, so together they pin the colour change between
    // the key letter and the rest of the word.
    EXPECT_EQ(colourOf(rig, 5, "s)ame"), input);
    EXPECT_EQ(colourOf(rig, 5, ")ame"), text);
    EXPECT_EQ(colourOf(rig, 9, "s  Y "), input);
    EXPECT_EQ(colourOf(rig, 9, "or n"), text);
    // Again a pair one character apart: the n is in the input colour, the bracket after it in the
    // text colour.
    EXPECT_EQ(colourOf(rig, 9, "n)? "), input);
    EXPECT_EQ(colourOf(rig, 9, ")? "), text);
}

}  // namespace
