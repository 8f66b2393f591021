#include <gtest/gtest.h>

#include <utility>

#include "frame/program.h"
#include "reports/family_reports.h"
#include "reports/parents_chart.h"
#include "tests/reports/report_fixture.h"

namespace {

// Sue (1): father Bill (2, birth and christening), mother Mae (3, christening only).
// Bill's parents: Gil (4, a death but no birth) and Gwen (5, christening only).
// Mae's parents: Hank (6, birth and death) and Hope (7, birth and death).
// Ray (8): father Rob (9, no dates), mother Rita (10, birth with place). Rob's parents are
// Art (11) and Amy (12); Rita's parents are not recorded.
constexpr const char* SUN_GEDCOM = R"(0 HEAD
0 @I1@ INDI
1 NAME Sue /Sun/
1 SEX F
1 FAMC @F1@
0 @I2@ INDI
1 NAME Bill /Sun/
1 SEX M
1 BIRT
2 DATE 2 FEB 1915
2 PLAC Hull, Yorkshire
1 CHR
2 DATE 9 FEB 1915
2 PLAC Beverley
1 FAMC @F2@
1 FAMS @F1@
0 @I3@ INDI
1 NAME Mae /May/
1 SEX F
1 CHR
2 DATE 3 MAR 1918
2 PLAC Selby
1 FAMC @F3@
1 FAMS @F1@
0 @I4@ INDI
1 NAME Gil /Sun/
1 SEX M
1 DEAT
2 DATE 4 APR 1950
1 FAMS @F2@
0 @I5@ INDI
1 NAME Gwen /Gray/
1 SEX F
1 CHR
2 DATE 5 MAY 1890
1 FAMS @F2@
0 @I6@ INDI
1 NAME Hank /May/
1 SEX M
1 BIRT
2 DATE 6 JUN 1888
2 PLAC Ripon
1 DEAT
2 DATE 7 JUL 1960
1 FAMS @F3@
0 @I7@ INDI
1 NAME Hope /Hill/
1 SEX F
1 BIRT
2 DATE 8 AUG 1891
1 DEAT
2 DATE 9 SEP 1970
1 FAMS @F3@
0 @I8@ INDI
1 NAME Ray /Roe/
1 SEX M
1 FAMC @F4@
0 @I9@ INDI
1 NAME Rob /Roe/
1 SEX M
1 FAMC @F5@
1 FAMS @F4@
0 @I10@ INDI
1 NAME Rita /Reed/
1 SEX F
1 BIRT
2 DATE 1 OCT 1930
2 PLAC Wakefield
1 FAMS @F4@
0 @I11@ INDI
1 NAME Art /Roe/
1 SEX M
1 BIRT
2 DATE 2 NOV 1900
1 FAMS @F5@
0 @I12@ INDI
1 NAME Amy /Ash/
1 SEX F
1 FAMS @F5@
0 @F1@ FAM
1 HUSB @I2@
1 WIFE @I3@
1 MARR
2 DATE 1 JAN 1940
1 CHIL @I1@
0 @F2@ FAM
1 HUSB @I4@
1 WIFE @I5@
1 MARR
2 DATE 10 DEC 1912
1 CHIL @I2@
0 @F3@ FAM
1 HUSB @I6@
1 WIFE @I7@
1 CHIL @I3@
0 @F4@ FAM
1 HUSB @I9@
1 WIFE @I10@
1 CHIL @I8@
0 @F5@ FAM
1 HUSB @I11@
1 WIFE @I12@
1 CHIL @I9@
0 TRLR
)";

void runFor(ReportRig& r, int rin) {
    r.chooseRin(rin);
    r.keys({"\r"});
    r.run(runParentsReport);
}

// A chart line: each text starts in its column (counted from 1); blanks fill the gaps.
std::string cols(const std::vector<std::pair<std::size_t, std::string>>& parts) {
    std::string line;
    for (const auto& [column, text] : parts) {
        line.resize(column - 1, ' ');
        line += text;
    }
    return line;
}

std::string blanks(std::size_t n) {
    return std::string(n, ' ');
}

