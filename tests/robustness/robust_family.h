#pragma once
// A small family database laid out byte by byte, with the ways of bending its records that
// the robustness tests share.
#include <cstddef>
#include <functional>
#include <string>

#include "paf/database.h"
#include "tests/support/paf_fixture.h"

// Offsets of the 16-bit references of the records, for bending the links.
inline constexpr std::size_t INDIVIDUAL_LINKS[] = {0,  2,  4,  6,  15, 17, 19, 21, 27, 29, 31, 33,
                                                   39, 41, 43, 45, 51, 53, 55, 57, 74, 76, 78, 90};
inline constexpr std::size_t INDIVIDUAL_DATES[] = {11, 23, 35, 47};
inline constexpr std::size_t MARRIAGE_LINKS[] = {0, 2, 4, 10, 12, 14, 16, 23, 25};
inline constexpr std::size_t MARRIAGE_DATE = 6;
inline constexpr std::size_t DATE_BYTES = 4;
// Header record lengths of NAME2, INDIV2, MARR2 and NOTES2, in the order of RECORD_FILES.
inline constexpr std::size_t HEADER_LENGTHS[] = {21, 92, 28, 256};
inline constexpr const char* RECORD_FILES[] = {NAME_FILE_NAME, INDIVIDUAL_FILE_NAME,
                                               MARRIAGE_FILE_NAME, NOTES_FILE_NAME};

// Three generations: John (RIN 1) and Ada (2) with their children Tom (3) and Mary (4), and
// John's parents Samuel (5) and Esther (6); notes on John (a chain of two records) and Tom.
struct SmallFamily {
    SmallFamily();

    PafFixture paf;
    int individuals = 0, marriages = 0, notes = 0;

    // Every reference of every record set to one value.
    void setAllLinks(int value);
    // John is his own father's son and his own first child.
    void makeOwnParent();
    // Mary's next sibling is Tom again; John is his own next sibling.
    void loopSiblings();
    // John's marriages lead from his first to his parents' and back; Ada's to her own.
    void loopMarriages();
    // John's notes chain leads back to its start; Tom's notes record to itself.
    void loopNotes();
    void eachIndividual(const std::function<void(std::string&)>& bend);
    void eachMarriage(const std::function<void(std::string&)>& bend);
};

// Bend the files once written: cut each record file in the middle of its last record, or
// overwrite every record byte after the header from a generator of the given seed.
void cutFiles(const TempDir& dir);
void scrambleFiles(const TempDir& dir, unsigned seed);
