// What a file gives that the database has no place for is listed, line and person, and what it
// does carry is not: the parts of a name under its NAME line, events with neither date nor
// place, Julian dates, and GEDCOM 7's pointer to no one.
#include <gtest/gtest.h>

#include "tests/support/test_program.h"
#include "tools/gedcom2paf/builder.h"

namespace {

TEST(LostData, IsListedWithItsLineAndPersonAndInTheSummary) {
    struct Case {
        const char* records;  // after "0 HEAD" on line 1
        std::vector<std::string> listed;
    };
    const Case cases[] = {
        // The parts of a name.
        {"0 @I1@ INDI\n1 NAME Henry /Tudor/\n2 NSFX VII\n",
         {"line 4: name suffix \"VII\" not carried over (Henry Tudor)"}},
        {"0 @I1@ INDI\n1 NAME Henry /Tudor/ VII\n2 NSFX VII\n",
         {"line 3: name suffix \"VII\" not carried over (Henry Tudor VII)"}},
        {"0 @I1@ INDI\n1 NAME Dr. John /Smith/\n2 NPFX Dr.\n2 GIVN John\n2 SURN SMITH\n", {}},
        {"0 @I1@ INDI\n1 NAME William /Smith/\n2 NICK Bill\n2 NPFX Rev., Dr.\n",
         {"line 4: nickname \"Bill\" not carried over (William Smith)",
          "line 5: name prefix \"Rev., Dr.\" not carried over (William Smith)"}},
        {"0 @I1@ INDI\n1 NAME William \"Bill\" /Smith/\n2 NICK Bill\n", {}},
        {"0 @I1@ INDI\n1 NAME Vincent /Gogh/\n2 SPFX van\n2 SURN van Gogh\n",
         {"line 4: surname prefix \"van\" not carried over (Vincent Gogh)",
          "line 5: surname \"van Gogh\" not carried over: the NAME line differs (Vincent Gogh)"}},
        {"0 @I1@ INDI\n1 NAME Jean /Lee/\n2 GIVN John\n",
         {"line 4: given names \"John\" not carried over: the NAME line differs (Jean Lee)"}},
        // A NAME line without a name takes it from its parts.
        {"0 @I1@ INDI\n1 NAME\n2 GIVN Jean, Paul\n2 SPFX van\n2 SURN Gogh\n1 BIRT\n",
         {"line 7: birth known, no date or place: not carried over (Jean Paul van Gogh)"}},
        // Events with neither date nor place.
        {"0 @I1@ INDI\n1 NAME Ann /Lee/\n1 BIRT\n1 CHR Y\n1 DEAT Y\n1 BURI\n2 DATE Deceased\n",
         {"line 4: birth known, no date or place: not carried over (Ann Lee)",
          "line 5: christening known, no date or place: not carried over (Ann Lee)",
          "line 6: death known, no date or place: not carried over (Ann Lee)",
          "line 7: burial known, no date or place: not carried over (Ann Lee)"}},
        {"0 @I1@ INDI\n1 NAME Ann /Lee/\n1 BAPM\n1 DEAT\n2 DATE Dead\n2 PLAC York\n",
         {"line 4: christening known, no date or place: not carried over (Ann Lee)"}},
        {"0 @I1@ INDI\n1 NAME Ann /Lee/\n1 BIRT\n2 DATE Y\n1 DEAT\n2 PLAC , , ,\n",
         {"line 5: date \"Y\" not understood: left out (Ann Lee)",
          "line 6: death known, no date or place: not carried over (Ann Lee)"}},
        {"0 @I1@ INDI\n1 FAMS @F1@\n0 @I2@ INDI\n1 FAMS @F1@\n"
         "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR Y\n",
         {}},
        // Julian dates, listed once.
        {"0 @I1@ INDI\n1 NAME Ann /Lee/\n1 BIRT\n2 DATE @#DJULIAN@ 30 JAN 1649\n"
         "1 DEAT\n2 DATE JULIAN 1 FEB 1712-13\n",
         {"Julian date kept as written: 2 dates (first at line 5)"}},
        {"0 @I1@ INDI\n1 NAME Ann /Lee/\n1 BIRT\n2 DATE @#DHEBREW@ 1 TSH 5700\n",
         {"line 5: date \"@#DHEBREW@ 1 TSH 5700\" not understood: left out (Ann Lee)"}},
        // @VOID@ is a link to no one, not a link lost.
        {"0 @I1@ INDI\n1 NAME Ann /Lee/\n1 FAMC @VOID@\n1 FAMS @F1@\n1 NOTE @VOID@\n"
         "0 @F1@ FAM\n1 HUSB @VOID@\n1 WIFE @I1@\n1 CHIL @VOID@\n1 CHIL @I9@\n",
         {"line 11: @I9@ is not in the file: link dropped (Ann Lee)"}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const BuildReport report =
            buildPafDatabase(std::string("0 HEAD\n") + c.records + "0 TRLR\n", dir.path(), {});
        ASSERT_TRUE(report.built) << c.records << report.error;
        EXPECT_EQ(report.notCarriedOver, c.listed) << c.records;
        const std::string summary = summaryText(report);
        EXPECT_EQ(summary.find("everything was carried over") == std::string::npos,
                  !c.listed.empty())
            << summary;
        // Each line is shown, a long one cut to the 79 columns of the screen.
        constexpr std::size_t COLUMNS = 79, KEPT_START = 40;
        for (const std::string& line : c.listed) {
            const std::string shown =
                line.size() + 2 <= COLUMNS ? line + "\n" : line.substr(0, KEPT_START);
            EXPECT_NE(summary.find(shown), std::string::npos) << summary;
        }
    }
}

}  // namespace
