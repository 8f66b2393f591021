#include "output/line_formats.h"

#include <gtest/gtest.h>

#include "frame/program.h"
#include "output/output_files.h"
#include "paf/loaders.h"
#include "tests/identify/identify_fixture.h"
#include "tests/support/test_program.h"

namespace {

// The dates are 14 characters wide, padded with blanks. The lines built below show these runs
// collapsed to one blank.
const std::string BIRTH = "12 MAR 1850   ";
const std::string CHRISTENING = " 1 JAN 1852*  ";
const std::string DEATH = " 3 APR 1910   ";
const std::string BURIAL = " 5 MAY 1920*  ";

TEST(RinPrefix, RightAlignsTheRinInFourCharacters) {
    // The result is five characters, four for the number and one blank. A longer number keeps its
    // last four digits, so 12345 gives "2345 ".
    struct Case {
        int rin;
        const char* expected;
    } cases[] = {{12, "  12 "}, {7, "   7 "}, {1600, "1600 "}, {12345, "2345 "}};
    for (const Case& c : cases) EXPECT_EQ(rinPrefix(c.rin), c.expected) << c.rin;
}

TEST(EventHelpers, TakeTheFirstPresentEventJudgedByItsDate) {
    struct Case {
        std::string primary, alternate;
        std::string tagged, addition, place;
        // Which event was chosen: 1 for the primary, 2 for the alternate, 0 for neither.
        int source;
    } cases[] = {
        {"d1", "d2", " /b/d1", "+p", "  P1, P2", 1},
        {"", "d2", " /c/d2", "+a", "  A1", 2},
        {"", "", "", "", "", 0},
    };
    for (const Case& c : cases) {
        TestRig rig;
        Program& p = rig.program;
        appendEventOrAlternate(p, c.primary, c.alternate, BIRTH_TAG, CHRISTENING_TAG);
        EXPECT_EQ(p.out.outputLine, c.tagged);
        // The helpers append, so the line is emptied between them to check each one alone.
        p.out.outputLine.clear();
        appendTextForEvent(p, c.primary, c.alternate, "+p", "+a");
        EXPECT_EQ(p.out.outputLine, c.addition);
        p.out.outputLine.clear();
        // P1 and P2 belong to the primary event, A1 and the empty text to the alternate. Without a
        // date no place is added, although places are given, and an empty second place brings no
        // comma.
        EXPECT_EQ(appendEventPlace(p, c.primary, c.alternate, "P1", "P2", "A1", ""), c.source);
        EXPECT_EQ(p.out.outputLine, c.place);
        const ChosenEvent chosen = chooseEventText(c.primary, c.alternate);
        EXPECT_EQ(chosen.source, c.source);
        EXPECT_EQ(chosen.text, c.source == 1 ? c.primary : c.source == 2 ? c.alternate : "");
    }
}

TEST(EventHelpers, PlaceOfADatedEventWithoutPlaceIsTwoBlanks) {
    TestRig rig;
    Program& p = rig.program;
    p.out.outputLine = "X";
    EXPECT_EQ(appendEventPlace(p, BIRTH, "", "", "", "", ""), 1);
    EXPECT_EQ(p.out.outputLine, "X  ");
    p.out.outputLine.clear();
    // The second place keeps its comma even when the first is empty: two blanks, nothing, then ",
    // Yorkshire".
    appendEventPlace(p, BIRTH, "", "", "Yorkshire", "", "");
    EXPECT_EQ(p.out.outputLine, "  , Yorkshire");
}

TEST(EventHelpers, MrinTagHasTheNumberWithoutPadding) {
    TestRig rig;
    rig.program.family.familyMrin = 37;
    appendMrinTag(rig.program);
    EXPECT_EQ(rig.program.out.outputLine, " (MRIN 37)");
}

struct PersonCase {
    const char* what;
    ReportKind reportKind;
    int dateKind;
    int includeRin, includeBirth, includeDeath;
    const char* title;
    bool withBirth;  // else only a christening date
    std::string expected;
};

TEST(BuildPersonLine, DatesAndBlanksFollowTheReportKind) {
    const PersonCase cases[] = {
        {"children, everything", ReportKind::Children, 0, 1, 1, 1, " Children", true,
         "  12 John SMITH /b/12 MAR 1850 /d/ 3 APR 1910 "},
        // The children report keeps its first five characters as they are.
        {"children, deaths only", ReportKind::Children, 0, 0, 0, 1, " Children", true,
         "John  SMITH /d/ 3 APR 1910 "},
        {"children, christening stands in", ReportKind::Children, 0, 0, 1, 0, " Children", false,
         "John  SMITH /c/ 1 JAN 1852* "},
        {"identify, both groups", ReportKind::Identify, 0, 0, 0, 0, "Identify-RIN", true,
         " 12 John SMITH /b/12 MAR 1850 /d/ 3 APR 1910 "},
        {"identify, kind 3 as kind 0", ReportKind::Identify, 3, 0, 0, 0, "Identify-RIN", true,
         " 12 John SMITH /b/12 MAR 1850 /d/ 3 APR 1910 "},
        {"identify, births", ReportKind::Identify, 1, 0, 0, 0, "Identify-RIN", false,
         " 12 John SMITH /c/ 1 JAN 1852* "},
        {"identify, deaths", ReportKind::Identify, 2, 0, 0, 0, "Identify-RIN", true,
         " 12 John SMITH /d/ 3 APR 1910 "},
        {"roots: no dates, prefix collapsed", ReportKind::Roots, 0, 1, 1, 1, " Father roots", true,
         " 12 John SMITH"},
        {"report lookup without RINs", ReportKind::Ahnentafel, 0, 0, 1, 1, " Ahnentafel", true,
         "John SMITH"},
    };
    for (const PersonCase& c : cases) {
        TestRig rig;
        Program& p = rig.program;
        p.out.reportKind = c.reportKind;
        p.out.reportTitle = c.title;
        p.settings.includeRin = c.includeRin;
        p.settings.includeBirthDate = c.includeBirth;
        p.settings.includeDeathDate = c.includeDeath;
        p.person.currentRin = 12;
        p.person.currentName = "John  SMITH";
        p.person.birthText = c.withBirth ? BIRTH : "";
        p.person.christeningText = CHRISTENING;
        p.person.deathText = DEATH;
        p.person.burialText = BURIAL;
        buildPersonLine(p, c.dateKind);
        EXPECT_EQ(p.out.outputLine, c.expected) << c.what;
    }
}

TEST(BuildPersonLine, NoEventOfAPairAddsNothing) {
    TestRig rig;
    Program& p = rig.program;
    p.out.reportKind = ReportKind::Identify;
    p.out.reportTitle = "Identify-RIN";
    p.person.currentRin = 3;
    p.person.currentName = "Ada Marie Fenwright";
    buildPersonLine(p);
    EXPECT_EQ(p.out.outputLine, " 3 Ada Marie Fenwright");
}

// Identify lines over the fixture database: RIN 1 has three families.
class IdentifyLine : public ::testing::Test {
  protected:
    // Sets the title and the RIN before loading, since the current RIN selects the record to read.
    void load(int rin, const std::string& title) {
        p.out.reportTitle = title;
        p.person.currentRin = rin;
        loadIndividual(p.paf());
    }
    std::string emitted() {
        emitIdentifyLine(p);
        // Printing the line moves the cursor to the next row, so the line is found one row above
        // it.
        return r.rig.row(r.rig.screen.cursorRow() - 1);
    }
    IdentifyRig r;
    Program& p = r.p;
};

TEST_F(IdentifyLine, ListsTheFamiliesInChainOrderAndTheIdAtColumn70) {
    load(1, "Identify-RIN");
    p.out.statusFlag = StatusFlag::ToFormats;
    const std::string line = emitted();
    EXPECT_EQ(line.substr(0, 12), " 1 John Smit");
    EXPECT_NE(line.find(" (MRIN 1) (MRIN 2) (MRIN 3)"), std::string::npos) << line;
    EXPECT_EQ(p.out.statusFlag, StatusFlag::None);

    p.settings.includeIdNumber = 1;
    load(1, "Identify-RIN");
    EXPECT_EQ(emitted(), (line + std::string(60, ' ')).substr(0, 69) + "4711 A");
}

TEST_F(IdentifyLine, AShortLineGetsTheIdAfterSixtyBlanks) {
    p.settings.includeIdNumber = 1;
    load(1, "X");
    p.person.currentName = "Al";
    p.out.reportKind = ReportKind::Ahnentafel;
    emitted();
    EXPECT_EQ(p.io.screen.rowText(p.io.screen.cursorRow() - 1).substr(0, 68),
              "Al" + std::string(60, ' ') + "4711 A");
}

TEST_F(IdentifyLine, ALoopingMarriageChainEndsAtItsFirstRepeat) {
    // The husband's next-marriage link of MRIN 3 leads back to MRIN 1.
    IdentifyRig looping([](PafImage& image) {
        std::string& marr = image[MARR2_INDEX];
        // MRIN 3 starts at three record lengths, so one record lies ahead of MRIN 1. The link is
        // two bytes with the low one first, hence 1 and 0 for MRIN 1.
        const std::size_t at = 3 * MARRIAGE_RECORD_LENGTH + 23;
        marr[at] = 1;
        marr[at + 1] = 0;
    });
    Program& q = looping.p;
    q.out.reportTitle = "Identify-RIN";
    q.person.currentRin = 1;
    loadIndividual(q.paf());
    emitIdentifyLine(q);
    const std::string line = looping.rig.row(looping.rig.screen.cursorRow() - 1);
    // The chain runs 1, 2, 3 and back to 1, where it has to stop, so each family is named once.
    EXPECT_EQ(occurrences(line, "(MRIN"), 3) << line;
}

TEST_F(IdentifyLine, FamilyReportSearchesShowTheRinPrefix) {
    struct Case {
        const char* title;
        int includeRin;
        const char* begins;
    } cases[] = {
        {" Ahnentafel", 0, "   1 John Smith"},
        {" Ahnentafel", 1, " 1 John Smith"},
        {" Parents", 0, "   1 John Smith"},
        {" Picture label", 0, "John Smith"},
    };
    for (const Case& c : cases) {
        p.settings.includeRin = c.includeRin;
        p.out.reportKind = ReportKind::Ahnentafel;
        load(1, c.title);
        const std::string line = emitted();
        EXPECT_EQ(line, c.begins) << c.title;
    }
}

TEST(EmitLineWithRinTag, AddsTheRinTagAndTheIdAtColumn67) {
    struct Case {
        // Chooses which of the three numbers set below, 5, 8 or 9, goes into the tag.
        RinTagOf which;
        int includeRin, includeId;
        std::string line;
        std::string expected;
    } cases[] = {
        {RinTagOf::Current, 1, 0, "Ann", "Ann (RIN 5)"},
        {RinTagOf::Father, 1, 0, "Ann", "Ann (RIN 8)"},
        {RinTagOf::Mother, 1, 0, "Ann", "Ann (RIN 9)"},
        {RinTagOf::Current, 0, 1, "Ann", "Ann" + std::string(60, ' ') + " 4711 A "},
        {RinTagOf::Current, 0, 1, std::string(70, 'x'), std::string(66, 'x') + " 4711 A "},
        {RinTagOf::Current, 0, 0, "Ann", "Ann"},
    };
    // The ID, with its leading blank, starts at column 67 at the latest: 70 x are cut to 66. After
    // "Ann" it comes sooner, since 3 and 60 blanks make only 63 characters.
    for (const Case& c : cases) {
        TestRig rig;
        Program& p = rig.program;
        p.settings.includeRin = c.includeRin;
        p.settings.includeIdNumber = c.includeId;
        p.person.currentRin = 5;
        p.family.fatherRin = 8;
        p.family.motherRin = 9;
        p.person.currentIdNumber = "  4711  A ";
        p.out.outputLine = c.line;
        emitLineWithRinTag(p, c.which);
        EXPECT_EQ(rig.screen.rowText(1).substr(0, c.expected.size()), c.expected);
        // The line must be empty after printing, as the next one is built by appending to it.
        EXPECT_TRUE(p.out.outputLine.empty());
        if (c.includeId) {
            // The blanks are collapsed in the stored ID itself, not just in the printed copy.
            EXPECT_EQ(p.person.currentIdNumber, " 4711 A ");
        }
    }
}

}  // namespace
