#include <gtest/gtest.h>

#include "frame/program.h"
#include "reports/family_reports.h"
#include "reports/roots_number.h"
#include "tests/reports/report_fixture.h"

namespace {

// Tim (1) married Una (12, MRIN 5) and Val (13, MRIN 6). His father line: Hal (2) and Ivy (3),
// Jon (4) and Kim (5), Ned (8) and Ora (9). His mother line: Hal and Ivy, Lee (6) and Meg (7),
// Pat (10) and Rue (11). Kim and Ora have no dates at all.
constexpr const char* TATE_GEDCOM = R"(0 HEAD
0 @I1@ INDI
1 NAME Tim /Tate/
1 SEX M
1 BIRT
2 DATE 1 JAN 1950
2 PLAC Leeds
1 FAMC @F1@
1 FAMS @F5@
1 FAMS @F6@
0 @I2@ INDI
1 NAME Hal /Tate/
1 SEX M
1 BIRT
2 DATE 2 FEB 1920
2 PLAC Hull
1 DEAT
2 DATE 3 MAR 1990
1 FAMC @F2@
1 FAMS @F1@
0 @I3@ INDI
1 NAME Ivy /Ide/
1 SEX F
1 CHR
2 DATE 4 APR 1922
1 FAMC @F3@
1 FAMS @F1@
0 @I4@ INDI
1 NAME Jon /Tate/
1 SEX M
1 FAMC @F4@
1 FAMS @F2@
0 @I5@ INDI
1 NAME Kim /Kent/
1 SEX F
1 FAMS @F2@
0 @I6@ INDI
1 NAME Lee /Ide/
1 SEX M
1 FAMS @F3@
0 @I7@ INDI
1 NAME Meg /Ide/
1 SEX F
1 FAMC @F7@
1 FAMS @F3@
0 @I8@ INDI
1 NAME Ned /Tate/
1 SEX M
1 FAMS @F4@
0 @I9@ INDI
1 NAME Ora /Orr/
1 SEX F
1 FAMS @F4@
0 @I10@ INDI
1 NAME Pat /Pye/
1 SEX M
1 FAMS @F7@
0 @I11@ INDI
1 NAME Rue /Pye/
1 SEX F
1 FAMS @F7@
0 @I12@ INDI
1 NAME Una /Ure/
1 SEX F
1 BIRT
2 DATE 5 MAY 1951
1 FAMS @F5@
0 @I13@ INDI
1 NAME Val /Vine/
1 SEX F
1 FAMS @F6@
0 @F1@ FAM
1 HUSB @I2@
1 WIFE @I3@
1 MARR
2 DATE 6 JUN 1945
2 PLAC York
1 CHIL @I1@
0 @F2@ FAM
1 HUSB @I4@
1 WIFE @I5@
1 CHIL @I2@
0 @F3@ FAM
1 HUSB @I6@
1 WIFE @I7@
1 CHIL @I3@
0 @F4@ FAM
1 HUSB @I8@
1 WIFE @I9@
1 CHIL @I4@
0 @F5@ FAM
1 HUSB @I1@
1 WIFE @I12@
1 MARR
2 DATE 7 JUL 1975
0 @F6@ FAM
1 HUSB @I1@
1 WIFE @I13@
0 @F7@ FAM
1 HUSB @I10@
1 WIFE @I11@
1 CHIL @I7@
0 TRLR
)";

// The listing choice, any key at the settings screen, the numbering, the RIN, the first number
// (when numbered) and the final pause.
void runRoots(ReportRig& r, const std::string& choice, const std::string& numbering,
              const std::string& firstNumber = "") {
    r.keys({choice, "\r"});
    // The picture label listing has no numbering question, so a key queued for one would be taken
    // by the RIN lookup instead.
    if (choice != "P") r.keys({numbering});
    r.chooseRin(1);
    // An empty firstNumber still sends Enter, and the numbers then start at 1. Without numbering
    // the question is not asked, so nothing may be queued for it.
    if (numbering == "A" || numbering == "S") r.type(firstNumber);
    r.keys({"\r"});
    r.run(runRootsReport);
}

