/*
 * Drives the top menu with scripted keys and checks the bar chosen, the highlight and the picture
 * around it. topMenu returns a number from 1 to 10 as soon as a key chooses a bar. If the keys run
 * out first, it throws KeyScriptEnded and leaves the screen as last drawn, which is how the
 * drawing tests get to see it. Keys are judged by a number, so an extended key can choose a bar
 * through the letter that has the same code.
 */
#include "frame/top_menu.h"

#include <gtest/gtest.h>

#include "core/bar_menu.h"
#include "core/display_state.h"
#include "tests/support/test_program.h"

namespace {

// The left frame of the menu. The 20 cells of a bar are columns 31-50 and the right frame is
// column 51.
constexpr int BOX_COLUMN = 30;
constexpr int FIRST_BAR_ROW = 3;  // bar n is on row n + 2

std::string key(char c) {
    return std::string(1, c);
}

int chooseWith(std::vector<std::string> keys) {
    // A new rig for each call makes every key script start at the default bar 7.
    TestRig rig(std::move(keys));
    return topMenu(rig.program);
}

TEST(TopMenu, KeysChooseTheirBars) {
    struct Case {
        const char* name;
        std::string key;
        int choice;
    };
    // An extended key counts by its scan code: F7 has 65, the code of A, and Page Up has 73, the
    // code of I. The arrows are the exception: Up shares 72 with H and Down shares 80 with P, so
    // the code alone cannot tell them apart. Control codes 1, 8, 9 and 10 are taken as bar
    // numbers, while Enter, code 13, takes the highlighted bar.
    const Case cases[] = {
        {"digit", "1", 1},
        {"capital", "A", 1},
        {"lower case", "c", 2},
        {"zero quits", "0", 10},
        {"q quits", "q", 10},
        {"Esc quits", key(KEY_ESC), 10},
        {"Enter takes the default bar", key(KEY_ENTER), 7},
        {"H is Help, not an arrow", "H", 9},
        {"P is Parents, not an arrow", "P", 5},
        {"p", "p", 5},
        {"Tab is code 9", key(KEY_TAB), 9},
        {"Backspace is code 8", key(KEY_BACKSPACE), 8},
        {"control code 1", key(1), 1},
        {"line feed is code 10", key(10), 10},
        {"Page Up is I", extendedKey(scan::PAGE_UP), 4},
        {"End is O", extendedKey(scan::END), 8},
        {"Page Down is Q", extendedKey(scan::PAGE_DOWN), 10},
        {"Insert is R", extendedKey(scan::INSERT), 3},
        {"Delete is S", extendedKey(scan::DELETE), 7},
        {"F7 is A", extendedKey(65), 1},
        {"F9 is C", extendedKey(67), 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chooseWith({c.key}), c.choice) << c.name;
    }
}

TEST(TopMenu, ArrowsMoveTheBarAndWrap) {
    const std::string up = extendedKey(scan::UP), down = extendedKey(scan::DOWN);
    const std::string enter = key(KEY_ENTER);
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        int choice;
    };
    // All scripts start at bar 7. Six ups reach bar 1 and the seventh wraps to 10; three downs
    // reach bar 10 and the fourth wraps to 1. A key that fits no bar puts the highlight back on 7
    // wherever it was, and the menu goes on reading.
    const Case cases[] = {
        {"up one", {up, enter}, 6},
        {"up from bar 1 to bar 10", {up, up, up, up, up, up, up, enter}, 10},
        {"down from bar 10 to bar 1", {down, down, down, down, enter}, 1},
        {"down then Enter from bar 4", {up, up, up, down, enter}, 5},
        {"a miss goes back to bar 7", {up, up, "x", enter}, 7},
        {"an unknown extended key misses", {down, extendedKey(scan::F1), enter}, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chooseWith(c.keys), c.choice) << c.name;
    }
}

// The highlighted row: arrow and frame in the frame colour, the 20 cells between in the bar
// attribute; the description of the bar on row 1.
void expectHighlighted(const TestRig& rig, int bar) {
    // Bar 5 is on row 3 + 5 - 1 = 7.
    const int row = FIRST_BAR_ROW + bar - 1;
    const Screen& s = rig.screen;
    EXPECT_EQ(s.cell(row, BOX_COLUMN).ch, 0x1A) << "bar " << bar;
    EXPECT_EQ(s.cell(row, BOX_COLUMN).attr, rig.program.display.menuFrameColor);
    for (int column = BOX_COLUMN + 1; column <= BOX_COLUMN + 20; ++column) {
        EXPECT_EQ(s.cell(row, column).attr, rig.program.display.barAttribute) << column;
    }
    EXPECT_EQ(s.cell(row, BOX_COLUMN + 21).ch, 0xB3);
    EXPECT_EQ(s.cell(row, BOX_COLUMN + 21).attr, rig.program.display.menuFrameColor);
    // All 80 cells of row 1 have the bar attribute, also those after the end of the description.
    EXPECT_EQ(s.rowAttributes(1),
              std::string(80, static_cast<char>(rig.program.display.barAttribute)));
    // The other nine rows must have their frame back, so a highlight left behind by a move is
    // found here.
    for (int other = 1; other <= 10; ++other) {
        if (other == bar) continue;
        const int otherRow = FIRST_BAR_ROW + other - 1;
        EXPECT_EQ(s.cell(otherRow, BOX_COLUMN).ch, 0xB3) << "bar " << other;
        EXPECT_EQ(s.cell(otherRow, BOX_COLUMN + 1).attr, rig.program.display.menuFrameColor);
    }
}

