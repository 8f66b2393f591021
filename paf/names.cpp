#include "paf/names.h"

#include <array>
#include <cstring>

#include "paf/byte_words.h"
#include "paf/database.h"
#include "paf/text.h"

namespace {

constexpr std::string_view LEVEL_SEPARATOR = ", ";
static_assert(LEVEL_SEPARATOR.front() != ' ' &&
                  LEVEL_SEPARATOR.find("  ") == std::string_view::npos,
              "the separator is appended as it stands");
// A valid piece ends at the latest in the last byte of its field: its text fits in two words.
constexpr std::size_t PIECE_TEXT_ROOM = NAME_PIECE_LENGTH - 1;
static_assert(PIECE_TEXT_ROOM == byte_words::SHORT_TEXT_BYTES);
// The longest text built here: a surname, a blank and three given names with two blanks.
constexpr std::size_t LONGEST_TEXT = 4 * PIECE_TEXT_ROOM + 3;

// A name piece where it lies. A plain piece holds no two blanks in a row and starts a whole
// field of NAME_PIECE_LENGTH readable bytes, its NUL right after it, so it may be appended by
// one fixed-size copy.
struct NamePiece {
    std::string_view text;
    bool plain = false;
};

// No piece: a whole field of NULs, so it is plain like a stored empty piece.
constexpr std::array<char, NAME_PIECE_LENGTH> NUL_FIELD{};
constexpr NamePiece NO_PIECE{std::string_view(NUL_FIELD.data(), 0), true};

// A name or place text built on the stack from pieces, every run of blanks collapsed as it is
// appended, so the result is copied into its kept text once. The text starts after a NUL, so
// the byte before the end is always there to look at.
class CollapsedText {
  public:
    // Only the leading NUL is set: every byte read later is written first.
    CollapsedText() { chars_[0] = '\0'; }
    void append(const NamePiece& piece) {
        if (piece.plain) {
            // Only the piece's first byte can follow a blank (a plain piece starts with its NUL
            // when it is empty). A fixed copy of the whole room beats a copy of the text's size,
            // and both tests are made, as a branch on them is mispredicted.
            const bool dropped = ((last() ^ ' ') | (piece.text.data()[0] ^ ' ')) == 0;
            std::memcpy(end(), piece.text.data() + dropped, PIECE_TEXT_ROOM);
            size_ += piece.text.size() - dropped;
            return;
        }
        char* const first = chars_.data() + 1;
        std::size_t kept = size_;
        char previous = last();
        for (const char c : piece.text) {
            first[kept] = c;
            kept += !(c == ' ' && previous == ' ');
            previous = c;
        }
        size_ = kept;
    }
    void appendBlank() {
        const bool kept = last() != ' ';
        *end() = ' ';
        size_ += kept;
    }
    // The separator is written in any case and kept only when asked.
    void appendSeparator(bool kept) {
        std::memcpy(end(), LEVEL_SEPARATOR.data(), LEVEL_SEPARATOR.size());
        size_ += kept ? LEVEL_SEPARATOR.size() : 0;
    }
    std::string_view view() const { return {chars_.data() + 1, size_}; }

  private:
    char last() const { return chars_[size_]; }
    char* end() { return chars_.data() + 1 + size_; }

