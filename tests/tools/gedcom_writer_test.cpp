// The GEDCOM text written for a database: its records and lines, the text conversion, and the
// lines that are too long for one GEDCOM line.
#include "tools/paf2gedcom/gedcom_writer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/cp437.h"
#include "tests/support/paf_fixture.h"

namespace {

// Lets the expected text be written with plain newlines; each becomes the line end the writer
// uses.
std::string crlf(const std::string& lines) {
    std::string out;
    for (char c : lines) out += c == '\n' ? std::string(GEDCOM_LINE_END) : std::string(1, c);
    return out;
}

// Splits at complete line ends only, so a lone CR or LF stays inside its line where a test can see
// it. The step of 2 is the length of CR LF. When the text ends properly, the position after the
// last line end equals the size.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find(GEDCOM_LINE_END, at)) != std::string::npos;
         at = end + 2) {
        lines.push_back(text.substr(at, end - at));
    }
    EXPECT_EQ(at, text.size()) << "the last line has no line end";
    return lines;
}

// A small database built so that the expected text shows the gaps: empty middle fields, missing
// dates and places, a child without a surname, and a family with no members.
ExportDatabase twoPeople() {
    ExportDatabase db;
    db.title = "The M\x81ller Families";  // ü
    db.submitterName = "Clara Hale";
    // The empty second line must survive as a bare CONT, while the empty last line is left out.
    db.submitterAddress = {"418 Orchard Lane", "", "USA", ""};
    ExportPerson a;
    a.rin = 1;
    a.surname = "M\x81ller";
    // The unused middle slot leaves no double blank in the NAME line.
    a.given = {"Johann", "", "Ulrich"};
    a.sex = 'M';
    // An empty level between two filled ones keeps its commas, giving "Malmö, , Sweden"; empty
    // levels at the end disappear.
    a.birth = {storedPafDate(1690, 5, 6), {"Malm\x94", "", "Sweden", ""}};
    a.christening = {StoredDate{}, {"Lund", "", "", ""}};  // a place without a date
    a.death = {storedPafDate(1745, 0, 0, 1), {}};
    // The trailing blanks are padding and are not written.
    a.idNumber = "KS-1  ";
    // Two notes give two NOTE lines. The line holding only a blank comes out as a CONT without a
    // value.
    a.notes = {{"Born on a farm.", " ", "A cooper."}, {"!Source: register"}};
    a.marriages = {1};
    ExportPerson b;
    b.rin = 2;
    b.given = {"Anna", "", ""};
    b.sex = 'U';
    // Links the child to family 1 as FAMC. The family's own child list gives the CHIL line in the
    // other direction, so both sides have to be set here.
    b.parentsMrin = 1;
    db.people = {a, b};
    ExportFamily f;
    f.mrin = 1;
    f.husbandRin = 1;
    f.children = {2};
    f.marriage = {storedPafDate(1712, 0, 0, 3), {}};
    // A family with neither members nor events is still written, as its record line alone.
    ExportFamily empty;
    empty.mrin = 2;
    db.families = {f, empty};
    return db;
}

TEST(GedcomWriter, WritesHeadSubmitterIndividualsFamiliesAndTrailer) {
    // Compares the whole text, so a change in the order of records or of lines within a record
    // fails too.
    EXPECT_EQ(gedcomText(twoPeople()), crlf("0 HEAD\n"
                                            "1 SOUR KINSCOPE\n"
                                            "1 GEDC\n"
                                            "2 VERS 5.5.1\n"
                                            "2 FORM LINEAGE-LINKED\n"
                                            "1 CHAR UTF-8\n"
                                            "1 SUBM @U1@\n"
                                            "1 NOTE The Müller Families\n"
                                            "0 @U1@ SUBM\n"
                                            "1 NAME Clara Hale\n"
                                            "1 ADDR 418 Orchard Lane\n"
                                            "2 CONT\n"
                                            "2 CONT USA\n"
                                            "0 @I1@ INDI\n"
                                            "1 NAME Johann Ulrich /Müller/\n"
                                            "1 SEX M\n"
                                            "1 BIRT\n"
                                            "2 DATE 6 MAY 1690\n"
                                            "2 PLAC Malmö, , Sweden\n"
                                            "1 CHR\n"
                                            "2 PLAC Lund\n"
                                            "1 DEAT\n"
                                            "2 DATE ABT 1745\n"
                                            "1 REFN KS-1\n"
                                            "1 NOTE Born on a farm.\n"
                                            "2 CONT\n"
                                            "2 CONT A cooper.\n"
                                            "1 NOTE !Source: register\n"
                                            "1 FAMS @F1@\n"
                                            "0 @I2@ INDI\n"
                                            "1 NAME Anna //\n"
                                            "1 SEX U\n"
                                            "1 FAMC @F1@\n"
                                            "0 @F1@ FAM\n"
                                            "1 HUSB @I1@\n"
                                            "1 CHIL @I2@\n"
                                            "1 MARR\n"
                                            "2 DATE AFT 1712\n"
                                            "0 @F2@ FAM\n"
                                            "0 TRLR\n"));
}

