#include "paf/date.h"

#include <array>
#include <cstring>
#include <string_view>

#include "paf/text.h"

namespace {

constexpr int QUALIFIER_ABOUT = 1;
constexpr int QUALIFIER_PLAIN = 2;

// The parts of a date text are of fixed widths, copied as such from tables: every date of
// every individual loaded is written here.
constexpr std::size_t DAY_WIDTH = 2, MONTH_WIDTH = 4, QUALIFIER_WIDTH = 3, PAIR_WIDTH = 2;
using DayPart = std::array<char, DAY_WIDTH>;
using MonthPart = std::array<char, MONTH_WIDTH>;
using QualifierPart = std::array<char, QUALIFIER_WIDTH>;
using DigitPair = std::array<char, PAIR_WIDTH>;
constexpr int TEN = 10, HUNDRED = 100, THOUSAND = 1000;
// The stored day and month have five bits each.
constexpr std::size_t STORED_VALUES = 32;

// Blanks for no day, the day right-aligned in two places for 1 to 31.
constexpr std::array<DayPart, STORED_VALUES> DAY_PARTS = [] {
    std::array<DayPart, STORED_VALUES> parts{};
    parts[0] = {' ', ' '};
    for (std::size_t day = 1; day < parts.size(); ++day) {
        parts[day] = {day < TEN ? ' ' : static_cast<char>('0' + day / TEN),
                      static_cast<char>('0' + day % TEN)};
    }
    return parts;
}();

constexpr std::array<MonthPart, 13> MONTH_NAMES = {{{' ', ' ', ' ', ' '},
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
// Months 13 to 31 name no month and show as month 0.
constexpr std::array<MonthPart, STORED_VALUES> MONTH_PARTS = [] {
    std::array<MonthPart, STORED_VALUES> parts{};
    for (std::size_t month = 0; month < parts.size(); ++month)
        parts[month] = MONTH_NAMES[month < MONTH_NAMES.size() ? month : 0];
    return parts;
}();

constexpr std::array<QualifierPart, 4> QUALIFIER_PARTS = {
    {{' ', 'B', 'E'}, {' ', 'A', 'B'}, {' ', ' ', ' '}, {' ', 'A', 'F'}}};

// "00" to "99": a four-digit year is two pairs.
constexpr std::array<DigitPair, HUNDRED> DIGIT_PAIRS = [] {
    std::array<DigitPair, HUNDRED> pairs{};
    for (std::size_t n = 0; n < pairs.size(); ++n)
        pairs[n] = {static_cast<char>('0' + n / TEN), static_cast<char>('0' + n % TEN)};
    return pairs;
}();

// Christening and burial dates are marked where they stand in for birth and death.
constexpr char STAND_IN_MARK = '*';
// Day, month, a blank, the year's digits and the qualifier.
constexpr std::size_t TEXT_WITHOUT_YEAR = DAY_WIDTH + MONTH_WIDTH + 1 + QUALIFIER_WIDTH;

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

    // A date without a day is shown, and returned, as "about" (counted, not branched on).
    static_assert(QUALIFIER_PLAIN - 1 == QUALIFIER_ABOUT);
    date.qualifier -= (date.day == 0) & (date.qualifier == QUALIFIER_PLAIN);
    // Written where it stands: a date text has the size of the last one (a four-digit year)
    // nearly always, so nothing is filled or copied twice.
    const bool fourDigits = date.year >= THOUSAND;
    dateText.resize(TEXT_WITHOUT_YEAR + (fourDigits ? 4 : digitCount(date.year)));
    char* out = appendPart(dateText.data(), DAY_PARTS[static_cast<std::size_t>(date.day)]);
    out = appendPart(out, MONTH_PARTS[static_cast<std::size_t>(date.month)]);
    *out++ = ' ';
    if (fourDigits) {
        out = appendPart(out, DIGIT_PAIRS[static_cast<std::size_t>(date.year / HUNDRED)]);
        out = appendPart(out, DIGIT_PAIRS[static_cast<std::size_t>(date.year % HUNDRED)]);
    } else {
        out = appendDigits(out, date.year);
    }
    appendPart(out, QUALIFIER_PARTS[static_cast<std::size_t>(date.qualifier)]);
    if (eventCode == 'c' || eventCode == 'u') *out = STAND_IN_MARK;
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
