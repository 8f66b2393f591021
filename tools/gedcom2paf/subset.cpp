#include "tools/gedcom2paf/subset.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace {
std::vector<int> relatives(const JoinedLinks& j, int p) {
    std::vector<int> found;
    auto add = [&](int q) {
        if (q >= 0 && q != p) found.push_back(q);
    };
    if (int f = j.parentFamily[p]; f >= 0) {
        add(j.husband[f]);
        add(j.wife[f]);
    }
    for (int f : j.marriages[p]) {
        add(j.husband[f]);
        add(j.wife[f]);
        for (int c : j.children[f]) add(c);
    }
    return found;
}

std::vector<int> remapped(std::span<const int> list, const std::vector<int>& newIndex) {
    std::vector<int> out;
    for (int old : list) {
        if (newIndex[old] >= 0) out.push_back(newIndex[old]);
    }
    return out;
}

int remapOne(int old, const std::vector<int>& newIndex) {
    return old < 0 ? -1 : newIndex[old];
}

JoinedLinks linksOf(const FamilyTree& tree) {
    JoinedLinks j;
    for (const Person& person : tree.people) {
        j.parentFamily.push_back(person.parentFamily);
        j.marriages.startList();
        for (int f : person.marriages) j.marriages.add(f);
    }
    for (const Family& family : tree.families) {
        j.husband.push_back(family.husband);
        j.wife.push_back(family.wife);
        j.children.startList();
        for (int c : family.children) j.children.add(c);
    }
    return j;
}
}  // namespace

KeptPart keptAround(const JoinedLinks& j, int start, int count) {
    std::vector<bool> kept(j.parentFamily.size(), false);
    std::deque<int> queue{start};
    kept[start] = true;
    int keptCount = 1;
    while (!queue.empty() && keptCount < count) {
        int p = queue.front();
        queue.pop_front();
        for (int q : relatives(j, p)) {
            if (kept[q] || keptCount >= count) continue;
            kept[q] = true;
            ++keptCount;
            queue.push_back(q);
        }
    }

    // People keep their file order; a family stays when one of its partners or children stays,
    // so kept children of parents left out are still brothers and sisters.
    KeptPart part;
    part.personIndex.assign(kept.size(), -1);
    part.familyIndex.assign(j.husband.size(), -1);
    for (std::size_t p = 0; p < kept.size(); ++p) {
        if (!kept[p]) continue;
        part.personIndex[p] = static_cast<int>(part.people.size());
        part.people.push_back(static_cast<int>(p));
    }
    for (std::size_t f = 0; f < j.husband.size(); ++f) {
        bool memberKept =
            (j.husband[f] >= 0 && kept[j.husband[f]]) || (j.wife[f] >= 0 && kept[j.wife[f]]) ||
            std::any_of(j.children[f].begin(), j.children[f].end(), [&](int c) { return kept[c]; });
        if (memberKept) {
            part.familyIndex[f] = static_cast<int>(part.families.size());
            part.families.push_back(static_cast<int>(f));
        }
    }
    return part;
}

void setKeptLinks(FamilyTree& tree, const JoinedLinks& j, const KeptPart& part) {
    for (std::size_t i = 0; i < part.people.size(); ++i) {
        const int p = part.people[i];
        tree.people[i].parentFamily = remapOne(j.parentFamily[p], part.familyIndex);
        tree.people[i].marriages = remapped(j.marriages[p], part.familyIndex);
    }
    for (std::size_t i = 0; i < part.families.size(); ++i) {
        const int f = part.families[i];
        tree.families[i].husband = remapOne(j.husband[f], part.personIndex);
        tree.families[i].wife = remapOne(j.wife[f], part.personIndex);
        tree.families[i].children = remapped(j.children[f], part.personIndex);
    }
}

Notice keptNotice(const KeptPart& part, const JoinedLinks& j, const std::string& xref) {
    return lineNotice(0, "kept " + std::to_string(part.people.size()) + " of " +
                             std::to_string(j.parentFamily.size()) + " people around " + xref +
                             ", " + std::to_string(part.families.size()) + " of " +
                             std::to_string(j.husband.size()) + " families");
}

FamilyTree keepAround(const FamilyTree& tree, const std::string& given, int count) {
    const std::string xref = given.starts_with('@') ? given : "@" + given + "@";
    int start = -1;
    for (std::size_t p = 0; p < tree.people.size(); ++p) {
        if (tree.people[p].xref == xref) start = static_cast<int>(p);
    }
    if (start < 0) throw std::invalid_argument(xref + " names no person of the file");
    const JoinedLinks links = linksOf(tree);
    const KeptPart part = keptAround(links, start, count);
    FamilyTree out;
    out.submitter = tree.submitter;
    out.title = tree.title;
    out.notices = tree.notices;
    for (int p : part.people) out.people.push_back(tree.people[p]);
    for (int f : part.families) out.families.push_back(tree.families[f]);
    setKeptLinks(out, links, part);
    out.notices.push_back(keptNotice(part, links, xref));
    return out;
}
