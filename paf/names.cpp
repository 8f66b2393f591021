#include "paf/names.h"

#include "frame/program.h"
#include "paf/database.h"
#include "paf/text.h"

namespace {

constexpr const char* LEVEL_SEPARATOR = ", ";

std::string placeLine(const std::string& level, const std::string& detail) {
    return collapseBlanks(detail.empty() ? level : level + LEVEL_SEPARATOR + detail);
}

}  // namespace

std::string namePieceText(Program& p, int ref) {
    // Reference 0 would address the NAME2.DAT header record: it means no piece.
    if (ref == 0) return {};
    readNamePiece(p, ref);
    const std::string& piece = p.db.name.pieceText;
    const std::size_t end = piece.find('\0');
    // A piece that fills its field without a NUL is not a valid piece.
    return end == std::string::npos ? std::string() : piece.substr(0, end);
}

NameForms nameForms(Program& p, const IndividualRecord& record) {
    std::string surname = namePieceText(p, record.surnameRef);
    const std::string given = collapseBlanks(namePieceText(p, record.givenRef1) + " " +
                                             namePieceText(p, record.givenRef2) + " " +
                                             namePieceText(p, record.givenRef3));
    if (p.settings.surnameCaps == 1) surname = toUpperCase(surname);
    NameForms forms;
    forms.surnameFirst = collapseBlanks(surname + " " + given);
    forms.givenFirst = collapseBlanks(given + " " + surname);
    forms.displayName = p.settings.surnameFirst == 1 ? forms.surnameFirst : forms.givenFirst;
    return forms;
}

PlaceLines placeLines(Program& p, const PlaceRefs& refs) {
    const std::string t1 = namePieceText(p, refs[0]);
    const std::string t2 = namePieceText(p, refs[1]);
    const std::string t3 = namePieceText(p, refs[2]);
    const std::string t4 = namePieceText(p, refs[3]);
    return PlaceLines{placeLine(t1, t2), placeLine(t3, t4)};
}
