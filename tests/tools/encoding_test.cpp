// The character sets of GEDCOM files: ANSEL, UTF-16 and Windows-1252 read into code page 437
// with the letters' marks kept where code page 437 has the letter, and the same family from
// every character set giving the same database.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/cp437.h"
#include "tests/support/test_program.h"
#include "tools/gedcom2paf/ansel.h"
#include "tools/gedcom2paf/builder.h"
#include "tools/gedcom2paf/gedcom_reader.h"
#include "tools/gedcom2paf/letter_folding.h"
#include "tools/gedcom2paf/paf_writer.h"
#include "tools/gedcom2paf/text_encoding.h"

namespace fs = std::filesystem;

namespace {

TEST(AnselText, BecomesCodePage437LettersTheirBaseLettersOrQuestionMarks) {
    struct Case {
        const char* ansel;
        const char* cp437;
        int withoutMark;
        int unmapped;
    };
    const Case cases[] = {
        {"Jos\xE2"
         "e M\xE8uller",
         "Jos\x82 M\x81ller", 0, 0},  // the mark before its letter
        {"Stra\xCF"
         "er",
         "Stra\xE1"
         "er",
         0, 0},  // 0xCF is the sharp s
        {"\xEA"
         "A\xEA"
         "a",
         "\x8F\x86", 0, 0},  // ring above: Å å
        {"\xF0"
         "C\xF0"
         "c\xE3"
         "e",
         "\x80\x87\x88", 0, 0},                                  // cedilla, circumflex
        {"\xC5\xC6\xB9\xB5\xA5", "\xA8\xAD\x9C\x91\x92", 0, 0},  // ¿ ¡ £ æ Æ
        {"\xE9"
         "Capek",
         "Capek", 1, 0},  // Č has no code-page-437 form
        {"\xB1"
         "od\xE2z",
         "lodz", 2, 0},  // ł and ź
        {"\xA2"
         "ster\xB3",
         "Osterd", 2, 0},             // Ø and đ keep their letter
        {"\xE8\xE2u", "\x81", 1, 0},  // ǘ as ü, the nearest letter
        {"\xF2q", "q", 1, 0},         // q with a dot below
        {"\xA4"
         "ora",
         "Thora", 0, 0},  // Þ has no base letter: its nearest ASCII
        {"x\xFC"
         "y",
         "x?y", 0, 1},  // a byte ANSEL leaves undefined
        {"ab\x88"
         "c\x89",
         "abc", 0, 0},  // non-sort markers vanish
    };
    for (const Case& c : cases) {
        FoldedText folded = foldToCp437(anselToUtf8(c.ansel));
        EXPECT_EQ(folded.cp437, c.cp437) << c.ansel;
        EXPECT_EQ(folded.withoutMark, c.withoutMark) << c.ansel;
        EXPECT_EQ(folded.unmapped, c.unmapped) << c.ansel;
    }
}

TEST(AnselText, AMarkWithoutItsLetterStandsAloneAtTheLineEnd) {
    // The mark must not reach over the line end to the u of the next line. It is written as the
    // combining diaeresis, CC 88, before the newline.
    EXPECT_EQ(anselToUtf8("ab\xE8\nu"), "ab\xCC\x88\nu");
    // In Unicode order the mark follows the letter before it, which keeps only its letter.
    FoldedText folded = foldToCp437(anselToUtf8("ab\xE8"));
    EXPECT_EQ(folded.cp437, "ab");
    // The b is counted as a letter that lost its mark.
    EXPECT_EQ(folded.withoutMark, 1);
}

TEST(AnsiText, ReadsTheWindowsLettersAbove0x80) {
    FoldedText folded =
        foldToCp437(windows1252ToUtf8("\x8A"
                                      "ebesta \x80 M\xFCller \x9C"));
    EXPECT_EQ(folded.cp437, "Sebesta ? M\x81ller oe");  // Š, €, ü, œ
    EXPECT_EQ(folded.withoutMark, 1);
    EXPECT_EQ(folded.asAscii, 1);
    EXPECT_EQ(folded.unmapped, 1);
}

// The character set has to be found in the raw bytes before the text can be converted, so that
// search must cope with each kind of line end by itself.
TEST(CharacterSet, IsFoundWhateverTheLineEnds) {
    for (const char* end : {"\n", "\r\n", "\r", "\n\r"}) {
        std::string text;
        for (const char* line :
             {"0 HEAD", "1 SOUR X", "1 CHAR ANSEL", "0 @I1@ INDI", "1 NAME M\xE8uller", "0 TRLR"}) {
            text += std::string(line) + end;
        }
        EXPECT_EQ(declaredCharacterSet(text), "ANSEL");
        GedcomFile file = readGedcom(text);
        EXPECT_EQ(file.encoding, TextEncoding::ANSEL);
        // Record 0 is the HEAD, so record 1 is the person. The ANSEL pair E8 75 arrives as the
        // single byte 81.
        EXPECT_EQ(file.records[1].childValue("NAME"), "M\x81ller");
    }
    // A CHAR line after the HEAD is not the file's.
    EXPECT_EQ(declaredCharacterSet("0 HEAD\n0 @I1@ INDI\n1 CHAR ANSEL\n0 TRLR\n"), "");
}

// Read in binary so that line ends and letters stay as stored. A file that can't be opened gives
// an empty string, which the check for Müller in the calling test catches.
std::string fixtureUtf8() {
    std::ifstream in(sourcePath("tests/tools/round_trip.ged"), std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, since an empty one matches at every
// position.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Writes the byte order mark and then each character as one or two 16-bit units. The input must be
// valid UTF-8, because value() throws where no character can be decoded.
std::string utf16(const std::string& utf8, bool littleEndian) {
    std::string out = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    std::string_view rest = utf8;
    while (!rest.empty()) {
        std::size_t used = 0;
        char32_t c = decodeUtf8(rest, used).value();
        rest.remove_prefix(used);
        std::vector<char32_t> units = {c};
        // Characters above U+FFFF need a surrogate pair. For U+1F600 the rest after subtracting
        // 0x10000 is 0xF600; its upper bits, 0x3D, give D83D and its lower ten, 0x200, give DE00.
        if (c >= 0x10000)
            units = {0xD800 + ((c - 0x10000) >> 10), 0xDC00 + ((c - 0x10000) & 0x3FF)};
        for (char32_t u : units) {
            char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
            // Two-character strings keep zero bytes, which a C string would end at. The letter ü,
            // U+00FC, becomes FC 00 in little-endian order and 00 FC in big-endian.
            out += littleEndian ? std::string{low, high} : std::string{high, low};
        }
    }
    return out;
}

// Joins the bytes of the database files under their names, in the fixed order of PAF_FILE_NAMES,
// so one comparison covers the whole database. A file that is missing adds just its name.
std::string databaseFiles(const fs::path& dir) {
    std::string all;
    for (const char* name : PAF_FILE_NAMES) {
        std::ifstream in(dir / name, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        all += std::string(name) + ":" + bytes.str();
    }
    return all;
}

TEST(CharacterSet, EveryEncodingOfTheFamilyGivesTheSameDatabase) {
    const std::string utf8 = fixtureUtf8();
    // Without an ü in the fixture the replacements below would change no letters and the
    // comparison would prove little.
    ASSERT_NE(utf8.find("M\xC3\xBCller"), std::string::npos);
    // The inner replacement turns ü into the ANSEL mark and u, the next changes the declared
    // character set to match, and the outer one makes every line end a bare CR.
    const std::string ansel = replaced(
        replaced(replaced(utf8, "\xC3\xBC", "\xE8u"), "CHAR UTF-8", "CHAR ANSEL"), "\n", "\r");
    const std::string ansi =
        replaced(replaced(utf8, "\xC3\xBC", "\xFC"), "CHAR UTF-8", "CHAR ANSI");
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"UTF-8 with BOM", "\xEF\xBB\xBF" + utf8},
        {"UTF-16 LE", utf16(utf8, true)},
        {"UTF-16 BE", utf16(utf8, false)},
        {"ANSEL with CR line ends", ansel},
        {"ANSI", ansi},
    };
    TempDir dir;
    BuildReport plain = buildPafDatabase(utf8, dir.path() / "UTF8", {});
    ASSERT_TRUE(plain.built) << plain.error;
    const std::string expected = databaseFiles(dir.path() / "UTF8");
    // Shows that the reference database itself holds ü as code page 437 does; otherwise all the
    // encodings could agree on the same wrong letter.
    ASSERT_NE(expected.find("M\x81ller"), std::string::npos);
    for (const Case& c : cases) {
        const fs::path out = dir.path() / c.name;
        BuildReport report = buildPafDatabase(c.bytes, out, {});
        ASSERT_TRUE(report.built) << c.name << ": " << report.error;
        EXPECT_EQ(databaseFiles(out), expected) << c.name;
        EXPECT_EQ(report.notCarriedOver, plain.notCarriedOver) << c.name;
        // The sum must be 0 because the letters of the fixture have a place in code page 437.
        EXPECT_EQ(report.lettersWithoutMark + report.lettersUnmapped, 0) << c.name;
    }
}

TEST(CharacterSet, ChangedLettersAreCountedAndNamedByLine) {
    const std::string text =
        "0 HEAD\n1 CHAR ANSEL\n"
        "0 @I1@ INDI\n1 NAME Karel /\xE9"
        "Capek/\n1 BIRT\n2 PLAC \xB1"
        "od\xE2z, \xA4ingvellir \xC8\n"
        "0 TRLR\n";
    TempDir dir;
    BuildReport report = buildPafDatabase(text, dir.path() / "PAF", {});
    ASSERT_TRUE(report.built) << report.error;
    EXPECT_EQ(report.lettersWithoutMark, 3);
    EXPECT_EQ(report.lettersAsAscii, 1);
    EXPECT_EQ(report.lettersUnmapped, 1);
    ASSERT_EQ(report.notCarriedOver.size(), 2u);
    EXPECT_EQ(report.notCarriedOver[0], "line 4: letters changed: \xC4\x8C as C (Karel Capek)");
    EXPECT_EQ(report.notCarriedOver[1],
              "line 6: letters changed: \xC5\x82 as l, \xC5\xBA as z, \xC3\x9E as Th, "
              "\xE2\x82\xAC as ? (Karel Capek)");
    EXPECT_NE(summaryText(report).find("letters: 3 written without their mark, 1 written as ?\n"
                                       "letters: 1 written as their nearest ASCII\n"),
              std::string::npos)
        << summaryText(report);
}

// Punctuation and letters code page 437 does not hold, as their nearest ASCII; the letters
// it holds stay as they are.
TEST(NearestAscii, ReplacesWhatCodePage437LacksBeforeAQuestionMark) {
    struct Case {
        const char* utf8;
        const char* cp437;
        int asAscii;
        int unmapped;
    };
    const Case cases[] = {
        {"O\u2019Neill", "O'Neill", 1, 0},
        {"\u2018a\u2019 \u201Cb\u201D \u201Ec\u201D", "'a' \"b\" \"c\"", 6, 0},
        {"1850\u20131860 \u2014 \u2026", "1850-1860 - ...", 3, 0},
        {"\u0153uvre \u0152uvre", "oeuvre OEuvre", 2, 0},
        {"\u00DEorr \u00FEing \u00F0", "Thorr thing d", 2, 0},  // ð keeps its base letter
        {"\u2020 1850", "+ 1850", 1, 0},
        {"\u00AB\u00E9\u00BB \u00DF \u00E6", "\xAE\x82\xAF \xE1 \x91", 0, 0},  // held: « é » ß æ
        {"\u0259 \u20AC", "? ?", 0, 2},  // schwa and euro: nothing near in ASCII
    };
    for (const Case& c : cases) {
        FoldedText folded = foldToCp437(c.utf8);
        EXPECT_EQ(folded.cp437, c.cp437) << c.utf8;
        EXPECT_EQ(folded.asAscii, c.asAscii) << c.utf8;
        EXPECT_EQ(folded.unmapped, c.unmapped) << c.utf8;
        EXPECT_EQ(folded.romanized, 0) << c.utf8;
    }
}

TEST(LatinLetters, WriteOtherScriptsKeepingTheLettersCodePage437Holds) {
    struct Case {
        const char* utf8;
        const char* cp437;
        int romanized;
    };
    const Case cases[] = {
        {"1 NAME \u0418\u0432\u0430\u043D /\u0417\u044B\u043A\u043E\u0432/", "1 NAME Ivan /Zykov/",
         9},
        {"\u0391\u03BB\u03AD\u03BE\u03B1\u03BD\u03B4\u03C1\u03BF\u03C2", "Al\x82xandros", 10},
        {"\u5F35\u4E09", "zhang san", 2},  // the tone marks go as marks do
        {"M\u00FCller \u0418\u0432\u0430\u043D", "M\x81ller Ivan", 4},
        {"\u03C0 r\u00B2 \u03A3", "\xE3 r\xFD \xE4", 0},  // Greek code page 437 holds
    };
    for (const Case& c : cases) {
        FoldedText folded = foldToCp437(c.utf8);
        EXPECT_EQ(folded.cp437, c.cp437) << c.utf8;
        EXPECT_EQ(folded.romanized, c.romanized) << c.utf8;
        EXPECT_EQ(folded.unmapped, 0) << c.utf8;
        EXPECT_EQ(folded.withoutMark + folded.asAscii, 0) << c.utf8;
        EXPECT_TRUE(folded.changes.empty()) << c.utf8;
    }
}

TEST(LatinLetters, AreListedOnceAPerson) {
    const std::string text =
        "0 HEAD\n1 CHAR UTF-8\n"
        "0 @I1@ INDI\n1 NAME \u0418\u0432\u0430\u043D /\u0417\u044B\u043A\u043E\u0432/\n"
        "1 BIRT\n2 PLAC \u041C\u043E\u0441\u043A\u0432\u0430\n"
        "0 @I2@ INDI\n1 NAME Ann /Lee/\n1 DEAT\n2 PLAC \u0391\u03B8\u03AE\u03BD\u03B1\n"
        "0 TRLR\n";
    TempDir dir;
    BuildReport report = buildPafDatabase(text, dir.path() / "PAF", {});
    ASSERT_TRUE(report.built) << report.error;
    EXPECT_EQ(report.notCarriedOver,
              (std::vector<std::string>{
                  "line 4: written in Latin letters: \"\u0418\u0432\u0430\u043D "
                  "/\u0417\u044B\u043A\u043E\u0432/\" as \"Ivan /Zykov/\" (Ivan Zykov)",
                  "line 10: written in Latin letters: \"\u0391\u03B8\u03AE\u03BD\u03B1\" as "
                  "\"Athena\" (Ann Lee)"}));
    EXPECT_EQ(report.lettersInLatin, 20);
    EXPECT_EQ(report.lettersUnmapped, 0);
    EXPECT_NE(summaryText(report).find("letters: 20 written in Latin letters\n"), std::string::npos)
        << summaryText(report);
}

}  // namespace