// No stored byte can start a GEDCOM line of its own or pass for a pointer.
TEST(GedcomWriter, KeepsControlCharactersAndAtSignsInsideTheirValue) {
    ExportDatabase db;
    ExportPerson p;
    p.rin = 1;
    // CR and LF each become a blank. Left as they were, the rest of the surname would start a line
    // and read as the end of the file.
    p.surname = "Kin\r\n0 TRLR";
    p.given = {"A@b", "", ""};
    // The value @N1@ has the form of a pointer, so its signs are doubled. The tab becomes a blank
    // and nothing remains of the control character at the end.
    p.notes = {{"@N1@", "tab\there\x7F"}};
    db.people = {p};
    const std::string text = gedcomText(db);
    EXPECT_NE(text.find("1 NAME A@@b /Kin  0 TRLR/\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("1 NOTE @@N1@@\r\n2 CONT tab here\r\n"), std::string::npos) << text;
    const std::vector<std::string> lines = linesOf(text);
    // One trailer in all, and it is the last line.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "0 TRLR"), 1);
    EXPECT_EQ(lines.back(), "0 TRLR");
}

// The values of a line and its CONC lines, joined, with "@@" read back as "@".
std::string joinedValue(const std::vector<std::string>& lines, std::size_t first) {
    // The search starts at the tag, behind the level and its blank, so it finds the blank before
    // the value. For "1 NOTE text" that is position 6, and the value starts at 7.
    std::string value = lines[first].substr(lines[first].find(' ', 2) + 1);
    for (std::size_t k = first + 1; k < lines.size() && lines[k].rfind("2 CONC ", 0) == 0; ++k) {
        value += lines[k].substr(7);
    }
    std::string unescaped;
    // Unescaping waits until the pieces are joined. A doubled sign adds one "@" and the extra step
    // skips its second half.
    for (std::size_t k = 0; k < value.size(); ++k) {
        unescaped += value[k];
        if (value[k] == '@' && k + 1 < value.size() && value[k + 1] == '@') ++k;
    }
    return unescaped;
}

TEST(GedcomWriter, ContinuesLongTextsInConcLinesWithinTheLineLimit) {
    // Words of two-byte letters, blanks and escaped "@", long enough for several lines.
    std::string note;
    while (note.size() < 900)
        note +=
            "Gr\x81"
            "\xE1"
            "e @ an  der M\x81hle, ";                                 // ü ß
    // Each é takes two bytes in UTF-8, so this word is 600 bytes without a blank and tests
    // splitting inside a word.
    note += "und ein sehr langes Wort: " + std::string(300, '\x82');  // é
    ExportDatabase db;
    ExportPerson p;
    p.rin = 1;
    p.notes = {{note, "second line"}};
    db.people = {p};
    const std::vector<std::string> lines = linesOf(gedcomText(db));

    std::size_t noteAt = 0;
    while (lines[noteAt].rfind("1 NOTE ", 0) != 0) ++noteAt;
    std::size_t concs = 0;
    for (std::size_t k = noteAt; k < lines.size(); ++k) {
        const std::string& line = lines[k];
        // The limit includes the CR LF that linesOf removed, hence the 2.
        EXPECT_LE(line.size() + 2, MAX_GEDCOM_LINE) << k;
        if (line.rfind("2 CONC ", 0) != 0) continue;
        ++concs;
        // Never split at a blank, inside a letter or between the two signs of "@@".
        EXPECT_NE(line[7], ' ') << line;
        EXPECT_NE(lines[k - 1].back(), ' ') << lines[k - 1];
        // Bytes of the form 10xxxxxx continue a UTF-8 letter; a line starting with one would mean
        // a letter was cut in two.
        EXPECT_NE(static_cast<unsigned char>(line[7]) & 0xC0, 0x80) << line;
        // Counts the signs at the end of the previous line: "ab@@" has size 4 and its last other
        // character at 1, giving 2. An odd count would mean a pair was split.
        const std::size_t ats = lines[k - 1].size() - lines[k - 1].find_last_not_of('@') - 1;
        EXPECT_EQ(ats % 2, 0u) << lines[k - 1];
    }
    EXPECT_GE(concs, 5u);
    EXPECT_EQ(joinedValue(lines, noteAt),
              cp437ToUtf8(note.substr(0, note.find_last_not_of(' ') + 1)));
    // The CONC lines directly follow the NOTE, so the second line of the note comes right after
    // the last of them.
    EXPECT_EQ(lines[noteAt + concs + 1], "2 CONT second line");
}
}  // namespace
