#include "reports/parents_chart.h"

#include "output/line_formats.h"
#include "output/router.h"
#include "reports/report_steps.h"
#include "reports/reports_context.h"

namespace {

// The most that pad can add, so an empty text padded to 43 comes out only 40 wide. Name and place
// rows reach their full width because an indent of at least 3 blanks goes in first: 3 + 40 is
// still above 41.
constexpr std::size_t PAD_BLANKS = 40;
constexpr std::size_t LINE_LIMIT = 79;

// The parents: left part from column 10, right part from column 45.
constexpr const char* PARENT_INDENT = "         ";
constexpr std::size_t PARENT_RIGHT = 44;
constexpr std::size_t PARENT_DATES_RIGHT = 43;
constexpr const char* PARENT_BIRTH_TAG = "        /b/";
constexpr const char* PARENT_CHRISTENING_TAG = "        /c/";
constexpr const char* PARENT_DEATH_TAG = "        /d/";
constexpr const char* PARENT_BURIAL_TAG = "        /u/";

constexpr const char* GRANDPARENTS_HEADING =
    "   PATERNAL GRANDPARENTS:                MATERNAL GRANDPARENTS:";
// These two carry their own leading blanks because they are joined directly to a birth or
// christening part.
constexpr const char* DEATH_AFTER_BIRTH = "  /d/";
constexpr const char* BURIAL_AFTER_BIRTH = "  /u/";
constexpr std::size_t MARRIAGE_RIGHT = 42;
constexpr std::size_t NO_MATERNAL_MARRIAGE = 31;

// Where the grandfathers' and the grandmothers' rows put their parts.
struct RowLayout {
    const char* birthIndent;        // before the paternal /b/
    const char* christeningIndent;  // before the paternal /c/
    std::size_t eventRight;         // pad width of the paternal event part
    const char* placeIndent;
    std::size_t placeRight;  // pad width of the paternal name and place parts
};
// Names and places of the grandmothers sit one column further right than those of the
// grandfathers, with indent 4 against 3 and width 42 against 41.
constexpr RowLayout GRANDFATHER_ROW = {"   ", "   ", 40, "   ", 41};
constexpr RowLayout GRANDMOTHER_ROW = {"    ", "     ", 41, "    ", 42};

std::string blanks(std::size_t n) {
    return std::string(n, ' ');
}

// What appendEventOrAlternate makes of an empty line.
std::string eventPart(ReportsContext& p, const std::string& primary, const std::string& alternate,
                      const std::string& primaryTag, const std::string& alternateTag) {
    p.out.outputLine.clear();
    appendEventOrAlternate(p, primary, alternate, primaryTag, alternateTag);
    return std::move(p.out.outputLine);
}

std::string textForEvent(ReportsContext& p, const std::string& primary,
                         const std::string& alternate, const std::string& primaryAddition,
                         const std::string& alternateAddition) {
    p.out.outputLine.clear();
    appendTextForEvent(p, primary, alternate, primaryAddition, alternateAddition);
    return std::move(p.out.outputLine);
}

bool hasBirthOrChristening(const ChartPerson& person) {
    return !person.birthText.empty() || !person.christeningText.empty();
}

// A place row: the left person's place of birth (or christening) padded to `right`, then the
// right person's; without a left birth or christening the right place stands alone at `right`.
std::string placeRow(ReportsContext& p, const ChartPerson& left, const ChartPerson& right,
                     const std::string& indent, std::size_t rightColumn, bool firstPlace) {
    const std::string& leftBirth = firstPlace ? left.birthPlace1 : left.birthPlace2;
    const std::string& leftChristening =
        firstPlace ? left.christeningPlace1 : left.christeningPlace2;
    const std::string& rightBirth = firstPlace ? right.birthPlace1 : right.birthPlace2;
    const std::string& rightChristening =
        firstPlace ? right.christeningPlace1 : right.christeningPlace2;
    if (!hasBirthOrChristening(left)) {
        return textForEvent(p, right.birthText, right.christeningText,
                            blanks(rightColumn) + rightBirth,
                            blanks(rightColumn) + rightChristening);
    }
    const std::string& leftPlace = !left.birthText.empty() ? leftBirth : leftChristening;
    return pad(indent + leftPlace, rightColumn) +
           textForEvent(p, right.birthText, right.christeningText, rightBirth, rightChristening);
}

void emitIfNotEmpty(ReportsContext& p, const std::string& line) {
    if (!line.empty()) emitText(p, line);
}

void emitPlaceRows(ReportsContext& p, const ChartPerson& left, const ChartPerson& right,
                   const std::string& indent, std::size_t rightColumn) {
    emitIfNotEmpty(p, placeRow(p, left, right, indent, rightColumn, true));
    emitIfNotEmpty(p, placeRow(p, left, right, indent, rightColumn, false));
}

// A grandparents' event row; the paternal death shows only after a paternal birth or
// christening.
std::string eventRow(ReportsContext& p, const ChartPerson& left, const ChartPerson& right,
                     const RowLayout& row) {
    if (!hasBirthOrChristening(left)) {
        const std::string at = blanks(row.eventRight);
        return eventPart(p, right.birthText, right.christeningText, at + BIRTH_TAG,
                         at + CHRISTENING_TAG) +
               eventPart(p, right.deathText, right.burialText, DEATH_AFTER_BIRTH,
                         BURIAL_AFTER_BIRTH);
    }
    std::string leftPart =
        !left.birthText.empty()
            ? row.birthIndent + std::string(BIRTH_TAG) + left.birthText
            : row.christeningIndent + std::string(CHRISTENING_TAG) + left.christeningText;
    if (!left.deathText.empty()) {
        leftPart += DEATH_AFTER_BIRTH + left.deathText;
    } else if (!left.burialText.empty()) {
        leftPart += BURIAL_AFTER_BIRTH + left.burialText;
    }
    std::string line =
        pad(leftPart, row.eventRight) +
        eventPart(p, right.birthText, right.christeningText, BIRTH_TAG, CHRISTENING_TAG) + "  " +
        eventPart(p, right.deathText, right.burialText, DEATH_TAG, BURIAL_TAG);
    return line.substr(0, LINE_LIMIT);
}

void emitPersonRows(ReportsContext& p, const ChartPerson& left, const ChartPerson& right,
                    const RowLayout& row) {
    emitText(p, pad(row.placeIndent + left.name, row.placeRight) + right.name);
    emitText(p, eventRow(p, left, right, row));
    emitPlaceRows(p, left, right, row.placeIndent, row.placeRight);
}

}  // namespace

