// The output-options menu: its picture, the bar, the key table and the three output toggles.
#include <gtest/gtest.h>

#include "core/control.h"
#include "output/output_options.h"
#include "tests/output/help_fixture.h"
#include "tests/output/output_rig.h"

namespace {

const std::string UP = extendedKey(scan::UP);
const std::string DOWN = extendedKey(scan::DOWN);
// Columns count from 1, so the box covers columns 25 to 54, and an offset into a row's text is one
// less than its column.
constexpr int BOX_COLUMN = 25;
constexpr int BOX_WIDTH = 30;

// Row 2 + item holds the item; the text between the box edges.
std::string itemRow(const ScreenRows& rows, int item) {
    std::string text = rows[static_cast<std::size_t>(2 + item)];
    // ScreenRows drops trailing blanks, so the row is first padded to 54 characters. Without that,
    // substr would throw for a very short row and return fewer than 30 characters for one that
    // ends inside the box.
    text.resize(BOX_COLUMN - 1 + BOX_WIDTH, ' ');
    return text.substr(BOX_COLUMN - 1, BOX_WIDTH);
}

// Cuts columns 5 to 74 out of the status row. The text comes from the live screen, not from a
// recorded ScreenRows, so trailing blanks are kept and expected texts must be padded to 70.
std::string statusText(const Screen& screen) {
    return screen.rowText(STATUS_ROW).substr(4, 70);
}

// Runs the menu until the script ends in a transfer of control; returns what was thrown.
enum class Outcome { TopMenu, Quit, ScriptEnded };
// KeyScriptEnded comes from WatchingKeyboard when a key is asked for and none is left. That read
// has already recorded the screen, so a run ending this way has one more entry in keys.seen than
// keys pushed, and the screen stays as last drawn.
Outcome runMenu(Program& p) {
    try {
        runOutputOptions(p);
    } catch (const ReturnToTopMenu&) {
        return Outcome::TopMenu;
    } catch (const QuitProgram&) {
        return Outcome::Quit;
    } catch (const KeyScriptEnded&) {
        return Outcome::ScriptEnded;
    }
    // The menu is expected to leave only by throwing. A plain return is recorded as a failure, and
    // the value below merely satisfies the return type.
    ADD_FAILURE() << "runOutputOptions returned";
    return Outcome::ScriptEnded;
}

// Ten reads are expected: three rounds of Down, Down, toggle, then "q". State s is first seen at
// read 3 * s, with the bar back on Go, and at read 3 * s + 2 with the bar on item 1. For s = 1
// these are reads 3 and 5.
TEST(OutputOptionsMenu, PrinterTogglesThroughItsThreeStates) {
    struct Case {
        const char* label;
        const char* description;
    };
    // The fourth entry repeats the first, which checks that the third toggle wraps from 130
    // columns back to off.
    const Case states[] = {
        {" 1 Print    (Printer)...OFF ",
         " Output will not be printed.              ...Press 1 or P or <Enter> to toggle."},
        {" 1 Print ( 80 column)... ON ",
         " Output will be printed.    80 column print     +++  Printer MUST be On-Line!!!"},
        {" 1 Print (130 column)... ON ",
         " Output will be printed.   130 column print     +++  Printer MUST be On-Line!!!"},
        {" 1 Print    (Printer)...OFF ",
         " Output will not be printed.              ...Press 1 or P or <Enter> to toggle."},
    };
    OutputRig r;
    // In each state: Down twice brings the bar from Go over Quit to item 1, whose description
    // row 1 then shows; "1", "P" and "p" all toggle.
    for (const char* toggle : {"1", "P", "p"}) {
        r.keys.push(2, DOWN);
        r.keys.push(toggle);
    }
    r.keys.push("q");
    EXPECT_EQ(runMenu(r.p), Outcome::Quit);

    ASSERT_EQ(r.keys.seen.size(), 3u * std::size(states) - 2);
    for (std::size_t s = 0; s < std::size(states); ++s) {
        SCOPED_TRACE(s);
        const ScreenRows& entry = r.keys.seen[3 * s];
        EXPECT_EQ(itemRow(entry, 1), "\xB3" + std::string(states[s].label) + "\xB3");
        // The last state is drawn only once before "q" ends the run: for s = 3 the second index
        // would be 11, past the ten recorded reads.
        if (s + 1 < std::size(states)) {
            const ScreenRows& onItem1 = r.keys.seen[3 * s + 2];
            EXPECT_EQ(onItem1[1], states[s].description);
            // Only the left edge changes under the bar: \x1A replaces \xB3 there, while the right
            // edge stays \xB3.
            EXPECT_EQ(itemRow(onItem1, 1), "\x1A" + std::string(states[s].label) + "\xB3");
        }
    }
    // Going from off to 80 columns sends nothing. Entering 130 columns sends \x0F and switching
    // off from there sends \x12, both followed by CR LF.
    EXPECT_EQ(r.printed(), "\x0F\r\n\x12\r\n");
    EXPECT_EQ(r.p.settings.printerMode, 0);
}

TEST(OutputOptionsMenu, PrinterLineWidthFollowsTheMode) {
    OutputRig r;
    // 100 characters lie between the two widths, so the same line is split as 80 + 20 in the first
    // mode and stays whole in the second.
    const std::string wide(100, 'x');
    togglePrinter(r.p);  // 80 columns: the long line continues on the next printer line
    printLine(r.p, wide);
    togglePrinter(r.p);  // 130 columns: it fits
    printLine(r.p, wide);
    EXPECT_EQ(r.printed(), std::string(80, 'x') + "\r\n" + std::string(20, 'x') + "\r\n" +
                               "\x0F\r\n" + wide + "\r\n");
}

TEST(OutputOptionsMenu, AsciiFileOpensOnceAndKeepsEarlierText) {
    OutputRig r;
    r.rig.dir.write(ASCII_FILE_NAME, "earlier report\r\n");
    toggleAsciiFile(r.p);
    ASSERT_EQ(r.p.settings.asciiFileMode, 1);
    // The address is kept to prove below that going from 80 to 130 columns leaves the same file
    // object open, not a second one opened on the same file.
    const AppendFile* opened = r.p.outputFiles.asciiFile.get();
    ASSERT_NE(opened, nullptr);
    writeAsciiLine(r.p, "eighty");
    toggleAsciiFile(r.p);
    EXPECT_EQ(r.p.settings.asciiFileMode, 2);
    EXPECT_EQ(r.p.outputFiles.asciiFile.get(), opened);
    writeAsciiLine(r.p, "one thirty");
    toggleAsciiFile(r.p);
    EXPECT_EQ(r.p.settings.asciiFileMode, 0);
    EXPECT_EQ(r.p.outputFiles.asciiFile, nullptr);
    EXPECT_EQ(r.asciiFile(), "earlier report\r\neighty\r\none thirty\r\n");
}

TEST(OutputOptionsMenu, FileAndSpreadsheetLabelsFollowTheirToggles) {
    struct Case {
        const char* key;
        int item;
        const char* label;
    };
    // The order matters, since a press acts on the state the one before it left: item 2 goes from
    // off to 80, 130 and off again, item 3 from off to on and off again.
    const Case presses[] = {
        {"2", 2, " 2 File  ( 80 column)... ON "}, {"f", 2, " 2 File  (130 column)... ON "},
        {"F", 2, " 2 File  (ASCII file)...OFF "}, {"3", 3, " 3 Save to .dta file ... ON "},
        {"s", 3, " 3 Save (Spreadsheet)...OFF "},
    };
    OutputRig r;
    r.rig.dir.write(SPREADSHEET_FILE_NAME, "1,2,\r\n");
    for (const Case& c : presses) r.keys.push(c.key);
    r.keys.push("Q");
    EXPECT_EQ(runMenu(r.p), Outcome::Quit);
    ASSERT_EQ(r.keys.seen.size(), std::size(presses) + 1);
    // Read 0 shows the menu before any key, so the effect of press k is on read k + 1. "Q" answers
    // the last of the six reads.
    for (std::size_t k = 0; k < std::size(presses); ++k) {
        SCOPED_TRACE(presses[k].key);
        EXPECT_EQ(itemRow(r.keys.seen[k + 1], presses[k].item),
                  "\xB3" + std::string(presses[k].label) + "\xB3");
    }
    // Switching the file on creates it even though no line is written, and switching it off leaves
    // it on disk. The spreadsheet file written beforehand keeps its bytes through an on and off
    // without output.
    EXPECT_TRUE(r.asciiFileExists());
    EXPECT_EQ(r.rig.dir.read(SPREADSHEET_FILE_NAME), "1,2,\r\n");
    EXPECT_EQ(r.p.outputFiles.spreadsheetFile, nullptr);
}

TEST(OutputOptionsMenu, BarStartsAtGoAndWrapsBothWays) {
    OutputRig r;
    r.keys.push(DOWN);  // 10
    r.keys.push(DOWN);  // 1: Down from 10 wraps
    r.keys.push(UP);    // 10: Up from 1 wraps
    r.keys.push("x");   // not in the table: redrawn, the bar stays on 10
    r.keys.push(UP);    // 9
    EXPECT_EQ(runMenu(r.p), Outcome::ScriptEnded);
    // The item under the bar at six reads: one before the first key and one after each of the five
    // keys. The last read finds no key and ends the run.
    const int expected[] = {9, 10, 1, 10, 10, 9};
    ASSERT_EQ(r.keys.seen.size(), std::size(expected));
    for (std::size_t k = 0; k < std::size(expected); ++k) {
        SCOPED_TRACE(k);
        // Looking at the ten items, not only the expected one, also proves that the bar has left
        // its old row.
        for (int item = 1; item <= 10; ++item) {
            EXPECT_EQ(itemRow(r.keys.seen[k], item)[0], item == expected[k] ? '\x1A' : '\xB3');
        }
    }
    EXPECT_EQ(r.keys.seen[0][1],
              " Press 9, G, or <Enter> when you see this, to Execute the output routine.");
    EXPECT_EQ(r.keys.seen[2][1].substr(0, 25), " Output will not be print");

    // The highlighted row: frame colour on its edges, the bar colour on the 28 cells between.
    const Screen& screen = r.screen();
    // The last Up left the bar on item 9, which is on row 11. Row 12 is item 10 and shows the
    // colour of a row without the bar.
    const int row = 2 + 9;
    EXPECT_EQ(screen.cell(row, BOX_COLUMN).attr, r.p.display.menuFrameColor);
    for (int column = BOX_COLUMN + 1; column < BOX_COLUMN + BOX_WIDTH - 1; ++column) {
        EXPECT_EQ(screen.cell(row, column).attr, r.p.display.barAttribute);
    }
    EXPECT_EQ(screen.cell(row, BOX_COLUMN + BOX_WIDTH - 1).attr, r.p.display.menuFrameColor);
    EXPECT_EQ(screen.cell(row + 1, BOX_COLUMN + 1).attr, r.p.display.menuFrameColor);
}

TEST(OutputOptionsMenu, KeysThatLeaveTheMenu) {
    struct Case {
        std::vector<std::string> keys;
        Outcome outcome;
    };
    // An item can be reached by digit, by letter in either case, or by the bar and Enter: "0", "q"
    // and Down then Enter from Go all quit.
    const Case cases[] = {
        {{ESC}, Outcome::TopMenu},
        {{"6"}, Outcome::TopMenu},
        {{"r"}, Outcome::TopMenu},
        {{extendedKey(scan::INSERT)}, Outcome::TopMenu},  // scan code 82 is "R"
        {{"0"}, Outcome::Quit},
        {{"Q"}, Outcome::Quit},
        {{"q"}, Outcome::Quit},
        {{DOWN, ENTER}, Outcome::Quit},
        {{ENTER}, Outcome::TopMenu},  // Go with no Select/Sort pending
        {{"g"}, Outcome::TopMenu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.keys));
        OutputRig r;
        for (const std::string& key : c.keys) r.keys.push(key);
        EXPECT_EQ(runMenu(r.p), c.outcome);
        // An empty script shows that the last key, not an earlier one, ended the menu.
        EXPECT_EQ(r.keys.remaining(), 0u);
        EXPECT_EQ(r.printed(), "");
    }
}

