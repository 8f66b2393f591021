#include <gtest/gtest.h>

#include <sstream>

#include "frame/program.h"
#include "reports/family_reports.h"
#include "tests/reports/report_fixture.h"

namespace {

// Sam (1) married Wendy (2, MRIN 1) and then Vera (3, MRIN 2). Wendy's children in chain order
// are Abe (4), Bob (5), Cid (6); Vera's is Dan (7). Abe has two families: with Kay (8, MRIN 3)
// the children Xia (9), Yul (10), and with Lou (11, MRIN 4) the child Zed (12).
constexpr const char* STONE_GEDCOM = R"(0 HEAD
0 @I1@ INDI
1 NAME Sam /Stone/
1 SEX M
1 BIRT
2 DATE 1 JAN 1900
1 DEAT
2 DATE 2 FEB 1970
1 FAMS @F1@
1 FAMS @F2@
0 @I2@ INDI
1 NAME Wendy /Wood/
1 SEX F
1 CHR
2 DATE 3 MAR 1902
1 FAMS @F1@
0 @I3@ INDI
1 NAME Vera /Vane/
1 SEX F
1 FAMS @F2@
0 @I4@ INDI
1 NAME Abe /Stone/
1 SEX M
1 BIRT
2 DATE 4 APR 1925
1 FAMC @F1@
1 FAMS @F3@
1 FAMS @F4@
0 @I5@ INDI
1 NAME Bob /Stone/
1 SEX M
1 FAMC @F1@
0 @I6@ INDI
1 NAME Cid /Stone/
1 SEX M
1 FAMC @F1@
0 @I7@ INDI
1 NAME Dan /Stone/
1 SEX M
1 FAMC @F2@
0 @I8@ INDI
1 NAME Kay /Kerr/
1 SEX F
1 FAMS @F3@
0 @I9@ INDI
1 NAME Xia /Stone/
1 SEX F
1 FAMC @F3@
0 @I10@ INDI
1 NAME Yul /Stone/
1 SEX M
1 FAMC @F3@
0 @I11@ INDI
1 NAME Lou /Lamb/
1 SEX F
1 FAMS @F4@
0 @I12@ INDI
1 NAME Zed /Stone/
1 SEX M
1 FAMC @F4@
0 @F1@ FAM
1 HUSB @I1@
1 WIFE @I2@
1 MARR
2 DATE 5 MAY 1924
1 CHIL @I4@
1 CHIL @I5@
1 CHIL @I6@
0 @F2@ FAM
1 HUSB @I1@
1 WIFE @I3@
1 CHIL @I7@
0 @F3@ FAM
1 HUSB @I4@
1 WIFE @I8@
1 CHIL @I9@
1 CHIL @I10@
0 @F4@ FAM
1 HUSB @I4@
1 WIFE @I11@
1 CHIL @I12@
0 TRLR
)";

// The keys go in the order the report asks for them: the answers of the RIN lookup, then Enter.
// ReportRig::run adds a failure if the script is too short or if the report returns normally.
void runFor(ReportRig& r, int rin) {
    r.chooseRin(rin);
    r.keys({"\r"});  // the final pause
    r.run(runChildrenReport);
}

// Children come out in the reverse of their chain order, while the families keep theirs.
// Grandchildren are turned round within one family at a time: Abe's first family holds Xia and Yul
// and prints Yul, Xia, and Zed of his second family follows them instead of leading.
TEST(ChildrenReport, ListsEachFamilyWithChildrenReversedAndTheGrandchildrenByFamily) {
    ReportRig r(STONE_GEDCOM);
    runFor(r, 1);
    EXPECT_EQ(joined(r.reportLines()), joined({
                                           "The Children and GrandChildren of:",
                                           "  Sam Stone",
                                           "",
                                           "      And his wife ",
                                           "      Wendy Wood are:",
                                           "        Cid Stone",
                                           "        Bob Stone",
                                           "        Abe Stone",
                                           "",
                                           "      And his wife ",
                                           "      Vera Vane are:",
                                           "        Dan Stone",
                                           "",
                                           "      And the  3 Grandchildren are:",
                                           "        Yul Stone",
                                           "        Xia Stone",
                                           "        Zed Stone",
                                       }));
    // The subject, two spouses, four children and three grandchildren; no family heading.
    EXPECT_EQ(r.p.out.recordCount, 10);
}

