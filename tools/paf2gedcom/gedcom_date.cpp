#include "tools/paf2gedcom/gedcom_date.h"

#include <array>

namespace {
constexpr std::array<const char*, 12> MONTHS = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
// Indexed by the stored qualifier: before, about, plain, after.
constexpr std::array<const char*, 4> QUALIFIERS = {"BEF ", "ABT ", "", "AFT "};
constexpr std::size_t QUALIFIER_BYTE = 2;
constexpr int QUALIFIER_VALUES = 4;
// A dual year names its second year by two digits; a larger gap is no dual year.
constexpr int MAX_DUAL_YEAR_GAP = 99;
constexpr int DUAL_YEAR_DIGITS = 100;

std::string twoDigits(int value) {
    return std::string(1, static_cast<char>('0' + value / 10)) +
           static_cast<char>('0' + value % 10);
}
}  // namespace

std::string gedcomDate(const StoredDate& stored) {
    const PafDate date = decodePafDate('b', stored);
    if (date.year == 0) return {};
    // The decoder reads a plain date without a day as "about"; the stored qualifier is kept.
    std::string text = QUALIFIERS[stored[QUALIFIER_BYTE] % QUALIFIER_VALUES];
    if (date.month >= 1 && date.month <= static_cast<int>(MONTHS.size())) {
        if (date.day > 0) text += std::to_string(date.day) + " ";
        text += MONTHS[static_cast<std::size_t>(date.month - 1)];
        text += " ";
    }
    text += std::to_string(date.year);
    const int gap = date.secondYear - date.year;
    if (date.secondYear != 0 && gap <= MAX_DUAL_YEAR_GAP) {
        text += "/" + twoDigits(date.secondYear % DUAL_YEAR_DIGITS);
    }
    return text;
}
