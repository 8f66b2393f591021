#include "output/prompts.h"

#include <gtest/gtest.h>

#include "paf/text.h"
#include "tests/output/output_rig.h"

namespace {

TEST(Prompts, WaitForKeyShowsThePromptOnTheNextLineAndReturnsTheKeyUpperCase) {
    OutputRig r;
    r.keys.push("q");
    r.screen().print("last line");
    EXPECT_EQ(waitForKey(r.p), Answer::Quit);
    EXPECT_EQ(r.p.out.reply, Answer::None) << "the caller decides whether the key ends a report";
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
        r.screen().print("(Y or n) ");
        readKey(r.p);
        EXPECT_EQ(keyText(r.p.out.reply), c.reply);
        const Cell& mark = r.screen().cell(1, 10);
        EXPECT_EQ(mark.ch, 22);
        EXPECT_EQ(mark.attr, colorAttribute(r.p.settings.textColor + 16, 0));
        EXPECT_TRUE(mark.attr & 0x80) << "the mark blinks";
        EXPECT_EQ(r.screen().cursorRow(), 1);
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
        EXPECT_EQ(keyText(other.p.out.reply), key);
        EXPECT_EQ(other.screen().rowText(1).substr(0, 11), "Continue?  ");
        EXPECT_EQ(other.screen().cursorRow(), 2);
    }
}

}  // namespace

TEST(Answers, EveryKeyComesBackAsTypedAndNoScanCodeReadsAsAKey) {
    // Each character key and each extended key keeps its own answer, so that the echo and the
    // menus see the key the keyboard gave.
    for (int code = 0; code < 256; ++code) {
        const char c = static_cast<char>(code);
        const std::string key(1, c);
        EXPECT_EQ(keyText(answerOf(key)), toUpperCase(key)) << code;
        const Answer extended = answerOf(extendedKey(static_cast<unsigned char>(code)));
        EXPECT_EQ(keyText(extended), extendedKey(static_cast<unsigned char>(code))) << code;
        EXPECT_NE(extended, answerOf(key)) << code;
        EXPECT_EQ(digitOf(extended), -1) << code;
        EXPECT_FALSE(isShowable(extended)) << code;
    }
    EXPECT_EQ(answerOf(""), Answer::None);
    EXPECT_EQ(keyText(Answer::None), "");
}

TEST(Answers, NamedAnswersAndDigits) {
    struct Case {
        std::string key;
        Answer answer;
        int digit;
        bool showable;
    } cases[] = {
        {"q", Answer::Quit, -1, true},     {"Y", Answer::Yes, -1, true},
        {"n", Answer::No, -1, true},       {"h", Answer::Help, -1, true},
        {"c", Answer::Continue, -1, true}, {"p", Answer::Previous, -1, true},
        {"\r", Answer::Enter, -1, false},  {"\x1b", Answer::Escape, -1, false},
        {"0", Answer::Zero, 0, true},      {"7", keyAnswer('7'), 7, true},
        {"f", keyAnswer('F'), -1, true},   {"\x84", keyAnswer('\x8E'), -1, true},  // a-umlaut
    };
    for (const Case& c : cases) {
        const Answer answer = answerOf(c.key);
        EXPECT_EQ(answer, c.answer) << c.key;
        EXPECT_EQ(digitOf(answer), c.digit) << c.key;
        EXPECT_EQ(isShowable(answer), c.showable) << c.key;
    }
}
