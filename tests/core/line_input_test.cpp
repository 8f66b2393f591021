/*
 * Checks how a typed line becomes a text or number answer, and how the prompt and the echo appear
 * on screen. The two parsers run over tables of typed lines; askLine takes its keys from the rig's
 * queue, which is filled before the call.
 */
#include "core/line_input.h"

#include <gtest/gtest.h>

#include "tests/support/test_program.h"

namespace {

TEST(LineInput, TextAnswer) {
    struct Case {
        std::string typed, answer;
    };
    // Leading blanks and tabs go, and an unquoted answer ends at the first comma. A quote protects
    // the comma and need not be closed.
    const Case cases[] = {
        {"smith", "smith"},
        {"  \tsmith", "smith"},
        {"smith, john", "smith"},
        {"\"smith, john\"", "smith, john"},
        {"\"open quote", "open quote"},
        {"", ""},
        {",first", ""},
        {"a b  c", "a b  c"},
    };
    for (const Case& c : cases) EXPECT_EQ(textAnswer(c.typed), c.answer) << c.typed;
}

TEST(LineInput, NumberAnswer) {
    struct Case {
        std::string typed;
        int value;
    };
    // Reading stops at the first character that cannot continue the number, no digits give 0, and
    // a number too large is held at 2147483647.
    const Case cases[] = {
        {"25", 25},   {"  25", 25}, {"25-40", 25},
        {"abc", 0},   {"", 0},      {"-3", -3},
        {"7,7,1", 7}, {"+4", 4},    {"99999999999999", 2147483647},
    };
    for (const Case& c : cases) EXPECT_EQ(numberAnswer(c.typed), c.value) << c.typed;
}

TEST(LineInput, AskLineShowsThePromptAndEchoes) {
    TestRig rig;
    rig.keyboard.pushText("abc");
    rig.keyboard.push("\r");
    rig.screen.print("Question");
    EXPECT_EQ(askLine(rig.program), "abc");
    EXPECT_EQ(rig.row(1), "Question? abc");
    EXPECT_EQ(rig.screen.cursorRow(), 2);
}

}  // namespace
