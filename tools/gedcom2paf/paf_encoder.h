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

// Levels split at commas and trimmed; levels beyond the fourth are joined into the fourth,
// without the empty ones. A place of fewer levels than `formLevels` (the levels its file's
// PLAC FORM names) is placed from the right.
std::array<std::string, PLACE_LEVELS> splitPlace(std::string_view place, int formLevels = 0);

// The levels a PLAC FORM names ("City, County, State, Country" names 4); 0 for none.
int placeFormLevels(std::string_view form);

struct NameParts {
    std::string surname;
    std::array<std::string, GIVEN_NAMES> given;  // beyond the third, given names join the third
    std::string suffix;                          // what follows "/Surname/", not stored
};
NameParts splitName(std::string_view gedcomName);

// The text without blanks and tabs at either end.
std::string trimmed(std::string_view text);

// Control characters as blanks.
std::string withoutControls(std::string_view text);

// A text as a name piece: control characters become blanks, the text is cut to
// MAX_PIECE_LENGTH, without the blanks and commas the cut leaves at its end; `cut` tells
// whether anything was lost.
std::string pieceText(std::string_view text, bool& cut);

// The text in a field of `width` characters, without blanks at its end.
std::string cutText(std::string_view text, std::size_t width);

// The notes text of one person: every note a paragraph, its lines wrapped at NOTE_LINE_WIDTH
// without blanks at their ends; each line is a lead byte, the text and a NUL.
std::string encodeNotesText(const std::vector<std::vector<std::string>>& paragraphs);
