#pragma once
// A stored event date in the GEDCOM date form.
#include <string>

#include "paf/date.h"

// "[BEF|ABT|AFT] [[day] month] year[/yy]" as the date is stored: a date stored without a day or
// a month is written without them, and with its own qualifier (a plain year stays plain).
// Empty when the date holds no year, which a GEDCOM date cannot do without.
std::string gedcomDate(const StoredDate& stored);
