#include "output/marriage_columns.h"

#include <algorithm>

#include "core/number_text.h"
#include "output/output_context.h"
#include "paf/date.h"
#include "paf/loaders.h"
#include "paf/text.h"

namespace {

constexpr std::size_t MRIN_COLUMN_WIDTH = 5;
constexpr std::size_t MARRIAGE_DATE_WIDTH = 14;
constexpr std::size_t SPOUSE_COLUMN_WIDTH = 30;
constexpr std::size_t SPOUSE_NAME_CUT_AFTER = 23;
constexpr std::size_t SPOUSE_RIN_ROOM_LEAST = 2;  // a long name keeps 27 characters at most
constexpr std::size_t SPOUSE_RIN_ROOM_MOST = 5;   // and 24 at least
constexpr const char* SPOUSE_RIN_MARK = "-";

// Keeps the start of a long spouse name so that name, mark and RIN fit the column; the
// name is collapsed into column as it is appended.
void appendSpouseText(std::string& column, std::string_view name, std::string_view rinText) {
    if (name.size() > SPOUSE_NAME_CUT_AFTER) {
        const std::size_t rinRoom =
            std::clamp(rinText.size(), SPOUSE_RIN_ROOM_LEAST, SPOUSE_RIN_ROOM_MOST);
        name = name.substr(0, SPOUSE_COLUMN_WIDTH - 1 - rinRoom);
    }
    appendCollapsed(column, name);
    // The mark holds no blank, so the RIN text after it (a blank and digits) keeps its blank
    // and is appended as it stands.
    column += SPOUSE_RIN_MARK;
    column += rinText;
}

}  // namespace

void marriageColumns(OutputContext& p, int mrin, char sex, MarriageColumns& columns,
                     Identity& spouseIdentity) {
    if (mrin <= 0) {
        columns.mrinColumn.clear();
        columns.marriageDate.assign(MARRIAGE_DATE_WIDTH, ' ');
        columns.spouseColumn.assign(SPOUSE_COLUMN_WIDTH, ' ');
        return;
    }
    columns.mrinColumn.resize(MRIN_COLUMN_WIDTH);
    putRightAligned(columns.mrinColumn, mrin);

    readMarriage(p.db, mrin);
    // An undated marriage still fills its column, so the columns after it stay in place.
    EventDateParts parts;
    decodePafDate('m', p.db.marriage.marriageDate, parts, columns.marriageDate);
    columns.marriageDate.resize(MARRIAGE_DATE_WIDTH, ' ');

    const int spouseRin = sex == 'M' ? p.db.marriage.wifeRin : p.db.marriage.husbandRin;
    std::string& spouse = columns.spouseColumn;
    spouse.clear();
    // A spouse link past the last individual names nobody.
    if (isPerson(p.db, spouseRin)) {
        loadIdentity(p.paf(), spouseRin, spouseIdentity);
        appendSpouseText(spouse, spouseIdentity.surnameFirst, NumberChars(spouseRin).view());
    }
    spouse.resize(SPOUSE_COLUMN_WIDTH, ' ');
}

MarriageColumns marriageColumns(OutputContext& p, int mrin, char sex) {
    MarriageColumns columns;
    Identity spouse;
    marriageColumns(p, mrin, sex, columns, spouse);
    return columns;
}
