#pragma once
// The stored forms of GEDCOM values: event dates as the 4 PAF date bytes, places as four
// levels, names as surname and given-name pieces, notes as the lines of the notes text.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "paf/date.h"
#include "paf/records.h"

inline constexpr int PLACE_LEVELS = 4;
inline constexpr int GIVEN_NAMES = 3;
inline constexpr std::size_t MAX_PIECE_LENGTH = NAME_PIECE_LENGTH - 1;  // the NUL must fit
// A note line is printed after two blanks; this keeps it inside the 80 columns.
inline constexpr std::size_t NOTE_LINE_WIDTH = 76;
inline constexpr char PARAGRAPH_LEAD = 1;
inline constexpr char ORDINARY_LEAD = ' ';

// The blank-separated words of a GEDCOM value, in upper case.
std::vector<std::string> upperWords(std::string_view text);

// "[@#DGREGORIAN@] [ABT|BEF|AFT|EST|CAL] [[day] month] year[/yy]"; nullopt for anything
// else (ranges, phrases, other calendars).
std::optional<StoredDate> encodePafDate(std::string_view text);

// Levels split at commas and trimmed; levels beyond the fourth are joined into the fourth.
std::array<std::string, PLACE_LEVELS> splitPlace(std::string_view place);

struct NameParts {
    std::string surname;
    std::array<std::string, GIVEN_NAMES> given;  // beyond the third, given names join the third
    std::string suffix;                          // what follows "/Surname/", not stored
};
NameParts splitName(std::string_view gedcomName);

// Control characters as blanks.
std::string withoutControls(std::string_view text);

// A text as a name piece: control characters become blanks, the text is cut to
// MAX_PIECE_LENGTH; `cut` tells whether anything was lost.
std::string pieceText(std::string_view text, bool& cut);

// The notes text of one person: every note a paragraph, its lines wrapped at NOTE_LINE_WIDTH;
// each line is a lead byte, the text and a NUL.
std::string encodeNotesText(const std::vector<std::vector<std::string>>& paragraphs);