std::string pad(const std::string& text, std::size_t n) {
    return (text + blanks(PAD_BLANKS)).substr(0, n);
}

GrandparentCouple coupleOf(const CurrentFamily& f) {
    GrandparentCouple c;
    // Filled by position in the member order of ChartPerson, where death comes before christening.
    // The members are all strings, so a changed order would still compile and put texts under the
    // wrong tags.
    c.grandfather = {f.fatherName,
                     f.fatherBirthText,
                     f.fatherDeathText,
                     f.fatherChristeningText,
                     f.fatherBurialText,
                     f.fatherBirthPlace1,
                     f.fatherBirthPlace2,
                     f.fatherChristeningPlace1,
                     f.fatherChristeningPlace2};
    c.grandmother = {f.motherName,
                     f.motherBirthText,
                     f.motherDeathText,
                     f.motherChristeningText,
                     f.motherBurialText,
                     f.motherBirthPlace1,
                     f.motherBirthPlace2,
                     f.motherChristeningPlace1,
                     f.motherChristeningPlace2};
    c.marriageText = f.marriageText;
    return c;
}

void emitParentLines(ReportsContext& p, const GrandparentCouple& parents) {
    const ChartPerson& father = parents.grandfather;
    const ChartPerson& mother = parents.grandmother;
    emitText(
        p, pad(PARENT_INDENT + std::string("FATHER (") + MARRIAGE_TAG + parents.marriageText + "):",
               PARENT_RIGHT) +
               "MOTHER:");
    emitText(p, pad(PARENT_INDENT + father.name, PARENT_RIGHT) + mother.name);
    emitText(
        p, pad(eventPart(p, father.birthText, father.christeningText, PARENT_BIRTH_TAG,
                         PARENT_CHRISTENING_TAG),
               PARENT_DATES_RIGHT) +
               eventPart(p, mother.birthText, mother.christeningText, BIRTH_TAG, CHRISTENING_TAG));
    if (!father.deathText.empty() || !father.burialText.empty() || !mother.deathText.empty() ||
        !mother.burialText.empty()) {
        emitText(p, pad(eventPart(p, father.deathText, father.burialText, PARENT_DEATH_TAG,
                                  PARENT_BURIAL_TAG),
                        PARENT_DATES_RIGHT) +
                        eventPart(p, mother.deathText, mother.burialText, DEATH_TAG, BURIAL_TAG));
    }
    emitPlaceRows(p, father, mother, PARENT_INDENT, PARENT_RIGHT);
    emitText(p, "");
}

void emitGrandparentLines(ReportsContext& p, const GrandparentCouple& paternal,
                          const GrandparentCouple& maternal) {
    emitText(p, GRANDPARENTS_HEADING);
    emitPersonRows(p, paternal.grandfather, maternal.grandfather, GRANDFATHER_ROW);
    std::string marriage =
        paternal.marriageText.empty()
            ? blanks(MARRIAGE_RIGHT)
            : pad("    " + std::string(MARRIAGE_TAG) + paternal.marriageText, MARRIAGE_RIGHT);
    marriage += maternal.marriageText.empty() ? blanks(NO_MATERNAL_MARRIAGE)
                                              : MARRIAGE_TAG + maternal.marriageText;
    emitText(p, marriage);
    emitPersonRows(p, paternal.grandmother, maternal.grandmother, GRANDMOTHER_ROW);
}
