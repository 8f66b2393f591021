// Stored dates in their GEDCOM form.
#include "tools/paf2gedcom/gedcom_date.h"

#include <gtest/gtest.h>

#include "tests/support/paf_fixture.h"

namespace {
constexpr int BEFORE = 0, ABOUT = 1, PLAIN = 2, AFTER = 3;

TEST(GedcomDate, WritesEachStoredFormAsGedcomDoes) {
    struct Case {
        StoredDate stored;
        const char* expected;
    };
    const Case cases[] = {
        {storedPafDate(1850, 6, 5, PLAIN), "5 JUN 1850"},
        {storedPafDate(1850, 6, 5, BEFORE), "BEF 5 JUN 1850"},
        {storedPafDate(1850, 10, 12, AFTER), "AFT 12 OCT 1850"},
        {storedPafDate(1850, 6, 5, ABOUT), "ABT 5 JUN 1850"},
        // Without a day or a month the stored qualifier stands: a plain year stays plain.
        {storedPafDate(1850, 6, 0, PLAIN), "JUN 1850"},
        {storedPafDate(1850, 0, 0, PLAIN), "1850"},
        {storedPafDate(1850, 0, 0, ABOUT), "ABT 1850"},
        {storedPafDate(1750, 2, 14, PLAIN, 1), "14 FEB 1750/51"},
        {storedPafDate(1799, 0, 0, PLAIN, 1), "1799/00"},
        {storedPafDate(1750, 0, 0, PLAIN, 150), "1750"},  // no dual year that far apart
        {storedPafDate(852, 12, 25, ABOUT), "ABT 25 DEC 852"},
        // A month outside 1-12 has no name, and a day without its month cannot be written.
        {storedPafDate(1850, 13, 5, PLAIN), "1850"},
        {storedPafDate(0, 6, 5, PLAIN), ""},
        {StoredDate{}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gedcomDate(c.stored), c.expected)
            << int(c.stored[0]) << " " << int(c.stored[1]) << " " << int(c.stored[2]) << " "
            << int(c.stored[3]);
    }
}
}  // namespace
