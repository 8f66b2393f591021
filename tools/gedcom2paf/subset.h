#pragma once
// Keeping a connected part of a large family: the first `count` people reached from one person
// breadth-first over parents, children and spouses. Links to people left out are dropped;
// a family stays while any of its members does.
#include <string>
#include <vector>

#include "tools/gedcom2paf/family_tree.h"

// The people and families a part keeps, by their numbers in the whole family (in file order),
// and the new number of each in the part (-1 for one left out).
struct KeptPart {
    std::vector<int> people, families;
    std::vector<int> personIndex, familyIndex;
};

KeptPart keptAround(const JoinedLinks& j, int start, int count);
// Sets the links of a tree that holds the part's people and families in order, numbered anew.
void setKeptLinks(FamilyTree& tree, const JoinedLinks& j, const KeptPart& part);
// "kept 3 of 6 people around @I1@, 2 of 4 families"
Notice keptNotice(const KeptPart& part, const JoinedLinks& j, const std::string& xref);

// The same on a family read whole. The xref may be given with or without its @ signs. Throws
// std::invalid_argument when it names no person.
FamilyTree keepAround(const FamilyTree& tree, const std::string& given, int count);
