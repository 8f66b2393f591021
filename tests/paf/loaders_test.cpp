/*
 * Checks the step from raw PAF records to the fields the reports show, for one individual and for
 * a family. Loading an individual starts from currentRin and fills the person's names, ID number,
 * dates and places; loading a family follows a marriage record and loads husband and wife through
 * that same person state. Both therefore overwrite what was loaded before. Several tests load one
 * record and then another, to fix which results are cleared and which stay.
 */
#include "paf/loaders.h"

#include <gtest/gtest.h>

#include "tests/support/paf_fixture.h"

namespace {

// Each place has four parts, which the loaders join in pairs into two display lines.
const FixtureEvent BORN_LEEDS{storedPafDate(1850, 6, 5), {"Leeds", "Yorks", "England", ""}};
const FixtureEvent DIED_YORK{storedPafDate(1901, 10, 12, 3), {"York", "", "", ""}};
// An event with a place but no date, which the individual loader and the family loader treat
// differently.
const FixtureEvent PLACE_ONLY{{}, {"Whitby", "", "", ""}};

class Loaders : public ::testing::Test {
  protected:
    // The fixture's records must be added before this call, which hands them to the program as an
    // opened database.
    void open() { openFixture(rig, fixture); }
    // loadIndividual takes no number; it reads currentRin, which must be set first.
    void load(int rin) {
        p.person.currentRin = rin;
        loadIndividual(p.paf());
    }

    PafFixture fixture;
    TestRig rig;
    Program& p = rig.program;
};

TEST_F(Loaders, IndividualGetsNamesIdDatesAndPlaces) {
    FixtureIndividual ada{.surname = "Fenwright", .given = {"Ada", "Marie", ""}, .sex = 'F'};
    ada.birth = BORN_LEEDS;
    ada.christening = {storedPafDate(1850, 7, 1), {"St Mary", "", "", ""}};
    ada.death = DIED_YORK;
    ada.burial = {storedPafDate(1901, 10, 0), {"", "Minster", "", ""}};
    ada.ownMrin = 4;
    ada.parentsMrin = 2;
    // The explicit length keeps the bytes after the NUL, so the test can show that they are
    // dropped and replaced by blanks.
    ada.idNumber = std::string("123456\0xyz", 10);
    const int rin = fixture.addIndividual(ada);
    open();
    p.settings.surnameFirst = 1;
    load(rin);
    const CurrentIndividual& c = p.person;
    // The surname-first form keeps a blank after the last given name; the given-first form ends
    // with the surname and has none.
    EXPECT_EQ(c.currentName, "Fenwright Ada Marie ");
    EXPECT_EQ(c.currentNameGivenFirst, "Ada Marie Fenwright");
    EXPECT_EQ(c.currentIdNumber, "123456    ");
    EXPECT_EQ(c.currentSex, 'F');
    EXPECT_EQ(c.currentParentsMrin, 2);
    EXPECT_EQ(c.currentMrin, 4);
    EXPECT_EQ(c.birthText, " 5 JUN 1850   ");
    EXPECT_EQ(c.christeningText, " 1 JUL 1850*  ");
    EXPECT_EQ(c.deathText, "12 OCT 1901 AF");
    // Without a day the burial counts as approximate, hence AB and the qualifier 1 checked below.
    EXPECT_EQ(c.burialText, "   OCT 1901*AB");
    EXPECT_EQ(c.birthPlace1, "Leeds, Yorks");
    EXPECT_EQ(c.birthPlace2, "England");
    EXPECT_EQ(c.christeningPlace1, "St Mary");
    EXPECT_EQ(c.deathPlace1, "York");
    // An empty first part still leaves its comma. An empty second part leaves none, as "York"
    // shows.
    EXPECT_EQ(c.burialPlace1, ", Minster");
    EXPECT_EQ(c.birth.year, 1850);
    EXPECT_EQ(c.burial.qualifier, 1);
    EXPECT_EQ(c.death.day, 12);
    EXPECT_EQ(c.deathOrBurialSeen, 1);
    // The individual buffer holds the record for the reports' links.
    EXPECT_EQ(p.db.individual.ownMrin, 4);
}

TEST_F(Loaders, AbsentDatesClearTextAndPlacesButNotDateParts) {
    FixtureIndividual first{.surname = "One"};
    first.death = DIED_YORK;
    first.burial = {storedPafDate(1901, 11, 2), {"Whitby", "", "", ""}};
    FixtureIndividual second{.surname = "Two"};
    second.burial = PLACE_ONLY;  // a place without a date
    second.death = PLACE_ONLY;
    const int one = fixture.addIndividual(first);
    const int two = fixture.addIndividual(second);
    // Records are numbered in the order they are added, so this one is RIN 3.
    fixture.addIndividual({.surname = "Three", .idNumber = "ABCDEFGHIJ"});
    open();
    load(one);
    load(two);
    const CurrentIndividual& c = p.person;
    EXPECT_EQ(c.burialText, "");
    EXPECT_EQ(c.burialPlace1, "");
    EXPECT_EQ(c.burialPlace2, "");
    EXPECT_EQ(c.deathText, "");
    EXPECT_EQ(c.deathPlace1, "");
    // The year is stale: only the text tells whether this person has the date, so code must look
    // there before it uses the parts.
    EXPECT_EQ(c.burial.year, 1901);  // left from the first individual
    // The first individual set this flag. Neither of the later loads clears it, so it does not
    // speak for the current person alone.
    EXPECT_EQ(c.deathOrBurialSeen, 1);
    load(3);
    EXPECT_EQ(c.currentIdNumber, "ABCDEFGHIJ");  // ten bytes without a NUL, as stored
    EXPECT_EQ(c.deathOrBurialSeen, 1);
}

TEST_F(Loaders, IdNumberEndsAtItsFirstNulAndIsFilledWithBlanks) {
    struct Case {
        std::string stored;
        const char* shown;
    };
    const Case cases[] = {
        {std::string("\0BCDEFGHIJ", 10), "          "},
        {std::string("A\0CDEFGHIJ", 10), "A         "},
        {std::string("ABCDEFG\0IJ", 10), "ABCDEFG   "},
        {std::string("ABCDEFGH\0J", 10), "ABCDEFGH  "},
        {std::string("ABCDEFGHI\0", 10), "ABCDEFGHI "},
        {"ABCDEFGHIJ", "ABCDEFGHIJ"},
    };
    // Adding in table order gives the RINs 1 to 6, which the loop below counts through.
    for (const Case& c : cases) fixture.addIndividual({.surname = "Kin", .idNumber = c.stored});
    open();
    int rin = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        load(++rin);
        EXPECT_EQ(p.person.currentIdNumber, c.shown);
        // The identity loader is a separate way to the same field and must cut and fill the number
        // alike.
        EXPECT_EQ(loadIdentity(p.paf(), rin).idNumber, c.shown);
    }
}

