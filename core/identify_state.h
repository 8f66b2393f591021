#pragma once
// The program-wide values of the Identify dialogs: the RIN lookup of the family reports, the
// Identify menu and its searches.
#include <string>

// Which dates the Identify line shows and the date search compares.
inline constexpr int DATES_BIRTH_AND_DEATH = 0;
inline constexpr int DATES_BIRTH = 1;
inline constexpr int DATES_DEATH = 2;
inline constexpr int DATES_BOTH = 3;

struct IdentifyState {
    int startChoice = 0;
    int startRin = 0;
    std::string identifyChoice;
    std::string searchReply;  // empty go on, "Q" stop, "A" another string, "C" continue
    int identifyDateKind = DATES_BIRTH_AND_DEATH;
    std::string searchString;
    int rangeFirstRin = 0;
    int rangeLastRin = 0;
    int wantedYear = 0;
    int wantedMonth = 0;
    int wantedDay = 0;
    std::string dateKindLabel;
    std::string locatingText;
};