TEST(TopMenu, RedrawsTheHighlightOnTheScreen) {
    const std::string up = extendedKey(scan::UP);
    {
        TestRig rig({up, up});
        EXPECT_THROW(topMenu(rig.program), KeyScriptEnded);
        expectHighlighted(rig, 5);
        EXPECT_EQ(
            rig.row(1),
            " Parents and Grandparents of input name ...Press 5 or P or <Enter> at this bar.");
        // Screen columns count from 1 and string positions from 0, hence the - 1. The 22
        // characters are the bar with its two frame cells.
        EXPECT_EQ(rig.screen.rowText(7).substr(BOX_COLUMN - 1, 22), "\x1A 5 Parents          \xB3");
    }
    {
        // The miss redraws the highlight on bar 7 before the next key is read, so the screen shows
        // it when the script ends.
        TestRig rig({up, up, "x"});
        EXPECT_THROW(topMenu(rig.program), KeyScriptEnded);
        expectHighlighted(rig, 7);
        EXPECT_EQ(
            rig.row(1),
            " Select, and Sort records for output    ...Press 7 or S or <Enter> at this bar.");
    }
}

TEST(TopMenu, DrawsThePictureInTheMenuColours) {
    TestRig rig;
    Program& p = rig.program;
    p.settings.textColor = 11;
    p.settings.backgroundColor = 1;
    p.settings.dataPath = "C:\\PAF\\";
    p.settings.outputPath = "D:\\OUT\\";
    EXPECT_THROW(topMenu(p), KeyScriptEnded);

    EXPECT_EQ(p.display.menuFrameColor, 11);
    // 0x1E is foreground 14 on background 1. The bar takes over the background setting but not the
    // text colour 11.
    EXPECT_EQ(p.display.barAttribute, 0x1E);
    EXPECT_EQ(rig.screen.rowText(2).substr(29, 22), "\xDA\xC4 KINSCOPE TOP MENU \xBF");
    EXPECT_EQ(rig.screen.rowText(13).substr(29, 22), "\xC0" + std::string(20, '\xC4') + "\xD9");
    EXPECT_EQ(rig.screen.rowText(14).substr(19, 45),
              " To move highlighted-select-bar use \x19 \x18 keys ");
    EXPECT_EQ(rig.screen.cell(14, 20).attr, 0x4E);
    EXPECT_EQ(rig.screen.rowText(15).substr(12, 60),
              "Select may also be made by pressing Number or Capital letter");
    EXPECT_EQ(rig.screen.rowText(19).substr(49, 22), "\xB3 PAF data Drive C:  \xB3");
    EXPECT_EQ(rig.screen.rowText(20).substr(49, 22), "\xB3 Outputs to     D:  \xB3");
    EXPECT_EQ(rig.screen.rowText(21).substr(49, 22), "\xB3  412000 Bytes free \xB3");
    EXPECT_EQ(rig.screen.rowText(22).substr(49, 22), "\xB3  RAM space avail.  \xB3");
    EXPECT_EQ(rig.screen.rowText(18).substr(4, 30), "\xB3 1 Print    (Printer)...OFF \xB3");
    EXPECT_EQ(rig.screen.rowText(22).substr(4, 30), "\xB3 --\x1A To change select 8 \x1B-- \xB3");
    // 11 is the text colour on background 0, so the frame of this box does not take the background
    // setting of 1.
    EXPECT_EQ(rig.screen.cell(18, 5).attr, 11);
    // Printer off and notes off: rows 24 and 25 stay blank.
    EXPECT_EQ(rig.row(24), "");
    EXPECT_EQ(rig.row(25), "");
}

TEST(TopMenu, ShowsPrinterReminderAndNotesLine) {
    TestRig rig;
    Program& p = rig.program;
    p.settings.printerMode = 1;
    p.settings.notesMode = 2;
    EXPECT_THROW(topMenu(p), KeyScriptEnded);
    EXPECT_EQ(rig.row(25), "        Printer must be ON-LINE");
    // 0xCE is 0x4E with the blink bit 0x80 added. Column 74 is far beyond the end of the text, so
    // the colour covers the whole band and not just the words.
    EXPECT_EQ(rig.screen.cell(25, 5).attr, 0xCE);
    EXPECT_EQ(rig.screen.cell(25, 74).attr, 0xCE);
    EXPECT_EQ(rig.row(24), "     All notes will be output.");
    EXPECT_EQ(rig.screen.cell(24, 5).attr, 0x02);
    EXPECT_EQ(rig.screen.cell(24, 72).attr, 0x02);
}

TEST(TopMenu, MonochromeUsesFixedAttributes) {
    TestRig rig;
    // The mode has to be set before the call, because topMenu works out its colours when it draws.
    rig.screen.setVideoMode(MONOCHROME_VIDEO_MODE);
    EXPECT_THROW(topMenu(rig.program), KeyScriptEnded);
    EXPECT_EQ(rig.program.display.menuFrameColor, 7);
    // 0x71 is foreground 1 on background 7.
    EXPECT_EQ(rig.program.display.barAttribute, 0x71);
    EXPECT_EQ(rig.screen.cell(1, 1).attr, 0x71);
    EXPECT_EQ(rig.screen.cell(2, BOX_COLUMN).attr, 7);
}

TEST(BarMenuCode, JudgesByFirstOrLastCharacter) {
    struct Case {
        std::string key;
        int code;
    };
    // An extended key is judged by its last character, the scan code, and a plain key by its only
    // one. F11 and \x81 are above 127 and must be read as unsigned: 133 as a signed char would be
    // -123. An empty key gives 0.
    const Case cases[] = {
        {"1", '1'},
        {"z", 'z'},
        {key(KEY_ENTER), 13},
        {"0", '0'},
        {extendedKey(scan::UP), 72},
        {extendedKey(scan::F11), 133},
        {"\x81", 0x81},
        {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(barMenuCode(c.key), c.code) << c.key;
}

}  // namespace
