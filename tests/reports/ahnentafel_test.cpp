#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "frame/program.h"
#include "reports/family_reports.h"
#include "tests/reports/report_fixture.h"

namespace {

// Tom (1) is the son of the first cousins Dan (2) and Eve (3): Dan's father Abe and Eve's
// father Carl are both sons of Gus and Ida, who are therefore ancestors under two numbers.
// Eve's mother is not recorded. Dan was married twice; his first family is with Eve.
constexpr const char* COUSINS_GEDCOM = R"(0 HEAD
0 @I1@ INDI
1 NAME Tom /Cole/
1 SEX M
1 BIRT
2 DATE 4 JUL 1950
1 FAMC @F1@
0 @I2@ INDI
1 NAME Dan /Cole/
1 SEX M
1 BIRT
2 DATE 2 FEB 1920
2 PLAC Leeds, Yorkshire
1 DEAT
2 DATE 9 SEP 1980
2 PLAC York
1 REFN 77  B
1 FAMS @F1@
1 FAMC @F2@
0 @I3@ INDI
1 NAME Eve /Hart/
1 SEX F
1 CHR
2 DATE 3 JAN 1890
2 PLAC Ripon
1 BURI
2 DATE 1 MAR 1960
1 FAMS @F1@
1 FAMC @F3@
0 @I4@ INDI
1 NAME Abe /Cole/
1 SEX M
1 BIRT
2 DATE 12 MAR 1850
1 FAMS @F2@
1 FAMC @F4@
0 @I5@ INDI
1 NAME Ann /Lane/
1 SEX F
1 FAMS @F2@
0 @I6@ INDI
1 NAME Carl /Hart/
1 SEX M
1 FAMS @F3@
1 FAMC @F4@
0 @I7@ INDI
1 NAME Gus /Cole/
1 SEX M
1 FAMS @F4@
0 @I8@ INDI
1 NAME Ida /Moss/
1 SEX F
1 FAMS @F4@
0 @F1@ FAM
1 HUSB @I2@
1 WIFE @I3@
1 MARR
2 DATE 5 JUN 1945
2 PLAC York, Yorkshire
1 CHIL @I1@
0 @F2@ FAM
1 HUSB @I4@
1 WIFE @I5@
1 MARR
2 DATE ABT 1875
1 CHIL @I2@
0 @F3@ FAM
1 HUSB @I6@
1 CHIL @I3@
0 @F4@ FAM
1 HUSB @I7@
1 WIFE @I8@
1 CHIL @I4@
1 CHIL @I6@
0 TRLR
)";

const std::string RULE(25, '=');

std::string header(int generation) {
    return RULE + "  GENERATION  " + std::to_string(generation) + "  " + RULE;
}

// The notice (first Ahnentafel of the run), the generations, the RIN, and the final pause.
void scriptAhnentafel(ReportRig& r, const std::string& generations, int rin, bool notice) {
    // The notice waits for a key only on the first run, so its key must not be queued for a second
    // run in the same rig.
    if (notice) r.keys({"\r"});
    r.type(generations);
    r.chooseRin(rin);
    r.keys({"\r"});
}

// Gus and Ida are reached through Abe as 2 * 4 = 8 and 9, and through Carl as 2 * 6 = 12 and 13.
// Ann's parents, 10 and 11, are not recorded, so those numbers are left out without a gap line.
TEST(Ahnentafel, NumbersAncestorsByGenerationAndListsACousinAncestorUnderBothNumbers) {
    ReportRig r(COUSINS_GEDCOM);
    scriptAhnentafel(r, "6", 1, true);
    r.run(runAhnentafel);
    // Number 7 (Eve's mother) is empty; generation 5 and 6 have nobody and get no header.
    EXPECT_EQ(joined(r.reportLines()), joined({
                                           "",
                                           header(1),
                                           "    1 Tom Cole",
                                           "",
                                           header(2),
                                           "    2 Dan Cole",
                                           "    3 Eve Hart",
                                           "",
                                           header(3),
                                           "    4 Abe Cole",
                                           "    5 Ann Lane",
                                           "    6 Carl Hart",
                                           "",
                                           header(4),
                                           "    8 Gus Cole",
                                           "    9 Ida Moss",
                                           "   12 Gus Cole",
                                           "   13 Ida Moss",
                                       }));
    // Ten numbered lines for eight people, as Gus and Ida count under both of their numbers.
    EXPECT_EQ(r.p.out.recordCount, 10);
}

