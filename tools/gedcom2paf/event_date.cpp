/*
 * Turns the text of a GEDCOM date into the stored form in stages. The whole text is tried first;
 * only when that fails is it split into upper-case words and matched by its leading keyword. A
 * text that fits none of the forms comes back with stored empty rather than as an error.
 */
#include "tools/gedcom2paf/event_date.h"

#include <cctype>
#include <string>
#include <vector>

#include "tools/gedcom2paf/paf_encoder.h"

namespace {
constexpr const char* GREGORIAN_ESCAPE = "@#DGREGORIAN@";
constexpr const char* ABOUT = "ABT";

std::string joined(std::vector<std::string>::const_iterator from,
                   std::vector<std::string>::const_iterator to) {
    std::string out;
    for (auto w = from; w != to; ++w) out += (out.empty() ? "" : " ") + *w;
    return out;
}

bool isQualifier(const std::string& word) {
    return word == "ABT" || word == "EST" || word == "CAL" || word == "BEF" || word == "AFT";
}
}  // namespace

EventDate readEventDate(std::string_view text) {
    EventDate date;
    date.stored = encodePafDate(text);
    if (date.stored) return date;
    std::vector<std::string> w = upperWords(text);
    if (!w.empty() && w.front() == GREGORIAN_ESCAPE) w.erase(w.begin());
    if (w.empty()) return date;
    const std::string& keyword = w.front();
    if (keyword == "INT") {
        // "INT 1722 (from his will)": the date before the phrase.
        auto phrase = w.begin() + 1;
        while (phrase != w.end() && !phrase->starts_with("(")) ++phrase;
        date.stored = encodePafDate(joined(w.begin() + 1, phrase));
        return date;
    }
    if (keyword != "BET" && keyword != "FROM" && keyword != "TO") return date;
    // The first date of the range, without a qualifier of its own.
    auto start = w.begin() + 1;
    auto end = start;
    while (end != w.end() && *end != "AND" && *end != "TO") ++end;
    // With no first date the loop stops at once and the second is taken: BET AND 1700 leaves start
    // at 1700.
    if (start == end && end != w.end()) {
        start = end + 1;
        end = w.end();
    }
    // The qualifier gives way to the ABT added below: BET EST 1670 AND 1680 becomes ABT 1670, not
    // ABT EST 1670.
    if (start != end && isQualifier(*start)) ++start;
    if (start == end) return date;
    date.keptAs = std::string(ABOUT) + " " + joined(start, end);
    date.stored = encodePafDate(date.keptAs);
    date.approximated = date.stored.has_value();
    return date;
}
