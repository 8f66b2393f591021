// The stored forms gedcom2paf writes: dates checked back through the program's own decoder,
// place levels, name pieces and the notes text lines.
#include <gtest/gtest.h>

#include "paf/date.h"
#include "tools/gedcom2paf/name_pieces.h"
#include "tools/gedcom2paf/paf_encoder.h"

namespace {
using namespace std::string_literals;

// Each GEDCOM text goes through encodePafDate and back through decodePafDate, so writer and reader
// have to agree on the stored form. EST and CAL come back as AB, the same as ABT, so the
// difference between them is lost in storage. A date without a day decodes as about even when no
// ABT was written, unless BEF or AFT was given.
TEST(DateEncoder, DecodesBackToTheDateWritten) {
    struct Case {
        const char* gedcom;
        const char* text;  // decodePafDate('b', ...)
        // 0 is before, 1 about, 2 a plain date and 3 after.
        int qualifier;
        // The full second year of a dual date, 0 when there is none. The two digits after the
        // slash can cross a century: 1699/00 gives 1700.
        int secondYear;
    };
    const Case cases[] = {
        {"5 JUN 1850", " 5 JUN 1850   ", 2, 0},
        {"12 OCT 1850", "12 OCT 1850   ", 2, 0},
        {"ABT 1850", "       1850 AB", 1, 0},
        {"EST 3 MAR 1850", " 3 MAR 1850 AB", 1, 0},
        {"CAL DEC 1850", "   DEC 1850 AB", 1, 0},
        {"BEF 5 JUN 1850", " 5 JUN 1850 BE", 0, 0},
        {"AFT 12 OCT 1850", "12 OCT 1850 AF", 3, 0},
        {"JUN 1850", "   JUN 1850 AB", 1, 0},  // no day reads as about
        {"1850", "       1850 AB", 1, 0},
        {"BEF JAN 1880", "   JAN 1880 BE", 0, 0},
        {"14 FEB 1750/51", "14 FEB 1750   ", 2, 1751},
        {"1699/00", "       1699 AB", 1, 1700},
        {"25 DEC 852", "25 DEC 852   ", 2, 0},
        {"29 feb 1852", "29 FEB 1852   ", 2, 0},
        {"  1  JAN   1900 ", " 1 JAN 1900   ", 2, 0},
        {"@#DGREGORIAN@ ABT 1900", "       1900 AB", 1, 0},
    };
    for (const Case& c : cases) {
        auto stored = encodePafDate(c.gedcom);
        // Stops the test here when nothing was encoded, since the lines below dereference the
        // optional.
        ASSERT_TRUE(stored.has_value()) << c.gedcom;
        EXPECT_TRUE(datePresent(*stored)) << c.gedcom;
        PafDate decoded = decodePafDate('b', *stored);
        EXPECT_EQ(decoded.text, c.text) << c.gedcom;
        EXPECT_EQ(decoded.qualifier, c.qualifier) << c.gedcom;
        EXPECT_EQ(decoded.secondYear, c.secondYear) << c.gedcom;
    }
}

// Pins the bytes themselves, which a round trip can't do if encoder and decoder share a mistake.
// The first three bytes hold, from the top bit down, 12 bits of year, 5 of month, 5 of day and 2
// of qualifier; the fourth holds the distance to the second year. For 5 JUN 1850 the year is
// 0x73A, then 00110, 00101 and 10 make 0x316, giving 73 A3 16 00.
TEST(DateEncoder, WritesTheBitLayoutExactly) {
    EXPECT_EQ(encodePafDate("5 JUN 1850"), (StoredDate{0x73, 0xA3, 0x16, 0x00}));
    EXPECT_EQ(encodePafDate("BEF 5 JUN 1850"), (StoredDate{0x73, 0xA3, 0x14, 0x00}));
    EXPECT_EQ(encodePafDate("AFT 12 OCT 1850"), (StoredDate{0x73, 0xA5, 0x33, 0x00}));
    EXPECT_EQ(encodePafDate("14 FEB 1750/51"), (StoredDate{0x6D, 0x61, 0x3A, 0x01}));
    // The stored qualifier of a bare year is 2, plain; the AB seen in the round trip is added by
    // the decoder.
    EXPECT_EQ(encodePafDate("1850"), (StoredDate{0x73, 0xA0, 0x02, 0x00}));
}

// An unreadable text gives an empty optional, not a partial date. 4096 is refused because the year
// has 12 bits, so 4095 is the largest that fits. Ranges and INT dates are refused here too;
// readEventDate reduces them to a plain date first.
TEST(DateEncoder, RefusesWhatItCannotStore) {
    for (const char* text :
         {"", "ABT", "BET 1850 AND 1860", "FROM 1850 TO 1860", "31 FEB 1850", "0 JAN 1850",
          "32 JAN 1850", "5 XYZ 1850", "1850 JUN", "4096", "0", "(unknown)", "12 JUN 1850 AD",
          "1 2 JUN 1850", "1750/", "1750/5x", "INT 1850 (about then)", "@#DJULIAN@ 1700"}) {
        EXPECT_FALSE(encodePafDate(text).has_value()) << '"' << text << '"';
    }
}

TEST(PlaceSplit, GivesFourTrimmedLevels) {
    struct Case {
        const char* place;
        std::array<std::string, PLACE_LEVELS> levels;
        int formLevels = 0;  // the levels the file's PLAC FORM names
    };
    const Case cases[] = {
        {"Provo, Utah Co., UT, USA", {"Provo", "Utah Co.", "UT", "USA"}},
        {"  Ogden ,Weber,  Utah  ", {"Ogden", "Weber", "Utah", ""}},
        {"A, B, C, D, E,F", {"A", "B", "C", "D, E, F"}},
        {", B", {"", "B", "", ""}},
        {"Leeds", {"Leeds", "", "", ""}},
        {"", {"", "", "", ""}},
        // Empty levels stay empty; beyond the fourth they are left out.
        {"Bora-Bora, , , ,", {"Bora-Bora", "", "", ""}},
        {"A, , C, , E, , G, ,", {"A", "", "C", "E, G"}},
        {", , , Peru", {"", "", "", "Peru"}},
        // Under a PLAC FORM a shorter place holds the last levels.
        {"Utah, USA", {"", "", "Utah", "USA"}, 4},
        {"Utah, USA", {"", "Utah", "USA", ""}, 3},
        {"Provo, Utah Co., UT, USA", {"Provo", "Utah Co.", "UT", "USA"}, 4},
        {"Bora-Bora, , , ,", {"Bora-Bora", "", "", ""}, 4},
        {"A, B, C", {"", "", "A", "B, C"}, 5},
        {"Leeds", {"Leeds", "", "", ""}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(splitPlace(c.place, c.formLevels), c.levels) << c.place << " " << c.formLevels;
    }
}

TEST(PlaceSplit, CountsTheLevelsAFormNames) {
    EXPECT_EQ(placeFormLevels("City, County, State, Country"), 4);
    EXPECT_EQ(placeFormLevels("Parish,County"), 2);
    EXPECT_EQ(placeFormLevels("Town"), 1);
    EXPECT_EQ(placeFormLevels("  "), 0);
}

// The surname stands between slashes, and a missing closing slash lets it run to the end. Given
// names beyond the third stay in the third slot, as "C D" does, and text after the closing slash
// is the suffix.
TEST(NameSplit, TakesSurnameAndUpToThreeGivenNames) {
    struct Case {
        const char* name;
        std::string surname;
        std::array<std::string, GIVEN_NAMES> given;
        std::string suffix;
    };
    const Case cases[] = {
        {"John Henry /Fenwright/", "Fenwright", {"John", "Henry", ""}, ""},
        {"/Fenwright/", "Fenwright", {"", "", ""}, ""},
        {"Ann", "", {"Ann", "", ""}, ""},
        {"A B C D /X/ Jr.", "X", {"A", "B", "C D"}, "Jr."},
        {"Mary / Müller /", "Müller", {"Mary", "", ""}, ""},
        {"Eve /Green", "Green", {"Eve", "", ""}, ""},
        {"", "", {"", "", ""}, ""},
    };
    for (const Case& c : cases) {
        NameParts parts = splitName(c.name);
        EXPECT_EQ(parts.surname, c.surname) << c.name;
        EXPECT_EQ(parts.given, c.given) << c.name;
        EXPECT_EQ(parts.suffix, c.suffix) << c.name;
    }
}

TEST(NamePieceText, CutsToSixteenWithoutABlankAtTheCutAndClearsControls) {
    struct Case {
        std::string text;
        const char* piece;
        bool cut;
    };
    const Case cases[] = {
        {"Fenwright", "Fenwright", false},
        {"Sixteen-letters!", "Sixteen-letters!", false},
        {"Seventeen letters", "Seventeen letter", true},
        {"Kinney National Company", "Kinney National", true},  // a blank at the 16th
        {"North Americas, USA", "North Americas", true},       // a level's comma and blank
        {"Kinney  National  Co", "Kinney  National", true},
        {std::string("a\0b\tc", 5), "a b c", false},
    };
    for (const Case& c : cases) {
        bool cut = !c.cut;
        EXPECT_EQ(pieceText(c.text, cut), c.piece) << c.text;
        EXPECT_EQ(cut, c.cut) << c.text;
    }
}

// References count from 1 in the order of first use, and 0 means no text, so the calls must run in
// this order for the numbers to hold. Piece k of the list has reference k + 1.
TEST(NamePieces, StoresEachTextOnceAndGivesZeroForEmpty) {
    NamePieces pieces;
    EXPECT_EQ(pieces.reference("Provo"), 1);
    EXPECT_EQ(pieces.reference("UT"), 2);
    EXPECT_EQ(pieces.reference("Provo"), 1);
    EXPECT_EQ(pieces.reference("provo"), 3);  // the stored text is exact
    EXPECT_EQ(pieces.reference(""), 0);
    EXPECT_EQ(pieces.pieces(), (std::vector<std::string>{"Provo", "UT", "provo"}));
}

TEST(NotesText, StartsEachNoteAsAParagraph) {
    std::string text = encodeNotesText({{"Born in Provo", "in a log cabin"}, {"!Second"}});
    // The literal is split after \x01 because the B of Born would be read as another hex digit,
    // and the s suffix keeps the NULs. Each stored line is a lead byte, 1 for the start of a note
    // or a blank for a further line, then the text and a NUL.
    EXPECT_EQ(text,
              "\x01"
              "Born in Provo\0 in a log cabin\0\x01!Second\0"s);
}

TEST(NotesText, KeepsEmptyLinesFromEndingTheNotes) {
    std::string text = encodeNotesText({{"", "after", ""}});
    // An empty line is stored as one blank after its lead byte, so the last line here shows two
    // blanks.
    EXPECT_EQ(text, "\x01 \0 after\0  \0"s);
}

TEST(NotesText, LeavesNoBlankAtTheEndOfALine) {
    const std::string words = "He kept the books of the Kinney National Company in Provo for";
    struct Case {
        std::string line;
        std::vector<std::string> stored;
    };
    const Case cases[] = {
        {"trailing blanks   ", {"trailing blanks"}},
        {"   ", {" "}},  // an empty line is one blank
        {"  indented", {"  indented"}},
        {words + " forty-three  years and then more",
         {words + " forty-three", "years and then more"}},
        {words + " forty-three" + std::string(20, ' ') + "years",
         {words + " forty-three", "years"}},
        {std::string(100, ' ') + "x", {" ", "x"}},
    };
    for (const Case& c : cases) {
        const std::string text = encodeNotesText({{c.line}});
        std::vector<std::string> lines;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find('\0', at);
            lines.push_back(text.substr(at + 1, end - at - 1));
            at = end + 1;
        }
        EXPECT_EQ(lines, c.stored) << '"' << c.line << '"';
    }
}

TEST(NotesText, WrapsLongLinesAtABlank) {
    std::string word(10, 'w');
    std::string line;
    for (int i = 0; i < 10; ++i) line += (i ? " " : "") + word;  // 109 characters
    std::string text = encodeNotesText({{line, std::string(80, 'x')}});
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\0', at);
        // Drops the lead byte and the closing NUL. The loop relies on every stored line ending in
        // a NUL.
        lines.push_back(text.substr(at + 1, end - at - 1));
        at = end + 1;
    }
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], line.substr(0, 76));  // seven words end exactly at column 76
    // Seven words and six blanks take 76 characters; the blank at the break is dropped, leaving
    // the last three words, 32 characters.
    EXPECT_EQ(lines[1], line.substr(77));
    EXPECT_EQ(lines[2], std::string(76, 'x'));  // no blank: cut at the width
    EXPECT_EQ(lines[3], "xxxx");
    for (const std::string& l : lines) EXPECT_LE(l.size(), NOTE_LINE_WIDTH);
}

}  // namespace
