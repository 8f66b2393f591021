/*
 * Cuts a smaller tree out of a large one in three stages. A breadth-first walk marks the people to
 * keep, the marked people and their families are copied in file order, and then the links in the
 * copies are translated from old positions to new ones. The tables personIndex and familyIndex
 * carry that translation; -1 stands for "left out" in them and for "no link" in the trees.
 */
#include "tools/gedcom2paf/subset.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace {
// Parents come first, then the partners and children of each marriage; this order decides who gets
// in when the count runs out. The person is also a partner in those marriages, hence the q != p
// test. Somebody may be listed twice, which the caller's kept check absorbs. Brothers and sisters
// are reached one step later, through a parent.
std::vector<int> relatives(const FamilyTree& t, int p) {
    std::vector<int> found;
    auto add = [&](int q) {
        if (q >= 0 && q != p) found.push_back(q);
    };
    if (int f = t.people[p].parentFamily; f >= 0) {
        add(t.families[f].husband);
        add(t.families[f].wife);
    }
    for (int f : t.people[p].marriages) {
        add(t.families[f].husband);
        add(t.families[f].wife);
        for (int c : t.families[f].children) add(c);
    }
    return found;
}

// A list simply gets shorter when its target was left out, keeping its order, whereas the single
// links handled by remapOne must hold -1.
std::vector<int> remapped(const std::vector<int>& list, const std::vector<int>& newIndex) {
    std::vector<int> out;
    for (int old : list) {
        if (newIndex[old] >= 0) out.push_back(newIndex[old]);
    }
    return out;
}

int remapOne(int old, const std::vector<int>& newIndex) {
    return old < 0 ? -1 : newIndex[old];
}
}  // namespace

FamilyTree keepAround(const FamilyTree& tree, const std::string& given, int count) {
    // "I5" and "@I5@" both look for "@I5@".
    const std::string xref = given.starts_with('@') ? given : "@" + given + "@";
    int start = -1;
    for (std::size_t p = 0; p < tree.people.size(); ++p) {
        if (tree.people[p].xref == xref) start = static_cast<int>(p);
    }
    if (start < 0) throw std::invalid_argument(xref + " names no person of the file");

    std::vector<bool> kept(tree.people.size(), false);
    std::deque<int> queue{start};
    // The starting person is kept even when count is zero or less. The walk may also end below
    // count, once everybody connected has been reached.
    kept[start] = true;
    int keptCount = 1;
    while (!queue.empty() && keptCount < count) {
        int p = queue.front();
        queue.pop_front();
        for (int q : relatives(tree, p)) {
            // The limit is tested here as well because one large family can cross it midway.
            // Marking people as they are queued keeps anyone from being queued twice.
            if (kept[q] || keptCount >= count) continue;
            kept[q] = true;
            ++keptCount;
            queue.push_back(q);
        }
    }

    // People keep their file order; a family stays when one of its partners or children stays,
    // so kept children of parents left out are still brothers and sisters.
    FamilyTree out;
    out.submitter = tree.submitter;
    out.title = tree.title;
    out.notices = tree.notices;
    // With people 0 and 2 of three kept, personIndex becomes 0, -1, 1.
    std::vector<int> personIndex(tree.people.size(), -1), familyIndex(tree.families.size(), -1);
    for (std::size_t p = 0; p < tree.people.size(); ++p) {
        if (!kept[p]) continue;
        personIndex[p] = static_cast<int>(out.people.size());
        out.people.push_back(tree.people[p]);
    }
    for (std::size_t f = 0; f < tree.families.size(); ++f) {
        const Family& family = tree.families[f];
        bool memberKept = (family.husband >= 0 && kept[family.husband]) ||
                          (family.wife >= 0 && kept[family.wife]) ||
                          std::any_of(family.children.begin(), family.children.end(),
                                      [&](int c) { return kept[c]; });
        if (memberKept) {
            familyIndex[f] = static_cast<int>(out.families.size());
            out.families.push_back(family);
        }
    }
    // Links are rewritten only now, since people point to families and families to people, so both
    // tables must be complete. Until this point the copies still hold positions in the old tree.
    for (Person& person : out.people) {
        person.parentFamily = remapOne(person.parentFamily, familyIndex);
        person.marriages = remapped(person.marriages, familyIndex);
    }
    for (Family& family : out.families) {
        family.husband = remapOne(family.husband, personIndex);
        family.wife = remapOne(family.wife, personIndex);
        family.children = remapped(family.children, personIndex);
    }
    out.notices.push_back(lineNotice(0, "kept " + std::to_string(out.people.size()) + " of " +
                                            std::to_string(tree.people.size()) + " people around " +
                                            xref + ", " + std::to_string(out.families.size()) +
                                            " of " + std::to_string(tree.families.size()) +
                                            " families"));
    return out;
}
