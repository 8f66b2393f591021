// Keeping part of a large family: a family stays while any of its members does, so kept
// brothers and sisters stay brothers and sisters when their parents are left out.
#include "tools/gedcom2paf/subset.h"

#include <gtest/gtest.h>

namespace {

// C1 and C2 are children of parents not in the file; each married one of two sisters D and E,
// whose parents are P and Q.
constexpr const char* COUSINS =
    "0 HEAD\n"
    "0 @C1@ INDI\n1 FAMC @F1@\n1 FAMS @F2@\n"
    "0 @C2@ INDI\n1 FAMC @F1@\n1 FAMS @F3@\n"
    "0 @D@ INDI\n1 FAMC @F4@\n1 FAMS @F2@\n"
    "0 @E@ INDI\n1 FAMC @F4@\n1 FAMS @F3@\n"
    "0 @P@ INDI\n1 FAMS @F4@\n"
    "0 @Q@ INDI\n1 FAMS @F4@\n"
    "0 @X@ INDI\n"
    "0 @F1@ FAM\n1 CHIL @C1@\n1 CHIL @C2@\n"
    "0 @F2@ FAM\n1 HUSB @C1@\n1 WIFE @D@\n"
    "0 @F3@ FAM\n1 HUSB @C2@\n1 WIFE @E@\n"
    "0 @F4@ FAM\n1 HUSB @P@\n1 WIFE @Q@\n1 CHIL @D@\n1 CHIL @E@\n"
    "0 TRLR\n";

TEST(KeepAround, KeepsTheFamilyOfKeptChildrenWithoutParents) {
    const FamilyTree tree = readFamilyTree(readGedcom(COUSINS));
    for (const char* around : {"@C1@", "C1"}) {
        const FamilyTree kept = keepAround(tree, around, 6);
        ASSERT_EQ(kept.people.size(), 6u) << around;
        EXPECT_EQ(kept.people[0].xref, "@C1@");
        EXPECT_EQ(kept.people[1].xref, "@C2@");
        ASSERT_EQ(kept.families.size(), 4u);
        const Family& siblings = kept.families[0];
        EXPECT_EQ(siblings.xref, "@F1@");
        EXPECT_EQ(siblings.husband, -1);
        EXPECT_EQ(siblings.wife, -1);
        EXPECT_EQ(siblings.children, (std::vector<int>{0, 1}));
        EXPECT_EQ(kept.people[0].parentFamily, 0);
        EXPECT_EQ(kept.people[1].parentFamily, 0);
    }
    EXPECT_THROW(keepAround(tree, "C9", 6), std::invalid_argument);
}

}  // namespace
