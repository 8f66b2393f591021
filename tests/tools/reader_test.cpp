// Reading GEDCOM text: the line grammar, the refusals with their line numbers, the character
// sets, and the links made to go both ways.
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/gedcom2paf/family_tree.h"
#include "tools/gedcom2paf/gedcom_reader.h"
#include "tools/gedcom2paf/line_cursor.h"

namespace {

// Only a file that leaves nothing sound to build is refused: one that is no GEDCOM file at all,
// and one cut short before its TRLR.
TEST(GedcomReader, RefusesOnlyWhatLeavesNothingToBuild) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"0 HEAD\n0 @I1@ INDI\n1 NAME Ann /Ash/\n",
         "line 4: the file ends without TRLR: it may be cut short"},
        {"0 @I1@ INDI\n0 TRLR\n", "not a GEDCOM file: its first line is \"0 @I1@ INDI\""},
        {"%PDF-1.4\n%\xE2\xE3\n", "not a GEDCOM file: its first line is \"%PDF-1.4\""},
        {"\xEF\xBB\xBF\x1B[2J line one\n",
         "not a GEDCOM file: its first line is \"?[2J line one\""},
        {"Name,Born,Died,Place of birth,Place of death,Father,Mother\n",
         "not a GEDCOM file: its first line is \"Name,Born,Died,Place of birth,Place of d...\""},
        {"1 HEAD\n0 TRLR\n", "not a GEDCOM file: its first line is \"1 HEAD\""},
        {"", "not a GEDCOM file: it holds no lines"},
        {"\n  \n", "not a GEDCOM file: it holds no lines"},
    };
    for (const Case& c : cases) {
        try {
            readFamilyTree(readGedcom(c.text));
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// A line that does not follow the grammar, or whose level does not follow the line before it,
// is left out with the lines under it and listed; the rest of the file is read.
TEST(GedcomReader, LeavesOutBadLinesWithTheLinesUnderThem) {
    struct Case {
        const char* record;  // the lines between the HEAD (line 1) and the TRLR
        const char* notice;
        const char* name;  // of the first person, read after the bad line
    };
    const Case cases[] = {
        {"0 @I1@ INDI\nx INDI\n1 NAME Ann /Ash/\n",
         "line 3: a line must begin with its level number: left out", "Ann /Ash/"},
        {"0 @I1@ INDI\n2 DATE 1850\n3 TIME 10:00\n1 NAME Ann /Ash/\n",
         "line 3: level 2 does not follow the line before it: left out with the 1 line under it",
         "Ann /Ash/"},
        {"0 @I1@ INDI\n1\n2 DATE 1850\n1 NAME Ann /Ash/\n",
         "line 3: a line must have a tag: left out with the 1 line under it", "Ann /Ash/"},
        {"0 @I1@ INDI\n1 NAME Ann /Ash/\n0 @I2 INDI\n1 NAME Bob /Ash/\n1 SEX M\n",
         "line 4: unclosed @xref@: left out with the 2 lines under it", "Ann /Ash/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        const std::string text = std::string("0 HEAD\n") + c.record + "0 TRLR\n";
        FamilyTree tree = readFamilyTree(readGedcom(text));
        ASSERT_EQ(tree.people.size(), 1u);
        EXPECT_EQ(tree.people[0].name, c.name);
        ASSERT_EQ(tree.notices.size(), 1u);
        EXPECT_EQ(tree.notices[0].message(), c.notice);
    }
}

TEST(GedcomReader, ReadsEveryLineEndingAndIndentation) {
    for (const char* end : {"\n", "\r\n", "\r", "\n\r"}) {
        std::string text;
        for (const char* line : {"0 HEAD", "0 @I1@ INDI", "  1 NAME Ann /Ash/", "", "0 TRLR"}) {
            text += std::string(line) + end;
        }
        GedcomFile file = readGedcom(text);
        // HEAD and INDI; the closing TRLR is not kept as a record.
        ASSERT_EQ(file.records.size(), 2u);
        EXPECT_EQ(file.records[1].xref, "@I1@");
        EXPECT_EQ(file.records[1].childValue("NAME"), "Ann /Ash/");
        EXPECT_EQ(file.records[1].children[0].lineNumber, 3);
    }
}

TEST(GedcomReader, TurnsUtf8AndAnsiIntoCodePage437) {
    const std::string utf8 =
        "\xEF\xBB\xBF"
        "0 HEAD\n0 @I1@ INDI\n1 NAME J\xC3\xBCrg /\xC3\x85s\xC3\xA9/\n0 TRLR\n";
    // No CHAR line names the character set, so the bytes must decide: FC followed by a plain "r"
    // cannot be UTF-8. Both texts must give the same code page 437 bytes, 81 for ü, 8F for Å and
    // 82 for é.
    const std::string ansi = "0 HEAD\n0 @I1@ INDI\n1 NAME J\xFCrg /\xC5s\xE9/\n0 TRLR\n";
    for (const std::string& text : {utf8, ansi}) {
        GedcomFile file = readGedcom(text);
        EXPECT_EQ(file.records[1].childValue("NAME"), "J\x81rg /\x8Fs\x82/");
        EXPECT_TRUE(file.notices.empty());
    }
    // Code page 437 has no euro sign, so it becomes "?" and a notice names its line.
    GedcomFile euro = readGedcom("0 HEAD\n0 @I1@ INDI\n1 NAME \xE2\x82\xAC /Ash/\n0 TRLR\n");
    EXPECT_EQ(euro.records[1].childValue("NAME"), "? /Ash/");
    ASSERT_EQ(euro.notices.size(), 1u);
    EXPECT_NE(euro.notices[0].message().find("line 3"), std::string::npos);
}

TEST(FamilyTreeLinks, GoBothWaysAndDropWhatCannotBeKept) {
    const char* text =
        "0 HEAD\n"
        "0 @I1@ INDI\n1 SEX M\n1 FAMS @F2@\n1 FAMS @F1@\n1 _MILT yes\n"  // lines 2-6
        "0 @I2@ INDI\n1 SEX F\n"                                         // no FAMS: from WIFE
        "0 @I3@ INDI\n1 FAMC @F1@\n1 FAMC @F2@\n"                        // two parents' families
        "0 @I4@ INDI\n"                                                  // only CHIL names it
        "0 @I5@ INDI\n1 FAMC @F1@\n"                                     // FAMC, no CHIL
        "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I4@\n1 CHIL @I3@\n1 CHIL @I9@\n"
        "0 @F2@ FAM\n1 HUSB @I1@\n1 CHIL @I3@\n"
        "0 TRLR\n";
    FamilyTree tree = readFamilyTree(readGedcom(text));
    ASSERT_EQ(tree.people.size(), 5u);
    // The numbers are places in tree.families, counted from 0: @F2@ is 1 and comes first because
    // the person's first FAMS names it, though @F1@ stands first in the file.
    EXPECT_EQ(tree.people[0].marriages, (std::vector<int>{1, 0}));  // the person's FAMS order
    EXPECT_EQ(tree.people[1].marriages, (std::vector<int>{0}));
    // @I3@ names two parents' families and the first FAMC wins. That is why @F2@ ends up without
    // children below, although its own CHIL names @I3@.
    EXPECT_EQ(tree.people[2].parentFamily, 0);
    EXPECT_EQ(tree.people[3].parentFamily, 0);
    // @I4@ and @I3@ come from the CHIL lines, the unknown @I9@ is dropped, and @I5@, known only
    // from its own FAMC, goes last.
    EXPECT_EQ(tree.families[0].children, (std::vector<int>{3, 2, 4}));  // CHIL order, then FAMC
    EXPECT_TRUE(tree.families[1].children.empty());
    std::string notices;
    // Joined into one text so that the checks do not depend on the order of the notices.
    for (const Notice& n : tree.notices) notices += n.message() + "\n";
    EXPECT_NE(notices.find("line 6: _MILT"), std::string::npos) << notices;
    EXPECT_NE(notices.find("line 11: second parents' family @F2@"), std::string::npos) << notices;
    EXPECT_NE(notices.find("line 20: @I9@ is not in the file"), std::string::npos) << notices;
}

TEST(FamilyTreeRecords, TakeNotesSubmitterAndTitle) {
    const char* text =
        "0 HEAD\n1 SUBM @U2@\n1 FILE FAMILY.GED\n"
        "0 @U1@ SUBM\n1 NAME Someone Else\n"
        "0 @U2@ SUBM\n1 NAME Ada Recorder\n1 ADDR 12 Archive Row\n2 CONT Provo, UT 84601\n"
        "0 @I1@ INDI\n1 NOTE First line\n2 CONC  goes on\n2 CONT second line\n1 NOTE @N1@\n"
        "1 NOTE @N2@\n"
        "0 @N1@ NOTE Kept apart\n1 CONT and joined\n"
        "0 @S1@ SOUR\n1 TITL Parish register\n"
        "0 TRLR\n";
    FamilyTree tree = readFamilyTree(readGedcom(text));
    EXPECT_EQ(tree.title, "FAMILY.GED");  // without a HEAD NOTE the file name
    // The HEAD points to @U2@, so the earlier submitter @U1@ is passed over.
    EXPECT_EQ(tree.submitter.name, "Ada Recorder");
    EXPECT_EQ(tree.submitter.addressLines,
              (std::vector<std::string>{"12 Archive Row", "Provo, UT 84601"}));
    // Three NOTE lines give two notes, because @N2@ has no record.
    ASSERT_EQ(tree.people[0].notes.size(), 2u);
    // CONC adds its value with nothing in between. Of the two spaces after the tag the first only
    // separates, so " goes on" brings its own blank; CONT starts a new line.
    EXPECT_EQ(tree.people[0].notes[0].lines,
              (std::vector<std::string>{"First line goes on", "second line"}));
    EXPECT_EQ(tree.people[0].notes[1].lines,
              (std::vector<std::string>{"Kept apart", "and joined"}));
    ASSERT_EQ(tree.notices.size(), 2u);
    EXPECT_NE(tree.notices[0].message().find("line 15: note @N2@"), std::string::npos);
    EXPECT_NE(tree.notices[1].message().find("line 18: SOUR record"), std::string::npos);
}

// "@@" in text is one "@"; only a value that is a single @xref@ points to a record.
TEST(FamilyTreeRecords, ReadDoubledAtSignsInTextAsOne) {
    const char* text =
        "0 HEAD\n"
        "0 @I1@ INDI\n1 NAME Ann@@Home /Lee/\n1 NOTE @@ home @@\n1 NOTE mail ann@@example.org\n"
        "1 NOTE @N1@\n"
        "0 @N1@ NOTE kept @@ apart\n"
        "0 TRLR\n";
    FamilyTree tree = readFamilyTree(readGedcom(text));
    ASSERT_EQ(tree.people.size(), 1u);
    EXPECT_EQ(tree.people[0].name, "Ann@Home /Lee/");
    ASSERT_EQ(tree.people[0].notes.size(), 3u);
    // This value begins and ends with "@" and must still be read as text, not as a pointer to a
    // record.
    EXPECT_EQ(tree.people[0].notes[0].lines, (std::vector<std::string>{"@ home @"}));
    EXPECT_EQ(tree.people[0].notes[1].lines, (std::vector<std::string>{"mail ann@example.org"}));
    EXPECT_EQ(tree.people[0].notes[2].lines, (std::vector<std::string>{"kept @ apart"}));
    // A text value mistaken for a pointer would show up here as a note that is not in the file.
    EXPECT_TRUE(tree.notices.empty());
}

}  // namespace

namespace {

TEST(FamilyTreeLinks, LeaveOutDuplicatesAndAPersonAsHisOwnParentOrChild) {
    const char* text =
        "0 HEAD\n"
        "0 @I1@ INDI\n1 FAMS @F1@\n1 FAMS @F1@\n1 FAMC @F1@\n"  // lines 2-5: own father
        "0 @I2@ INDI\n1 FAMC @F1@\n1 FAMC @F1@\n"               // lines 6-8
        "0 @I3@ INDI\n"                                         // line 9
        "0 @F1@ FAM\n1 HUSB @I1@\n1 HUSB @I3@\n1 CHIL @I2@\n1 CHIL @I2@\n1 CHIL @I1@\n"
        "0 TRLR\n";  // the family: lines 10-15
    FamilyTree tree = readFamilyTree(readGedcom(text));
    EXPECT_EQ(tree.families[0].husband, 0);
    EXPECT_EQ(tree.families[0].children, (std::vector<int>{1}));
    EXPECT_EQ(tree.people[0].marriages, (std::vector<int>{0}));
    // -1 means no parents' family; 0 would be the first family in the file.
    EXPECT_EQ(tree.people[0].parentFamily, -1);
    // @I3@ is the second HUSB and is left out, so no marriage may be linked back to that person
    // either.
    EXPECT_TRUE(tree.people[2].marriages.empty());
    std::vector<std::string> messages;
    for (const Notice& n : tree.notices) messages.push_back(n.message());
    std::sort(messages.begin(), messages.end());
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "line 12: second HUSB of the family left out",
                            "line 14: CHIL @I2@ given twice: left out",
                            "line 15: @I1@ cannot be a child in own family @F1@: left out",
                            "line 4: FAMS @F1@ given twice: left out",
                            "line 5: @I1@ cannot be a child in own family @F1@: left out",
                            "line 8: FAMC @F1@ given twice: left out",
                        }));
}

