// A notes text read into paragraphs as the notes printer reads it.
#include "tools/paf2gedcom/note_paragraphs.h"

#include <gtest/gtest.h>

#include "tests/support/paf_fixture.h"

namespace {

TEST(NoteParagraphs, FollowTheLeadBytesToTheFirstEmptyLine) {
    using Paragraphs = std::vector<NoteParagraph>;
    struct Case {
        std::string text;
        Paragraphs expected;
    };
    const std::string nul(1, '\0');
    const Case cases[] = {
        {noteLine("Born", true) + noteLine("in Leeds") + noteLine("!Source", true),
         {{"Born", "in Leeds"}, {"!Source"}}},
        // Lines before the first paragraph start are a paragraph of their own.
        {noteLine("loose") + noteLine("Born", true), {{"loose"}, {"Born"}}},
        // An empty line ends the notes, and the NULs that fill the last record with it.
        {noteLine("one", true) + noteLine("") + noteLine("lost", true) + std::string(40, '\0'),
         {{"one"}}},
        {noteLine("one", true) + std::string(1, '\x01') + nul, {{"one"}}},
        // A last line the text ends in the middle of.
        {noteLine("one", true) + "\x02" + "cut sh", {{"one", "cut sh"}}},
        {"", {}},
        {std::string(254, '\0'), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(noteParagraphs(c.text), c.expected) << c.text;
}
}  // namespace