// With blanks off, a person without birth or death dates still gets an empty line in that place,
// as Jon and Kim do, and a couple without a marriage date still gets the bare /m/ tag.
TEST(RootsReport, FatherRootsListTheSubjectBlockThenEachCoupleUpTheFatherLine) {
    ReportRig r(TATE_GEDCOM);
    runRoots(r, "F", "N");
    // The rule between couples is 40 dashes long. ReportRig::reportLines looks for a line of
    // exactly 79 dashes to find the end of the file header, so these shorter rules do not cut the
    // report.
    const std::string rule(40, '-');
    EXPECT_EQ(joined(r.reportLines()), joined({
                                           "Tim Tate",
                                           "      /b/ 1 JAN 1950   ",
                                           "      /m/ 7 JUL 1975   ",
                                           "     Una Ure",
                                           "      /b/ 5 MAY 1951   ",
                                           "      /m/",
                                           "     Val Vine",
                                           "",
                                           "",
                                           rule,
                                           "Hal Tate",
                                           "      /b/ 2 FEB 1920         /d/ 3 MAR 1990   ",
                                           "      /m/ 6 JUN 1945   ",
                                           "Ivy Ide",
                                           "      /c/ 4 APR 1922*  ",
                                           "",
                                           rule,
                                           "Jon Tate",
                                           "",
                                           "      /m/",
                                           "Kim Kent",
                                           "",
                                           "",
                                           rule,
                                           "Ned Tate",
                                           "",
                                           "      /m/",
                                           "Ora Orr",
                                           "",
                                           "",
                                           rule,
                                       }));
    EXPECT_EQ(r.p.out.recordCount, 7);  // the subject and the six ancestors, not the spouses
}

// The numbers in front of the line persons' names, in the order printed.
std::vector<std::string> numbersPrinted(const ReportRig& r) {
    std::vector<std::string> numbers;
    for (const std::string& line : r.reportLines()) {
        // Taking five characters from position 0 is valid for an empty or short line as well; the
        // size test below is what protects the access to line[5].
        const std::string field = line.substr(0, 5);
        // A number fills five columns and a blank follows, as in "    2 Hal Tate". An event line
        // has a blank in the sixth column too, but its first five are blank, so the field needs at
        // least one character that is not. The last test turns away names and rules.
        if (line.size() > 6 && line[5] == ' ' &&
            field.find_first_not_of(' ') != std::string::npos &&
            field.find_first_not_of(" 0123456789") == std::string::npos) {
            numbers.push_back(field);
        }
    }
    return numbers;
}

// Ahnentafel gives the father of n the number 2n and the mother 2n + 1. Up the father line that
// makes 2 and 3, 4 and 5, 8 and 9; up the mother line the step is taken from the mother, so 3
// leads to 6 and 7, and 7 to 14 and 15. From 20000 the last couple is 160000 and 160001, printed
// as 60000 and 60001.
TEST(RootsReport, SequentialAndAhnentafelNumbering) {
    struct Case {
        const char* choice;
        const char* numbering;
        const char* first;
        std::vector<std::string> numbers;
    } cases[] = {
        {"F", "S", "", {"    1", "    2", "    3", "    4", "    5", "    6", "    7"}},
        {"F", "S", "10", {"   10", "   11", "   12", "   13", "   14", "   15", "   16"}},
        {"F", "A", "", {"    1", "    2", "    3", "    4", "    5", "    8", "    9"}},
        {"M", "A", "", {"    1", "    2", "    3", "    6", "    7", "   14", "   15"}},
        // Beyond 32767 the numbers go on; a number of six digits keeps its last five.
        {"F", "A", "20000", {"20000", "40000", "40001", "80000", "80001", "60000", "60001"}},
        {"F", "N", "", {}},
    };
    for (const Case& c : cases) {
        ReportRig r(TATE_GEDCOM);
        runRoots(r, c.choice, c.numbering, c.first);
        EXPECT_EQ(numbersPrinted(r), c.numbers) << c.choice << c.numbering << " from " << c.first;
    }
}

