/*
 * Checks the questions answered by one key: waitForKey with its own prompt line, readKey with a
 * blinking mark at the cursor, and readKeyEcho, which also prints the answer and ends the line.
 * Letters come back in upper case, while extended keys pass unchanged.
 */
#include "output/prompts.h"

#include <gtest/gtest.h>

#include "tests/output/output_rig.h"

namespace {

TEST(Prompts, WaitForKeyShowsThePromptOnTheNextLineAndReturnsTheKeyUpperCase) {
    OutputRig r;
    r.keys.push("q");
    r.screen().print("last line");
    std::string key;
    waitForKey(r.p, key);
    EXPECT_EQ(key, "Q");
    EXPECT_EQ(r.keys.seen[0][2], "Press any key to continue...(Q to Quit)");
    EXPECT_EQ(r.screen().cell(2, 1).attr, colorAttribute(r.p.settings.promptColor, 0));
    EXPECT_EQ(r.screen().cursorRow(), 3);
    EXPECT_EQ(r.screen().foreground(), r.p.settings.textColor);
}

TEST(Prompts, ReadKeyShowsABlinkingMarkAndKeepsTheKeyUpperCase) {
    struct Case {
        std::string key;
        std::string reply;
    } cases[] = {
        {"y", "Y"},
        {"7", "7"},
        {"\x84", "\x8E"},  // a-umlaut
        {extendedKey(scan::UP), extendedKey(scan::UP)},
        {extendedKey(scan::F12), extendedKey(scan::F12)},  // scan code 134 is not a letter here
        {std::string(1, KEY_ESC), std::string(1, KEY_ESC)},
    };
    for (const Case& c : cases) {
        OutputRig r;
        r.keys.push(c.key);
        // The question is 9 characters long, so the mark lands in column 10.
        r.screen().print("(Y or n) ");
        readKey(r.p);
        EXPECT_EQ(r.p.out.reply, c.reply);
        const Cell& mark = r.screen().cell(1, 10);
        EXPECT_EQ(mark.ch, 22);
        // The 16 added to the colour comes out as the blink bit 0x80 of the attribute.
        EXPECT_EQ(mark.attr, colorAttribute(r.p.settings.textColor + 16, 0));
        EXPECT_TRUE(mark.attr & 0x80) << "the mark blinks";
        EXPECT_EQ(r.screen().cursorRow(), 1);
        // The cursor goes back onto the mark, so that whatever is printed next, such as the echoed
        // answer, overwrites it.
        EXPECT_EQ(r.screen().cursorColumn(), 10);
        EXPECT_EQ(r.screen().foreground(), r.p.settings.textColor);
    }
}

TEST(Prompts, ReadKeyEchoPrintsTheAnswerOverTheMarkAndEndsTheLine) {
    OutputRig r;
    r.keys.push("n");
    r.screen().print("Continue? ");
    readKeyEcho(r.p);
    EXPECT_EQ(r.rig.row(1), "Continue? N");
    EXPECT_EQ(r.screen().cursorRow(), 2);
    EXPECT_EQ(r.screen().cursorColumn(), 1);

    // Keys without a character of their own leave a blank over the mark.
    for (const std::string& key : {std::string(1, KEY_ENTER), extendedKey(scan::DOWN)}) {
        OutputRig other;
        other.keys.push(key);
        other.screen().print("Continue? ");
        readKeyEcho(other.p);
        EXPECT_EQ(other.p.out.reply, key);
        // rowText keeps trailing blanks, so column 11 is compared as well: the mark must have been
        // replaced by a blank.
        EXPECT_EQ(other.screen().rowText(1).substr(0, 11), "Continue?  ");
        EXPECT_EQ(other.screen().cursorRow(), 2);
    }
}

}  // namespace
