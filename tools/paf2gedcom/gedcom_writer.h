#pragma once
// Writing a database out as a GEDCOM 5.5.1 file in UTF-8.
#include <string>

#include "tools/paf2gedcom/export_data.h"

// Every line, terminator included, is at most this many bytes; longer texts go on in CONC lines.
inline constexpr std::size_t MAX_GEDCOM_LINE = 255;
inline constexpr const char* GEDCOM_LINE_END = "\r\n";

// The whole file: HEAD, the submitter, every individual, every family, TRLR. Texts go from
// code page 437 to UTF-8; a control character becomes a blank, "@" is doubled, trailing blanks
// are dropped.
std::string gedcomText(const ExportDatabase& db);