TEST(RootsReport, MotherRootsFollowTheMothersAndTagsCarryTheRins) {
    ReportRig r(TATE_GEDCOM);
    r.p.settings.includeRin = 1;
    r.p.settings.includeMrin = 1;
    runRoots(r, "M", "N");
    const std::vector<std::string> lines = r.reportLines();
    std::vector<std::string> names;
    for (const std::string& line : lines) {
        // Names of line persons start in the first column when numbering is off, while events and
        // spouses are indented and rules start with a dash. With numbering on, this filter would
        // miss the names.
        if (!line.empty() && line[0] != ' ' && line[0] != '-') names.push_back(line);
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"Tim Tate (RIN 1)", "Hal Tate (RIN 2)", "Ivy Ide (RIN 3)",
                                        "Lee Ide (RIN 6)", "Meg Ide (RIN 7)", "Pat Pye (RIN 10)",
                                        "Rue Pye (RIN 11)"}));
    // The subject block runs name, birth, marriage, spouse, so index 2 is Tim's first marriage and
    // index 3 is Una.
    EXPECT_EQ(lines[2], "      /m/ 7 JUL 1975    (MRIN 5)");
    EXPECT_EQ(lines[3], "     Una Ure (RIN 12)");
}

// Without places, birth and death share one line; with places, each gets its own line, and the
// empty marriage tag gains two trailing blanks.
TEST(RootsReport, BlanksToggleShowsEmptyTagsInBothFormsAndStaysForTheRun) {
    struct Case {
        int includePlace;
        std::vector<std::string> kimBlock;  // from Jon's line to Kim's events
    } cases[] = {
        {0,
         {"Jon Tate", "      /b/                    /d/", "      /m/", "Kim Kent",
          "      /b/                    /d/"}},
        {1,
         {"Jon Tate", "      /b/", "      /d/", "      /m/  ", "Kim Kent", "      /b/",
          "      /d/"}},
    };
    for (const Case& c : cases) {
        ReportRig r(TATE_GEDCOM);
        r.p.settings.includePlace = c.includePlace;
        // "B" toggles printBlanks and shows the settings again; Enter goes on.
        r.keys({"F", "B", "\r", "N"});
        r.chooseRin(1);
        r.keys({"\r"});
        r.run(runRootsReport);
        // The toggle is kept in the program's report state and not in its settings, and it is
        // still on after the report has ended.
        EXPECT_EQ(r.p.reports.printBlanks, 1);
        const std::vector<std::string> lines = r.reportLines();
        std::size_t jon = 0;
        while (jon < lines.size() && lines[jon] != "Jon Tate") ++jon;
        // One check covers two failures: if Jon's line is not found, jon equals lines.size(), and
        // if the report is cut short, the block would reach past the end.
        ASSERT_LT(jon + c.kimBlock.size(), lines.size());
        EXPECT_EQ(joined({lines.begin() + static_cast<long>(jon),
                          lines.begin() + static_cast<long>(jon + c.kimBlock.size())}),
                  joined(c.kimBlock))
            << "places " << c.includePlace;
    }
}

// B is not pressed here, and Val still gets her empty /b/ tag, though no /d/ tag. Having no
// parents, she has no couples to list, so a single rule ends the report.
TEST(RootsReport, ASubjectWithoutBirthShowsTheBirthTagWhateverBlanksSay) {
    ReportRig r(TATE_GEDCOM);
    r.p.settings.includePlace = 1;
    r.keys({"F", "\r", "N"});
    r.chooseRin(13);  // Val: no dates, no parents
    r.keys({"\r"});
    r.run(runRootsReport);
    EXPECT_EQ(joined(r.reportLines()),
              joined({"Val Vine", "      /b/", "      /m/  ", "     Tim Tate",
                      "      /b/ 1 JAN 1950     Leeds", "", std::string(40, '-')}));
}

TEST(RootsReport, PictureLabelShowsTheSubjectBlockThenAsksForTheNextIndividual) {
    ReportRig r(TATE_GEDCOM);
    r.keys({"P", "\r"});
    r.chooseRin(3);
    r.keys({"\r", "0"});  // the pause, then quit at the next RIN lookup
    r.run(runRootsReport);
    EXPECT_EQ(joined(r.reportLines()),
              joined({"Ivy Ide", "      /c/ 4 APR 1922*  ", "      /m/ 6 JUN 1945   ",
                      "     Hal Tate", "      /b/ 2 FEB 1920         /d/ 3 MAR 1990   ", ""}));
    // run already fails when the script is too short; this catches the opposite case, a key that
    // the report did not ask for.
    EXPECT_EQ(r.rig.keyboard.remaining(), 0u);
}

