/*
 * Checks how the four stored bytes of a PAF date become numbers and display text, when a date
 * counts as present, and how the text is shortened. The year takes 12 bits, month and day five
 * each, the qualifier two, and the last byte is a distance to a second year. The event letter
 * affects the text alone: 'c' and 'u' put a star after the year. Later code cuts the text by
 * column, so its blanks matter as much as its letters.
 */
#include "paf/date.h"

#include <gtest/gtest.h>

#include "tests/support/paf_fixture.h"

namespace {

TEST(PafDate, DecodesTheStoredBitFields) {
    struct Case {
        StoredDate stored;
        char event;
        int year, month, day, qualifier, secondYear;
        const char* text;
    };
    // 73 A3 16 is read across the byte borders: 73A is year 1850, the low half of A3 with the top
    // bit of 16 is month 6, the next five bits are day 5 and the last two are qualifier 2.
    // Qualifiers 0, 1 and 3 show as BE, AB and AF, and 2 as blanks. A date without a day turns 2
    // into 1, so it shows AB.
    const Case cases[] = {
        {{0x73, 0xA3, 0x16, 0x00}, 'b', 1850, 6, 5, 2, 0, " 5 JUN 1850   "},
        {{0x73, 0xA3, 0x16, 0x00}, 'c', 1850, 6, 5, 2, 0, " 5 JUN 1850*  "},
        {{0x73, 0xA3, 0x14, 0x00}, 'd', 1850, 6, 5, 0, 0, " 5 JUN 1850 BE"},
        {{0x73, 0xA5, 0x33, 0x00}, 'u', 1850, 10, 12, 3, 0, "12 OCT 1850*AF"},
        {{0x73, 0xA3, 0x02, 0x00}, 'b', 1850, 6, 0, 1, 0, "   JUN 1850 AB"},
        {{0x73, 0xA0, 0x02, 0x00}, 'm', 1850, 0, 0, 1, 0, "       1850 AB"},
        {{0x6D, 0x61, 0x3A, 0x01}, 'b', 1750, 2, 14, 2, 1751, "14 FEB 1750   "},
        {{0x35, 0x46, 0x65, 0x00}, 'b', 852, 12, 25, 1, 0, "25 DEC 852 AB"},
        // Nothing stored: empty text, and the qualifier is not adjusted.
        {{0x00, 0x00, 0x02, 0x00}, 'b', 0, 0, 0, 2, 0, ""},
        {{0x00, 0x00, 0x00, 0x00}, 'd', 0, 0, 0, 0, 0, ""},
        // Month 13..31 has no name: four blanks.
        {{0x73, 0xA6, 0x96, 0x00}, 'b', 1850, 13, 5, 2, 0, " 5     1850   "},
        {{0x73, 0xAF, 0xFF, 0x00}, 'b', 1850, 31, 31, 3, 0, "31     1850 AF"},
        // A day without month and year still has a text (but is not present, below).
        {{0x00, 0x00, 0x2A, 0x00}, 'b', 0, 0, 10, 2, 0, "10     0   "},
        {{0x00, 0x00, 0x16, 0x00}, 'u', 0, 0, 5, 2, 0, " 5     0*  "},
    };
    for (const Case& c : cases) {
        const PafDate d = decodePafDate(c.event, c.stored);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(d.year, c.year);
        EXPECT_EQ(d.month, c.month);
        EXPECT_EQ(d.day, c.day);
        EXPECT_EQ(d.qualifier, c.qualifier);
        EXPECT_EQ(d.secondYear, c.secondYear);
        EXPECT_EQ(d.text, c.text);
    }
}

TEST(PafDate, TextWrittenOverAKeptTextIsTheFreshText) {
    // The loaders decode into texts kept from the last load, longer, shorter or empty.
    const StoredDate dates[] = {storedPafDate(1850, 6, 5), storedPafDate(852, 12, 25),
                                storedPafDate(0, 0, 0), storedPafDate(7, 1, 0),
                                storedPafDate(4095, 31, 31, 3)};
    EventDateParts parts;
    // The starting text is longer than a date text, and the dates then vary in length down to
    // empty. Characters left from a longer text would make the comparison fail.
    std::string kept = "a text kept from before";
    for (const char event : {'b', 'u'}) {
        for (const StoredDate& stored : dates) {
            const PafDate fresh = decodePafDate(event, stored);
            decodePafDate(event, stored, parts, kept);
            EXPECT_EQ(kept, fresh.text);
            // The parts are reused as well, so the qualifier must be set anew for each date.
            EXPECT_EQ(parts.qualifier, fresh.qualifier);
        }
    }
}

// The values include the largest that fit the fields: 4095 in 12 bits and 31 in five. Other tests
// build their dates with this packing, so an error in it would mislead them too.
TEST(PafDate, FixtureEncodingRoundTrips) {
    // The test fixture's date packing agrees with the decoder for every field boundary.
    for (int year : {0, 1, 852, 1850, 4095}) {
        for (int month : {0, 1, 6, 12, 31}) {
            for (int day : {1, 9, 10, 31}) {
                const PafDate d = decodePafDate('b', storedPafDate(year, month, day, 3, 7));
                EXPECT_EQ(d.year, year);
                EXPECT_EQ(d.month, month);
                EXPECT_EQ(d.day, day);
                EXPECT_EQ(d.qualifier, 3);
                // The last byte is added to the year, so 1850 with 7 gives 1857.
                EXPECT_EQ(d.secondYear, year + 7);
            }
        }
    }
}

TEST(PafDate, PresentOnlyWhenTheFirstTwoBytesAreNotZero) {
    EXPECT_TRUE(datePresent({0x73, 0xA3, 0x16, 0x00}));
    EXPECT_TRUE(datePresent({0x00, 0x01, 0x00, 0x00}));  // year 0, month 2
    EXPECT_TRUE(datePresent({0x01, 0x00, 0x00, 0x00}));
    EXPECT_FALSE(datePresent({0x00, 0x00, 0x16, 0x05}));  // a day only
    // The lowest bit of the month is in the third byte, which this test of presence ignores.
    // January is 1 and leaves the first two bytes zero, while February puts a 1 into the second.
    EXPECT_FALSE(datePresent(storedPafDate(0, 1, 5)));    // January without a year
}

// The text is cut at fixed columns: the day goes, and so does the column after a four-digit year,
// where the star stands. In "25 DEC 852 AB" the short year moves the rest one column to the left,
// so the A falls into that column and is lost. Text that ends early gives what there is.
TEST(PafDate, CompactTextKeepsMonthYearAndQualifier) {
    struct Case {
        const char* text;
        const char* compact;
    };
    const Case cases[] = {
        {" 5 JUN 1850   ", "JUN 1850"},
        {" 5 JUN 1850 BE", "JUN 1850BE"},
        {"   JUN 1850*AB", "JUN 1850AB"},
        {"       1850 AB", " 1850AB"},
        {"25 DEC 852 AB", "DEC 852 B"},
        {" 5 JUN 1850*  ", "JUN 1850"},
        {"", ""},
        {" 5 J", "J"},
    };
    for (const Case& c : cases) EXPECT_EQ(compactDateText(c.text), c.compact) << c.text;
}

}  // namespace
