#include "reports/ahnentafel_lines.h"

#include <iterator>
#include <string>

#include "core/line_input.h"
#include "core/number_text.h"
#include "output/line_formats.h"
#include "output/router.h"
#include "paf/date.h"
#include "paf/names.h"
#include "paf/text.h"
#include "reports/report_steps.h"
#include "reports/reports_context.h"

namespace {

constexpr std::size_t NUMBER_WIDTH = 5;
constexpr int ALTERNATE_USED = 2;  // eventSource: the christening or burial stood in
constexpr const char* STAND_IN_MARK = "*";
constexpr const char* RIN_MARK = "-";
constexpr const char* BIRTH_GAP = "  ";
constexpr const char* DEATH_WITHOUT_BIRTH = "     -";
constexpr const char* DEATH_AFTER_BIRTH = "-";
// A birth before this year without a recorded death leaves the death open.
constexpr int OPEN_DEATH_BEFORE_YEAR = 1900;
constexpr const char* OPEN_DEATH = "-    ";
constexpr const char* MRIN_LABEL = "   MRIN=";
constexpr const char* MARRIAGE_LABEL = "   m ";
// The short marriage date is month and year of the date text; its year alone follows it.
constexpr std::size_t SHORT_MARRIAGE_FROM = 4, SHORT_MARRIAGE_LENGTH = 8;
constexpr std::size_t MARRIAGE_YEAR_FROM = 8, MARRIAGE_YEAR_LENGTH = 4;
// A short marriage date whose year reads below this has no year worth showing.
constexpr int LEAST_MARRIAGE_YEAR = 999;
// The qualifier letters by code: before, about, plain, after.
constexpr const char* QUALIFIER_LETTERS[] = {"BE", "AB", "", "AF"};
constexpr const char* ID_LABEL = "  ID#=";
constexpr const char* BIRTH_PLACE_PREFIX = "      b ";
constexpr const char* CHRISTENING_PLACE_PREFIX = "      c ";
constexpr const char* DEATH_PLACE_PREFIX = "      d ";
constexpr const char* BURIAL_PLACE_PREFIX = "      bu ";
constexpr const char* MARRIAGE_PLACE_PREFIX = "      m  ";

// Characters `count` from position `from` (counted from 1); shorter texts give what they have.
std::string part(const std::string& text, std::size_t from, std::size_t count) {
    if (from > text.size()) return {};
    return text.substr(from - 1, count);
}

// The last four characters (where a year stands) read as a number: only leading digits count.
int lastFourAsNumber(const std::string& text) {
    constexpr std::size_t YEAR_DIGITS = 4;
    return numberAnswer(text.size() > YEAR_DIGITS ? text.substr(text.size() - YEAR_DIGITS) : text);
}

std::string rightAligned(long number, std::size_t width) {
    std::string digits = std::to_string(number);
    if (digits.size() < width) digits.insert(0, width - digits.size(), ' ');
    return digits;
}

bool isOddOrFirst(int number) {
    return number == 1 || number % 2 == 1;
}

bool isEvenOrFirst(int number) {
    return number == 1 || number % 2 == 0;
}

// Birth and death in their short forms; the death part depends on what the birth showed.
void appendLifeDates(ReportsContext& p) {
    const Settings& s = p.settings;
    CurrentIndividual& c = p.person;
    std::string& line = p.out.outputLine;
    std::string shortBirth;
    if (s.includeBirthDate) {
        const ChosenEvent birth = chooseEventText(c.birthText, c.christeningText);
        shortBirth = birth.text.empty() ? "" : compactDateText(birth.text);
        if (!shortBirth.empty()) line += BIRTH_GAP + shortBirth;
        if (birth.source == ALTERNATE_USED) line += STAND_IN_MARK;
    }
    if (s.includeDeathDate) {
        const ChosenEvent death = chooseEventText(c.deathText, c.burialText);
        const std::string shortDeath = death.text.empty() ? "" : compactDateText(death.text);
        if (!shortDeath.empty()) {
            line += (s.includeBirthDate && !shortBirth.empty() ? DEATH_AFTER_BIRTH
                                                               : DEATH_WITHOUT_BIRTH) +
                    shortDeath;
        } else if (s.includeBirthDate && !shortBirth.empty() &&
                   lastFourAsNumber(shortBirth) < OPEN_DEATH_BEFORE_YEAR) {
            line += OPEN_DEATH;
        }
        if (death.source == ALTERNATE_USED) line += STAND_IN_MARK;
    }
}

void appendMarriageDate(ReportsContext& p) {
    readMarriage(p.db, p.person.currentMrin);
    const PafDate marriage = decodePafDate('m', p.db.marriage.marriageDate);
    std::string shortMarriage =
        collapseBlanks(part(marriage.text, SHORT_MARRIAGE_FROM, SHORT_MARRIAGE_LENGTH));
    if (lastFourAsNumber(shortMarriage) < LEAST_MARRIAGE_YEAR) shortMarriage.clear();
    std::string& line = p.out.outputLine;
    if (!shortMarriage.empty()) line += MARRIAGE_LABEL + shortMarriage;
    const bool dated = numberAnswer(part(marriage.text, MARRIAGE_YEAR_FROM,
                                         MARRIAGE_YEAR_LENGTH)) >= LEAST_MARRIAGE_YEAR;
    const auto qualifier = static_cast<std::size_t>(marriage.qualifier);
    if (dated && qualifier < std::size(QUALIFIER_LETTERS)) line += QUALIFIER_LETTERS[qualifier];
}

void emitMainLine(ReportsContext& p, int number) {
    const Settings& s = p.settings;
    CurrentIndividual& c = p.person;
    std::string& line = p.out.outputLine;
    line = rightAligned(number, NUMBER_WIDTH) + " " + c.currentName;
    if (s.includeRin) line += RIN_MARK + std::to_string(c.currentRin);
    appendLifeDates(p);
    // The mother (odd number) carries the couple's MRIN, the father (even) its date.
    if (s.includeMrin && isOddOrFirst(number) && c.currentMrin != 0) {
        line += MRIN_LABEL + numberText(c.currentMrin);
    }
    if (s.includeMarriageDate && isEvenOrFirst(number) && c.currentMrin != 0) {
        appendMarriageDate(p);
    }
    if (s.includeIdNumber) {
        c.currentIdNumber = collapseBlanks(c.currentIdNumber);
        if (!c.currentIdNumber.empty() && c.currentIdNumber != " ")
            line += ID_LABEL + c.currentIdNumber;
    }
    emitLine(p);
}

// One event place line: the place of the event or its stand-in, behind the prefix of the one
// used; `emptyForms` are the collapsed lines that mean no place at all.
void emitPlaceLine(ReportsContext& p, const std::string& primary, const std::string& alternate,
                   const std::string& place1, const std::string& place2,
                   const std::string& altPlace1, const std::string& altPlace2, bool commaMeansEmpty,
                   const char* primaryPrefix, const char* alternatePrefix) {
    std::string& line = p.out.outputLine;
    line.clear();
    const int source =
        appendEventPlace(p, primary, alternate, place1, place2, altPlace1, altPlace2);
    line = collapseBlanks(line);
    if (line.empty() || line == " " || (commaMeansEmpty && line == " ,")) {
        line.clear();
        return;
    }
    line.insert(0, source == ALTERNATE_USED ? alternatePrefix : primaryPrefix);
    emitLine(p);
}

void emitMarriagePlaceLine(ReportsContext& p) {
    readMarriage(p.db, p.person.currentMrin);
    const PlaceLines place = placeLines(p.db, p.db.marriage.marriagePlaceRefs);
    std::string line = place.line1;
    if (!place.line2.empty()) line += "," + place.line2;
    line = collapseBlanks(line);
    if (line.empty()) return;
    emitText(p, MARRIAGE_PLACE_PREFIX + line);
}

void emitPlaceLines(ReportsContext& p, int number) {
    const CurrentIndividual& c = p.person;
    emitPlaceLine(p, c.birthText, c.christeningText, c.birthPlace1, c.birthPlace2,
                  c.christeningPlace1, c.christeningPlace2, true, BIRTH_PLACE_PREFIX,
                  CHRISTENING_PLACE_PREFIX);
    emitPlaceLine(p, c.deathText, c.burialText, c.deathPlace1, c.deathPlace2, c.burialPlace1,
                  c.burialPlace2, false, DEATH_PLACE_PREFIX, BURIAL_PLACE_PREFIX);
    // The father's line carries the marriage place of the couple; number 1 has none.
    if (number % 2 == 0 && c.currentMrin != 0) emitMarriagePlaceLine(p);
}

}  // namespace

void emitAncestorLines(ReportsContext& p, int number) {
    emitMainLine(p, number);
    if (p.settings.includePlace) emitPlaceLines(p, number);
    printNotesOfLoaded(p);
    // Nothing of this ancestor's dates is left for the next one.
    CurrentIndividual& c = p.person;
    c.birthText.clear();
    c.christeningText.clear();
    c.deathText.clear();
    c.burialText.clear();
    p.family.marriageText.clear();
}