TEST(RootsReport, SettingsScreenKeysAndTheBlanksChoiceKeptForTheRun) {
    ReportRig r(TATE_GEDCOM);
    // "B" toggles; "H" at the numbering question shows help and the settings screen again;
    // "Q" at the numbering question leaves for the top menu.
    r.keys({"F", "B", "\r", "H", "X", "\r", "Q"});
    r.run(runRootsReport);
    EXPECT_EQ(r.rig.keyboard.remaining(), 0u);
    // Leaving at the numbering question comes before a person is chosen, so nothing has been
    // written below the file header.
    EXPECT_TRUE(r.reportLines().empty());

    // This resets the output counters, pages and flags and leaves p.reports alone, so the blanks
    // choice made in the first run is still there for the second.
    r.backAtTopMenu();
    r.keys({"M"});  // the script ends at the settings screen of the next roots run
    r.runUntilScriptEnds(runRootsReport);
    EXPECT_NE(r.screenText().find("    Blanks will be printed for missing /b/d/m/ data ... TO "
                                  "CHANGE PRESS B"),
              std::string::npos)
        << r.screenText();
}

TEST(RootsReport, ARejectedCandidateLeavesNothingInTheSubjectBlock) {
    ReportRig r(TATE_GEDCOM);
    // The lookup keys are written out because chooseRin answers Y at the confirmation, and here
    // the first candidate has to be refused.
    r.keys({"P", "\r", "1"});
    r.type("2");  // Hal, who has a death date: rejected
    r.keys({"N"});
    r.type("1");  // Tim, who has none
    r.keys({"Y", "\r", "0"});
    r.run(runRootsReport);
    const std::vector<std::string> lines = r.reportLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Tim Tate");
    // With places off, a death would stand on this same line, so Hal's 3 MAR 1990 would show after
    // Tim's birth if anything of him had been kept.
    EXPECT_EQ(lines[1], "      /b/ 1 JAN 1950   ");
}

// The father line goes through MRIN 1, 2 and 4, and the bent link leads from Ned back to MRIN 1.
// The numbers end at 7 as in the undamaged family; going round again would print Hal and Ivy as 8
// and 9.
TEST(RootsReport, TheLineStopsWhereADamagedParentsLinkLoopsBack) {
    ReportRig r(TATE_GEDCOM, [](PafImage& image) {
        setLink(image, INDIV_FILE_INDEX, 8, PARENTS_OFFSET, 1);  // Ned's parents: Hal and Ivy
    });
    runRoots(r, "F", "S");
    EXPECT_EQ(numbersPrinted(r), (std::vector<std::string>{"    1", "    2", "    3", "    4",
                                                           "    5", "    6", "    7"}));
}

TEST(RootsNumber, KeepsEveryDigitAndThePrintedFieldKeepsTheLastFive) {
    RootsNumber big(1);
    // Seventy doublings of 1 give 2 to the power 70, which no 64-bit integer can hold, so a number
    // kept in a built-in type of that size would fail here.
    for (int k = 0; k < 70; ++k) big.doubled();
    EXPECT_EQ(big.text(), "1180591620717411303424");
    // The cut keeps the zero at the front of the last five digits, and the closing blank separates
    // the number from the name.
    EXPECT_EQ(numberField(big), "03424 ");

    // The cases cover a step from zero to below it, a step across zero, a sum that stays negative,
    // a borrow that drops the leading digit, and a carry that adds one.
    struct Case {
        long start, delta;
        const char* expected;
    } cases[] = {
        {0, -1, "-1"}, {-1, 2, "1"}, {-5, 2, "-3"}, {1000, -1, "999"}, {99999, 1, "100000"}};
    for (const Case& c : cases) {
        RootsNumber n(c.start);
        n.add(c.delta);
        EXPECT_EQ(n.text(), c.expected) << c.start << " + " << c.delta;
    }
    EXPECT_EQ(numberField(RootsNumber(7)), "    7 ");
}

}  // namespace
