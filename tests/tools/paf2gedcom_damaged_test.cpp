// A damaged database goes out as the loaders read it: links outside the database are left out
// and every looping chain ends at its first repeat.
#include <gtest/gtest.h>

#include "tests/support/paf_fixture.h"
#include "tools/paf2gedcom/exporter.h"

namespace {

// The lines of one record, from its level-0 line to the next, with LF line ends.
std::string recordText(const std::string& gedcom, const std::string& head) {
    const std::size_t start = gedcom.find("0 " + head + "\r\n");
    if (start == std::string::npos) return "(no " + head + ")";
    const std::size_t end = gedcom.find("\r\n0 ", start);
    std::string lines = gedcom.substr(start, end + 2 - start);
    std::string out;
    for (char c : lines) {
        if (c != '\r') out += c;
    }
    return out;
}

TEST(Paf2gedcomDamaged, LeavesOutBadLinksAndEndsLoopingChains) {
    PafFixture f;
    const std::string x(200, 'x'), y(50, 'y');
    // Two records of notes whose second leads back to the first.
    const int notes =
        f.addNotes(noteLine("first", true) + noteLine(x) + noteLine(y) + noteLine("last"));
    PafFixture::setInt16(f.notesRecord(notes + 1), 0, notes);
    f.addIndividual({.surname = "Kin", .given = {"Adam"}, .ownMrin = 1, .notesRef = notes});
    f.addIndividual({.surname = "Kin",
                     .given = {"Eve"},
                     .sex = 'F',
                     .ownMrin = 1,
                     .parentsMrin = 7});  // beyond the file
    f.addIndividual({.given = {"Cain"}, .nextSiblingRin = 4, .parentsMrin = 1});
    f.addIndividual({.given = {"Abel"}, .nextSiblingRin = 3, .parentsMrin = 1});  // loops back
    f.addIndividual({.given = {"Seth"}, .nextSiblingRin = 9, .ownMrin = 2, .parentsMrin = -1});
    f.individualHeader = "6";  // RIN 6 is beyond the file: an empty individual
    f.marriageHeader = "9";    // the file holds 3 families
    f.addMarriage({.husbandRin = 1,
                   .wifeRin = 2,
                   .firstChildRin = 3,
                   .husbandNextMrin = 3,
                   .wifeNextMrin = -2});
    f.addMarriage({.husbandRin = 99, .wifeRin = -5, .firstChildRin = 5});
    f.addMarriage({.husbandRin = 1, .husbandNextMrin = 1});  // back to the first marriage
    TempDir dir;
    f.write(dir);

    exportGedcom(dir.str(), dir.path() / "out.ged", false);
    const std::string gedcom = dir.read("out.ged");
    EXPECT_EQ(recordText(gedcom, "@I1@ INDI"),
              "0 @I1@ INDI\n1 NAME Adam /Kin/\n1 SEX M\n1 NOTE first\n2 CONT " + x + "\n2 CONT " +
                  y + "\n2 CONT last\n1 FAMS @F1@\n1 FAMS @F3@\n");
    EXPECT_EQ(recordText(gedcom, "@I2@ INDI"),
              "0 @I2@ INDI\n1 NAME Eve /Kin/\n1 SEX F\n1 FAMS @F1@\n");
    EXPECT_EQ(recordText(gedcom, "@I4@ INDI"),
              "0 @I4@ INDI\n1 NAME Abel //\n1 SEX M\n1 FAMC @F1@\n");
    EXPECT_EQ(recordText(gedcom, "@I5@ INDI"),
              "0 @I5@ INDI\n1 NAME Seth //\n1 SEX M\n1 FAMS @F2@\n");
    EXPECT_EQ(recordText(gedcom, "@I6@ INDI"), "0 @I6@ INDI\n1 SEX U\n");
    EXPECT_EQ(recordText(gedcom, "@F1@ FAM"),
              "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 CHIL @I4@\n");
    EXPECT_EQ(recordText(gedcom, "@F2@ FAM"), "0 @F2@ FAM\n1 CHIL @I5@\n");
    EXPECT_EQ(recordText(gedcom, "@F3@ FAM"), "0 @F3@ FAM\n1 HUSB @I1@\n");
    EXPECT_EQ(gedcom.find("@I7@"), std::string::npos);
    EXPECT_EQ(gedcom.find("@F4@"), std::string::npos);
}

TEST(Paf2gedcomDamaged, RefusesADatabaseWithoutIndividualsOrWithTooMany) {
    for (const char* count : {"0", "-3", "1601"}) {
        PafFixture f;
        f.addIndividual({.surname = "Kin"});
        f.individualHeader = count;
        TempDir dir;
        f.write(dir);
        EXPECT_THROW(exportGedcom(dir.str(), dir.path() / "out.ged", false), std::runtime_error)
            << count;
        EXPECT_FALSE(dir.exists("out.ged")) << count;
    }
}
}  // namespace
