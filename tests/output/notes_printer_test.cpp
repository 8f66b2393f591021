#include "output/notes_printer.h"

#include <gtest/gtest.h>

#include "core/configuration.h"
#include "core/control.h"
#include "output/output_files.h"
#include "paf/loaders.h"
#include "tests/support/paf_fixture.h"

namespace {

// Only the first line carries the paragraph mark. The list must not be empty, since front() is
// read unconditionally.
std::string paragraph(const std::vector<std::string>& lines) {
    std::string text = noteLine(lines.front(), true);
    for (std::size_t k = 1; k < lines.size(); ++k) text += noteLine(lines[k]);
    return text;
}

// Lines as KINSCOPE.OUT receives them.
std::string fileLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

class Notes : public ::testing::Test {
  protected:
    Notes() : rig(std::vector<std::string>{}) {}

    // One individual per notes text; returns its RIN.
    int personWithNotes(const std::string& text) {
        return fixture.addIndividual({.surname = "Kin", .notesRef = fixture.addNotes(text)});
    }
    // Call this after all individuals and notes are in the fixture. Pointing the output path at
    // the rig's directory is what lets the tests read the ASCII file back.
    void open() {
        openFixture(rig, fixture);
        p.settings.outputPath = rig.dir.str() + "\\";
        p.settings.asciiFileMode = 1;
    }
    void setStrings(const std::vector<std::string>& strings) {
        // Search strings are numbered from 1, and slot 0 is left alone. Writing the marker into
        // every slot without a string also clears what an earlier case left behind.
        for (int i = 1; i <= NOTE_SEARCH_STRING_COUNT; ++i) {
            const std::size_t k = static_cast<std::size_t>(i - 1);
            p.settings.noteSearchStrings[static_cast<std::size_t>(i)] =
                k < strings.size() ? strings[k] : NO_SEARCH_STRING;
        }
    }
    // Loads the individual as a report does and prints the notes; returns the lines written.
    std::string notesOf(int rin, int mode) {
        // Closing and emptying the file first means that each call returns just its own lines. The
        // second close comes before the read so that the output is complete on disk.
        closeAsciiFile(p);
        rig.dir.write(ASCII_FILE_NAME, "");
        p.settings.notesMode = mode;
        p.person.currentRin = rin;
        loadIndividual(p.paf());
        // A reference of 0 makes printNotes use the individual loaded just above. The counters
        // passed are the program's own, so they keep growing from call to call.
        printNotes(p, 0, p.out.screenLine, p.out.printerLine);
        closeAsciiFile(p);
        return rig.dir.read(ASCII_FILE_NAME);
    }