// A second record of an xref is left out and listed; the first keeps the xref and its links.
TEST(FamilyTreeRecords, KeepTheFirstOfTwoRecordsOfAnXref) {
    const char* text =
        "0 HEAD\n"
        "0 @I1@ INDI\n1 NAME Ann /Ash/\n1 FAMS @F1@\n"     // lines 2-4
        "0 @I2@ INDI\n1 NAME Bob /Ash/\n1 FAMS @F1@\n"     // lines 5-7
        "0 @I1@ INDI\n1 NAME Anne /Asher/\n1 FAMC @F1@\n"  // lines 8-10: left out
        "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n"           // lines 11-13
        "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n"           // lines 14-16: left out
        "0 @N1@ NOTE first\n0 @N1@ NOTE second\n"          // lines 17-18
        "0 TRLR\n";
    FamilyTree tree = readFamilyTree(readGedcom(text));
    ASSERT_EQ(tree.people.size(), 2u);
    ASSERT_EQ(tree.families.size(), 1u);
    EXPECT_EQ(tree.people[0].name, "Ann /Ash/");
    EXPECT_EQ(tree.families[0].husband, 1);
    EXPECT_EQ(tree.families[0].wife, 0);
    EXPECT_TRUE(tree.families[0].children.empty());
    EXPECT_EQ(tree.people[0].parentFamily, -1);
    std::vector<std::string> messages;
    for (const Notice& n : tree.notices) messages.push_back(n.message());
    EXPECT_EQ(messages,
              (std::vector<std::string>{
                  "line 18: @N1@ is defined twice: this record left out, its links go to the "
                  "one at line 17",
                  "line 8: @I1@ is defined twice: this record left out, its links go to the one "
                  "at line 2",
                  "line 14: @F1@ is defined twice: this record left out, its links go to the one "
                  "at line 11",
              }));
}

}  // namespace

