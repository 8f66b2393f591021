#pragma once
// What the Select/Sort dialogs recorded: the selection, the sort key and the RIN list. Kept for
// the whole run of the program, so the "same" answer of the RIN-limit question can reuse it.
#include <array>
#include <string>
#include <vector>

inline constexpr int SELECT_STRING_LIMIT = 50;  // name strings, state strings, RIN-list entries

// Values of selectChoice.
inline constexpr int SELECT_ALL = 1;
inline constexpr int SELECT_BY_RINS = 2;
inline constexpr int SELECT_BY_NAME_STRINGS = 3;
inline constexpr int SELECT_MALES = 4;
inline constexpr int SELECT_FEMALES = 5;
inline constexpr int SELECT_LIVING = 6;  // the menu item; the criterion is one of the three below
inline constexpr int SELECT_LIVING_ALL = 61;
inline constexpr int SELECT_LIVING_MALES = 62;
inline constexpr int SELECT_LIVING_FEMALES = 63;
inline constexpr int SELECT_BIRTH_YEAR = 7;
inline constexpr int SELECT_BY_PLACE = 8;

// Values of sortKey.
inline constexpr int SORT_BY_NAME = 1;
inline constexpr int SORT_BY_RIN = 2;
inline constexpr int SORT_BY_BIRTH_DATE = 3;
inline constexpr int SORT_BY_BIRTH_MONTH_DAY = 4;
inline constexpr int SORT_BY_MRIN = 5;

using SelectStrings = std::array<std::string, SELECT_STRING_LIMIT + 1>;  // entries 1..50

struct SelectCriteria {
    int selectChoice = 0;
    std::vector<int> rinList;  // elements 0..individualCount, ascending from 1, ended by a 0
    SelectStrings rinListTexts{};
    std::string rinListText;  // the RIN selection as shown, e.g. "1- 250"
    int rinListLast = 0;
    bool rinListMade = false;
    SelectStrings nameStrings{};
    int nameStringCount = 0;
    SelectStrings placeStrings{};  // a two-character string is stored with a blank appended
    int placeStringCount = 0;
    int birthYearFrom = 0;
    int birthYearTo = 0;
    int sortKey = SORT_BY_NAME;
};
