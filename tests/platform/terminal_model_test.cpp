// The pure parts of the terminal: colour mapping and the changed-cells-only drawing.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/fatal.h"
#include "platform/pc_colors.h"
#include "platform/screen_shadow.h"
#include "platform/screen_text.h"
#include "platform/system_clock.h"

namespace {

// The bit for blue (1) and the bit for red (4) change places; green (2) and bright (8) stay. Cyan
// 3 is 1 + 2 and becomes 4 + 2 = 6; bright blue 9 becomes 12.
TEST(PcColors, BiosToAnsiSwapsRedAndBlueOverAll16) {
    // black blue green cyan red magenta brown grey, then the bright eight
    const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(biosToAnsi(pc), expected[pc]) << pc;
}

// In colour, a bright foreground becomes its plain colour with the third value set: 14 is 8 + 6,
// and 6 maps to 3. The top bit sets the fourth value. In monochrome the colours stay 7 on 0, so
// 0x71 sets the fifth value instead, and foreground 1 the sixth, also when bright as in 0x89.
TEST(PcColors, AttributeStyles) {
    struct Case {
        std::uint8_t attribute;
        bool color;
        CellStyle style;
    } cases[] = {
        {0x1E, true, {3, 4, true, false, false, false}},   // yellow on blue
        {0x4E, true, {3, 1, true, false, false, false}},   // yellow on red
        {0xCE, true, {3, 1, true, true, false, false}},    // the same, blinking
        {0x71, true, {4, 7, false, false, false, false}},  // blue on light grey
        {0x02, true, {2, 0, false, false, false, false}},
        {0x07, false, {7, 0, false, false, false, false}},
        {0x71, false, {7, 0, false, false, true, false}},  // monochrome bar: reverse
        {0x0F, false, {7, 0, true, false, false, false}},
        {0x01, false, {7, 0, false, false, false, true}},
        {0x89, false, {7, 0, true, true, false, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(styleOfAttribute(c.attribute, c.color), c.style) << int(c.attribute);
    }
}

// Each call of changes both reports and remembers the frame, so a second call on the same screen
// gives nothing. The three changed cells come in screen order: row 3 columns 79 and 80, then row
// 25.
TEST(ScreenShadow, DrawsEverythingFirstThenOnlyChangedCells) {
    Screen screen;
    ScreenShadow shadow;
    EXPECT_EQ(shadow.changes(screen).size(), std::size_t(SCREEN_ROWS * SCREEN_COLUMNS));
    EXPECT_TRUE(shadow.changes(screen).empty());  // an unchanged frame draws nothing

    screen.locate(3, 79);
    screen.print("ab");
    screen.putBlock(25, 1, 1, 1, "x", "\x4E");
    auto changed = shadow.changes(screen);
    ASSERT_EQ(changed.size(), 3u);
    EXPECT_EQ(changed[0].row, 3);
    EXPECT_EQ(changed[0].column, 79);
    EXPECT_EQ(changed[1].cell.ch, 'b');
    EXPECT_EQ(changed[2].row, 25);
    EXPECT_EQ(changed[2].cell.attr, 0x4E);

    screen.locate(3, 79);
    screen.print("a");  // the same cell again: nothing to draw
    EXPECT_TRUE(shadow.changes(screen).empty());
    // Forgets the remembered frame, so the next call reports all cells although the screen is the
    // same.
    shadow.invalidate();
    EXPECT_EQ(shadow.changes(screen).size(), std::size_t(SCREEN_ROWS * SCREEN_COLUMNS));
}

// Keeps a copy of row 1 for each call, so the list tells both how often the screen was shown and
// what was on it then.
struct RecordingDisplay : Display {
    void present(const Screen& screen) override { shown.push_back(screen.rowText(1)); }
    std::vector<std::string> shown;
};

TEST(SystemClock, WaitShowsTheScreenFirstAndTodayIsADate) {
    Screen screen;
    RecordingDisplay display;
    SystemClock clock(display, screen);
    screen.print("Done");
    // A wait of 0 must still show the screen once.
    clock.wait(0);
    ASSERT_EQ(display.shown.size(), 1u);
    EXPECT_EQ(display.shown[0].substr(0, 4), "Done");
    CalendarDate date = clock.today();
    // Today comes from the host, so this needs a machine whose clock is not set before 2024.
    EXPECT_GE(date.year, 2024);
    EXPECT_GE(date.month, 1);
    EXPECT_LE(date.month, 12);
    EXPECT_GE(date.day, 1);
    EXPECT_LE(date.day, 31);
}

}  // namespace

namespace {

TEST(ScreenText, ShowsGlyphsTrimsBlanksAndCanDropTrailingRows) {
    Screen screen;
    screen.print("\x1A 7 Select \xB3  ");
    screen.locate(3, 1);
    // The length 3 is given because the text starts with a NUL, which would otherwise end it at
    // once. The NUL is shown as a blank.
    screen.print(std::string("\0\x07\xFF", 3) + "x");
    std::string text = screenText(screen);
    EXPECT_EQ(text.substr(0, text.find('\n')), "\xE2\x86\x92 7 Select \xE2\x94\x82");
    // Blank rows keep their line ends here. With DropTrailing only those after the last used row
    // go, so the empty row 2 remains.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), SCREEN_ROWS);
    EXPECT_EQ(screenText(screen, BlankRows::DropTrailing),
              "\xE2\x86\x92 7 Select \xE2\x94\x82\n\n \xE2\x80\xA2\xC2\xA0x\n");
    EXPECT_EQ(screenText(Screen{}, BlankRows::DropTrailing), "");
}

// An error built without a detail gets one made from its operation, "read failed".
TEST(FatalReport, NamesWhatFailedTheOperationAndThePlace) {
    EXPECT_EQ(fatalReport(FatalError("open", "/data/LPT1.PRN", "Permission denied")),
              "KINSCOPE: Permission denied (open, /data/LPT1.PRN)");
    EXPECT_EQ(fatalReport(FatalError("read", "the keyboard")),
              "KINSCOPE: read failed (read, the keyboard)");
}

}  // namespace
