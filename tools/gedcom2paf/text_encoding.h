#pragma once
// Turning the bytes of a GEDCOM file into code page 437 text. A file that is valid UTF-8 is
// read as UTF-8; any other file is read as ANSI (each byte its Latin-1 character).
#include <string>
#include <string_view>

inline constexpr char UNMAPPED_CHARACTER = '?';

bool isValidUtf8(std::string_view bytes);
std::string latin1ToUtf8(std::string_view bytes);

// One line of the file in code page 437; `replaced` tells whether a character had no
// code-page-437 form and became UNMAPPED_CHARACTER.
std::string lineToCp437(std::string_view line, bool utf8, bool& replaced);
