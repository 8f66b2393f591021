/*
 * Checks the three texts that marriageColumns returns for a marriage number and the sex of the
 * person listed: the MRIN, the marriage date and the spouse with the RIN. Individuals and
 * marriages are first collected in a fixture, which openFixture then hands to a test program, so
 * everything must be added before that call. The name-cutting test builds a new database for each
 * case, while the other tests share one set of numbered marriages.
 */
#include "output/marriage_columns.h"

#include <gtest/gtest.h>

#include "tests/support/paf_fixture.h"

namespace {

// A husband (RIN 1) married (MRIN 1) to the spouse, who stands at spouseRin.
MarriageColumns columnsWithSpouseAt(const FixtureIndividual& spouse, int spouseRin, char sex) {
    PafFixture f;
    f.addIndividual({.surname = "Husband", .sex = 'M'});
    // RINs follow the order of adding, so blank individuals fill the gap. A spouse at 1234 needs
    // 1232 of them, numbers 2 to 1233.
    for (int rin = 2; rin < spouseRin; ++rin) f.addIndividual({});
    f.addIndividual(spouse);
    f.addMarriage({.husbandRin = 1, .wifeRin = spouseRin});
    TestRig rig;
    openFixture(rig, f);
    return marriageColumns(rig.program, 1, sex);
}

TEST(MarriageColumns, CutsLongSpouseNamesToFitTheRin) {
    // Surname-first forms of 29, 24, 23 and 20 characters, each ending in the blank a missing
    // third given name leaves.
    const FixtureIndividual long29{.surname = "Fenwrightson", .given = {"Adalberta", "Marie", ""}};
    const FixtureIndividual long24{.surname = "Fenwrightson", .given = {"Adalbert", "M", ""}};
    const FixtureIndividual exact23{.surname = "Fenwrightson", .given = {"Adalberta", "", ""}};
    const FixtureIndividual short20{.surname = "Fenwright", .given = {"Ada", "Marie", ""}};
    struct Case {
        const FixtureIndividual& spouse;
        int rin;
        const char* column;
    };
    // The column is 30 wide and the RIN is never cut, so the name gets 30 less the "- " and the
    // digits: 24 characters before 1234, 27 before 7. A name of exactly 24 stays whole, with its
    // closing blank, and shorter results are filled with blanks on the right.
    const Case cases[] = {
        {long29, 1234, "Fenwrightson Adalberta M- 1234"},
        {long29, 123, "Fenwrightson Adalberta Ma- 123"},
        {long29, 12, "Fenwrightson Adalberta Mar- 12"},
        {long29, 7, "Fenwrightson Adalberta Mari- 7"},
        {long24, 1234, "Fenwrightson Adalbert M - 1234"},
        {long24, 7, "Fenwrightson Adalbert M - 7   "},
        {exact23, 1234, "Fenwrightson Adalberta - 1234 "},
        {short20, 7, "Fenwright Ada Marie - 7       "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(columnsWithSpouseAt(c.spouse, c.rin, 'M').spouseColumn, c.column);
    }
}

class MarriageColumnsOf : public ::testing::Test {
  protected:
    void open() { openFixture(rig, fixture); }
    void SetUp() override {
        husband = fixture.addIndividual({.surname = "Kin", .given = {"John", "", ""}, .sex = 'M'});
        wife = fixture.addIndividual({.surname = "Dale", .given = {"Mary", "", ""}, .sex = 'F'});
        // Eleven blank marriages push the next one to MRIN 12, so the tests see two-digit numbers.
        // The four added below become 12 to 15.
        for (int k = 1; k < 12; ++k) fixture.addMarriage({});
        dated = fixture.addMarriage(
            {.husbandRin = husband, .wifeRin = wife, .marriage = {storedPafDate(1875, 3, 4), {}}});
        undated = fixture.addMarriage({.husbandRin = husband, .wifeRin = wife});
        noWife = fixture.addMarriage(
            {.husbandRin = husband, .marriage = {storedPafDate(852, 12, 25, 1), {}}});
        // Just two individuals exist, so RIN 40 points past the end.
        strayWife = fixture.addMarriage({.husbandRin = husband, .wifeRin = 40});
        open();
    }
    int husband = 0, wife = 0, dated = 0, undated = 0, noWife = 0, strayWife = 0;
    PafFixture fixture;
    TestRig rig;
    Program& p = rig.program;
};

TEST_F(MarriageColumnsOf, GiveMrinDateAndSpouse) {
    p.settings.surnameFirst = 0;  // the spouse is always written surname first
    const MarriageColumns ofHusband = marriageColumns(p, dated, 'M');
    EXPECT_EQ(dated, 12);
    EXPECT_EQ(ofHusband.mrinColumn, "   12");
    EXPECT_EQ(ofHusband.marriageDate, " 4 MAR 1875   ");
    EXPECT_EQ(ofHusband.spouseColumn, "Dale Mary - 2" + std::string(17, ' '));
    // The lookup leaves the spouse in the shared individual buffer. A caller that still needs the
    // person listed must read that record again.
    EXPECT_EQ(p.db.individual.sex, 'F');  // the spouse's record was read
    // Any sex but "M" looks for the husband.
    for (char sex : {'F', '?'}) {
        EXPECT_EQ(marriageColumns(p, dated, sex).spouseColumn,
                  "Kin John - 1" + std::string(18, ' '));
    }
}

TEST_F(MarriageColumnsOf, EmptyColumnsKeepTheirWidth) {
    struct Case {
        const char* what;
        // For 0 or a negative number the MRIN column is an empty string, not five blanks. The date
        // and spouse columns still come back at their full 14 and 30 characters.
        int mrin;
        const char* mrinColumn;
        std::string date;
        std::string spouse;
    };
    const std::string noDate(14, ' '), noSpouse(30, ' ');
    const Case cases[] = {
        {"no marriage", 0, "", noDate, noSpouse},
        {"a negative MRIN", -2, "", noDate, noSpouse},
        {"an undated marriage", undated, "   13", noDate, "Dale Mary - 2" + std::string(17, ' ')},
        {"no wife", noWife, "   14", "25 DEC 852 AB ", noSpouse},
        {"a wife past the last individual", strayWife, "   15", noDate, noSpouse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MarriageColumns columns = marriageColumns(p, c.mrin, 'M');
        EXPECT_EQ(columns.mrinColumn, c.mrinColumn);
        EXPECT_EQ(columns.marriageDate, c.date);
        EXPECT_EQ(columns.spouseColumn, c.spouse);
    }
}

}  // namespace