// Of the seven reads, 0, 1, 3, 5 and 6 show the menu, 2 the help page and 4 the heading menu. The
// bar is first moved to item 10, so finding it on 9 at read 3 shows a fresh start and not a bar
// that never moved.
TEST(OutputOptionsMenu, HelpAndHeadingsComeBackToTheMenu) {
    OutputRig r;
    r.rig.dir.write(HELP_FILE_NAME, completeHelpFile(10));
    writeConfiguration(r.rig.dir, {{8, "ORDER OF OUTPUT HEADINGS"}, {9, "choose a set"}});
    r.keys.push(DOWN);
    r.keys.push("h");  // typed "H" (72) is Help, not the Up key
    r.keys.push(ESC);  // leaves the help page
    r.keys.push("O");
    r.keys.push("0");  // leaves the heading menu
    r.keys.push("P");  // typed "P" (80) is Print, not the Down key
    EXPECT_EQ(runMenu(r.p), Outcome::ScriptEnded);
    const auto& seen = r.keys.seen;
    ASSERT_EQ(seen.size(), 7u);
    EXPECT_NE(seen[2][1].find("KINSCOPE PROGRAM HELP               Page  10"), std::string::npos);
    EXPECT_EQ(seen[2][2], "page 10 line 1");
    EXPECT_EQ(seen[4][1], "ORDER OF OUTPUT HEADINGS");
    for (std::size_t k : {3u, 5u, 6u}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(itemRow(seen[k], 9)[0], '\x1A');  // each return starts again at Go
        // Row 2 carries the top edge of the box, so this shows that the frame was drawn again
        // after the other screen.
        EXPECT_EQ(seen[k][2].substr(BOX_COLUMN - 1, 7), "\xDA\xC4\xC4\xC4\xC4\xC4\xC4");
    }
    EXPECT_EQ(r.p.settings.printerMode, 1);
}