namespace {

// A file read a block at a time gives the lines a text held whole gives, whatever falls at
// the ends of the blocks: a two-character line end, a line longer than a block.
TEST(SourceLines, GiveTheLinesOfTheWholeTextAcrossBlocks) {
    std::string text;
    const char* ends[] = {"\n", "\r\n", "\r", "\n\r", "\r\r", "\n\n"};
    for (int i = 0; text.size() < 3 * 256 * 1024; ++i) {
        text += std::string(static_cast<std::size_t>(i % 97), static_cast<char>('a' + i % 26)) +
                ends[i % 6];
        if (i == 5000) text += std::string(600 * 1024, 'L') + "\r\n";
    }
    text += "last line without an end";
    TextSource source(text);
    SourceLines blocks(source);
    LineCursor whole(text);
    std::size_t lines = 0;
    for (std::string_view expected; whole.next(expected); ++lines) {
        std::string_view line;
        ASSERT_TRUE(blocks.next(line)) << lines;
        ASSERT_EQ(line, expected) << lines;
        EXPECT_EQ(text.compare(blocks.lineOffset(), line.size(), line), 0) << lines;
    }
    std::string_view extra;
    EXPECT_FALSE(blocks.next(extra));
    EXPECT_GT(lines, 5000u);
}

}  // namespace
