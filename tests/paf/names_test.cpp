#include "paf/names.h"

#include <gtest/gtest.h>

#include <array>

#include "paf/text.h"
#include "tests/support/paf_fixture.h"

namespace {

// A run of spaces shrinks to one wherever it stands, so this is no trim: "  a   b  " keeps one
// space at each end and gives " a b ". Tabs do not count as blanks, and two of them stay two.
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
    // Each pair is a small letter and its capital in code page 437. Any byte that is neither
    // listed here nor in a to z must come back unchanged.
    const std::pair<int, int> accents[] = {{0x84, 0x8E}, {0x94, 0x99}, {0x81, 0x9A}, {0x82, 0x90},
                                           {0xA4, 0xA5}, {0x86, 0x8F}, {0x87, 0x80}};
    for (int byte = 0; byte < 256; ++byte) {
        int expected = byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte;
        for (const auto& [small, capital] : accents) {
            if (byte == small) expected = capital;
        }
        // Where char is signed, 0x8E would come back as -114 and differ from the expected 142,
        // hence the cast to unsigned char.
        EXPECT_EQ(static_cast<unsigned char>(toUpperCase(static_cast<char>(byte))), expected)
            << "byte " << byte;
    }
    EXPECT_EQ(toUpperCase("M\x81ller-ok 1"), "M\x9ALLER-OK 1");
}

TEST(TextHelpers, UpperCaseInPlaceAgreesWithTheTableAtEveryLengthAndPlace) {
    // Texts are capitalised a word at a time: every byte, at every place of texts around the
    // word sizes, beside letters it could disturb, comes out as the table has it.
    for (std::size_t size = 1; size <= 25; ++size) {
        for (std::size_t at = 0; at < size; ++at) {
            for (int byte = 0; byte < 256; ++byte) {
                std::string text(size, 'z');
                // The filler alternates 'a' and 'z', the two ends of the range that changes, so a
                // carry or borrow spilling out of the tested byte would alter a neighbour and
                // show.
                for (std::size_t k = 0; k < size; k += 2) text[k] = 'a';
                text[at] = static_cast<char>(byte);
                std::string expected = text;
                // The expected text comes from the one-character toUpperCase, which the test
                // before this one checks for all 256 bytes.
                for (char& c : expected) c = toUpperCase(c);
                upperCaseInPlace(text);
                // ASSERT stops at the first mismatch. The loops make 325 places times 256 bytes,
                // 83,200 comparisons, and one error could otherwise be reported thousands of
                // times.
                ASSERT_EQ(text, expected) << "size " << size << " byte " << byte << " at " << at;
            }
        }
    }
}

class NameText : public ::testing::Test {
  protected:
    int piece(const std::string& text) { return fixture.addName(text); }
    // A record referring to a surname and three given names, each a piece of its own.
    template <typename Text>
    IndividualRecord named(const std::string& surname, const std::array<Text, 3>& given) {
        IndividualRecord r;
        r.surnameRef = piece(surname);
        r.givenRef1 = piece(given[0]);
        r.givenRef2 = piece(given[1]);
        r.givenRef3 = piece(given[2]);
        return r;
    }
    // Comes after the pieces are added. The records made by named() are not stored in the fixture;
    // the tests pass them straight to nameForms, which looks up the pieces they refer to.
    void open() {
        fixture.addIndividual({});
        openFixture(rig, fixture);
    }

    PafFixture fixture;
    TestRig rig;
    // Refers into rig, so it must stay declared after it: members are initialised in the order of
    // declaration.
    Program& p = rig.program;
};

