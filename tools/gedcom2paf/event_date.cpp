#include "tools/gedcom2paf/event_date.h"

#include <cctype>
#include <string>
#include <vector>

#include "tools/gedcom2paf/paf_encoder.h"

namespace {
// The calendars of 5.5.1 (an escape) and of 7.0 (a word); only these two are read.
constexpr const char* GREGORIAN_ESCAPE = "@#DGREGORIAN@";
constexpr const char* GREGORIAN_WORD = "GREGORIAN";
constexpr const char* JULIAN_ESCAPE = "@#DJULIAN@";
constexpr const char* JULIAN_WORD = "JULIAN";
constexpr const char* ABOUT = "ABT";
constexpr const char* EVENT_ONLY_WORDS[] = {"DECEASED", "DEAD", "Y"};
constexpr std::size_t MAX_YEAR_DIGITS = 4;
constexpr std::size_t MAX_DASH_YEAR_DIGITS = 2;
constexpr char DUAL_YEAR_DASH = '-';
constexpr char DUAL_YEAR_SLASH = '/';

std::string joined(std::vector<std::string>::const_iterator from,
                   std::vector<std::string>::const_iterator to) {
    std::string out;
    for (auto w = from; w != to; ++w) out += (out.empty() ? "" : " ") + *w;
    return out;
}

bool isQualifier(const std::string& word) {
    return word == "ABT" || word == "EST" || word == "CAL" || word == "BEF" || word == "AFT";
}

bool allDigits(std::string_view text, std::size_t maxDigits) {
    return !text.empty() && text.size() <= maxDigits &&
           text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "1712-13" as "1712/13": a dash between a year and the last digits of the year after it.
// Any other pair ("1712-15") is a span of years, not a dual year, and stays as it is.
std::string dashDualYear(const std::string& word) {
    const std::size_t dash = word.find(DUAL_YEAR_DASH);
    if (dash == std::string::npos) return word;
    const std::string year = word.substr(0, dash), tail = word.substr(dash + 1);
    if (!allDigits(year, MAX_YEAR_DIGITS) || !allDigits(tail, MAX_DASH_YEAR_DIGITS)) return word;
    int scale = 1;
    for (std::size_t i = 0; i < tail.size(); ++i) scale *= 10;
    const int first = std::stoi(year);
    int second = first - first % scale + std::stoi(tail);
    if (second <= first) second += scale;
    return second == first + 1 ? year + DUAL_YEAR_SLASH + tail : word;
}

// The words without their calendar escapes, each dual year with a slash; `julian` tells
// whether a Julian calendar was named. A phrase in parentheses is left as it is.
std::vector<std::string> calendarFree(std::vector<std::string> words, bool& julian) {
    std::vector<std::string> out;
    bool phrase = false;
    for (std::string& word : words) {
        phrase = phrase || word.starts_with("(");
        if (!phrase && (word == GREGORIAN_ESCAPE || word == GREGORIAN_WORD)) continue;
        if (!phrase && (word == JULIAN_ESCAPE || word == JULIAN_WORD)) {
            julian = true;
            continue;
        }
        out.push_back(phrase ? std::move(word) : dashDualYear(word));
    }
    return out;
}

bool isEventOnly(const std::vector<std::string>& words) {
    if (words.size() != 1) return false;
    for (const char* word : EVENT_ONLY_WORDS) {
        if (words.front() == word) return true;
    }
    return false;
}

EventDate rangeOrPhrase(const std::vector<std::string>& w) {
    EventDate date;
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
    if (start == end && end != w.end()) {
        start = end + 1;
        end = w.end();
    }
    if (start != end && isQualifier(*start)) ++start;
    if (start == end) return date;
    date.keptAs = std::string(ABOUT) + " " + joined(start, end);
    date.stored = encodePafDate(date.keptAs);
    date.approximated = date.stored.has_value();
    return date;
}
}  // namespace

EventDate readEventDate(std::string_view text) {
    const std::vector<std::string> words = upperWords(text);
    EventDate date;
    if (isEventOnly(words)) {
        date.eventOnly = true;
        return date;
    }
    bool julian = false;
    const std::vector<std::string> w = calendarFree(words, julian);
    date.stored = encodePafDate(joined(w.begin(), w.end()));
    if (!date.stored) date = rangeOrPhrase(w);
    date.julian = julian && date.stored.has_value();
    return date;
}
