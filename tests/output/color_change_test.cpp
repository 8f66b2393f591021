/*
 * Drives changeColors with scripted keys and checks the colours it leaves in the settings, the
 * beeps and the screen. Each table case types one answer and then the acceptable "12,1,4", so a
 * refused answer is followed by one that lets the call return. Keys left over and the beep count
 * together tell which of the two answers was taken.
 */
#include "output/color_change.h"

#include <gtest/gtest.h>

#include "core/configuration.h"
#include "tests/support/test_program.h"

namespace {

struct Colors {
    int text, background, border;
    bool operator==(const Colors&) const = default;
};

TEST(ColorChange, AcceptsSoundAnswersAndRefusesOthersWithABeep) {
    struct Case {
        const char* typed;
        int beeps;  // refused answers before "12,1,4"
        Colors result;
    };
    // Foregrounds from 16 up are the blinking forms of 0 to 15, and background 8 counts as 0, so
    // an answer is refused when both come down to the same colour: 17 on 1 is 1 on 1. A missing
    // third number gives border 0.
    const Case cases[] = {
        {"15,1", 0, {15, 1, 0}},   {"15,1,3", 0, {15, 1, 3}}, {"  9 , 0 , 2 ", 0, {9, 0, 2}},
        {"28,0,1", 0, {28, 0, 1}}, {"", 1, {12, 1, 4}},        // 0 on 0
        {"7,7,1", 1, {12, 1, 4}},                              // background equal to foreground
        {"16,0,0", 1, {12, 1, 4}},                             // blinking black on black
        {"17,1,0", 1, {12, 1, 4}},                             // blinking blue on blue
        {"0,8,0", 1, {12, 1, 4}},                              // black on blinking black
        {"8,0,0", 0, {8, 0, 0}},                               // dark grey on black shows
        {"30,1,0", 0, {30, 1, 0}},                             // blinking yellow on blue
        {"3,16,0", 1, {12, 1, 4}},                             // no such background
        {"32,0,0", 1, {12, 1, 4}},                             // no such foreground
        {"-1,0,0", 1, {12, 1, 4}}, {"4,1,99", 1, {12, 1, 4}},  // no such border
    };
    for (const Case& c : cases) {
        TestRig rig;
        rig.installDataFiles();
        rig.keyboard.pushText(c.typed);
        rig.keyboard.push("\r");
        rig.keyboard.pushText("12,1,4");
        rig.keyboard.push("\r");
        changeColors(rig.program);
        const Settings& s = rig.program.settings;
        EXPECT_EQ(rig.bell.count, c.beeps) << c.typed;
        if (c.beeps == 0) {
            // The six characters of "12,1,4" and its Enter make 7 keys, still unread when the
            // first answer was accepted.
            EXPECT_EQ(rig.keyboard.remaining(), 7u) << c.typed;
        }
        EXPECT_EQ((Colors{s.textColor, s.backgroundColor, s.borderColor}), c.result) << c.typed;
    }
}

TEST(ColorChange, ShowsTheTextAndTheCurrentColours) {
    TestRig rig;
    rig.installDataFiles();
    rig.keyboard.pushText("10,1,1");
    rig.keyboard.push("\r");
    changeColors(rig.program);
    EXPECT_EQ(rig.screen.rowText(2).substr(0, 3), "***");
    EXPECT_EQ(rig.row(11), " e.g.  14 , 0 , 2   ? 10,1,1");
}

}  // namespace
