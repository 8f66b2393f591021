#include "paf/names.h"

#include <gtest/gtest.h>

#include "paf/text.h"
#include "tests/support/paf_fixture.h"

namespace {

TEST(TextHelpers, CollapseBlanksLeavesSingleBlanks) {
    struct Case {
        const char* text;
        const char* collapsed;
    };
    const Case cases[] = {
        {"", ""},
        {" ", " "},
        {"   ", " "},
        {"a  b", "a b"},
        {"  a   b  ", " a b "},
        {"a b c", "a b c"},
        {"a\t\tb", "a\t\tb"},
    };
    for (const Case& c : cases) EXPECT_EQ(collapseBlanks(c.text), c.collapsed) << c.text;
}

TEST(TextHelpers, UpperCaseConvertsLettersAndTheCodePageAccents) {
    const std::pair<int, int> accents[] = {{0x84, 0x8E}, {0x94, 0x99}, {0x81, 0x9A}, {0x82, 0x90},
                                           {0xA4, 0xA5}, {0x86, 0x8F}, {0x87, 0x80}};
    for (int byte = 0; byte < 256; ++byte) {
        int expected = byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte;
        for (const auto& [small, capital] : accents) {
            if (byte == small) expected = capital;
        }
        EXPECT_EQ(static_cast<unsigned char>(toUpperCase(static_cast<char>(byte))), expected)
            << "byte " << byte;
    }
    EXPECT_EQ(toUpperCase("M\x81ller-ok 1"), "M\x9ALLER-OK 1");
}

class NameText : public ::testing::Test {
  protected:
    int piece(const std::string& text) { return fixture.addName(text); }
    void open() {
        fixture.addIndividual({});
        openFixture(rig, fixture);
    }

    PafFixture fixture;
    TestRig rig;
    Program& p = rig.program;
};

TEST_F(NameText, PieceIsTheTextBeforeItsNul) {
    const int full = piece("Abcdefghijklmnopq");  // 17 bytes, no NUL
    const int almost = piece("Abcdefghijklmnop");
    const int fenwright = piece("Fenwright");
    fixture.nameHeader = "  HEADER";  // would read as a piece "HEADER"
    open();
    EXPECT_EQ(namePieceText(p.db, fenwright), "Fenwright");
    EXPECT_EQ(namePieceText(p.db, almost), "Abcdefghijklmnop");
    EXPECT_EQ(namePieceText(p.db, full), "");
    // The header record, a reference past the end and a negative one name nothing.
    EXPECT_EQ(namePieceText(p.db, 0), "");
    EXPECT_EQ(namePieceText(p.db, 999), "");
    EXPECT_EQ(namePieceText(p.db, -3), "");
}

TEST_F(NameText, NameFormsFollowTheFormatFlags) {
    struct Case {
        const char* surname;
        std::array<const char*, 3> given;
        int caps, surnameFirst;
        const char* surnameFirstForm;
        const char* givenFirstForm;
        const char* display;
    };
    const Case cases[] = {
        {"Fenwright",
         {"Ada", "Marie", ""},
         0,
         0,
         "Fenwright Ada Marie ",
         "Ada Marie Fenwright",
         "Ada Marie Fenwright"},
        {"Fenwright", {"", "", ""}, 0, 1, "Fenwright ", " Fenwright", "Fenwright "},
        {"Fenwright",
         {"Ada", "", "Joan"},
         0,
         1,
         "Fenwright Ada Joan",
         "Ada Joan Fenwright",
         "Fenwright Ada Joan"},
        {"M\x81ller",
         {"Hans", "", ""},
         1,
         0,
         "M\x9ALLER Hans ",
         "Hans M\x9ALLER",
         "Hans M\x9ALLER"},
        {"van  Dam",
         {"Jan ", " Piet", ""},
         0,
         0,
         "van Dam Jan Piet ",
         "Jan Piet van Dam",
         "Jan Piet van Dam"},
        {"", {"Ada", "", ""}, 0, 1, " Ada ", "Ada ", " Ada "},
    };
    std::vector<IndividualRecord> records;
    for (const Case& c : cases) {
        IndividualRecord r;
        r.surnameRef = piece(c.surname);
        r.givenRef1 = piece(c.given[0]);
        r.givenRef2 = piece(c.given[1]);
        r.givenRef3 = piece(c.given[2]);
        records.push_back(r);
    }
    open();
    for (std::size_t k = 0; k < records.size(); ++k) {
        const Case& c = cases[k];
        p.settings.surnameCaps = c.caps;
        p.settings.surnameFirst = c.surnameFirst;
        const NameForms forms = nameForms(p.db, p.paf().names, records[k]);
        SCOPED_TRACE(c.givenFirstForm);
        EXPECT_EQ(forms.surnameFirst, c.surnameFirstForm);
        EXPECT_EQ(forms.givenFirst, c.givenFirstForm);
        EXPECT_EQ(forms.displayName, c.display);
    }
}

TEST_F(NameText, PlaceLinesJoinTwoLevelsEach) {
    struct Case {
        std::array<const char*, 4> levels;
        const char* line1;
        const char* line2;
    };
    const Case cases[] = {
        {{"A", "", "C", "D"}, "A", "C, D"},
        {{"", "B", "", ""}, ", B", ""},
        {{"Leeds", "York", "England", ""}, "Leeds, York", "England"},
        {{"", "", "", ""}, "", ""},
        {{"St  Ives ", " Cornwall", "", "UK"}, "St Ives , Cornwall", ", UK"},
    };
    std::vector<PlaceRefs> refs;
    for (const Case& c : cases) {
        refs.push_back(
            {piece(c.levels[0]), piece(c.levels[1]), piece(c.levels[2]), piece(c.levels[3])});
    }
    open();
    for (std::size_t k = 0; k < refs.size(); ++k) {
        const PlaceLines lines = placeLines(p.db, refs[k]);
        EXPECT_EQ(lines.line1, cases[k].line1);
        EXPECT_EQ(lines.line2, cases[k].line2);
    }
}

}  // namespace