    // The leading NUL, the text, and room for a whole copy past its end.
    std::array<char, 1 + LONGEST_TEXT + PIECE_TEXT_ROOM> chars_;
    std::size_t size_ = 0;
};

// The piece in a whole field. Compiled into every place a piece is read, as every load reads
// many.
[[gnu::always_inline]] inline NamePiece fieldPiece(const char* field) {
    const byte_words::ShortText text = byte_words::shortText(field);
    // A piece that fills its field without a NUL is not a valid piece.
    if (text.size == PIECE_TEXT_ROOM && field[PIECE_TEXT_ROOM] != '\0') return NO_PIECE;
    return {std::string_view(field, text.size), text.blanksInARow == 0};
}

// The piece of reference ref, valid while the database is open. Compiled into the name and place
// builders, the only readers of pieces, as every load reads many.
[[gnu::always_inline]] inline NamePiece namePiece(const PafDatabase& db, int ref) {
    // Reference 0 would address the NAME2.DAT header record: it means no piece.
    if (ref == 0) return NO_PIECE;
    // A negative reference addresses no record.
    const long n = ref < 0 ? 0 : ref + 1L;
    if (const char* const record = db.nameFile.wholeRecord(n))
        return fieldPiece(record + name_at::PIECE_TEXT);
    // A short last record reads as NUL-filled: its field, cut short, is a valid piece.
    const std::string_view stored = db.nameFile.recordView(n);
    if (stored.size() <= name_at::PIECE_TEXT) return NO_PIECE;
    const std::string_view field = stored.substr(name_at::PIECE_TEXT);
    return {field.substr(0, field.find('\0')), false};
}

// One place line: a level, and ", " and the next level when that one is not empty. The levels
// are read in order, level before detail. Compiled into each of the two lines of a place.
[[gnu::always_inline]] inline void buildPlaceLine(const PafDatabase& db, int levelRef,
                                                  int detailRef, std::string& line) {
    CollapsedText text;
    text.append(namePiece(db, levelRef));
    const NamePiece detail = namePiece(db, detailRef);
    // Without a branch: an empty detail appends nothing, and its separator is not counted.
    text.appendSeparator(!detail.text.empty());
    text.append(detail);
    setText(line, text.view());
}

}  // namespace

std::string namePieceText(const PafDatabase& db, int ref) {
    return std::string(namePiece(db, ref).text);
}

void buildNameForms(const PafDatabase& db, NameStyle style, const IndividualRecord& record,
                    std::string& surnameFirstForm, std::string& givenFirstForm,
                    std::string& displayName) {
    NamePiece surname = namePiece(db, record.surnameRef);
    std::array<char, NAME_PIECE_LENGTH> capitals;
    if (style.surnameCaps == 1) {
        // A plain piece's whole field is copied and capitalised, its NUL staying a NUL.
        const std::size_t size = surname.text.size();
        std::memcpy(capitals.data(), surname.text.data(), surname.plain ? capitals.size() : size);
        upperCaseInPlace(capitals.data(), surname.plain ? PIECE_TEXT_ROOM : size);
        surname.text = std::string_view(capitals.data(), size);
    }
    const NamePiece given1 = namePiece(db, record.givenRef1);
    const NamePiece given2 = namePiece(db, record.givenRef2);
    const NamePiece given3 = namePiece(db, record.givenRef3);

    // Collapsing the whole equals joining the collapsed parts: each form is built from pieces.
    CollapsedText surnameFirst, givenFirst;
    surnameFirst.append(surname);
    surnameFirst.appendBlank();
    surnameFirst.append(given1);
    surnameFirst.appendBlank();
    surnameFirst.append(given2);
    surnameFirst.appendBlank();
    surnameFirst.append(given3);
    givenFirst.append(given1);
    givenFirst.appendBlank();
    givenFirst.append(given2);
    givenFirst.appendBlank();
    givenFirst.append(given3);
    givenFirst.appendBlank();
    givenFirst.append(surname);

    setText(surnameFirstForm, surnameFirst.view());
    setText(givenFirstForm, givenFirst.view());
    setText(displayName, style.surnameFirst == 1 ? surnameFirst.view() : givenFirst.view());
}

NameForms nameForms(const PafDatabase& db, NameStyle style, const IndividualRecord& record) {
    NameForms forms;
    buildNameForms(db, style, record, forms.surnameFirst, forms.givenFirst, forms.displayName);
    return forms;
}

void buildPlaceLines(const PafDatabase& db, const PlaceRefs& refs, std::string& line1,
                     std::string& line2) {
    buildPlaceLine(db, refs[0], refs[1], line1);
    buildPlaceLine(db, refs[2], refs[3], line2);
}

PlaceLines placeLines(const PafDatabase& db, const PlaceRefs& refs) {
    PlaceLines lines;
    buildPlaceLines(db, refs, lines.line1, lines.line2);
    return lines;
}
