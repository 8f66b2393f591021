#include "platform/screen.h"

#include <gtest/gtest.h>

#include "platform/fatal.h"

namespace {

std::string trimmed(const Screen& s, int row) {
    std::string text = s.rowText(row);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The background goes to the high half, the low four bits of the foreground to the low half, and
// 16 in the foreground sets the top bit. For 30 on 4 that is 0x0E + 0x40 + 0x80 = 0xCE.
TEST(ColorAttribute, CombinesBackgroundForegroundAndBlink) {
    struct Case {
        int foreground, background;
        int expected;
    } cases[] = {{14, 4, 0x4E}, {14 + 16, 4, 0xCE}, {14, 1, 0x1E}, {1, 7, 0x71},
                 {2, 0, 0x02},  {7, 0, 0x07},       {31, 0, 0x8F}, {0, 0, 0x00}};
    for (const Case& c : cases) {
        EXPECT_EQ(colorAttribute(c.foreground, c.background), c.expected)
            << c.foreground << "," << c.background;
    }
}

TEST(Screen, ClearUsesCurrentColoursHomesCursorAndLeavesTheStatusRow) {
    Screen s;
    s.print("old text");
    s.putBlock(STATUS_ROW, 5, 1, 6, "STATUS", std::string(6, '\x4E'));
    s.locate(10, 10);
    s.setColors(14, 1, 2);
    s.clear();
    EXPECT_EQ(s.cursorRow(), 1);
    EXPECT_EQ(s.cursorColumn(), 1);
    for (int r = 1; r < STATUS_ROW; ++r) {
        EXPECT_EQ(s.rowText(r), std::string(80, ' '));
        EXPECT_EQ(s.rowAttributes(r), std::string(80, '\x1E'));
    }
    EXPECT_EQ(trimmed(s, STATUS_ROW), "    STATUS");
    EXPECT_EQ(s.cell(STATUS_ROW, 5).attr, 0x4E);
    EXPECT_EQ(s.cell(STATUS_ROW, 1).attr, 0x07);  // never written: as the screen started
    EXPECT_EQ(s.border(), 2);
}

// A position off the screen is clamped by locate, 99 to row 25 and -4 to column 1, but cell throws
// for one.
TEST(Screen, PrintWritesInCurrentColoursAndLocateClamps) {
    Screen s;
    s.setColors(10, 0, 0);
    s.locate(3, 5);
    s.print("Hi");
    // Only the foreground changes; the background stays 0, which gives 0x0C for the next cell.
    s.setForeground(12);
    s.print("!");
    EXPECT_EQ(trimmed(s, 3), "    Hi!");
    EXPECT_EQ(s.cell(3, 5).attr, 0x0A);
    EXPECT_EQ(s.cell(3, 7).attr, 0x0C);
    EXPECT_EQ(s.cursorColumn(), 8);
    s.locate(99, -4);
    EXPECT_EQ(s.cursorRow(), 25);
    EXPECT_EQ(s.cursorColumn(), 1);
    EXPECT_THROW(s.cell(26, 1), FatalError);
}

TEST(Screen, WrapIsDeferredAfterColumn80) {
    Screen s;
    s.print(std::string(80, 'x'));
    EXPECT_EQ(s.cursorRow(), 1);
    s.newLine();  // an 80-character line and its line end take one row
    EXPECT_EQ(s.cursorRow(), 2);
    EXPECT_EQ(s.cursorColumn(), 1);
    // The first 80 fill row 2 and leave the wrap pending; the 81st carries it out and lands on row
    // 3, so the cursor ends in column 2.
    s.print(std::string(81, 'y'));
    EXPECT_EQ(s.rowText(2), std::string(80, 'y'));
    EXPECT_EQ(trimmed(s, 3), "y");
    EXPECT_EQ(s.cursorColumn(), 2);
}

// Holds screenRows to what the screen really does. An empty line still takes one row, and a full
// row of 80 takes no second one because the wrap is deferred.
TEST(Screen, RowsOfAPrintedLineFollowItsLength) {
    struct Case {
        std::size_t length;
        int rows;
    } cases[] = {{0, 1}, {1, 1}, {80, 1}, {81, 2}, {160, 2}, {161, 3}, {255, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(screenRows(c.length), c.rows) << c.length;
        Screen screen;
        screen.clear();
        screen.print(std::string(c.length, 'x'));
        screen.newLine();
        EXPECT_EQ(screen.cursorRow(), 1 + c.rows) << c.length << " as the screen prints it";
    }
}

TEST(Screen, ScrollingMovesRows1To24AndLeavesStatusRow) {
    Screen s;
    s.putBlock(STATUS_ROW, 1, 1, 6, "STATUS", std::string(6, '\x4E'));
    for (int i = 1; i <= 24; ++i) {
        s.print("line " + std::to_string(i));
        if (i < 24) s.newLine();
    }
    // Set before the scroll, since the row that newLine opens is blanked in the colours of that
    // moment: 7 on 1 is 0x17.
    s.setColors(7, 1, 0);
    s.newLine();
    s.print("line 25");
    EXPECT_EQ(trimmed(s, 1), "line 2");
    EXPECT_EQ(trimmed(s, 23), "line 24");
    EXPECT_EQ(trimmed(s, 24), "line 25");
    EXPECT_EQ(s.cell(24, 80).attr, 0x17);  // the new row is blanked in the current colours
    EXPECT_EQ(trimmed(s, STATUS_ROW), "STATUS");
    EXPECT_EQ(s.cell(STATUS_ROW, 1).attr, 0x4E);

    // Printing with the cursor on row 25 writes on row 24, never on the status line.
    s.locate(STATUS_ROW, 1);
    s.print("Z");
    EXPECT_EQ(trimmed(s, STATUS_ROW), "STATUS");
    EXPECT_EQ(s.cell(24, 1).ch, 'Z');
}

TEST(Screen, BlocksRoundTripAndShortCharsAreBlankFilled) {
    Screen s;
    for (int r = 1; r <= 24; ++r) {
        s.locate(r, 1);
        s.setForeground(r % 16);
        // Only 79 characters, so column 80 stays blank for the corner character put there next.
        s.print(std::string(79, static_cast<char>('A' + r % 26)));
    }
    s.putBlock(2, 80, 1, 1, "\xDA", "\x1E");
    // Blocks are stored row by row, so index 79 is column 80 of the block's first row, screen row
    // 2.
    ScreenBlock saved = s.saveBlock(2, 1, 22, 80);
    ASSERT_EQ(saved.chars.size(), 22u * 80u);
    EXPECT_EQ(saved.chars[79], '\xDA');  // column 80 of the first row

    Screen other;
    other.putBlock(2, 1, 22, 80, saved.chars, saved.attrs);
    for (int r = 2; r <= 23; ++r) {
        EXPECT_EQ(other.rowText(r), s.rowText(r));
        EXPECT_EQ(other.rowAttributes(r), s.rowAttributes(r));
    }

    other.locate(5, 5);
    // Two characters for eight cells: the other six become blanks, while the attributes are given
    // in full.
    other.putBlock(10, 30, 2, 4, "ab", std::string(8, '\x71'));
    EXPECT_EQ(other.rowText(10).substr(29, 4), "ab  ");
    EXPECT_EQ(other.rowText(11).substr(29, 4), "    ");
    EXPECT_EQ(other.cell(11, 33).attr, 0x71);
    EXPECT_EQ(other.cursorRow(), 5);  // blocks never move the cursor
    EXPECT_EQ(other.cursorColumn(), 5);

    // A block reaching past the edge is clipped, not wrapped.
    other.putBlock(25, 79, 2, 4, "wxyz1234", std::string(8, '\x07'));
    EXPECT_EQ(other.rowText(25).substr(78), "wx");
}

// Long texts are printed a row's run at a time; each must land where printing it one
// character at a time puts it, across wraps, scrolls and the status row.
TEST(Screen, PrintedRunsLandWherePrintedCharactersDo) {
    // The starts and lengths reach the edges: from 24,75 a text of 100 takes 6 cells, then scrolls
    // twice for 80 and 14; 80 characters from 10,1 end with the wrap pending; 2000 need 25 rows
    // and scroll the first ones away.
    struct Case {
        int row, column;
        std::size_t length;
    } cases[] = {{1, 1, 0},   {3, 79, 5},   {1, 80, 81}, {24, 75, 100}, {STATUS_ROW, 1, 170},
                 {10, 1, 80}, {10, 1, 2000}};
    for (const Case& c : cases) {
        std::string text;
        // The pattern repeats after 90 characters, not 80, so neighbouring full rows differ and a
        // run placed one row off is noticed.
        for (std::size_t k = 0; k < c.length; ++k) text += static_cast<char>('!' + k % 90);
        Screen whole, single;
        for (Screen* s : {&whole, &single}) {
            s->setColors(14, 1, 0);
            s->locate(c.row, c.column);
        }
        whole.print(text);
        for (char ch : text) single.print(std::string_view(&ch, 1));
        for (int r = 1; r <= SCREEN_ROWS; ++r) {
            EXPECT_EQ(whole.rowText(r), single.rowText(r))
                << c.row << "," << c.column << " row " << r;
            EXPECT_EQ(whole.rowAttributes(r), single.rowAttributes(r)) << r;
        }
        EXPECT_EQ(whole.cursorRow(), single.cursorRow());
        EXPECT_EQ(whole.cursorColumn(), single.cursorColumn());
        whole.print("&");  // a pending wrap is kept too
        single.print("&");
        EXPECT_EQ(whole.cursorRow(), single.cursorRow()) << c.length;
        EXPECT_EQ(whole.cursorColumn(), single.cursorColumn()) << c.length;
    }
}

// Saving into kept texts gives each block's cells, those off the screen blank, whatever
// block the texts held before.
TEST(Screen, SavedBlocksHoldTheirCellsInKeptTexts) {
    // Each cell is set by a block of its own, since printing would not reach the status row. The
    // characters shift by 7 from row to row, so a block read from the wrong row or column differs.
    Screen s;
    for (int r = 1; r <= SCREEN_ROWS; ++r) {
        for (int c = 1; c <= SCREEN_COLUMNS; ++c) {
            const char ch = static_cast<char>('A' + (r * 7 + c) % 26);
            const char attr = static_cast<char>((r * 16 + c) % 256);
            s.putBlock(r, c, 1, 1, std::string_view(&ch, 1), std::string_view(&attr, 1));
        }
    }
    struct Case {
        // The largest block comes first, so the kept texts have to shrink for the next one. The
        // others hang over the left edge (columns -2 to 7), over the bottom and right edges, and
        // lie wholly off the screen.
        int row, column, height, width;
    } cases[] = {{2, 1, 22, 80}, {4, 3, 3, 37}, {1, -2, 2, 10}, {24, 75, 4, 9}, {5, 81, 1, 3}};
    std::string chars, attrs;
    for (const Case& c : cases) {
        s.saveBlockInto(c.row, c.column, c.height, c.width, chars, attrs);
        ASSERT_EQ(chars.size(), static_cast<std::size_t>(c.height * c.width));
        ASSERT_EQ(attrs.size(), chars.size());
        for (int k = 0; k < c.height; ++k) {
            for (int j = 0; j < c.width; ++j) {
                const int r = c.row + k, col = c.column + j;
                const bool on = r >= 1 && r <= SCREEN_ROWS && col >= 1 && col <= SCREEN_COLUMNS;
                const std::size_t at = static_cast<std::size_t>(k * c.width + j);
                EXPECT_EQ(chars[at], on ? static_cast<char>(s.cell(r, col).ch) : ' ')
                    << r << "," << col;
                EXPECT_EQ(attrs[at], on ? static_cast<char>(s.cell(r, col).attr) : '\x07')
                    << r << "," << col;
            }
        }
    }
}

TEST(Screen, BackspaceTakesBackAcrossRowsAndWrap) {
    Screen s;
    s.print(std::string(80, 'a'));
    s.backspace();  // the character in column 80, cursor stays there
    EXPECT_EQ(s.cell(1, 80).ch, ' ');
    EXPECT_EQ(s.cursorColumn(), 80);
    // The b refills column 80 and the c carries out the wrap. The two backspaces then clear the c
    // on row 2 and the b on row 1, which brings the cursor back to column 80.
    s.print("bc");
    EXPECT_EQ(s.cell(1, 80).ch, 'b');
    EXPECT_EQ(s.cell(2, 1).ch, 'c');
    s.backspace();
    s.backspace();
    EXPECT_EQ(s.cursorRow(), 1);
    EXPECT_EQ(s.cursorColumn(), 80);
    EXPECT_EQ(s.cell(1, 80).ch, ' ');
    s.locate(1, 1);
    s.backspace();  // nothing before the first cell
    EXPECT_EQ(s.cell(1, 1).ch, 'a');
}

// Printing must raise the count, while saving a block or reading a row must not.
TEST(Screen, ChangeCountMovesOnEveryChange) {
    Screen s;
    auto before = s.changeCount();
    s.print("x");
    EXPECT_GT(s.changeCount(), before);
    before = s.changeCount();
    (void)s.saveBlock(1, 1, 2, 2);
    (void)s.rowText(1);
    EXPECT_EQ(s.changeCount(), before);
}

}  // namespace