TEST_F(Loaders, RinZeroAndRinsPastTheCountLoadEmpty) {
    fixture.addIndividual({.surname = "Real"});
    FixtureIndividual stray{.surname = "Stray", .sex = 'M', .nextSiblingRin = 1, .ownMrin = 1};
    stray.birth = BORN_LEEDS;
    fixture.addIndividual(stray);
    // The second record is not a person, and the header's bytes would read as a sibling link
    // and a birth date.
    std::string header(92, '\0');
    // The count is 1, so RIN 2 exists in the file but is not a person. The bytes set next lie
    // where an individual record holds a sibling link and the start of its birth date.
    header[0] = '1';
    PafFixture::setInt16(header, 74, 1);
    header[11] = 0x73;
    fixture.individualHeader = header;
    open();
    // A real person is loaded first, so the empty results below must have been cleared by the
    // load.
    load(1);
    // 0 would land on the header, 2 on the stray record, 500 lies past the file and -4 before it.
    for (int rin : {0, 2, 500, -4}) {
        SCOPED_TRACE(rin);
        load(rin);
        const CurrentIndividual& c = p.person;
        EXPECT_EQ(c.currentName, "");
        EXPECT_EQ(c.currentNameSurnameFirst, "");
        EXPECT_EQ(c.currentIdNumber, std::string(10, ' '));
        EXPECT_EQ(c.currentSex, '\0');
        EXPECT_EQ(c.currentMrin, 0);
        EXPECT_EQ(c.birthText, "");
        // The database's own buffer must be empty as well, because the reports follow their links
        // from it.
        EXPECT_EQ(p.db.individual.nextSiblingRin, 0);
        EXPECT_EQ(p.db.individual.ownMrin, 0);
    }
}

class Family : public Loaders {
  protected:
    // RINs run from 1 for the father to 4 for the orphan. Marriage 1 joins the parents, and
    // marriage 2 has the mother alone. The two next-marriage numbers differ so that a mix-up of
    // husband and wife would show.
    void SetUp() override {
        FixtureIndividual father{.surname = "Kin", .given = {"John", "", ""}, .sex = 'M'};
        father.birth = BORN_LEEDS;
        father.burial = PLACE_ONLY;
        father.idNumber = "F1";
        father.ownMrin = 1;
        FixtureIndividual mother{.surname = "Dale", .given = {"Mary", "", ""}, .sex = 'F'};
        mother.death = DIED_YORK;
        mother.ownMrin = 1;
        fatherRin = fixture.addIndividual(father);
        motherRin = fixture.addIndividual(mother);
        childRin =
            fixture.addIndividual({.surname = "Kin", .given = {"Tom", "", ""}, .parentsMrin = 1});
        orphanRin = fixture.addIndividual({.surname = "Lone"});
        fixture.addMarriage({.husbandRin = fatherRin,
                             .wifeRin = motherRin,
                             .firstChildRin = childRin,
                             .marriage = {storedPafDate(1875, 3, 0), {"Ripon", "", "Yorks", ""}},
                             .husbandNextMrin = 2,
                             .wifeNextMrin = 3});
        widowMrin = fixture.addMarriage({.wifeRin = motherRin});
        open();
    }
    int fatherRin = 0, motherRin = 0, childRin = 0, orphanRin = 0, widowMrin = 0;
};