// The lines of the listing without the generation headers and the empty lines before them.
std::vector<std::string> ancestorLines(const ReportRig& r) {
    std::vector<std::string> lines;
    for (const std::string& line : r.reportLines()) {
        // Headers are known by the word GENERATION, so no person in a test database may have it in
        // the name.
        if (!line.empty() && line.find("GENERATION") == std::string::npos) lines.push_back(line);
    }
    return lines;
}

TEST(Ahnentafel, EachIncludeFlagAddsItsPartToTheLines) {
    struct Case {
        const char* what;
        std::vector<bool Settings::*> flags;
        std::vector<std::string> expected;
    } cases[] = {
        {"birth dates: a christening stands in, marked *",
         {&Settings::includeBirthDate},
         {"    1 Tom Cole  JUL 1950", "    2 Dan Cole  FEB 1920", "    3 Eve Hart  JAN 1890*",
          "    4 Abe Cole  MAR 1850", "    5 Ann Lane", "    6 Carl Hart"}},
        {"birth and death: an open death after a birth before 1900",
         {&Settings::includeBirthDate, &Settings::includeDeathDate},
         {"    1 Tom Cole  JUL 1950", "    2 Dan Cole  FEB 1920-SEP 1980",
          "    3 Eve Hart  JAN 1890*-MAR 1960*", "    4 Abe Cole  MAR 1850-    ", "    5 Ann Lane",
          "    6 Carl Hart"}},
        {"death dates alone stand after five blanks and a hyphen",
         {&Settings::includeDeathDate},
         {"    1 Tom Cole", "    2 Dan Cole     -SEP 1980", "    3 Eve Hart     -MAR 1960*",
          "    4 Abe Cole", "    5 Ann Lane", "    6 Carl Hart"}},
        {"RINs",
         {&Settings::includeRin},
         {"    1 Tom Cole-1", "    2 Dan Cole-2", "    3 Eve Hart-3", "    4 Abe Cole-4",
          "    5 Ann Lane-5", "    6 Carl Hart-6"}},
        {"MRINs on the mothers' (odd) lines",
         {&Settings::includeMrin},
         {"    1 Tom Cole", "    2 Dan Cole", "    3 Eve Hart   MRIN= 1", "    4 Abe Cole",
          "    5 Ann Lane   MRIN= 2", "    6 Carl Hart"}},
        {"marriage dates on the fathers' (even) lines, with the qualifier letters",
         {&Settings::includeMarriageDate},
         {"    1 Tom Cole", "    2 Dan Cole   m JUN 1945", "    3 Eve Hart",
          "    4 Abe Cole   m  1875AB", "    5 Ann Lane", "    6 Carl Hart"}},
        {"ID numbers, blanks collapsed; a blank ID shows nothing",
         {&Settings::includeIdNumber},
         {"    1 Tom Cole", "    2 Dan Cole  ID#=77 B ", "    3 Eve Hart", "    4 Abe Cole",
          "    5 Ann Lane", "    6 Carl Hart"}},
        {"places: birth or christening, death, and the father's marriage place",
         {&Settings::includePlace},
         {"    1 Tom Cole", "    2 Dan Cole", "      b  Leeds, Yorkshire", "      d  York",
          "      m  York, Yorkshire", "    3 Eve Hart", "      c  Ripon", "    4 Abe Cole",
          "    5 Ann Lane", "    6 Carl Hart"}},
    };
    for (const Case& c : cases) {
        ReportRig r(COUSINS_GEDCOM);
        for (bool Settings::*flag : c.flags) r.p.settings.*flag = 1;
        scriptAhnentafel(r, "3", 1, true);
        r.run(runAhnentafel);
        EXPECT_EQ(joined(ancestorLines(r)), joined(c.expected)) << c.what;
    }
}

