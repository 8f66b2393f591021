#pragma once
// Keeping a connected part of a large family: the first `count` people reached from one person
// breadth-first over parents, children and spouses. Links to people left out are dropped;
// a family stays while any of its members does.
#include <string>

#include "tools/gedcom2paf/family_tree.h"

// The xref may be given with or without its @ signs. Throws std::invalid_argument when it
// names no person.
FamilyTree keepAround(const FamilyTree& tree, const std::string& given, int count);
