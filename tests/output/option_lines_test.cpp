/*
 * Checks the menu texts that buildOptionLines derives from the program's settings, paths and free
 * memory: the option items, their descriptions, the frames, the system box and the line about
 * notes. Each test sets the program state first and then builds, because the result is a set of
 * finished strings. Widths are checked along with wording, since the pieces have to line up on an
 * 80-column screen.
 */
#include "output/option_lines.h"

#include <gtest/gtest.h>

#include "tests/support/test_program.h"

namespace {

TEST(OptionLines, FollowTheSwitches) {
    struct Case {
        int printer, ascii, spreadsheet, notes;
        const char* item1;
        const char* item2;
        const char* item3;
        const char* item4;
    };
    const Case cases[] = {
        {0, 0, 0, 0, " 1 Print    (Printer)...OFF ", " 2 File  (ASCII file)...OFF ",
         " 3 Save (Spreadsheet)...OFF ", " 4 Notes             ...OFF "},
        {1, 1, 1, 1, " 1 Print ( 80 column)... ON ", " 2 File  ( 80 column)... ON ",
         " 3 Save to .dta file ... ON ", " 4 special notes to OUTPUT  "},
        {2, 2, 0, 2, " 1 Print (130 column)... ON ", " 2 File  (130 column)... ON ",
         " 3 Save (Spreadsheet)...OFF ", " 4 all notes will be output "},
    };
    for (const Case& c : cases) {
        TestRig rig;
        Settings& s = rig.program.settings;
        s.printerMode = c.printer;
        s.asciiFileMode = c.ascii;
        s.spreadsheetFileOn = c.spreadsheet;
        s.notesMode = c.notes;
        const OptionLines o = buildOptionLines(rig.program);
        EXPECT_EQ(o.items[1], std::string(c.item1) + "\xB3");
        EXPECT_EQ(o.items[2], std::string(c.item2) + "\xB3");
        EXPECT_EQ(o.items[3], std::string(c.item3) + "\xB3");
        EXPECT_EQ(o.items[4], std::string(c.item4) + "\xB3");
        // An item is 28 characters of text plus its right border, so it is one shorter than the
        // 30-character frame lines checked in the next test.
        for (int i = 1; i <= 10; ++i) {
            EXPECT_EQ(o.items[static_cast<std::size_t>(i)].size(), 29u) << i;
            EXPECT_LE(o.descriptions[static_cast<std::size_t>(i)].size(), 80u) << i;
        }
    }
}

TEST(OptionLines, FramesAndSystemBox) {
    TestRig rig;
    rig.program.settings.dataPath = "c:\\PAF\\";
    rig.program.settings.outputPath = "";
    rig.memory.setFreeBytes(1234567890);
    const OptionLines o = buildOptionLines(rig.program);
    EXPECT_EQ(o.outputTop, "\xDA" + std::string(6, '\xC4') + " OUTPUT OPTIONS " +
                               std::string(6, '\xC4') + "\xBF");
    EXPECT_EQ(o.outputBottom, "\xC0" + std::string(28, '\xC4') + "\xD9");
    // A hex escape takes in every hex digit that follows it. The blank or dash after each one here
    // ends it, so take care when changing the text next to an escape.
    EXPECT_EQ(o.hint, "\xB3 --\x1A To change select 8 \x1B-- \xB3");
    EXPECT_EQ(o.systemTop, "\xDA\xC4\xC4 SYSTEM OPTIONS \xC4\xC4\xBF");
    EXPECT_EQ(o.dataDrive, "\xB3 PAF data Drive c:  \xB3");
    EXPECT_EQ(o.outputDrive, "\xB3 Outputs to      :  \xB3") << "an empty path shows a blank";
    // The number is written with a leading blank, which counts among the 7 characters: "
    // 1234567890" becomes " 123456". A large value therefore shows its first six digits and is not
    // rounded or scaled.
    EXPECT_EQ(o.freeMemory, "\xB3  123456 Bytes free \xB3") << "cut to 7 characters";
    for (const std::string* line : {&o.outputTop, &o.outputBottom, &o.hint}) {
        EXPECT_EQ(line->size(), 30u);
    }
    for (const std::string* line : {&o.systemTop, &o.dataDrive, &o.outputDrive, &o.freeMemory}) {
        EXPECT_EQ(line->size(), 22u);
    }
}

TEST(OptionLines, DescriptionsAreCutToTheScreenWidth) {
    TestRig rig;
    rig.program.settings.notesMode = 2;
    const OptionLines o = buildOptionLines(rig.program);
    // This text is cut after 80 characters, in the middle of "<Enter>", while the shorter one for
    // item 9 is filled with blanks to 80.
    EXPECT_EQ(o.descriptions[5],
              " Make a change of primary colors on your monitor       ...Press 5 or C or <Enter");
    EXPECT_EQ(o.descriptions[4].size(), 79u);
    EXPECT_EQ(o.descriptions[9],
              " Press 9, G, or <Enter> when you see this, to Execute the output routine.       ");
}

TEST(OptionLines, NotesLine) {
    TestRig rig;
    Settings& s = rig.program.settings;
    EXPECT_EQ(buildOptionLines(rig.program).notesLine, "");
    s.notesMode = 1;
    // Slot 0 is not shown. Slots holding "**#**" are skipped rather than ending the list, so
    // "Census" in slot 3 still appears after the gap in slot 2. Each string is followed by two
    // blanks.
    s.noteSearchStrings = {"", "Born", "**#**", "Census", "**#**", "**#**", "**#**"};
    std::string expected = "Notes selected by: Born  Census  ";
    expected.resize(68, ' ');
    EXPECT_EQ(buildOptionLines(rig.program).notesLine, expected);
    // The strings are still set, but mode 2 ignores them. The line is 68 wide in both modes and
    // empty when notes are off.
    s.notesMode = 2;
    expected = " All notes will be output. ";
    expected.resize(68, ' ');
    EXPECT_EQ(buildOptionLines(rig.program).notesLine, expected);
}

}  // namespace