    PafFixture fixture;
    TestRig rig;
    Program& p = rig.program;
};

TEST_F(Notes, AllNotesSeparateParagraphsAndEndWithABlankLine) {
    const int two =
        personWithNotes(paragraph({"line 1", "line 2"}) + paragraph({"line 3", "line 4"}));
    const int none = fixture.addIndividual({.surname = "Kin"});
    const int hidden =
        personWithNotes(noteLine("before any paragraph") + paragraph({"!Private", "!", "a ! b"}));
    const int emptyText = personWithNotes("");
    open();
    // Four blanks separate two paragraphs and two blanks close the notes. A person without notes
    // still gets the closing line in this mode.
    EXPECT_EQ(notesOf(two, 2),
              fileLines({"  line 1", "  line 2", "    ", "  line 3", "  line 4", "  "}));
    EXPECT_EQ(notesOf(none, 2), fileLines({"  "}));
    EXPECT_EQ(notesOf(emptyText, 2), fileLines({"  "}));
    // Text ahead of the first paragraph prints too, with no separator after it. An exclamation
    // mark is dropped at the start of a line but kept inside one.
    EXPECT_EQ(notesOf(hidden, 2),
              fileLines({"  before any paragraph", "  Private", "  ", "  a ! b", "  "}));
    // The four calls wrote 6 + 1 + 1 + 5 lines, and all of them were counted.
    EXPECT_EQ(p.out.screenLine, 13);
}

TEST_F(Notes, SelectedParagraphsMatchTheirFirstLineExactly) {
    const std::string born = paragraph({"Born in Leeds", "baptised 1850"});
    const std::string bornLater = paragraph({"Moved to York", "Born again"});
    const std::string lowerCase = paragraph({"born in Ripon", "x"});
    struct Case {
        const char* what;
        std::string notes;
        std::vector<std::string> strings;
        std::vector<std::string> lines;
    };
    // A string may stand anywhere in a paragraph's first line, but case must agree: "Born" finds
    // neither "born in Ripon" nor the "Born again" on a second line. The closing blank line
    // appears only if the last paragraph was selected, so the first case ends without one. When
    // nothing is selected, nothing at all is written.
    const Case cases[] = {
        {"a match, then paragraphs that do not match",
         born + bornLater + lowerCase,
         {"Born"},
         {"  Born in Leeds", "  baptised 1850"}},
        {"the last paragraph matches",
         bornLater + born,
         {"Born"},
         {"  Born in Leeds", "  baptised 1850", "  "}},
        {"two matching paragraphs",
         born + lowerCase + born,
         {"Born"},
         {"  Born in Leeds", "  baptised 1850", "    ", "  Born in Leeds", "  baptised 1850",
          "  "}},
        {"the sixth string",
         born,
         {"a", "b", "c", "d", "e", "Leeds"},
         {"  Born in Leeds", "  baptised 1850", "  "}},
        {"lines before a paragraph never print", noteLine("Born loose") + born, {"loose"}, {}},
        {"no strings at all", born, {}, {}},
        {"no notes", "", {"Born"}, {}},
    };
    std::vector<int> rins;
    for (const Case& c : cases) rins.push_back(personWithNotes(c.notes));
    open();
    for (std::size_t k = 0; k < rins.size(); ++k) {
        SCOPED_TRACE(cases[k].what);
        // The strings are replaced for each case, while the database with all the notes is opened
        // just once.
        setStrings(cases[k].strings);
        EXPECT_EQ(notesOf(rins[k], 1), fileLines(cases[k].lines));
    }
}

TEST_F(Notes, TextRunsOnAcrossTheRecordsOfTheChain) {
    // 300 bytes of lines: the second line starts in the first record and ends in the second.
    const std::string first(200, 'a'), second(96, 'b');
    const int rin = personWithNotes(paragraph({first, second}));
    open();
    // The 200-character line reaches the file whole, neither cut nor wrapped.
    EXPECT_EQ(notesOf(rin, 2), fileLines({"  " + first, "  " + second, "  "}));
}

TEST_F(Notes, LoopingOrBrokenChainsVisitEachRecordOnce) {
    // Records whose text is all lines, no empty line: only the chain's end stops the text.
    const std::string a = noteLine(std::string(125, 'A')) + noteLine(std::string(125, 'B'));
    const std::string c = noteLine(std::string(125, 'C')) + noteLine(std::string(125, 'D'));
    ASSERT_EQ(a.size(), 254u);
    const int loopRin = personWithNotes(a + c);
    const int selfRin = personWithNotes(a);
    PafFixture::setInt16(fixture.notesRecord(2), 0,
                         1);  // the second record leads back to the first
    PafFixture::setInt16(fixture.notesRecord(3), 0, 3);  // a record that leads to itself
    const int pastEnd = fixture.addIndividual({.surname = "Kin", .notesRef = 77});
    const int negative = fixture.addIndividual({.surname = "Kin", .notesRef = -5});
    const int brokenLink = personWithNotes(a);
    PafFixture::setInt16(fixture.notesRecord(4), 0, 900);
    open();
    const std::string lineA = "  " + std::string(125, 'A'), lineB = "  " + std::string(125, 'B');
    const std::string lineC = "  " + std::string(125, 'C'), lineD = "  " + std::string(125, 'D');
    EXPECT_EQ(notesOf(loopRin, 2), fileLines({lineA, lineB, lineC, lineD, "  "}));
    EXPECT_EQ(notesOf(selfRin, 2), fileLines({lineA, lineB, "  "}));
    EXPECT_EQ(notesOf(brokenLink, 2), fileLines({lineA, lineB, "  "}));
    EXPECT_EQ(notesOf(pastEnd, 2), fileLines({"  "}));
    EXPECT_EQ(notesOf(negative, 2), fileLines({"  "}));
}

TEST_F(Notes, SelectListPassesItsOwnReferenceAndCounters) {
    const int first = personWithNotes(paragraph({"first person"}));
    const int second = personWithNotes(paragraph({"second person"}));
    open();
    p.settings.notesMode = 2;
    p.settings.printerMode = 1;
    p.out.reportKind = ReportKind::SelectSort;
    readIndividual(p.db, first);
    int screenLine = 3, printerLine = 10;
    printNotes(p, fixture.individualRecord(second).at(90), screenLine, printerLine);
    closeAsciiFile(p);
    EXPECT_EQ(rig.dir.read(ASCII_FILE_NAME), fileLines({"  second person", "  "}));
    EXPECT_EQ(rig.printer.bytes(), fileLines({"  second person", "  "}));
    EXPECT_EQ(screenLine, 5);
    EXPECT_EQ(printerLine, 12);
    EXPECT_EQ(p.out.screenLine, 0);
    EXPECT_EQ(rig.row(1), "  second person");
}

TEST_F(Notes, OutsideTheListTheEchoSwitchesChooseScreenAndPrinter) {
    const int rin = personWithNotes(paragraph({"a note"}));
    open();
    p.settings.printerMode = 1;
    p.out.reportKind = ReportKind::Identify;
    struct Case {
        int echoToScreen, echoToPrinter;
        bool onScreen, onPrinter;
    };
    const Case cases[] = {
        {1, 1, true, true},   // a family report
        {1, 0, true, false},  // an Identify search
        {0, 1, false, true},  // Identify's print of the individual found
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.echoToScreen << c.echoToPrinter);
        rig.screen.clear();
        const std::string printedBefore = rig.printer.bytes();
        p.out.echoToScreen = c.echoToScreen;
        p.out.echoToPrinter = c.echoToPrinter;
        EXPECT_EQ(notesOf(rin, 2), fileLines({"  a note", "  "}));
        EXPECT_EQ(rig.row(1), c.onScreen ? "  a note" : "");
        EXPECT_EQ(rig.printer.bytes().substr(printedBefore.size()),
                  c.onPrinter ? fileLines({"  a note", "  "}) : "");
    }
    // The Select/Sort list shows and prints its notes whatever the switches hold.
    p.out.reportKind = ReportKind::SelectSort;
    rig.screen.clear();
    const std::string printedBefore = rig.printer.bytes();
    p.out.echoToScreen = 0;
    p.out.echoToPrinter = 0;
    readIndividual(p.db, rin);
    int screenLine = 0, printerLine = 10;
    printNotes(p, fixture.individualRecord(rin).at(90), screenLine, printerLine);
    EXPECT_EQ(rig.row(1), "  a note");
    EXPECT_EQ(rig.printer.bytes().substr(printedBefore.size()), fileLines({"  a note", "  "}));
}

