#include "paf/names.h"

#include <algorithm>
#include <array>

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
void buildPlaceLine(PafDatabase& db, int levelRef, int detailRef, std::string& line) {
    line.clear();
    appendCollapsed(line, pieceView(db, levelRef));
    const std::string_view detail = pieceView(db, detailRef);
    if (!detail.empty()) {
        appendCollapsed(line, LEVEL_SEPARATOR);
        appendCollapsed(line, detail);
    }
}

}  // namespace

std::string namePieceText(PafDatabase& db, int ref) {
    return std::string(pieceView(db, ref));
}

void buildNameForms(PafDatabase& db, NameStyle style, const IndividualRecord& record,
                    NameForms& forms) {
    // The surname is kept while the given names are read over the name buffer.
    std::array<char, NAME_PIECE_LENGTH> surnameText{};
    const std::string_view stored = pieceView(db, record.surnameRef);
    std::copy(stored.begin(), stored.end(), surnameText.begin());
    if (style.surnameCaps == 1) {
        std::transform(surnameText.begin(), surnameText.begin() + static_cast<long>(stored.size()),
                       surnameText.begin(), [](char c) { return toUpperCase(c); });
    }
    const std::string_view surname(surnameText.data(), stored.size());

    std::string& given = forms.givenFirst;
    given.clear();
    appendCollapsed(given, pieceView(db, record.givenRef1));
    appendCollapsed(given, BLANK);
    appendCollapsed(given, pieceView(db, record.givenRef2));
    appendCollapsed(given, BLANK);
    appendCollapsed(given, pieceView(db, record.givenRef3));

    forms.surnameFirst.clear();
    appendCollapsed(forms.surnameFirst, surname);
    appendCollapsed(forms.surnameFirst, BLANK);
    appendCollapsed(forms.surnameFirst, given);
    appendCollapsed(given, BLANK);
    appendCollapsed(given, surname);
    forms.displayName.assign(style.surnameFirst == 1 ? forms.surnameFirst : forms.givenFirst);
}

NameForms nameForms(PafDatabase& db, NameStyle style, const IndividualRecord& record) {
    NameForms forms;
    forms.surnameFirst.reserve(NAME_ROOM);
    forms.givenFirst.reserve(NAME_ROOM);
    buildNameForms(db, style, record, forms);
    return forms;
}

void buildPlaceLines(PafDatabase& db, const PlaceRefs& refs, std::string& line1,
                     std::string& line2) {
    buildPlaceLine(db, refs[0], refs[1], line1);
    buildPlaceLine(db, refs[2], refs[3], line2);
}

PlaceLines placeLines(PafDatabase& db, const PlaceRefs& refs) {
    PlaceLines lines;
    lines.line1.reserve(NAME_ROOM);
    lines.line2.reserve(NAME_ROOM);
    buildPlaceLines(db, refs, lines.line1, lines.line2);
    return lines;
}