TEST_F(Family, ParentsFillTheFamilyResults) {
    p.person.currentRin = childRin;
    // The child's parents' MRIN leads to the marriage record, and that to the two partners.
    EXPECT_TRUE(loadParents(p.paf()));
    const CurrentFamily& f = p.family;
    EXPECT_EQ(f.familyMrin, 1);
    EXPECT_EQ(f.fatherRin, fatherRin);
    EXPECT_EQ(f.motherRin, motherRin);
    EXPECT_EQ(f.fatherNextMrin, 2);
    EXPECT_EQ(f.motherNextMrin, 3);
    EXPECT_EQ(f.marriageText, "   MAR 1875 AB");
    EXPECT_EQ(f.marriage.qualifier, 1);
    // The empty second and fourth parts drop out without a comma, which leaves one name on each
    // line.
    EXPECT_EQ(f.marriagePlace1, "Ripon");
    EXPECT_EQ(f.marriagePlace2, "Yorks");
    EXPECT_EQ(f.fatherName, "John Kin");
    EXPECT_EQ(f.fatherIdNumber, "F1        ");
    EXPECT_EQ(f.fatherBirthText, " 5 JUN 1850   ");
    EXPECT_EQ(f.fatherBirthPlace1, "Leeds, Yorks");
    EXPECT_EQ(f.fatherBurialText, "");
    EXPECT_EQ(f.fatherBurialPlace1, "Whitby");  // partner places do not need a date
    EXPECT_EQ(f.motherName, "Mary Dale");
    EXPECT_EQ(f.motherDeathText, "12 OCT 1901 AF");
    EXPECT_EQ(f.motherDeathPlace1, "York");
    // The wife was loaded last; the marriage buffer still holds the family.
    EXPECT_EQ(p.person.currentRin, motherRin);
    EXPECT_EQ(p.person.currentName, "Mary Dale");
    EXPECT_EQ(p.db.marriage.firstChildRin, childRin);
    // The sex picks the husband's or the wife's link from the marriage buffer, so this works only
    // while that buffer holds the right family. An unknown sex has no link and gives 0.
    EXPECT_EQ(nextMarriageOf(p.db, 'M'), 2);
    EXPECT_EQ(nextMarriageOf(p.db, 'F'), 3);
    EXPECT_EQ(nextMarriageOf(p.db, '?'), 0);
}

TEST_F(Family, NothingToLoadSetsTheStatusAndEmptiesTheNames) {
    // The orphan has no parents' MRIN, 0 is nobody and 99 is past the count; all three must end
    // the same way.
    for (int rin : {orphanRin, 0, 99}) {
        SCOPED_TRACE(rin);
        p.person.currentRin = childRin;
        // A complete family is loaded before each attempt, so there is something to clear.
        loadParents(p.paf());
        p.person.currentRin = rin;
        EXPECT_FALSE(loadParents(p.paf()));
        EXPECT_EQ(p.family.fatherName, "");
        EXPECT_EQ(p.family.motherDeathText, "");
        // Only some results are emptied, so callers must go by the returned status and not by what
        // a field holds.
        EXPECT_EQ(p.family.fatherBirthPlace1, "Leeds, Yorks");  // kept until the next family
    }
}

TEST_F(Family, MissingPartnerAndMrinZeroLoadEmpty) {
    p.family.familyMrin = widowMrin;
    loadFamily(p.paf());
    // Husband RIN 0 loads as an empty person, which gives an empty name and an ID number of ten
    // blanks.
    EXPECT_EQ(p.family.fatherName, "");
    EXPECT_EQ(p.family.fatherIdNumber, std::string(10, ' '));
    EXPECT_EQ(p.family.motherName, "Mary Dale");
    EXPECT_EQ(p.family.marriageText, "");

    fixture.marriageHeader = std::string(1, '\x01');  // bytes that would name RIN 1 as husband
    // The changed header reaches the program only when the fixture is opened again.
    open();
    // MRIN 0 would land on the header, whose first byte reads as husband 1. The zero must be
    // caught before that, or John Kin would appear as the father.
    p.family.familyMrin = 0;
    loadFamily(p.paf());
    EXPECT_EQ(p.family.fatherRin, 0);
    EXPECT_EQ(p.family.fatherName, "");
    EXPECT_EQ(p.family.motherName, "");
}

}  // namespace