TEST(ChildrenReport, IncludedItemsShapeTheHeadingsAndPersonLines) {
    struct Case {
        const char* what;
        std::vector<bool Settings::*> flags;
        std::vector<std::string> firstLines;
    } cases[] = {
        {"MRIN tag and marriage date in the family heading",
         {&Settings::includeMrin, &Settings::includeMarriageDate},
         {"The Children and GrandChildren of:", "  Sam Stone", "",
          "      And his wife (MRIN  1)  /m/ 5 MAY 1924   ", "      Wendy Wood are:"}},
        {"marriage date without the MRIN",
         {&Settings::includeMarriageDate},
         {"The Children and GrandChildren of:", "  Sam Stone", "",
          "      And his wife   /m/ 5 MAY 1924   ", "      Wendy Wood are:"}},
        {"RIN prefix and dates: the prefix keeps its blanks, the rest is collapsed",
         {&Settings::includeRin, &Settings::includeBirthDate, &Settings::includeDeathDate},
         {"The Children and GrandChildren of:", "     1 Sam Stone /b/ 1 JAN 1900 /d/ 2 FEB 1970 ",
          "", "      And his wife ", "       2 Wendy Wood /c/ 3 MAR 1902*  are:"}},
    };
    for (const Case& c : cases) {
        ReportRig r(STONE_GEDCOM);
        for (bool Settings::*flag : c.flags) r.p.settings.*flag = 1;
        runFor(r, 1);
        const std::vector<std::string> lines = r.reportLines();
        ASSERT_GE(lines.size(), c.firstLines.size()) << c.what;
        EXPECT_EQ(joined({lines.begin(), lines.begin() + static_cast<long>(c.firstLines.size())}),
                  joined(c.firstLines))
            << c.what;
    }
}

TEST(ChildrenReport, AWomanHasHusbandsAndWithoutGrandchildrenTheHeadingIsShort) {
    ReportRig r(STONE_GEDCOM);
    runFor(r, 3);  // Vera: one family, one child, no grandchildren
    // The empty line that closes a family is written even though no grandchildren follow it.
    EXPECT_EQ(joined(r.reportLines()), joined({
                                           "The Children of:",
                                           "  Vera Vane",
                                           "",
                                           "      And her husband ",
                                           "      Sam Stone are:",
                                           "        Dan Stone",
                                           "",
                                       }));
}

TEST(ChildrenReport, ASubjectWithoutFamilyIsNotMarriedOnTheScreenOnly) {
    ReportRig r(STONE_GEDCOM);
    r.chooseRin(5);  // Bob; the script ends at the pause
    r.runUntilScriptEnds(runChildrenReport);
    EXPECT_TRUE(r.reportLines().empty());
    EXPECT_NE(r.screenText().find("Bob Stone was not married"), std::string::npos)
        << r.screenText();
}

TEST(ChildrenReport, ChainsThatLoopEndAtTheirFirstRepeat) {
    // The links are bent after the image is built and before it is written to disk. The sibling
    // chain becomes 4, 5, 6, 4 and Sam's marriage chain 1, 2, 1.
    ReportRig r(STONE_GEDCOM, [](PafImage& image) {
        setLink(image, INDIV_FILE_INDEX, 6, NEXT_SIBLING_OFFSET, 4);  // Cid -> Abe again
        setLink(image, MARR_FILE_INDEX, 2, HUSBAND_NEXT_OFFSET, 1);   // Sam's MRIN 2 -> 1
    });
    runFor(r, 1);
    const std::vector<std::string> lines = r.reportLines();
    // Seventeen is also the line count of Sam's report without the damage, so the loops neither
    // repeat a line nor lose one.
    EXPECT_EQ(lines.size(), 17u) << joined(lines);
    EXPECT_EQ(lines[5], "        Cid Stone");
    EXPECT_EQ(lines[10], "      Vera Vane are:");
}