TEST(OutputOptionsMenu, StatusLineMessages) {
    struct Case {
        ReportKind reportKind;
        int spreadsheetFileOn;
        int printerMode;
        std::string text;
        int attribute;
    };
    const std::string go = "  Go returns to TOP MENU to make job selection!";
    const std::string dta = " WARNING Save file for Spreadsheet only works with 7 Select";
    const std::string printer = "     Printer must be ON-LINE ";
    const Case cases[] = {
        {ReportKind::None, 0, 0, go, 0x1E},
        {ReportKind::SelectSort, 0, 0, "", -1},
        {ReportKind::SelectSort, 1, 0, dta, 0x4E},
        {ReportKind::None, 1, 0, dta, 0x4E},
        {ReportKind::SelectSort, 0, 2, printer, 0xCE},
        {ReportKind::SelectSort, 1, 1, printer, 0xCE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        OutputRig r;
        r.p.out.reportKind = c.reportKind;
        r.p.settings.spreadsheetFileOn = c.spreadsheetFileOn;
        r.p.settings.printerMode = c.printerMode;
        EXPECT_EQ(runMenu(r.p), Outcome::ScriptEnded);
        std::string expected = c.text;
        expected.resize(70, ' ');
        EXPECT_EQ(statusText(r.screen()), expected);
        if (c.attribute >= 0) {
            EXPECT_EQ(r.screen().cell(STATUS_ROW, 5).attr, c.attribute);
        }
    }
}

TEST(OutputOptionsMenu, SummaryRowsAndNotesLine) {
    OutputRig r;
    r.p.headings.selectDescription = "Males";
    r.p.headings.sortDescription = "Surname";
    r.p.headings.headingOrderText = " GivenNames Surname RIN";
    r.p.settings.notesMode = 2;
    EXPECT_EQ(runMenu(r.p), Outcome::ScriptEnded);
    const Screen& screen = r.screen();
    auto summary = [&](int row) { return screen.rowText(row).substr(4, 70); };
    auto padded = [](std::string text, std::size_t width) {
        text.resize(width, ' ');
        return text;
    };
    EXPECT_EQ(summary(19), padded(" Your Select/Sort/Order options are: " + std::string(10, ' ') +
                                      "Date is 12-22-2026",
                                  70));
    EXPECT_EQ(summary(20), padded(" SELECT  Males", 70));
    EXPECT_EQ(summary(21), padded(" SORT  Surname", 70));
    EXPECT_EQ(summary(22), padded(" ORDER   GivenNames Surname RIN", 70));
    EXPECT_EQ(screen.cell(20, 5).attr, r.p.display.barAttribute);
    EXPECT_EQ(screen.cell(20, 74).attr, r.p.display.barAttribute);
    EXPECT_EQ(screen.rowText(23).substr(4, 68), padded(" All notes will be output. ", 68));
    EXPECT_EQ(screen.cell(23, 5).attr, 0x02);
    EXPECT_EQ(screen.cell(23, 72).attr, 0x02);

    EXPECT_EQ(r.keys.seen[0][14].substr(19), " To move highlighted-select-bar use \x19 \x18 keys");
    EXPECT_EQ(r.keys.seen[0][15].substr(12),
              "Select may also be made by pressing Number or Capital letter");
    EXPECT_EQ(screen.cell(14, 20).attr, 0x4E);
    EXPECT_EQ(screen.cell(15, 72).attr, 0x4E);
}

}  // namespace
