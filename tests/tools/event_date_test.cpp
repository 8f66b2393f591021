// The dates GEDCOM gives that are more than one plain date: interpreted dates, ranges and
// periods, and a baptism standing for the christening.
#include "tools/gedcom2paf/event_date.h"

#include <gtest/gtest.h>

#include "tests/support/test_program.h"
#include "tools/gedcom2paf/builder.h"
#include "tools/gedcom2paf/family_tree.h"
#include "tools/gedcom2paf/paf_encoder.h"

namespace {

// The date stored is that of the plain form `stored`; nothing is stored for an empty one.
void expectStored(const EventDate& date, const char* stored, const char* gedcom) {
    if (std::string(stored).empty()) {
        EXPECT_FALSE(date.stored.has_value()) << gedcom;
    } else {
        EXPECT_EQ(date.stored, encodePafDate(stored)) << gedcom;
    }
}

TEST(EventDates, KeepInterpretedDatesAndTheFirstDateOfARange) {
    struct Case {
        const char* gedcom;
        const char* stored;  // the plain form stored, empty when left out
        bool approximated;
    };
    const Case cases[] = {
        {"5 JUN 1850", "5 JUN 1850", false},
        {"ABT 1850", "ABT 1850", false},
        {"INT 1722 (from his will)", "1722", false},
        {"int 3 mar 1722 (from his will)", "3 MAR 1722", false},
        {"INT ABT 1722 (about then)", "ABT 1722", false},
        {"BET 1670 AND 1675", "ABT 1670", true},
        {"FROM 1 JAN 1670 TO 1675", "ABT 1 JAN 1670", true},
        {"BET AFT 1670 AND BEF 1675", "ABT 1670", true},
        {"FROM BEF MAR 1670 TO 1675", "ABT MAR 1670", true},
        {"BET 1670", "ABT 1670", true},
        {"FROM 1670", "ABT 1670", true},
        {"TO 1700", "ABT 1700", true},
        {"BET AND 1675", "ABT 1675", true},
        {"@#DGREGORIAN@ BET 1750/51 AND 1760", "ABT 1750/51", true},
        {"(sometime in spring)", "", false},
        {"INT (from his will)", "", false},
        {"BET spring AND 1675", "", false},
        {"BET", "", false},
        {"AND 1675", "", false},
    };
    for (const Case& c : cases) {
        EventDate date = readEventDate(c.gedcom);
        expectStored(date, c.stored, c.gedcom);
        EXPECT_EQ(date.approximated, c.approximated) << c.gedcom;
    }
}

// Calendar escapes of 5.5.1 and calendar words of 7.0, dual years with a dash, and the words
// that say only that a death happened.
TEST(EventDates, ReadJulianDatesDashDualYearsAndWordsForTheBareEvent) {
    struct Case {
        const char* gedcom;
        const char* stored;  // the plain form stored, empty when nothing is stored
        bool julian;
        bool eventOnly;
    };
    const Case cases[] = {
        {"@#DJULIAN@ 30 JAN 1649", "30 JAN 1649", true, false},
        {"JULIAN 30 JAN 1649", "30 JAN 1649", true, false},
        {"ABT @#DJULIAN@ 1649", "ABT 1649", true, false},
        {"BET @#DJULIAN@ 1649 AND @#DJULIAN@ 1650", "ABT 1649", true, false},
        {"@#DGREGORIAN@ 1 JAN 1900", "1 JAN 1900", false, false},
        {"GREGORIAN 1 JAN 1900", "1 JAN 1900", false, false},
        {"INT 1700 (by the JULIAN calendar)", "1700", false, false},
        {"1 Feb 1712-13", "1 FEB 1712/13", false, false},
        {"Jan 1712-13", "JAN 1712/13", false, false},
        {"1699-00", "1699/00", false, false},
        {"1712-15", "", false, false},    // a span of years, not a dual year
        {"1712-1713", "", false, false},  // likewise
        {"Deceased", "", false, true},
        {"DEAD", "", false, true},
        {"y", "", false, true},
        {"Dead in 1850", "", false, false},
        {"@#DJULIAN@ 44 B.C.", "", false, false},
        {"@#DHEBREW@ 1 TSH 5700", "", false, false},
        {"@#DFRENCH R@ 1 VEND 1", "", false, false},
        {"FRENCH_R 1 VEND 1", "", false, false},
    };
    for (const Case& c : cases) {
        EventDate date = readEventDate(c.gedcom);
        expectStored(date, c.stored, c.gedcom);
        EXPECT_EQ(date.julian, c.julian) << c.gedcom;
        EXPECT_EQ(date.eventOnly, c.eventOnly) << c.gedcom;
    }
}

// The three people have a baptism alone, a baptism before the CHR and a baptism after it. The CHR
// wins in either order.
TEST(EventDates, ABaptismIsTheChristeningUnlessThereIsACHR) {
    const char* text =
        "0 HEAD\n"
        "0 @I1@ INDI\n1 BAPM\n2 DATE 4 MAY 1701\n2 PLAC Ely\n"          // lines 2-5
        "0 @I2@ INDI\n1 BAPM\n2 DATE 1702\n1 CHR\n2 DATE 9 MAY 1702\n"  // lines 6-10
        "0 @I3@ INDI\n1 CHR\n2 DATE 1703\n1 BAPM\n2 DATE 1704\n"        // lines 11-15
        "0 TRLR\n";
    FamilyTree tree = readFamilyTree(readGedcom(text));
    EXPECT_EQ(tree.people[0].christening.date, "4 MAY 1701");
    EXPECT_EQ(tree.people[0].christening.place, "Ely");
    EXPECT_EQ(tree.people[1].christening.date, "9 MAY 1702");
    EXPECT_EQ(tree.people[2].christening.date, "1703");
    // The first person causes no notice because the baptism was used; the other two each lose one.
    ASSERT_EQ(tree.notices.size(), 2u);
    EXPECT_EQ(tree.notices[0].message(),
              "line 7: BAPM not carried over: the CHR is the christening");
    // The notice points at the BAPM line itself, even when the CHR was read before it.
    EXPECT_EQ(tree.notices[1].line, 14);
}

// The death date leaves no entry: INT 1722 is stored as 1722 without approximation. The birth is
// listed although a date was stored, the burial because none was.
TEST(EventDates, RangesAreListedAsApproximatedAndUnreadDatesWithThePerson) {
    const char* text =
        "0 HEAD\n"
        "0 @I1@ INDI\n1 NAME Ann /Ash/\n1 BIRT\n2 DATE BET 1670 AND 1675\n"
        "1 DEAT\n2 DATE INT 1722 (from his will)\n1 BURI\n2 DATE (in the old churchyard)\n"
        "0 TRLR\n";
    TempDir dir;
    BuildReport report = buildPafDatabase(text, dir.path() / "PAF", {});
    ASSERT_TRUE(report.built) << report.error;
    EXPECT_EQ(report.notCarriedOver,
              (std::vector<std::string>{
                  "line 5: date \"BET 1670 AND 1675\" approximated as ABT 1670 (Ann Ash)",
                  "line 9: date \"(in the old churchyard)\" not understood: left out (Ann Ash)"}));
}

}  // namespace
