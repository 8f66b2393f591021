#include "core/number_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// Right-aligned numbers stand in fixed columns of the lists and the sort records: blanks in
// front, the sign place kept, and only the rightmost characters when the number is too long.
TEST(NumberText, RightAlignedInAField) {
    struct Case {
        long value;
        std::size_t width;
        const char* field;
    };
    const Case cases[] = {
        {0, 5, "    0"},    {7, 2, " 7"},        {12, 2, "12"},
        {1234, 5, " 1234"}, {12345, 5, "12345"}, {123456, 5, "23456"},
        {-3, 5, "   -3"},   {-1234, 5, "-1234"}, {-12345, 5, "12345"},
        {0, 1, "0"},        {5, 0, ""},          {LONG_MIN, 22, "  -9223372036854775808"},
    };
    for (const Case& c : cases) {
        std::string field(c.width, '#');
        putRightAligned(field, c.value);
        EXPECT_EQ(field, c.field) << c.value << " in " << c.width;
        // The same as the number text cut or filled on the left.
        std::string text = numberText(c.value);
        text.insert(0, c.width, ' ');
        EXPECT_EQ(field, text.substr(text.size() - c.width)) << c.value;
    }
}

}  // namespace
