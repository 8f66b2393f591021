// The generated family: a closed community deep enough for the longest Ahnentafel, with every
// link sound and the variety the Select/Sort tests rely on.
#include "tools/gedcom2paf/large_family.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tools/gedcom2paf/family_tree.h"
#include "tools/gedcom2paf/gedcom_reader.h"

namespace {

constexpr int DEEPEST_AHNENTAFEL_GENERATIONS = 14;

FamilyTree generated(int size) {
    return readFamilyTree(readGedcom(largeFamilyGedcom(size)));
}

// The generations from a person back to the nearest founder: 0 for a founder.
int depthOf(const FamilyTree& tree, int person, std::vector<int>& depths) {
    if (depths[person] >= 0) return depths[person];
    const int parents = tree.people[person].parentFamily;
    int depth = 0;
    if (parents >= 0) {
        const Family& f = tree.families[parents];
        depth = 1 + std::min(depthOf(tree, f.husband, depths), depthOf(tree, f.wife, depths));
    }
    return depths[person] = depth;
}

// The parents and grandparents of a person, as far as they are known.
std::vector<int> forebears(const FamilyTree& tree, int person) {
    std::vector<int> found;
    const int parents = tree.people[person].parentFamily;
    if (parents < 0) return found;
    for (int parent : {tree.families[parents].husband, tree.families[parents].wife}) {
        found.push_back(parent);
        const int grandparents = tree.people[parent].parentFamily;
        if (grandparents < 0) continue;
        found.push_back(tree.families[grandparents].husband);
        found.push_back(tree.families[grandparents].wife);
    }
    return found;
}

// Every link is carried over, every couple is a man and a woman, every child is born to a
// couple, and no couple are siblings or first cousins.
TEST(LargeFamilyLinks, AreSoundForEverySize) {
    for (int size : {1, 2, 3, 99, 101, LARGE_FAMILY_SIZE, LARGE_FAMILY_SIZE + 1}) {
        const FamilyTree tree = generated(size);
        ASSERT_EQ(static_cast<int>(tree.people.size()), size);
        EXPECT_TRUE(tree.notices.empty()) << size << ": " << tree.notices.front().message();
        for (const Family& f : tree.families) {
            ASSERT_GE(f.husband, 0) << size << " " << f.xref;
            ASSERT_GE(f.wife, 0) << size << " " << f.xref;
            EXPECT_EQ(tree.people[f.husband].sex, 'M') << f.xref;
            EXPECT_EQ(tree.people[f.wife].sex, 'F') << f.xref;
            const std::vector<int> his = forebears(tree, f.husband);
            const std::vector<int> hers = forebears(tree, f.wife);
            EXPECT_EQ(std::find_first_of(his.begin(), his.end(), hers.begin(), hers.end()),
                      his.end())
                << size << ": close kin marry in " << f.xref;
        }
    }
}

// The last person born has both parents known on every line back to the founders, far enough
// that each Ahnentafel number of the longest report names someone.
TEST(LargeFamilyDepth, EveryLineOfTheLastPersonReachesBeyondTheLongestAhnentafel) {
    const FamilyTree tree = generated(LARGE_FAMILY_SIZE);
    std::vector<int> depths(tree.people.size(), -1);
    const int last = static_cast<int>(tree.people.size()) - 1;
    EXPECT_GT(depthOf(tree, last, depths), DEEPEST_AHNENTAFEL_GENERATIONS);
    for (std::size_t person = 0; person < tree.people.size(); ++person) {
        const int depth = depthOf(tree, static_cast<int>(person), depths);
        if (depth == 0) continue;
        // Each person after the founders is born to the generation just before.
        const Family& parents = tree.families[tree.people[person].parentFamily];
        EXPECT_EQ(depths[parents.husband], depth - 1) << tree.people[person].xref;
        EXPECT_EQ(depths[parents.wife], depth - 1) << tree.people[person].xref;
    }
}

TEST(LargeFamilyVariety, HoldsTheUnusualRecords) {
    const FamilyTree tree = generated(LARGE_FAMILY_SIZE);
    int christeningOnly = 0, burialOnly = 0, withNotes = 0, unnamed = 0, threeMarriages = 0;
    for (const Person& person : tree.people) {
        const bool born = !person.birth.date.empty(), christened = !person.christening.date.empty();
        const bool died = !person.death.place.empty(), buried = !person.burial.place.empty();
        christeningOnly += christened && !born;
        burialOnly += buried && !born && !christened && !died;
        withNotes += !person.notes.empty();
        unnamed += person.name.empty();
        threeMarriages += person.marriages.size() == 3;
    }
    EXPECT_GT(christeningOnly, 0);
    EXPECT_GT(burialOnly, 0);
    EXPECT_GT(withNotes, 0);
    EXPECT_GT(unnamed, 0);
    EXPECT_GT(threeMarriages, 0);
    const auto childless = std::count_if(tree.families.begin(), tree.families.end(),
                                         [](const Family& f) { return f.children.empty(); });
    const auto large = std::count_if(tree.families.begin(), tree.families.end(),
                                     [](const Family& f) { return f.children.size() >= 5; });
    EXPECT_GT(childless, 0);
    EXPECT_GT(large, 0);
}

// With no newcomers marrying in, the surnames must be carried on, or the last generations
// would sort under a handful of names.
TEST(LargeFamilyVariety, KeepsTheSurnamesToTheLastGeneration) {
    const FamilyTree tree = generated(LARGE_FAMILY_SIZE);
    std::set<std::string> surnames;
    for (std::size_t person = tree.people.size() - LARGE_FAMILY_GENERATION_SIZE;
         person < tree.people.size(); ++person) {
        const std::string& name = tree.people[person].name;
        const std::size_t slash = name.find('/');
        if (slash != std::string::npos) surnames.insert(name.substr(slash));
    }
    EXPECT_GE(surnames.size(), 30u);
}

}  // namespace