TEST_F(NameText, PieceIsTheTextBeforeItsNul) {
    // A piece ends at its NUL, so 16 characters are the most that can be read. With 17 the field
    // holds no NUL, and the piece reads as empty rather than being cut or running on into the next
    // record.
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

TEST(NamePieceReads, AreThoseOfTheDatabaseOpenedLast) {
    PafFixture first, second;
    const int ref = first.addName("Fenwright");
    first.addName("Abcdefghijklmnop");
    second.addName("Abcdefghijklmnopq");  // fills its field without a NUL
    second.addName("Jo  Ann");
    first.addIndividual({});
    second.addIndividual({});
    TempDir firstDir, secondDir;
    first.write(firstDir);
    second.write(secondDir);
    HostFileSystem files;
    PafDatabase db;
    ASSERT_EQ(openDatabase(db, files, firstDir.str() + "/"), DatabaseOpen::Opened);
    EXPECT_EQ(namePieceText(db, ref + 1), "Abcdefghijklmnop");
    ASSERT_EQ(openDatabase(db, files, secondDir.str() + "/"), DatabaseOpen::Opened);
    EXPECT_EQ(namePieceText(db, ref), "");
    EXPECT_EQ(namePieceText(db, ref + 1), "Jo  Ann");
    closeDatabase(db);
    EXPECT_EQ(namePieceText(db, ref + 1), "");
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
    // The expected forms equal the four parts joined by single spaces, empty ones included, with
    // runs then collapsed. "Fenwright" with no given names is "Fenwright" and three spaces, which
    // leaves "Fenwright ", while the other order leaves " Fenwright". Capitals touch the surname
    // and not the given names, as "Hans" shows.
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
    for (const Case& c : cases) records.push_back(named(c.surname, c.given));
    open();
    for (std::size_t k = 0; k < records.size(); ++k) {
        const Case& c = cases[k];
        // The flags change after open(), case by case, and the style is read from p.paf().names
        // afterwards, so it has to follow p.settings. The display name is whichever of the two
        // forms the surnameFirst flag selects.
        p.settings.surnameCaps = c.caps;
        p.settings.surnameFirst = c.surnameFirst;
        const NameForms forms = nameForms(p.db, p.paf().names, records[k]);
        SCOPED_TRACE(c.givenFirstForm);
        EXPECT_EQ(forms.surnameFirst, c.surnameFirstForm);
        EXPECT_EQ(forms.givenFirst, c.givenFirstForm);
        EXPECT_EQ(forms.displayName, c.display);
    }
}

TEST_F(NameText, NameFormsCollapseBlanksAtTheJoinsAndReadNothingPastTheNul) {
    struct Case {
        // These are std::string because some pieces go on after a NUL. A const char* would end
        // there, and the bytes that must be ignored would not reach the fixture.
        std::string surname;
        std::array<std::string, 3> given;
        int caps;
        const char* surnameFirstForm;
        const char* givenFirstForm;
    };
    const Case cases[] = {
        // Blanks in a row where two pieces meet.
        {"Dam ", {" Jan", "", ""}, 0, "Dam Jan ", " Jan Dam "},
        {"Abcdefghijklmno ",
         {" Zed", "Bo", ""},
         0,
         "Abcdefghijklmno Zed Bo ",
         " Zed Bo Abcdefghijklmno "},
        // Blanks in a row inside a piece, across its two words, and a piece of blanks only.
        {"Abcdefg  hijklm", {"Ann", "", ""}, 0, "Abcdefg hijklm Ann ", "Ann Abcdefg hijklm"},
        {"   ", {"  Eve  ", "", "Max"}, 0, " Eve Max", " Eve Max "},
        // Pieces ending at a word's end, filling their room, or their field without a NUL.
        {"Abcdefgh",
         {"Abcdefghijklmnop", "x", ""},
         0,
         "Abcdefgh Abcdefghijklmnop x ",
         "Abcdefghijklmnop x Abcdefgh"},
        {"Abcdefghijklmnopq", {"Ann", "", ""}, 0, " Ann ", "Ann "},
        // Whatever follows a NUL (blanks in a row too) is not part of the piece.
        {std::string("Ada\0  x  y", 10),
         {std::string("Bo\0  ", 5), "", ""},
         0,
         "Ada Bo ",
         "Bo Ada"},
        // Capitals: the code-page letters, bytes from 128 up without one, blanks in a row.
        {"m\x81ller\xE1z", {"Ann", "", ""}, 1, "M\x9ALLER\xE1Z Ann ", "Ann M\x9ALLER\xE1Z"},
        {"van  dam", {"", "", ""}, 1, "VAN DAM ", " VAN DAM"},
        {std::string("ab\0cd", 5), {"", "", ""}, 1, "AB ", " AB"},
    };
    std::vector<IndividualRecord> records;
    for (const Case& c : cases) records.push_back(named(c.surname, c.given));
    open();
    for (std::size_t k = 0; k < records.size(); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.surnameFirstForm);
        // The style is given directly instead of through p.settings. Its second value is 1,
        // surname first, which is why the display name is compared with the surname-first form.
        const NameForms forms = nameForms(p.db, NameStyle{c.caps, 1}, records[k]);
        EXPECT_EQ(forms.surnameFirst, c.surnameFirstForm);
        EXPECT_EQ(forms.givenFirst, c.givenFirstForm);
        EXPECT_EQ(forms.displayName, c.surnameFirstForm);
    }
}

TEST_F(NameText, PlaceLinesJoinTwoLevelsEach) {
    struct Case {
        std::array<const char*, 4> levels;
        const char* line1;
        const char* line2;
    };
    // The comma depends on the second level of a pair alone: "A" with nothing after it stays "A",
    // but an empty level before "B" gives ", B". Blanks collapse after the join, so " " and " "
    // become " , ". The 17-character level has no NUL and counts as empty, leaving ", Leeds".
    const Case cases[] = {
        {{"A", "", "C", "D"}, "A", "C, D"},
        {{"", "B", "", ""}, ", B", ""},
        {{"Leeds", "York", "England", ""}, "Leeds, York", "England"},
        {{"", "", "", ""}, "", ""},
        {{"St  Ives ", " Cornwall", "", "UK"}, "St Ives , Cornwall", ", UK"},
        {{"Abcdefg  Hij", " Cornwall", "Abcdefghijklmnop", "Abcdefghijklmnop"},
         "Abcdefg Hij, Cornwall",
         "Abcdefghijklmnop, Abcdefghijklmnop"},
        {{" ", " ", "Abcdefghijklmnopq", "Leeds"}, " , ", ", Leeds"},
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