// A database whose people are exactly the Ahnentafel numbers given (each number's child must
// be given too): person n is named "N<n>", and number n's parents are 2n and 2n + 1.
std::string numberedAncestorsGedcom(const std::set<long>& numbers) {
    std::ostringstream g;
    g << "0 HEAD\n";
    // The set runs in ascending order, so number 1 is the first individual, the one the test
    // chooses as RIN 1.
    for (long n : numbers) {
        g << "0 @I" << n << "@ INDI\n1 NAME N" << n << " /X/\n1 SEX " << (n % 2 == 0 ? 'M' : 'F')
          << "\n";
        // Family n is the one in which person n is the child, so n points to family n as child and
        // to family n / 2 as parent: person 5 is a child in family 5 and the wife in family 2. The
        // link is written only if a parent exists, the same condition under which the family
        // record is written below.
        if (numbers.count(2 * n) || numbers.count(2 * n + 1)) g << "1 FAMC @F" << n << "@\n";
        if (n > 1) g << "1 FAMS @F" << n / 2 << "@\n";
    }
    for (long n : numbers) {
        if (!numbers.count(2 * n) && !numbers.count(2 * n + 1)) continue;
        g << "0 @F" << n << "@ FAM\n";
        if (numbers.count(2 * n)) g << "1 HUSB @I" << 2 * n << "@\n";
        if (numbers.count(2 * n + 1)) g << "1 WIFE @I" << 2 * n + 1 << "@\n";
        g << "1 CHIL @I" << n << "@\n";
    }
    g << "0 TRLR\n";
    return g.str();
}

// Number n and all the numbers between it and number 1.
void addLine(std::set<long>& numbers, long n) {
    // Halving drops the remainder, so fathers and mothers alike lead to their child: 9999, 4999,
    // 2499 and so on down to 1. Lines that meet add nothing twice, as numbers is a set.
    for (; n >= 1; n /= 2) numbers.insert(n);
}

// Thirteen generations end at 2^13 - 1 = 8191, which is also what Enter alone gives, and twelve
// end at 4095. Fourteen would run to 16383, but the list stops at 9999, so 10000 is in the
// database and must not appear.
TEST(Ahnentafel, GenerationsAnswerSetsTheLastNumberAndFourteenStopsAt9999) {
    std::set<long> numbers;
    for (long n : {8191L, 8192L, 9999L, 10000L}) addLine(numbers, n);
    const std::string gedcom = numberedAncestorsGedcom(numbers);
    struct Case {
        const char* answer;
        std::set<long> listedOfTheLast;  // which of 8191, 8192, 9999, 10000 are listed
    } cases[] = {
        {"", {8191}},
        {"13", {8191}},
        {"14", {8191, 8192, 9999}},
        {"12", {}},
    };
    for (const Case& c : cases) {
        ReportRig r(gedcom.c_str());
        r.p.settings.printerMode = 1;  // the screen then scrolls without stopping
        scriptAhnentafel(r, c.answer, 1, true);
        r.run(runAhnentafel);
        std::set<long> listed;
        for (const std::string& line : r.reportLines()) {
            for (long n : {8191L, 8192L, 9999L, 10000L}) {
                // Numbers are set to the right in five places, so one of four digits has one blank
                // before it and 10000 would have none.
                if (line ==
                    (n < 10000 ? " " : "") + std::to_string(n) + " N" + std::to_string(n) + " X") {
                    listed.insert(n);
                }
            }
        }
        EXPECT_EQ(listed, c.listedOfTheLast) << "answer '" << c.answer << "'";
    }
}