TEST_F(Notes, QuitAtThePagerAbandonsTheReport) {
    std::vector<std::string> lines;
    for (int k = 1; k <= 5; ++k) lines.push_back("line " + std::to_string(k));
    const int rin = personWithNotes(paragraph(lines));
    open();
    p.settings.asciiFileMode = 0;
    rig.keyboard.push("q");
    p.out.screenLine = 19;  // the pager stops at the third line
    p.settings.notesMode = 2;
    p.person.currentRin = rin;
    loadIndividual(p.paf());
    EXPECT_THROW(printNotes(p, 0, p.out.screenLine, p.out.printerLine), ReturnToTopMenu);
    EXPECT_EQ(p.out.reply, Answer::Quit);
    EXPECT_EQ(rig.keyboard.remaining(), 0u);
}

class ChooseNotes : public ::testing::Test {
  protected:
    void run(const std::vector<std::string>& answers) {
        // All answers are queued before the call. The check that no key remains proves that
        // exactly as many questions were asked as there were answers; an empty list means none
        // were asked.
        for (const std::string& answer : answers) {
            rig.keyboard.pushText(answer);
            rig.keyboard.push(std::string(1, KEY_ENTER));
        }
        chooseNotes(rig.program);
        EXPECT_EQ(rig.keyboard.remaining(), 0u);
    }
    const std::string& entry(int i) const {
        return rig.program.settings.noteSearchStrings[static_cast<std::size_t>(i)];
    }

