#include "paf/date.h"

#include <array>

#include "paf/text.h"

namespace {

constexpr int QUALIFIER_BEFORE = 0;
constexpr int QUALIFIER_ABOUT = 1;
constexpr int QUALIFIER_PLAIN = 2;
constexpr int QUALIFIER_AFTER = 3;

constexpr std::array<const char*, 13> MONTH_PARTS = {"    ", " JAN", " FEB", " MAR", " APR",
                                                     " MAY", " JUN", " JUL", " AUG", " SEP",
                                                     " OCT", " NOV", " DEC"};
constexpr std::array<const char*, 4> QUALIFIER_PARTS = {" BE", " AB", "   ", " AF"};
constexpr char STAND_IN_MARK = '*';  // christening and burial dates stand in for birth and death

std::string dayPart(int day) {
    if (day == 0) return "  ";
    return (day < 10 ? " " : "") + std::to_string(day);
}

std::string monthPart(int month) {
    const bool named = month >= 1 && month < static_cast<int>(MONTH_PARTS.size());
    return MONTH_PARTS[named ? static_cast<std::size_t>(month) : 0];
}

}  // namespace

PafDate decodePafDate(char eventCode, const StoredDate& storedDate) {
    const int b0 = storedDate[0], b1 = storedDate[1], b2 = storedDate[2], b3 = storedDate[3];
    PafDate date;
    date.year = b0 * 16 + b1 / 16;
    date.month = (b1 % 16) * 2 + b2 / 128;
    date.day = (b2 % 128) / 4;
    date.qualifier = b2 % 4;
    date.secondYear = b3 == 0 ? 0 : date.year + b3;
    if (date.year == 0 && date.month == 0 && date.day == 0) return date;

    // A date without a day is shown, and returned, as "about".
    if (date.day == 0 && date.qualifier == QUALIFIER_PLAIN) date.qualifier = QUALIFIER_ABOUT;
    std::string qualifierPart = QUALIFIER_PARTS[static_cast<std::size_t>(date.qualifier)];
    if (eventCode == 'c' || eventCode == 'u') qualifierPart[0] = STAND_IN_MARK;
    date.text =
        dayPart(date.day) + monthPart(date.month) + " " + std::to_string(date.year) + qualifierPart;
    return date;
}

bool datePresent(const StoredDate& storedDate) {
    return storedDate[0] != 0 || storedDate[1] != 0;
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
