#include "paf/names.h"

#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>

#include "paf/database.h"
#include "paf/text.h"

namespace {

constexpr std::string_view LEVEL_SEPARATOR = ", ";
constexpr std::string_view BLANK = " ";
// A piece holds at most NAME_PIECE_LENGTH - 1 characters before its NUL: the longest text built
// here, a surname, a blank and three given names with two blanks, fits.
constexpr std::size_t TEXT_ROOM = 4 * NAME_PIECE_LENGTH;

// A name or place text built on the stack from pieces, every run of blanks collapsed as it is
// appended, so the result is copied into its kept text once.
class CollapsedText {
  public:
    void append(std::string_view text) {
        char* const first = chars_.data();
        std::size_t kept = size_;
        char last = kept > 0 ? first[kept - 1] : '\0';
        for (const char c : text) {
            first[kept] = c;
            kept += !(c == ' ' && last == ' ');
            last = c;
        }
        size_ = kept;
    }
    // A text already collapsed: only its first blank can follow a blank here.
    void appendJoined(std::string_view text) {
        if (!text.empty() && text.front() == ' ' && size_ > 0 && chars_[size_ - 1] == ' ')
            text.remove_prefix(1);
        std::memcpy(chars_.data() + size_, text.data(), text.size());
        size_ += text.size();
    }
    std::string_view view() const { return {chars_.data(), size_}; }

  private:
    std::array<char, TEXT_ROOM> chars_;
    std::size_t size_ = 0;
};

// The place of the first NUL in field, or its size when there is none. A whole field is
// looked at eight bytes at a time: every piece of every load is searched here.
std::size_t firstNul(std::string_view field) {
    static_assert(std::endian::native == std::endian::little);
    constexpr std::size_t WORD = sizeof(std::uint64_t);
    constexpr std::uint64_t LOW_BITS = 0x0101010101010101ULL, HIGH_BITS = 0x8080808080808080ULL;
    std::size_t at = 0;
    for (; at + WORD <= field.size(); at += WORD) {
        std::uint64_t word;
        std::memcpy(&word, field.data() + at, WORD);
        // The lowest set high bit marks the first NUL byte (the host is little-endian).
        const std::uint64_t nuls = (word - LOW_BITS) & ~word & HIGH_BITS;
        if (nuls != 0) return at + static_cast<std::size_t>(std::countr_zero(nuls)) / CHAR_BIT;
    }
    while (at < field.size() && field[at] != '\0') ++at;
    return at;
}

// One place line: a level, and ", " and the next level when that one is not empty. The levels
// are read in order, level before detail.
void buildPlaceLine(NamePieceReads& reads, int levelRef, int detailRef, std::string& line) {
    CollapsedText text;
    text.append(reads.piece(levelRef));
    const std::string_view detail = reads.piece(detailRef);
    if (!detail.empty()) {
        text.append(LEVEL_SEPARATOR);
        text.append(detail);
    }
    setText(line, text.view());
}

}  // namespace

std::string_view NamePieceReads::piece(int ref) {
    // Reference 0 would address the NAME2.DAT header record: it means no piece.
    if (ref == 0) return {};
    lastRef_ = ref;
    // A negative reference addresses no record; a short last record reads as NUL-filled.
    const std::string_view record = db_.nameFile.recordView(ref < 0 ? 0 : ref + 1L);
    if (record.size() <= name_at::PIECE_TEXT) return {};
    const std::string_view field = record.substr(name_at::PIECE_TEXT, NAME_PIECE_LENGTH);
    const std::size_t end = firstNul(field);
    if (end < field.size()) return field.substr(0, end);
    // A piece that fills its field without a NUL is not a valid piece.
    return field.size() < NAME_PIECE_LENGTH ? field : std::string_view();
}

void NamePieceReads::finish() {
    if (lastRef_ != 0) readNamePiece(db_, lastRef_);
    lastRef_ = 0;
}

std::string namePieceText(PafDatabase& db, int ref) {
    NamePieceReads reads(db);
    std::string text(reads.piece(ref));
    reads.finish();
    return text;
}

void buildNameForms(NamePieceReads& reads, NameStyle style, const IndividualRecord& record,
                    std::string& surnameFirstForm, std::string& givenFirstForm,
                    std::string& displayName) {
    std::string_view surname = reads.piece(record.surnameRef);
    std::array<char, NAME_PIECE_LENGTH> capitals;
    if (style.surnameCaps == 1) {
        for (std::size_t k = 0; k < surname.size(); ++k) capitals[k] = toUpperCase(surname[k]);
        surname = std::string_view(capitals.data(), surname.size());
    }

    CollapsedText given;
    given.append(reads.piece(record.givenRef1));
    given.append(BLANK);
    given.append(reads.piece(record.givenRef2));
    given.append(BLANK);
    given.append(reads.piece(record.givenRef3));
    CollapsedText collapsedSurname;
    collapsedSurname.append(surname);

    CollapsedText surnameFirst;
    surnameFirst.appendJoined(collapsedSurname.view());
    surnameFirst.appendJoined(BLANK);
    surnameFirst.appendJoined(given.view());
    CollapsedText& givenFirst = given;
    givenFirst.appendJoined(BLANK);
    givenFirst.appendJoined(collapsedSurname.view());

    setText(surnameFirstForm, surnameFirst.view());
    setText(givenFirstForm, givenFirst.view());
    setText(displayName, style.surnameFirst == 1 ? surnameFirst.view() : givenFirst.view());
}

NameForms nameForms(PafDatabase& db, NameStyle style, const IndividualRecord& record) {
    NameForms forms;
    NamePieceReads reads(db);
    buildNameForms(reads, style, record, forms.surnameFirst, forms.givenFirst, forms.displayName);
    reads.finish();
    return forms;
}

void buildPlaceLines(NamePieceReads& reads, const PlaceRefs& refs, std::string& line1,
                     std::string& line2) {
    buildPlaceLine(reads, refs[0], refs[1], line1);
    buildPlaceLine(reads, refs[2], refs[3], line2);
}

PlaceLines placeLines(PafDatabase& db, const PlaceRefs& refs) {
    PlaceLines lines;
    NamePieceReads reads(db);
    buildPlaceLines(reads, refs, lines.line1, lines.line2);
    reads.finish();
    return lines;
}
