#include "paf/date.h"

#include <array>
#include <cstring>
#include <string_view>

#include "paf/text.h"

namespace {

constexpr int QUALIFIER_ABOUT = 1;
constexpr int QUALIFIER_PLAIN = 2;

// The parts of a date text are of fixed widths, copied as such.
constexpr std::size_t MONTH_WIDTH = 4, QUALIFIER_WIDTH = 3;
using MonthPart = std::array<char, MONTH_WIDTH>;
using QualifierPart = std::array<char, QUALIFIER_WIDTH>;
constexpr std::array<MonthPart, 13> MONTH_PARTS = {{{' ', ' ', ' ', ' '},
                                                    {' ', 'J', 'A', 'N'},
                                                    {' ', 'F', 'E', 'B'},
                                                    {' ', 'M', 'A', 'R'},
                                                    {' ', 'A', 'P', 'R'},
                                                    {' ', 'M', 'A', 'Y'},
                                                    {' ', 'J', 'U', 'N'},
                                                    {' ', 'J', 'U', 'L'},
                                                    {' ', 'A', 'U', 'G'},
                                                    {' ', 'S', 'E', 'P'},
                                                    {' ', 'O', 'C', 'T'},
                                                    {' ', 'N', 'O', 'V'},
                                                    {' ', 'D', 'E', 'C'}}};
constexpr std::array<QualifierPart, 4> QUALIFIER_PARTS = {
    {{' ', 'B', 'E'}, {' ', 'A', 'B'}, {' ', ' ', ' '}, {' ', 'A', 'F'}}};
// Christening and burial dates are marked where they stand in for birth and death.
constexpr char STAND_IN_MARK = '*';
// Day 2, month 4, a blank, the year's digits and qualifier 3.
constexpr std::size_t TEXT_WITHOUT_YEAR = 2 + MONTH_WIDTH + 1 + QUALIFIER_WIDTH;
constexpr int THOUSAND = 1000, HUNDRED = 100, TEN = 10;

std::size_t digitCount(int value) {
    return 1 + (value >= TEN) + (value >= HUNDRED) + (value >= THOUSAND);
}

// The decimal digits of value (0..4095) at out; returns the position after them.
char* appendDigits(char* out, int value) {
    if (value >= THOUSAND) *out++ = static_cast<char>('0' + value / THOUSAND);
    if (value >= HUNDRED) *out++ = static_cast<char>('0' + value / HUNDRED % TEN);
    if (value >= TEN) *out++ = static_cast<char>('0' + value / TEN % TEN);
    *out++ = static_cast<char>('0' + value % TEN);
    return out;
}

template <std::size_t N>
char* appendPart(char* out, const std::array<char, N>& part) {
    std::memcpy(out, part.data(), N);
    return out + N;
}

}  // namespace

void decodePafDate(char eventCode, const StoredDate& storedDate, EventDateParts& date,
                   std::string& dateText) {
    const int b0 = storedDate[0], b1 = storedDate[1], b2 = storedDate[2], b3 = storedDate[3];
    date.year = b0 * 16 + b1 / 16;
    date.month = (b1 % 16) * 2 + b2 / 128;
    date.day = (b2 % 128) / 4;
    date.qualifier = b2 % 4;
    date.secondYear = b3 == 0 ? 0 : date.year + b3;
    if (date.year == 0 && date.month == 0 && date.day == 0) {
        dateText.clear();
        return;
    }

    // A date without a day is shown, and returned, as "about".
    if (date.day == 0 && date.qualifier == QUALIFIER_PLAIN) date.qualifier = QUALIFIER_ABOUT;
    // Written where it stands: a date text has the size of the last one (a four-digit year)
    // nearly always, so nothing is filled or copied twice.
    dateText.resize(TEXT_WITHOUT_YEAR + digitCount(date.year));
    char* end = dateText.data();
    if (date.day == 0) {
        *end++ = ' ';
        *end++ = ' ';
    } else {
        *end++ = date.day < 10 ? ' ' : static_cast<char>('0' + date.day / 10);
        *end++ = static_cast<char>('0' + date.day % 10);
    }
    const bool named = date.month >= 1 && date.month < static_cast<int>(MONTH_PARTS.size());
    end = appendPart(end, MONTH_PARTS[named ? static_cast<std::size_t>(date.month) : 0]);
    *end++ = ' ';
    char* const qualifierPart = appendDigits(end, date.year);
    appendPart(qualifierPart, QUALIFIER_PARTS[static_cast<std::size_t>(date.qualifier)]);
    if (eventCode == 'c' || eventCode == 'u') *qualifierPart = STAND_IN_MARK;
}

PafDate decodePafDate(char eventCode, const StoredDate& storedDate) {
    EventDateParts parts;
    PafDate date;
    decodePafDate(eventCode, storedDate, parts, date.text);
    date.year = parts.year;
    date.month = parts.month;
    date.day = parts.day;
    date.qualifier = parts.qualifier;
    date.secondYear = parts.secondYear;
    return date;
}

std::string compactDateText(const std::string& dateText) {
    constexpr std::size_t SUFFIX_START = 12, SUFFIX_LENGTH = 2;
    constexpr std::size_t BODY_START = 3, BODY_LENGTH = 8;
    const std::string suffix =
        dateText.size() > SUFFIX_START ? dateText.substr(SUFFIX_START, SUFFIX_LENGTH) : "";
    std::string result = dateText.size() > BODY_START
                             ? collapseBlanks(dateText.substr(BODY_START, BODY_LENGTH))
                             : "";
    if (suffix != "  ") result += suffix;
    return result;
}
