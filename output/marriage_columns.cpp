#include "output/marriage_columns.h"

#include <algorithm>

#include "core/number_text.h"
#include "core/program.h"
#include "paf/date.h"
#include "paf/loaders.h"
#include "paf/text.h"

namespace {

constexpr std::size_t MRIN_COLUMN_WIDTH = 5;
constexpr const char* MRIN_COLUMN_LEAD = "    ";  // the number is right-aligned in the column
constexpr std::size_t MARRIAGE_DATE_WIDTH = 14;
constexpr std::size_t SPOUSE_COLUMN_WIDTH = 30;
constexpr std::size_t SPOUSE_NAME_CUT_AFTER = 23;
constexpr std::size_t SPOUSE_RIN_ROOM_LEAST = 2;  // a long name keeps 27 characters at most
constexpr std::size_t SPOUSE_RIN_ROOM_MOST = 5;   // and 24 at least
constexpr const char* SPOUSE_RIN_MARK = "-";

// Keeps the start of a long spouse name so that name, mark and RIN fit the column.
std::string spouseText(const std::string& name, const std::string& rinText) {
    if (name.size() <= SPOUSE_NAME_CUT_AFTER) return name + SPOUSE_RIN_MARK + rinText;
    const std::size_t rinRoom =
        std::clamp(rinText.size(), SPOUSE_RIN_ROOM_LEAST, SPOUSE_RIN_ROOM_MOST);
    return name.substr(0, SPOUSE_COLUMN_WIDTH - 1 - rinRoom) + SPOUSE_RIN_MARK + rinText;
}

}  // namespace

MarriageColumns marriageColumns(Program& p, int mrin, char sex) {
    MarriageColumns columns;
    if (mrin <= 0) {
        columns.marriageDate = std::string(MARRIAGE_DATE_WIDTH, ' ');
        columns.spouseColumn = std::string(SPOUSE_COLUMN_WIDTH, ' ');
        return columns;
    }
    const std::string mrinText = MRIN_COLUMN_LEAD + numberText(mrin);
    columns.mrinColumn = mrinText.substr(mrinText.size() - MRIN_COLUMN_WIDTH);

    readMarriage(p.db, mrin);
    // An undated marriage still fills its column, so the columns after it stay in place.
    columns.marriageDate =
        paddedText(decodePafDate('m', p.db.marriage.marriageDate).text, MARRIAGE_DATE_WIDTH);

    const int spouseRin = sex == 'M' ? p.db.marriage.wifeRin : p.db.marriage.husbandRin;
    std::string spouse;
    // A spouse link past the last individual names nobody.
    if (isPerson(p.db, spouseRin)) {
        spouse = spouseText(loadIdentity(p.paf(), spouseRin).surnameFirst, numberText(spouseRin));
    }
    spouse = collapseBlanks(spouse);
    columns.spouseColumn = paddedText(spouse, SPOUSE_COLUMN_WIDTH);
    return columns;
}