// Sam with 11 wives; the first gives him 22 children, and the first child has 41 children.
std::string fullTablesGedcom() {
    std::ostringstream g;
    g << "0 HEAD\n0 @I1@ INDI\n1 NAME Sam /Full/\n1 SEX M\n";
    for (int w = 1; w <= 11; ++w) g << "1 FAMS @W" << w << "@\n";
    for (int w = 1; w <= 11; ++w) {
        g << "0 @IW" << w << "@ INDI\n1 NAME Wife" << w << " /Full/\n1 SEX F\n1 FAMS @W" << w
          << "@\n";
    }
    for (int c = 1; c <= 22; ++c) {
        g << "0 @IC" << c << "@ INDI\n1 NAME Child" << c << " /Full/\n1 SEX M\n1 FAMC @W1@\n";
        // The grandchildren hang on the first child in the chain, so that their parent is among
        // the twenty children the report keeps.
        if (c == 1) g << "1 FAMS @G1@\n";
    }
    for (int k = 1; k <= 41; ++k) {
        g << "0 @IG" << k << "@ INDI\n1 NAME Grand" << k << " /Full/\n1 SEX F\n1 FAMC @G1@\n";
    }
    for (int w = 1; w <= 11; ++w) {
        g << "0 @W" << w << "@ FAM\n1 HUSB @I1@\n1 WIFE @IW" << w << "@\n";
        // Wives 2 to 11 get no children, so the 22 children come from a single family.
        if (w == 1) {
            for (int c = 1; c <= 22; ++c) g << "1 CHIL @IC" << c << "@\n";
        }
    }
    g << "0 @G1@ FAM\n1 HUSB @IC1@\n";
    for (int k = 1; k <= 41; ++k) g << "1 CHIL @IG" << k << "@\n";
    g << "0 TRLR\n";
    return g.str();
}

TEST(ChildrenReport, WhatDoesNotFitAFullTableIsLeftOutWithANotice) {
    const std::string gedcom = fullTablesGedcom();
    ReportRig r(gedcom.c_str());
    runFor(r, 1);
    const std::vector<std::string> lines = r.reportLines();
    int families = 0, children = 0, grandchildren = 0;
    for (const std::string& line : lines) {
        // With position 0, rfind can match at the start of the line alone, which makes it a
        // starts-with test. The indent counts too: the grandchildren heading has six blanks, the
        // names have eight, so the heading is not counted as a person.
        if (line.rfind("      And his wife", 0) == 0) ++families;
        if (line.rfind("        Child", 0) == 0) ++children;
        if (line.rfind("        Grand", 0) == 0) ++grandchildren;
    }
    // The data goes past the limits by one family, two children and one grandchild: 11 against 10,
    // 22 against 20 and 41 against 40.
    EXPECT_EQ(families, 10);
    EXPECT_EQ(children, 20);
    EXPECT_EQ(grandchildren, 40);
    const std::string all = joined(lines);
    EXPECT_NE(all.find("more families than the report can hold were left out"), std::string::npos);
    EXPECT_NE(all.find("more children than the report can hold were left out"), std::string::npos);
    EXPECT_NE(all.find("more grandchildren than the report can hold were left out"),
              std::string::npos);
    // joined ends a line with a bar and a newline, so this text spans two lines and pins Grand40
    // directly under the heading. The heading gives the number kept, 40, not the 41 in the data.
    EXPECT_NE(all.find("      And the  40 Grandchildren are:|\n        Grand40 Full|"),
              std::string::npos);
    // Children are printed in reverse chain order: the twentieth first.
    EXPECT_EQ(lines[5], "        Child20 Full");
}

}  // namespace
