#include "paf/names.h"

#include "paf/database.h"
#include "paf/text.h"

namespace {

constexpr std::string_view LEVEL_SEPARATOR = ", ";
constexpr std::string_view BLANK = " ";
constexpr std::size_t NAME_ROOM = 4 * NAME_PIECE_LENGTH;

// The text of a piece as a view into the name buffer, valid until the next name read.
std::string_view pieceView(PafDatabase& db, int ref) {
    // Reference 0 would address the NAME2.DAT header record: it means no piece.
    if (ref == 0) return {};
    readNamePiece(db, ref);
    const std::string& piece = db.name.pieceText;
    // Pieces are short: a plain scan finds the NUL faster than a library search.
    std::size_t end = 0;
    while (end < piece.size() && piece[end] != '\0') ++end;
    // A piece that fills its field without a NUL is not a valid piece.
    return end == piece.size() ? std::string_view() : std::string_view(piece).substr(0, end);
}

// One place line: a level, and ", " and the next level when that one is not empty. The levels
// are read in order, level before detail.
std::string placeLine(PafDatabase& db, int levelRef, int detailRef) {
    std::string line;
    line.reserve(NAME_ROOM);
    appendCollapsed(line, pieceView(db, levelRef));
    const std::string_view detail = pieceView(db, detailRef);
    if (!detail.empty()) {
        appendCollapsed(line, LEVEL_SEPARATOR);
        appendCollapsed(line, detail);
    }
    return line;
}

}  // namespace

std::string namePieceText(PafDatabase& db, int ref) {
    return std::string(pieceView(db, ref));
}

NameForms nameForms(PafDatabase& db, NameStyle style, const IndividualRecord& record) {
    std::string surname = namePieceText(db, record.surnameRef);
    std::string given;
    given.reserve(NAME_ROOM);
    appendCollapsed(given, pieceView(db, record.givenRef1));
    appendCollapsed(given, BLANK);
    appendCollapsed(given, pieceView(db, record.givenRef2));
    appendCollapsed(given, BLANK);
    appendCollapsed(given, pieceView(db, record.givenRef3));
    if (style.surnameCaps == 1) surname = toUpperCase(surname);

    NameForms forms;
    forms.surnameFirst.reserve(NAME_ROOM);
    appendCollapsed(forms.surnameFirst, surname);
    appendCollapsed(forms.surnameFirst, BLANK);
    appendCollapsed(forms.surnameFirst, given);
    forms.givenFirst = std::move(given);
    appendCollapsed(forms.givenFirst, BLANK);
    appendCollapsed(forms.givenFirst, surname);
    forms.displayName = style.surnameFirst == 1 ? forms.surnameFirst : forms.givenFirst;
    return forms;
}

PlaceLines placeLines(PafDatabase& db, const PlaceRefs& refs) {
    PlaceLines lines;
    lines.line1 = placeLine(db, refs[0], refs[1]);
    lines.line2 = placeLine(db, refs[2], refs[3]);
    return lines;
}
