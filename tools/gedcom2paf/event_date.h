#pragma once
// The date of an event as GEDCOM gives it, in the stored form: exact dates and qualified ones
// as they are, an interpreted date (INT date (phrase)) as its date, and a range or period
// (BET x AND y, FROM x TO y, BET x, TO y) as its first date, "about". A Julian date is kept as
// written (the stored form has no calendar mark); a dual year may be written with a dash
// (1712-13).
#include <optional>
#include <string>
#include <string_view>

#include "paf/date.h"

struct EventDate {
    std::optional<StoredDate> stored;  // nullopt when the text is not understood
    bool approximated = false;         // a range kept as its first date, "about"
    std::string keptAs;                // with approximated: that date, "ABT 1670"
    bool julian = false;               // with stored: a Julian date, kept as written
    bool eventOnly = false;            // "Deceased", "Dead" or "Y": no date, only the event
};

EventDate readEventDate(std::string_view text);
