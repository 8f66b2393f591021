/*
 * Turns the raw bytes of a record into the fields of a struct, reading integers as little-endian
 * pairs and copying text at its fixed width. Marriage, notes and name records go through helpers
 * that test each offset against the record's size, while an individual record is first brought to
 * full length and then read directly. Either way a truncated record gives zeros and NULs for what
 * it lacks. The decoders that return a record by value fill a fresh one through the same code as
 * those that reuse a buffer, except for marriages, which have the one form.
 */
#include "paf/records.h"

#include <algorithm>
#include <climits>

#include "paf/text.h"

namespace {

// The unsigned result keeps a byte of 0x80 or more from being sign-extended when readInt16 joins
// two of them.
std::uint8_t byteAt(std::string_view record, std::size_t offset) {
    return offset < record.size() ? static_cast<std::uint8_t>(record[offset]) : 0;
}

// A fixed-width field as stored, NULs standing in for the bytes a short record lacks.
template <std::size_t WIDTH>
void fieldBytes(std::string_view record, std::size_t offset, std::string& into) {
    if (offset + WIDTH <= record.size()) {
        setFixedText<WIDTH>(into, record.data() + offset);
        return;
    }
    // The offset is tested first because substr throws when it lies past the end. A 10-byte record
    // read at offset 2 for 17 bytes gives 8 stored bytes, then 9 NULs.
    into.assign(offset < record.size() ? record.substr(offset, WIDTH) : std::string_view());
    into.resize(WIDTH, '\0');
}

StoredDate storedDate(std::string_view record, std::size_t offset) {
    StoredDate date{};
    for (std::size_t k = 0; k < date.size(); ++k) date[k] = byteAt(record, offset + k);
    return date;
}

PlaceRefs placeRefs(std::string_view record, std::size_t offset) {
    PlaceRefs refs{};
    for (std::size_t k = 0; k < refs.size(); ++k) refs[k] = readInt16(record, offset + 2 * k);
    return refs;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

int readInt16(std::string_view record, std::size_t offset) {
    const std::uint8_t low = byteAt(record, offset);
    const std::uint8_t high = byteAt(record, offset + 1);
    // The sign comes from the narrowing to 16 bits: bytes FE FF join to 65534, which becomes -2.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

int headerCount(std::string_view headerRecord) {
    std::string_view text =
        headerRecord.substr(0, std::min<std::size_t>(headerRecord.size(), HEADER_COUNT_LENGTH));
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // Eleven digits overflow an int: an overlong count stays at the largest value.
    long long value = 0;
    // Capping at each digit also keeps the product within long long, however many digits follow.
    // Text without digits gives 0.
    for (; i < text.size() && isDigit(text[i]); ++i) {
        value = std::min<long long>(value * 10 + (text[i] - '0'), INT_MAX);
    }
    return static_cast<int>(negative ? -value : value);
}

std::string fieldText(std::string_view record, std::size_t offset, std::size_t width) {
    if (offset >= record.size()) return {};
    std::string_view field = record.substr(offset, width);
    return std::string(field.substr(0, field.find('\0')));
}

void decodeIndividual(std::string_view r, IndividualRecord& rec) {
    using namespace individual_at;
    // A short record is decoded from a NUL-filled copy, so the fields below are read without
    // a bounds test each.
    if (r.size() < INDIVIDUAL_RECORD_LENGTH) {
        // The copy has exactly the layout's length, so the inner call skips this branch and the
        // recursion is one level deep.
        std::array<char, INDIVIDUAL_RECORD_LENGTH> full{};
        std::copy(r.begin(), r.end(), full.begin());
        decodeIndividual(std::string_view(full.data(), full.size()), rec);
        return;
    }
    const auto* const b = reinterpret_cast<const std::uint8_t*>(r.data());
    // The highest offset used is NOTES at 90, whose second byte, 91, is the last of the 92
    // guaranteed above.
    const auto int16At = [b](std::size_t offset) {
        return static_cast<int>(static_cast<std::int16_t>(
            static_cast<std::uint16_t>(b[offset] | (b[offset + 1] << 8))));
    };
    const auto dateAt = [b](std::size_t offset) {
        return StoredDate{b[offset], b[offset + 1], b[offset + 2], b[offset + 3]};
    };
    const auto placesAt = [&int16At](std::size_t offset) {
        return PlaceRefs{int16At(offset), int16At(offset + 2), int16At(offset + 4),
                         int16At(offset + 6)};
    };
    rec.surnameRef = int16At(SURNAME);
    rec.givenRef1 = int16At(GIVEN1);
    rec.givenRef2 = int16At(GIVEN2);
    rec.givenRef3 = int16At(GIVEN3);
    rec.sex = static_cast<char>(b[SEX]);
    rec.birthDate = dateAt(BIRTH);
    rec.birthPlaceRefs = placesAt(BIRTH_PLACE);
    rec.christeningDate = dateAt(CHRISTENING);
    rec.christeningPlaceRefs = placesAt(CHRISTENING_PLACE);
    rec.deathDate = dateAt(DEATH);
    rec.deathPlaceRefs = placesAt(DEATH_PLACE);
    rec.burialDate = dateAt(BURIAL);
    rec.burialPlaceRefs = placesAt(BURIAL_PLACE);
    rec.nextSiblingRin = int16At(NEXT_SIBLING);
    rec.ownMrin = int16At(OWN_MRIN);
    rec.parentsMrin = int16At(PARENTS_MRIN);
    // All ten bytes are kept, NULs included: setIdNumber in the loaders reads the full width and
    // looks for the NUL itself.
    setFixedText<ID_NUMBER_LENGTH>(rec.idNumber, r.data() + ID_NUMBER);
    rec.notesRef = int16At(NOTES);
}

IndividualRecord decodeIndividual(std::string_view record) {
    IndividualRecord rec;
    decodeIndividual(record, rec);
    return rec;
}

MarriageRecord decodeMarriage(std::string_view r) {
    using namespace marriage_at;
    MarriageRecord rec;
    rec.husbandRin = readInt16(r, HUSBAND);
    rec.wifeRin = readInt16(r, WIFE);
    rec.firstChildRin = readInt16(r, FIRST_CHILD);
    rec.marriageDate = storedDate(r, DATE);
    rec.marriagePlaceRefs = placeRefs(r, PLACE);
    rec.husbandNextMrin = readInt16(r, HUSBAND_NEXT);
    rec.wifeNextMrin = readInt16(r, WIFE_NEXT);
    return rec;
}

// NULs inside the text must survive, as NoteLines splits lines on them.
void decodeNotes(std::string_view r, NotesRecord& rec) {
    rec.nextNotesRef = readInt16(r, notes_at::NEXT_NOTES);
    fieldBytes<NOTES_TEXT_LENGTH>(r, notes_at::TEXT, rec.notesText);
}

NotesRecord decodeNotes(std::string_view record) {
    NotesRecord rec;
    decodeNotes(record, rec);
    return rec;
}

void decodeName(std::string_view r, NameRecord& rec) {
    fieldBytes<NAME_PIECE_LENGTH>(r, name_at::PIECE_TEXT, rec.pieceText);
}

NameRecord decodeName(std::string_view record) {
    NameRecord rec;
    decodeName(record, rec);
    return rec;
}