// Quitting at the lookup leaves the prompt on the screen with the 13 written on the line after it,
// and no report is printed.
TEST(Ahnentafel, EnterAtTheGenerationsPromptIsWrittenAsThirteen) {
    ReportRig r(COUSINS_GEDCOM);
    r.keys({"\r"});
    r.type("");
    r.keys({"0"});  // quit at the RIN lookup
    r.run(runAhnentafel);
    EXPECT_NE(r.screenText().find("<Retrn>) ?\n 13\n"), std::string::npos) << r.screenText();
    EXPECT_TRUE(r.reportLines().empty());
}

TEST(Ahnentafel, AnswersOutsideTwoToFourteenBeepAndAskAgain) {
    ReportRig r(COUSINS_GEDCOM);
    r.keys({"\r"});
    // Three numbers outside the range and one answer that is no number; each must beep and ask
    // again without using up the next answer.
    for (const char* wrong : {"15", "1", "0", "X"}) r.type(wrong);
    r.type("2");
    r.chooseRin(1);
    r.keys({"\r"});
    // Taken just before the run, so that only beeps of the report itself are counted.
    const int beepsBefore = r.rig.bell.count;
    r.run(runAhnentafel);
    EXPECT_EQ(r.rig.bell.count - beepsBefore, 4 + 1);  // and the notice's beep
    EXPECT_EQ(ancestorLines(r),
              (std::vector<std::string>{"    1 Tom Cole", "    2 Dan Cole", "    3 Eve Hart"}));
}

TEST(Ahnentafel, LowerCaseChoicesAtTheGenerationsPrompt) {
    ReportRig quit(COUSINS_GEDCOM);
    quit.keys({"\r"});
    quit.type("q");
    quit.run(runAhnentafel);
    EXPECT_TRUE(quit.reportLines().empty());

    // Help, then the report starts again without the notice.
    ReportRig help(COUSINS_GEDCOM);
    help.keys({"\r"});
    // Only one key for the notice is queued. If the restart after the help showed it again, it
    // would take a key meant for a later prompt, and the lines or the remaining keys would be
    // wrong.
    help.type("h");
    help.keys({"X"});  // leaves the help viewer
    help.type("2");
    help.chooseRin(1);
    help.keys({"\r"});
    help.run(runAhnentafel);
    EXPECT_EQ(ancestorLines(help).size(), 3u);
    EXPECT_EQ(help.rig.keyboard.remaining(), 0u);
}

// Both runs share one rig. The first fills numbers up to 13 and the second, started from Carl,
// needs only 1 to 3, so a number kept from the first run would show up as an extra line.
TEST(Ahnentafel, ASecondRunShowsNoAncestorOfTheFirstAndNoNoticeAgain) {
    ReportRig r(COUSINS_GEDCOM);
    scriptAhnentafel(r, "4", 1, true);
    r.run(runAhnentafel);
    r.backAtTopMenu();
    scriptAhnentafel(r, "4", 6, false);  // Carl: his parents Gus and Ida, nobody else
    r.run(runAhnentafel);
    EXPECT_EQ(ancestorLines(r),
              (std::vector<std::string>{"    1 Carl Hart", "    2 Gus Cole", "    3 Ida Moss"}));
    EXPECT_EQ(r.rig.keyboard.remaining(), 0u);
}

TEST(Ahnentafel, AParentLinkPastTheLastIndividualEndsThatBranch) {
    // Changes the stored record before the run: the husband link of family 2 now points to 999,
    // though the database has eight people. Abe's number 4 is lost and with it 8 and 9, while Ann
    // stays through the wife link, and Gus and Ida are still found through Carl.
    ReportRig r(COUSINS_GEDCOM, [](PafImage& image) {
        setLink(image, MARR_FILE_INDEX, 2, HUSBAND_OFFSET, 999);  // Abe, Dan's father
    });
    scriptAhnentafel(r, "4", 1, true);
    r.run(runAhnentafel);
    EXPECT_EQ(ancestorLines(r),
              (std::vector<std::string>{"    1 Tom Cole", "    2 Dan Cole", "    3 Eve Hart",
                                        "    5 Ann Lane", "    6 Carl Hart", "   12 Gus Cole",
                                        "   13 Ida Moss"}));
}

}  // namespace
