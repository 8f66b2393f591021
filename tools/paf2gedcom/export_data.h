#pragma once
// A PAF database as plain data, ready to be written out: texts in code page 437 as stored,
// dates in their stored form, and only links that name a record of the database.
#include <array>
#include <string>
#include <vector>

#include "paf/records.h"

inline constexpr std::size_t PLACE_LEVEL_COUNT = 4;
inline constexpr std::size_t GIVEN_NAME_COUNT = 3;
inline constexpr std::size_t SUBMITTER_ADDRESS_LINES = 4;

using PlaceLevels = std::array<std::string, PLACE_LEVEL_COUNT>;

struct ExportEvent {
    StoredDate date{};
    PlaceLevels place{};
};

// One note paragraph: its lines in order.
using NoteParagraph = std::vector<std::string>;

struct ExportPerson {
    int rin = 0;
    std::string surname;
    std::array<std::string, GIVEN_NAME_COUNT> given{};
    char sex = 0;
    ExportEvent birth, christening, death, burial;
    std::string idNumber;  // the stored text before its first NUL
    std::vector<NoteParagraph> notes;
    int parentsMrin = 0;         // 0 when none
    std::vector<int> marriages;  // MRINs in the order of the person's marriage chain
};

struct ExportFamily {
    int mrin = 0;
    int husbandRin = 0;  // 0 when none
    int wifeRin = 0;
    std::vector<int> children;  // RINs in the order of the children's chain
    ExportEvent marriage;
};

struct ExportDatabase {
    std::string title;
    std::string submitterName;
    std::array<std::string, SUBMITTER_ADDRESS_LINES> submitterAddress{};
    std::vector<ExportPerson> people;    // RIN 1 first
    std::vector<ExportFamily> families;  // MRIN 1 first
};
