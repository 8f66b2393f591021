#include "select/selected_record.h"

#include "core/line_input.h"
#include "core/number_text.h"
#include "core/select_criteria.h"
#include "paf/text.h"
#include "select/select_screen.h"
#include "select/state_table.h"

using namespace select_screen;

namespace {

constexpr std::size_t DATE_TEXT_YEAR = 7, DATE_TEXT_YEAR_WIDTH = 4;
constexpr std::size_t YEAR_KEY_WIDTH = 4, MONTH_KEY_WIDTH = 2, DAY_KEY_WIDTH = 2;
constexpr char NO_BIRTH_KEY[] = "00000000";

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool anyNameStringIn(const SelectCriteria& c, std::string_view nameField) {
    const std::string upper = toUpperCase(nameField);
    for (int k = 1; k <= c.nameStringCount && k <= SELECT_STRING_LIMIT; ++k) {
        if (contains(upper, c.nameStrings[k])) return true;
    }
    return false;
}

bool anyPlaceStringIn(const SelectCriteria& c, std::string_view placeField) {
    const std::string upper = toUpperCase(placeField);
    for (int k = 1; k <= c.placeStringCount && k <= SELECT_STRING_LIMIT; ++k) {
        const std::string& typed = c.placeStrings[k];
        if (contains(placeField, typed) || contains(upper, typed) ||
            stateTableMatch(placeField, typed)) {
            return true;
        }
    }
    return false;
}

bool livingBy(const SelectionCandidate& who) {
    return who.deathText.empty() && dateTextYear(who.birthText) > LIVING_AFTER_YEAR;
}

}  // namespace

int dateTextYear(std::string_view dateText) {
    if (dateText.size() <= DATE_TEXT_YEAR) return 0;
    return numberAnswer(dateText.substr(DATE_TEXT_YEAR, DATE_TEXT_YEAR_WIDTH));
}

std::string birthKey(const PafDate& chosenBirth, bool present) {
    if (!present) return NO_BIRTH_KEY;
    return rightAligned(chosenBirth.year, YEAR_KEY_WIDTH) +
           rightAligned(chosenBirth.month, MONTH_KEY_WIDTH) +
           rightAligned(chosenBirth.day, DAY_KEY_WIDTH);
}

bool meetsCriterion(const SelectCriteria& criteria, const SelectionCandidate& who) {
    switch (criteria.selectChoice) {
        case SELECT_ALL:
        case SELECT_BY_RINS:
            return true;
        case SELECT_BY_NAME_STRINGS:
            return anyNameStringIn(criteria, who.nameField);
        case SELECT_MALES:
            return who.sex == 'M';
        case SELECT_FEMALES:
            return who.sex == 'F';
        case SELECT_LIVING_ALL:
            return livingBy(who);
        case SELECT_LIVING_MALES:
            return livingBy(who) && who.sex == 'M';
        case SELECT_LIVING_FEMALES:
            return livingBy(who) && who.sex == 'F';
        case SELECT_BIRTH_YEAR: {
            const int year = dateTextYear(who.birthText);
            return criteria.birthYearFrom <= year && year <= criteria.birthYearTo;
        }
        case SELECT_BY_PLACE:
            return anyPlaceStringIn(criteria, who.placeField);
        default:
            return false;
    }
}

namespace {

// The fields are appended where they stand in the record, each cut or filled to its width.
void appendFitted(std::string& record, std::string_view text, std::size_t width) {
    const std::string_view kept = text.substr(0, width);
    record += kept;
    record.append(width - kept.size(), ' ');
}

void appendRightAligned(std::string& record, long value, std::size_t width) {
    const std::string digits = numberText(value);
    if (digits.size() >= width) {
        record += std::string_view(digits).substr(digits.size() - width);
        return;
    }
    record.append(width - digits.size(), ' ');
    record += digits;
}

}  // namespace

SelectedRecord makeSelectedRecord(const SelectedRecordFields& f) {
    SelectedRecord record;
    record.reserve(SELECTED_RECORD_LENGTH);
    appendFitted(record, f.nameField, NAME_WIDTH);
    appendRightAligned(record, f.rin, RIN_WIDTH);
    appendFitted(record, f.birthKey, BIRTH_KEY_WIDTH);
    appendRightAligned(record, f.ownMrin, MRIN_WIDTH);
    appendFitted(record, f.placeField, PLACE_WIDTH);
    record += static_cast<char>('0' + f.birthSource);
    record += static_cast<char>('0' + f.deathSource);
    return record;
}
