#pragma once
// The 79-character record the selection pass stores for each selected individual, the
// criterion test, and the positions the sort keys and the list pass read.
#include <string>
#include <string_view>

#include "paf/date.h"

struct SelectCriteria;

inline constexpr int SELECTED_RECORD_LENGTH = 79;
using SelectedRecord = std::string;  // exactly SELECTED_RECORD_LENGTH characters
inline constexpr int LIVING_AFTER_YEAR = 1890;

// Fields of the record: 0-based offset and width.
inline constexpr std::size_t NAME_FIELD = 0, NAME_WIDTH = 30;
inline constexpr std::size_t RIN_FIELD = 30, RIN_WIDTH = 5;
inline constexpr std::size_t BIRTH_KEY_FIELD = 35, BIRTH_KEY_WIDTH = 8;
inline constexpr std::size_t MONTH_DAY_FIELD = 39, MONTH_DAY_WIDTH = 4;
inline constexpr std::size_t MRIN_FIELD = 43, MRIN_WIDTH = 5;
inline constexpr std::size_t PLACE_FIELD = 48, PLACE_WIDTH = 29;
inline constexpr std::size_t BIRTH_SOURCE_FIELD = 77;
inline constexpr std::size_t DEATH_SOURCE_FIELD = 78;

// Which event a date came from (chooseEventText's eventSource, and digits 78 and 79).
inline constexpr int NO_EVENT = 0;
inline constexpr int PRIMARY_EVENT = 1;    // birth, or death
inline constexpr int ALTERNATE_EVENT = 2;  // christening, or burial

// What the criterion looks at for one individual.
struct SelectionCandidate {
    std::string nameField;  // surname first, 30 characters
    char sex = 0;
    std::string birthText;   // the chosen birth event's date text (birth, else christening)
    std::string deathText;   // the chosen death event's date text (death, else burial)
    std::string placeField;  // 29 characters
};

// The year in a date text: the number in characters 8 to 11; an empty text gives 0.
int dateTextYear(std::string_view dateText);
// Year, month and day right-aligned in 4, 2 and 2; "00000000" when there is no such date. Into
// key, which keeps its room from individual to individual.
void assignBirthKey(std::string& key, const EventDateParts& chosenBirth, bool present);
bool meetsCriterion(const SelectCriteria& criteria, const SelectionCandidate& who);

struct SelectedRecordFields {
    std::string nameField;
    int rin = 0;
    std::string birthKey;
    int ownMrin = 0;
    std::string placeField;
    int birthSource = 0;  // 0 none, 1 birth, 2 christening
    int deathSource = 0;  // 0 none, 1 death, 2 burial
};
SelectedRecord makeSelectedRecord(const SelectedRecordFields& fields);
// The same over record, which keeps its room from individual to individual.
void writeSelectedRecord(const SelectedRecordFields& fields, SelectedRecord& record);
