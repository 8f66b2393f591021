#include "core/screen_blocks.h"

#include <gtest/gtest.h>

#include "core/status_line.h"
#include "tests/support/test_program.h"

namespace {

TEST(ScreenBlocks, SaveAndPutRestoreEveryCellIncludingColumn80) {
    TestRig rig;
    Program& p = rig.program;
    std::string chars, attrs;
    // With 251 different characters each of the 22 rows starts at another point of the pattern, so
    // a swapped or shifted row would show. Adding 1 keeps byte 0 out of the characters, while the
    // attributes run through all 256 values.
    for (int i = 0; i < 22 * 80; ++i) {
        chars += static_cast<char>(i % 251 + 1);
        attrs += static_cast<char>(i % 256);
    }
    putScreenBlock(p, 2, 1, 22, 80, chars, attrs);
    ScreenBlock saved;
    saveScreenBlock(p, 2, 1, 22, 80, saved.chars, saved.attrs);
    EXPECT_EQ(saved.chars, chars);
    EXPECT_EQ(saved.attrs, attrs);

    rig.screen.clear();
    putScreenBlock(p, 2, 1, 22, 80, saved.chars, saved.attrs);
    // Index 79 is the last character of the block's first row, which lies in column 80 of screen
    // row 2.
    EXPECT_EQ(rig.screen.cell(2, 80).ch, static_cast<unsigned char>(chars[79]));
    EXPECT_EQ(rig.screen.cell(2, 80).attr, static_cast<unsigned char>(attrs[79]));
    saveScreenBlock(p, 2, 1, 22, 80, saved.chars, saved.attrs);
    EXPECT_EQ(saved.chars, chars);
    EXPECT_EQ(rig.screen.cursorRow(), 1) << "block operations do not move the cursor";
    EXPECT_EQ(rig.screen.cursorColumn(), 1);
}

TEST(ScreenBlocks, ShortCharsAreCompletedWithBlanks) {
    TestRig rig;
    rig.screen.print("XXXXXXXX");
    // Two rows of three cells need six characters but get two: "ab" fills columns 3 and 4, and the
    // other four cells, with all of row 2, turn blank. The attributes are given in full.
    putScreenBlock(rig.program, 1, 3, 2, 3, "ab", std::string(6, '\x4E'));
    EXPECT_EQ(rig.screen.rowText(1).substr(0, 8), "XXab XXX");
    EXPECT_EQ(rig.screen.rowText(2).substr(2, 3), "   ");
    EXPECT_EQ(rig.screen.cell(2, 5).attr, 0x4E);
}

TEST(StatusLine, PadsAndCutsTheTextToSeventyCells) {
    struct Case {
        void (*show)(CoreContext&);
        int attribute;
    };
    const Case cases[] = {{showStatus, 0x1E}, {showStatusAlert, 0x4E}, {showStatusBlinking, 0xCE}};
    for (const Case& c : cases) {
        for (const std::string& text : {std::string("abc"), std::string(75, 'z')}) {
            TestRig rig;
            rig.program.display.statusText = text;
            c.show(rig.program);
            std::string expected = "    " + text.substr(0, 70);
            expected.resize(74, ' ');
            EXPECT_EQ(rig.screen.rowText(25), expected + "      ");
            EXPECT_EQ(rig.screen.rowAttributes(25).substr(4, 70),
                      std::string(70, static_cast<char>(c.attribute)));
            EXPECT_EQ(rig.screen.cell(25, 4).attr, 0x07) << "column 4 untouched";
            EXPECT_EQ(rig.screen.cell(25, 75).attr, 0x07) << "column 75 untouched";
        }
    }
}

TEST(StatusLine, ClearUsesTheBackgroundNumberAsAttribute) {
    TestRig rig;
    rig.program.display.statusText = "message";
    showStatus(rig.program);
    rig.program.settings.backgroundColor = 1;
    clearStatusLine(rig.program);
    EXPECT_EQ(rig.screen.rowText(25), std::string(80, ' '));
    // The background number goes into the attribute byte unshifted, so 1 gives 0x01 and not 0x10.
    EXPECT_EQ(rig.screen.rowAttributes(25).substr(4, 70), std::string(70, '\x01'));
}

TEST(StatusLine, NoticeBlinks) {
    TestRig rig;
    showNotice(rig.program);
    EXPECT_EQ(rig.row(25), "       Notice about another program - KINXFR");
    EXPECT_EQ(rig.screen.cell(25, 5).attr, 0xCE);
}

TEST(MenuScreen, ColourScreenTakesTheSettings) {
    TestRig rig;
    Program& p = rig.program;
    p.settings.textColor = 11;
    p.settings.backgroundColor = 4;
    p.settings.borderColor = 6;
    // Old text on row 1 lets the last check tell a cleared screen from an untouched one.
    rig.screen.print("old");
    prepareMenuScreen(p);
    EXPECT_EQ(p.display.menuFrameColor, 11);
    EXPECT_EQ(p.display.barAttribute, 0x1E);
    EXPECT_EQ(rig.screen.border(), 6);
    EXPECT_EQ(rig.screen.cell(1, 1).attr, colorAttribute(11, 4)) << "cleared in the new colours";
    EXPECT_EQ(rig.row(1), "");
}

}  // namespace
