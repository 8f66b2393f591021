#include "select/selected_record.h"

#include <algorithm>
#include <span>

#include "core/line_input.h"
#include "core/number_text.h"
#include "paf/text.h"
#include "select/select_criteria.h"
#include "select/state_table.h"

namespace {

constexpr std::size_t DATE_TEXT_YEAR = 7, DATE_TEXT_YEAR_WIDTH = 4;
constexpr std::size_t YEAR_KEY_WIDTH = 4, MONTH_KEY_WIDTH = 2, DAY_KEY_WIDTH = 2;
constexpr char NO_BIRTH_KEY[] = "00000000";

// The fields are written where they stand in the record, each cut or filled to its width.
void putTextField(std::string& record, std::size_t field, std::string_view text,
                  std::size_t width) {
    // Copying stops at width and the fill covers the rest, so exactly width characters change; the
    // record must already reach past the field.
    const std::string_view kept = text.substr(0, width);
    const auto start = record.begin() + static_cast<long>(field);
    std::fill(std::copy(kept.begin(), kept.end(), start), start + static_cast<long>(width), ' ');
}

void putNumberField(std::string& record, std::size_t field, long value, std::size_t width) {
    putRightAligned(std::span(record).subspan(field, width), value);
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The field is put in upper case but the strings are not, so a string with a lower-case letter
// finds nothing. Strings are counted from 1.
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
        // A typed "Ohio" matches a stored "Ohio" directly and a typed "OHIO" matches its
        // upper-case copy; the state table is asked last, when neither text contains the string.
        if (contains(placeField, typed) || contains(upper, typed) ||
            stateTableMatch(placeField, typed)) {
            return true;
        }
    }
    return false;
}

// The year must be above 1890, so 1890 itself fails, and a missing birth date counts as year 0 and
// fails too.
bool livingBy(const SelectionCandidate& who) {
    return who.deathText.empty() && dateTextYear(who.birthText) > LIVING_AFTER_YEAR;
}

}  // namespace

int dateTextYear(std::string_view dateText) {
    // In "12 Mar 1895" the year starts at index 7; a text of seven characters or fewer has none.
    if (dateText.size() <= DATE_TEXT_YEAR) return 0;
    return numberAnswer(dateText.substr(DATE_TEXT_YEAR, DATE_TEXT_YEAR_WIDTH));
}

void assignBirthKey(std::string& key, const EventDateParts& chosenBirth, bool present) {
    if (!present) {
        key = NO_BIRTH_KEY;
        return;
    }
    // The numbers cover 4 + 2 + 2 = 8 characters, so nothing of an earlier key survives. The last
    // four are the month-and-day sort key, at 35 + 4 = 39 in the record.
    key.resize(BIRTH_KEY_WIDTH);
    putNumberField(key, 0, chosenBirth.year, YEAR_KEY_WIDTH);
    putNumberField(key, YEAR_KEY_WIDTH, chosenBirth.month, MONTH_KEY_WIDTH);
    putNumberField(key, YEAR_KEY_WIDTH + MONTH_KEY_WIDTH, chosenBirth.day, DAY_KEY_WIDTH);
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
            // Without a date the year is 0, which can pass only when the range starts at 0 or
            // below.
            const int year = dateTextYear(who.birthText);
            return criteria.birthYearFrom <= year && year <= criteria.birthYearTo;
        }
        case SELECT_BY_PLACE:
            return anyPlaceStringIn(criteria, who.placeField);
        default:
            return false;
    }
}

SelectedRecord makeSelectedRecord(const SelectedRecordFields& f) {
    SelectedRecord record;
    writeSelectedRecord(f, record);
    return record;
}

void writeSelectedRecord(const SelectedRecordFields& f, SelectedRecord& record) {
    // 30 + 5 + 8 + 5 + 29 + 1 + 1 = 79: the fields leave no gap, so a reused record keeps nothing
    // of the previous individual.
    record.resize(SELECTED_RECORD_LENGTH);
    putTextField(record, NAME_FIELD, f.nameField, NAME_WIDTH);
    putNumberField(record, RIN_FIELD, f.rin, RIN_WIDTH);
    putTextField(record, BIRTH_KEY_FIELD, f.birthKey, BIRTH_KEY_WIDTH);
    putNumberField(record, MRIN_FIELD, f.ownMrin, MRIN_WIDTH);
    putTextField(record, PLACE_FIELD, f.placeField, PLACE_WIDTH);
    record[BIRTH_SOURCE_FIELD] = static_cast<char>('0' + f.birthSource);
    record[DEATH_SOURCE_FIELD] = static_cast<char>('0' + f.deathSource);
}
