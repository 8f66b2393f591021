#include "platform/line_entry.h"

#include <gtest/gtest.h>

namespace {

struct LineEntry : ::testing::Test {
    Screen screen;
    ScriptedKeyboard keys;
    std::string row(int r) const {
        std::string text = screen.rowText(r);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    }
};

// The backspace takes the X back; Left, F1 and Esc add nothing to the line or the screen.
TEST_F(LineEntry, EchoesBackspacesAndEndsTheLine) {
    screen.setColors(10, 0, 0);
    screen.print("? ");
    keys.pushText("abX");
    keys.push("\b");
    keys.push(extendedKey(scan::LEFT));
    keys.push(extendedKey(scan::F1));
    keys.push("\x1B");
    keys.pushText("c\r");
    EXPECT_EQ(enterLine(screen, keys), "abc");
    EXPECT_EQ(row(1), "? abc");
    EXPECT_EQ(screen.cell(1, 3).attr, 0x0A);
    EXPECT_EQ(screen.cursorRow(), 2);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST_F(LineEntry, EscEndsAnEntryThatTakesItAtOnceWithoutALine) {
    struct Case {
        std::string typed;
        std::optional<std::string> line;
        std::size_t unread;  // keys after the end of the entry
    } cases[] = {
        {"12\x1B"
         "3\r",
         std::nullopt, 2},
        {"\x1B", std::nullopt, 0},
        {"1\b\x1B", std::nullopt, 0},
        {"12\r", "12", 0},
    };
    for (const Case& c : cases) {
        Screen fresh;
        ScriptedKeyboard typed;
        typed.pushText(c.typed);
        EXPECT_EQ(enterLineUnlessEsc(fresh, typed), c.line) << c.typed;
        EXPECT_EQ(typed.remaining(), c.unread) << c.typed;
    }
}

// The tab is returned as byte 9 but takes one blank cell.
TEST_F(LineEntry, BackspaceOnEmptyLineLeavesPromptAlone) {
    screen.print("? ");
    keys.push("\b");
    keys.push("\b");
    keys.pushText("\t1\r");
    EXPECT_EQ(enterLine(screen, keys), "\t1");
    EXPECT_EQ(row(1), "?  1");
}

// Of 300 characters 45 are dropped, so one backspace leaves 254 and the q becomes the 255th.
TEST_F(LineEntry, HoldsAtMost255Characters) {
    keys.pushText(std::string(300, 'z'));
    keys.push("\b");
    keys.pushText("q\r");
    std::string line = enterLine(screen, keys);
    EXPECT_EQ(line.size(), LINE_ENTRY_LIMIT);
    EXPECT_EQ(line.back(), 'q');
    EXPECT_EQ(line.substr(0, 254), std::string(254, 'z'));
    // 255 characters take three full rows and 15 cells of the fourth; the line end follows.
    EXPECT_EQ(row(4), std::string(14, 'z') + "q");
    EXPECT_EQ(screen.cursorRow(), 5);
}

TEST_F(LineEntry, CodePageBytesAreKeptAndShown) {
    keys.pushText("M\x81ller\r");
    EXPECT_EQ(enterLine(screen, keys), "M\x81ller");
    EXPECT_EQ(screen.cell(1, 2).ch, 0x81);
}

}  // namespace