TEST(ParentsReport, ChartPutsEachPartInItsColumn) {
    ReportRig r(SUN_GEDCOM);
    runFor(r, 1);
    EXPECT_EQ(
        joined(r.reportLines()),
        joined({
            cols({{30, "Parents of:"}}),
            cols({{30, "Sue Sun"}}),
            " ",
            cols({{10, "FATHER (/m/ 1 JAN 1940   ):"}, {45, "MOTHER:"}}),
            cols({{10, "Bill Sun"}, {45, "Mae May"}}),
            // Her christening stands in column 45 beside his birth in column 10.
            cols({{10, "/b/ 2 FEB 1915   "}, {45, "/c/ 3 MAR 1918*  "}}),
            // No death or burial on either side: no death line.
            cols({{10, "Hull, Yorkshire"}, {45, "Selby"}}),
            blanks(44),
            "",
            cols({{4, "PATERNAL GRANDPARENTS:"}, {42, "MATERNAL GRANDPARENTS:"}}),
            cols({{4, "Gil Sun"}, {42, "Hank May"}}),
            // Gil has a death but no birth or christening: his death is not shown.
            cols({{42, "/b/ 6 JUN 1888   "}, {62, "/d/ 7 JUL 1960   "}}),
            cols({{42, "Ripon"}}),
            blanks(41),
            cols({{5, "/m/10 DEC 1912   "}, {43, blanks(31)}}),
            cols({{5, "Gwen Gray"}, {43, "Hope Hill"}}),
            // A paternal christening starts in column 6, the maternal birth in 43.
            cols({{6, "/c/ 5 MAY 1890*  "}, {43, "/b/ 8 AUG 1891   "}, {63, "/d/ 9 SEP 1970   "}}),
            blanks(42),
            blanks(42),
        }));
}

TEST(ParentsReport, AnEmptyFatherSideMovesTheMotherAndAnUnknownSideStaysBlank) {
    ReportRig r(SUN_GEDCOM);
    runFor(r, 8);
    EXPECT_EQ(joined(r.reportLines()),
              joined({
                  cols({{30, "Parents of:"}}), cols({{30, "Ray Roe"}}), " ",
                  cols({{10, "FATHER (/m/):"}, {45, "MOTHER:"}}),
                  cols({{10, "Rob Roe"}, {45, "Rita Reed"}}),
                  // Without his part the line is 40 blanks, a blank and her birth.
                  cols({{42, "/b/ 1 OCT 1930   "}}), cols({{45, "Wakefield"}}), blanks(44), "",
                  cols({{4, "PATERNAL GRANDPARENTS:"}, {42, "MATERNAL GRANDPARENTS:"}}),
                  cols({{4, "Art Roe"}, {42, ""}}),
                  // With the maternal side empty the line still carries its two blanks.
                  cols({{4, "/b/ 2 NOV 1900"}, {43, ""}}), blanks(41), blanks(41),
                  // Rita's parents are not recorded: the marriage line fills their column.
                  blanks(42 + 31), cols({{5, "Amy Ash"}, {43, ""}}),
                  "",  // her event line, empty on both sides, is written all the same
              }));
}

TEST(ParentsReport, MissingParentsAndGrandparentsAreToldOnTheScreenOnly) {
    struct Case {
        int rin;
        const char* message;
        std::size_t fileLines;  // the chart lines that were written before it
    } cases[] = {
        {6, " ---> Parents not found!!", 3},
        {2, "--> Grandparents not found!!", 3 + 7},
    };
    for (const Case& c : cases) {
        ReportRig r(SUN_GEDCOM);
        r.chooseRin(c.rin);  // the script ends at the closing pause
        r.runUntilScriptEnds(runParentsReport);
        EXPECT_NE(r.screenText().find(std::string(c.message) + "\n"), std::string::npos)
            << r.screenText();
        const std::vector<std::string> lines = r.reportLines();
        EXPECT_EQ(lines.size(), c.fileLines) << joined(lines);
        EXPECT_EQ(joined(lines).find("not found"), std::string::npos);
    }
}

TEST(ParentsReport, ASecondChartShowsNoGrandparentOfTheFirst) {
    ReportRig fresh(SUN_GEDCOM);
    runFor(fresh, 8);
    ReportRig r(SUN_GEDCOM);
    runFor(r, 1);
    r.backAtTopMenu();
    runFor(r, 8);
    EXPECT_EQ(joined(r.reportLines()), joined(fresh.reportLines()));
}

TEST(ParentsChart, PadAddsFortyBlanksThenCuts) {
    struct Case {
        std::string text;
        std::size_t n;
        std::string expected;
    } cases[] = {
        {"", 43, blanks(40)},
        {"abc", 10, "abc" + blanks(7)},
        {std::string(50, 'x'), 44, std::string(44, 'x')},
    };
    for (const Case& c : cases) EXPECT_EQ(pad(c.text, c.n), c.expected) << c.text << c.n;
}

}  // namespace
