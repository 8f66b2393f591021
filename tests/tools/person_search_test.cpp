// Finding the person to keep around by xref or name, and listing the people of a file.
#include "tools/gedcom2paf/person_search.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

constexpr const char* ROYALS =
    "0 HEAD\n"
    "0 @I1@ INDI\n1 NAME Alexandrina Victoria /Hanover/\n1 BIRT\n2 DATE 24 MAY 1819\n"
    "1 DEAT\n2 DATE 22 JAN 1901\n"
    "0 @I2@ INDI\n1 NAME Victoria /Saxe-Coburg/\n1 BIRT\n2 DATE 1840\n"
    "0 @I3@ INDI\n1 NAME Victoria /Hanover/\n1 BIRT\n2 DATE ABT 1868\n1 DEAT\n2 PLAC London\n"
    "0 @I4@ INDI\n1 NAME Elizabeth  II //\n1 BIRT\n2 DATE 21 APR 1926\n"
    "0 @I5@ INDI\n1 NAME \xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD "
    "/\xD0\x97\xD1\x8B\xD0\xBA\xD0\xBE\xD0\xB2/\n"
    "0 @P6@ INDI\n1 DEAT\n2 DATE 1700\n"
    "0 @I7@ INDI\n1 NAME\n2 GIVN George\n2 SURN Windsor\n"
    "0 TRLR\n";

class Royals : public ::testing::Test {
  protected:
    TextSource source{ROYALS};
    GedcomLines lines{source};
    GedcomOutline outline = readOutline(lines);

    // The xref of the person --around names, or the message why none is picked.
    std::string around(const std::string& given) {
        try {
            return personNamed(outline, aroundPerson(outline, lines, given, "royals.ged"));
        } catch (const std::invalid_argument& e) {
            return e.what();
        }
    }
};

TEST_F(Royals, AroundTakesAnXrefOrANameOfOnePerson) {
    struct Case {
        const char* around;
        const char* picked;
    };
    const Case cases[] = {
        {"I2", "@I2@ (Victoria /Saxe-Coburg/)"},
        {"@P6@", "@P6@"},
        // A whole name picks its person, though another name holds it.
        {"Victoria /Hanover/", "@I3@ (Victoria /Hanover/)"},
        {"victoria   hanover", "@I3@ (Victoria /Hanover/)"},
        {"Alexandrina", "@I1@ (Alexandrina Victoria /Hanover/)"},
        {"elizabeth ii", "@I4@ (Elizabeth  II //)"},
        {"George Windsor", "@I7@ (George /Windsor/)"},  // a name of the parts under NAME
        {"\xD0\x97\xD1\x8B\xD0\xBA\xD0\xBE\xD0\xB2",
         "@I5@ (\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD /\xD0\x97\xD1\x8B\xD0\xBA\xD0\xBE\xD0\xB2/)"},
    };
    for (const Case& c : cases) EXPECT_EQ(around(c.around), c.picked) << c.around;
}

TEST_F(Royals, AroundListsThePeopleANameCouldBeOrSaysThereAreNone) {
    EXPECT_EQ(around("Victoria"),
              "--around Victoria: 3 people have that name; give one of them by xref:\n"
              "@I1@  Alexandrina Victoria /Hanover/ (1819-1901)\n"
              "@I2@  Victoria /Saxe-Coburg/ (1840-)\n"
              "@I3@  Victoria /Hanover/ (1868-)");
    EXPECT_EQ(around("Albert of Saxe"),
              "--around 'Albert of Saxe': no person of the file has that xref or name; "
              "gedcom2paf --list royals.ged lists them");
}

TEST_F(Royals, ListNamesEveryoneOrThoseWhoseNameHoldsThePattern) {
    EXPECT_EQ(listOfPeople(outline, lines, peopleNamed(outline, "hanover")),
              "@I1@  Alexandrina Victoria /Hanover/ (1819-1901)\n"
              "@I3@  Victoria /Hanover/ (1868-)\n");
    EXPECT_EQ(peopleNamed(outline, "").size(), 7u);
    EXPECT_EQ(listOfPeople(outline, lines, {3, 5}),
              "@I4@  Elizabeth  II // (1926-)\n"
              "@P6@  (no name) (-1700)\n");
    EXPECT_TRUE(peopleNamed(outline, "Albert").empty());
}

}  // namespace
