#pragma once
// The program-wide settings. The paths and the three screen colours are kept in KINSCOPE.CFN;
// everything else starts at 0 in every run and is not stored.
#include <array>
#include <string>

inline constexpr int DEFAULT_TEXT_COLOR = 14;
inline constexpr int DEFAULT_BACKGROUND_COLOR = 0;
inline constexpr int DEFAULT_BORDER_COLOR = 2;
inline constexpr int NOTE_SEARCH_STRING_COUNT = 6;
inline constexpr const char* NO_SEARCH_STRING = "**#**";

struct Settings {
    std::string dataPath;
    std::string outputPath;
    int textColor = DEFAULT_TEXT_COLOR;
    int backgroundColor = DEFAULT_BACKGROUND_COLOR;
    int borderColor = DEFAULT_BORDER_COLOR;
    int inputColor = 10;   // computed once from the start value of textColor
    int promptColor = 12;  // likewise

    // Output switches.
    int printerMode = 0;             // 0 off, 1 on 80 columns, 2 on 130 columns
    int asciiFileMode = 0;           // 0 off, 1 KINSCOPE.OUT 80-column lists, 2 130-column lists
    bool spreadsheetFileOn = false;  // KINSCOPE.DTA is open

    // Notes: 0 none, 1 paragraphs selected by search strings, 2 all.
    int notesMode = 0;
    std::array<std::string, NOTE_SEARCH_STRING_COUNT + 1> noteSearchStrings{};  // entries 1..6

    // Format flags.
    bool surnameFirst = false;
    bool surnameCaps = false;
    bool includeRin = false;
    bool includePlace = false;
    bool includeBirthDate = false;
    bool includeDeathDate = false;
    bool includeMrin = false;
    bool includeMarriageDate = false;
    bool includeIdNumber = false;
};
