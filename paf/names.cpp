#include "paf/names.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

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
// appended, so the result is copied into its kept text once. Whether the text ends in a blank is
// kept beside it, so no append waits to read back the byte written last.
class CollapsedText {
  public:
    void append(const NamePiece& piece) {
        const std::string_view text = piece.text;
        if (piece.plain) {
            // Only the piece's first byte can follow a blank (a plain piece starts with its NUL
            // when it is empty). A fixed copy of the whole room beats a copy of the text's size,
            // and both tests are made, as a branch on them is mispredicted.
            const bool dropped = endsBlank_ && text.data()[0] == ' ';
            std::memcpy(end(), text.data() + dropped, PIECE_TEXT_ROOM);
            size_ += text.size() - dropped;
            endsBlank_ = text.empty() ? endsBlank_ : text.back() == ' ';
            return;
        }
        std::size_t kept = size_;
        bool blank = endsBlank_;
        for (const char c : text) {
            chars_[kept] = c;
            kept += !(c == ' ' && blank);
            blank = c == ' ';
        }
        size_ = kept;
        endsBlank_ = blank;
    }
    void appendBlank() {
        *end() = ' ';
        size_ += !endsBlank_;
        endsBlank_ = true;
    }
    // The separator is written in any case and kept only when asked.
    void appendSeparator(bool kept) {
        std::memcpy(end(), LEVEL_SEPARATOR.data(), LEVEL_SEPARATOR.size());
        size_ += kept ? LEVEL_SEPARATOR.size() : 0;
        endsBlank_ = kept ? LEVEL_SEPARATOR.back() == ' ' : endsBlank_;
    }
    std::string_view view() const { return {chars_.data(), size_}; }

  private:
    char* end() { return chars_.data() + size_; }

    // The text, and room for a whole copy past its end.
    std::array<char, LONGEST_TEXT + PIECE_TEXT_ROOM> chars_;
    std::size_t size_ = 0;
    bool endsBlank_ = false;
};

// The piece of reference ref, valid while the database is open. Compiled into the name and place
// builders, the only readers of pieces, as every load reads many.
[[gnu::always_inline]] inline NamePiece namePiece(const PafDatabase& db, int ref) {
    // Reference 0 would address the NAME2.DAT header record: it means no piece.
    if (ref == 0) return NO_PIECE;
    // The piece of every whole record was looked at on open (a negative reference wraps past
    // every index).
    if (const auto index = static_cast<std::size_t>(ref); index < db.namePieces.size()) {
        const NamePieceShape shape = db.namePieces[index];
        if (!shape.valid) return NO_PIECE;
        const char* const field = db.nameFile.wholeRecord(ref + 1L) + name_at::PIECE_TEXT;
        return {std::string_view(field, shape.size), shape.plain};
    }
    // A short last record reads as NUL-filled: its field, cut short, is a valid piece. A negative
    // reference addresses no record.
    const std::string_view stored = db.nameFile.recordView(ref < 0 ? 0 : ref + 1L);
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

std::vector<NamePieceShape> namePieceShapes(const PafFile& nameFile) {
    std::vector<NamePieceShape> shapes;
    for (long n = 1; const char* const record = nameFile.wholeRecord(n); ++n) {
        const char* const field = record + name_at::PIECE_TEXT;
        const byte_words::ShortText text = byte_words::shortText(field);
        // A piece that fills its field without a NUL is not a valid piece.
        const bool valid = text.size < PIECE_TEXT_ROOM || field[PIECE_TEXT_ROOM] == '\0';
        shapes.push_back({static_cast<std::uint8_t>(text.size), text.blanksInARow == 0, valid});
    }
    return shapes;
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