    TestRig rig;
    Settings& s = rig.program.settings;
    // The explanation shown above the questions comes from a data file, so the files must be in
    // place before chooseNotes runs.
    ChooseNotes() { rig.installDataFiles(); }
};

TEST_F(ChooseNotes, StringsAreKeptAsTyped) {
    // Commas and outer blanks belong to the string. The empty third answer ends the questions and
    // is not stored itself.
    run({"Born, in Leeds", " lower case ", ""});
    EXPECT_EQ(s.notesMode, 1);
    EXPECT_EQ(entry(1), "Born, in Leeds");
    EXPECT_EQ(entry(2), " lower case ");
    for (int i = 3; i <= 6; ++i) EXPECT_EQ(entry(i), NO_SEARCH_STRING);
    bool prompted = false;
    for (int r = 1; r <= 24; ++r) {
        prompted = prompted || rig.row(r) == " INPUT Third search string, or";
    }
    EXPECT_TRUE(prompted);
    // The explanation above the questions is KINSCOPE.CFN text record 138 onwards.
    std::string record138 =
        rig.dir.read(CFN_FILE_NAME).substr(137 * CFN_RECORD_LENGTH, CFN_RECORD_LENGTH);
    // Trailing blanks go because the screen row is compared without them. For a blank record the
    // search gives npos, and npos + 1 wraps to 0, which erases everything.
    record138.erase(record138.find_last_not_of(' ') + 1);
    EXPECT_EQ(rig.row(1), record138);
}

TEST_F(ChooseNotes, SixStringsEndTheQuestions) {
    // No empty answer follows the sixth string: the questions stop by themselves once every slot
    // is filled.
    run({"1", "2", "3", "4", "5", "6"});
    EXPECT_EQ(s.notesMode, 1);
    EXPECT_EQ(entry(6), "6");
}

TEST_F(ChooseNotes, AllInAnyCaseSelectsEveryNote) {
    // The word is taken as a command in any mix of case and is not stored, while the strings typed
    // before it stay.
    run({"one", "two", "aLl"});
    EXPECT_EQ(s.notesMode, 2);
    EXPECT_EQ(entry(1), "one");
    EXPECT_EQ(entry(2), "two");
    EXPECT_EQ(entry(3), NO_SEARCH_STRING);
}

TEST_F(ChooseNotes, EnterAtOnceSelectsNothingAndTheNextChoiceTurnsNotesOff) {
    // Mode 1 without strings is a valid state in which printNotes writes nothing. The next call
    // finds notes switched on, by mode 1 or 2, and turns them off without asking.
    run({""});
    EXPECT_EQ(s.notesMode, 1);
    EXPECT_EQ(entry(1), NO_SEARCH_STRING);
    run({});
    EXPECT_EQ(s.notesMode, 0);
    s.notesMode = 2;
    run({});
    EXPECT_EQ(s.notesMode, 0);
}

}  // namespace
