#pragma once
// The family tree below one individual, read into fixed tables before anything is printed:
// the subject's families with their spouses and children, and all grandchildren in one list.
#include <array>
#include <string>

struct ReportsContext;

inline constexpr int MAX_FAMILIES = 10;
inline constexpr int MAX_CHILDREN = 20;  // of one family
inline constexpr int MAX_GRANDCHILDREN = 40;

struct ChildrenTables {
    std::array<std::string, MAX_FAMILIES> familyHeads;  // MRIN tag and marriage date
    std::array<std::string, MAX_FAMILIES> spouseLines;
    std::array<std::array<std::string, MAX_CHILDREN>, MAX_FAMILIES> childLines;
    std::array<std::array<int, MAX_CHILDREN>, MAX_FAMILIES> childRins{};
    std::array<int, MAX_FAMILIES> childCounts{};
    std::array<std::string, MAX_GRANDCHILDREN> grandchildLines;
    std::array<int, MAX_GRANDCHILDREN> grandchildRins{};
    int familyCount = 0;
    int grandchildCount = 0;
    // What did not fit a full table and is left out of the report.
    bool familiesLeftOut = false;
    std::array<bool, MAX_FAMILIES> childrenLeftOut{};
    bool grandchildrenLeftOut = false;
};

// Reads the families of the subject (whose own first family is ownMrin and whose sex is
// subjectSex; any code but "M" counts as a woman). Person lines are built with buildPersonLine.
// Children of a family are stored in the reverse of their chain order, and so are the
// grandchildren of each of a child's families.
ChildrenTables gatherChildren(ReportsContext& p, int ownMrin, char subjectSex);
