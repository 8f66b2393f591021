#include "paf/records.h"

#include <algorithm>
#include <climits>

namespace {

std::uint8_t byteAt(std::string_view record, std::size_t offset) {
    return offset < record.size() ? static_cast<std::uint8_t>(record[offset]) : 0;
}

// A fixed-width field as stored, NULs standing in for the bytes a short record lacks.
void fieldBytes(std::string_view record, std::size_t offset, std::size_t width, std::string& into) {
    if (offset + width <= record.size()) {
        into.assign(record.data() + offset, width);
        return;
    }
    into.assign(offset < record.size() ? record.substr(offset, width) : std::string_view());
    into.resize(width, '\0');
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
    rec.surnameRef = readInt16(r, 0);
    rec.givenRef1 = readInt16(r, 2);
    rec.givenRef2 = readInt16(r, 4);
    rec.givenRef3 = readInt16(r, 6);
    rec.sex = static_cast<char>(byteAt(r, 10));
    rec.birthDate = storedDate(r, 11);
    rec.birthPlaceRefs = placeRefs(r, 15);
    rec.christeningDate = storedDate(r, 23);
    rec.christeningPlaceRefs = placeRefs(r, 27);
    rec.deathDate = storedDate(r, 35);
    rec.deathPlaceRefs = placeRefs(r, 39);
    rec.burialDate = storedDate(r, 47);
    rec.burialPlaceRefs = placeRefs(r, 51);
    rec.nextSiblingRin = readInt16(r, 74);
    rec.ownMrin = readInt16(r, 76);
    rec.parentsMrin = readInt16(r, 78);
    fieldBytes(r, 80, ID_NUMBER_LENGTH, rec.idNumber);
    rec.notesRef = readInt16(r, 90);
}

IndividualRecord decodeIndividual(std::string_view record) {
    IndividualRecord rec;
    decodeIndividual(record, rec);
    return rec;
}

MarriageRecord decodeMarriage(std::string_view r) {
    MarriageRecord rec;
    rec.husbandRin = readInt16(r, 0);
    rec.wifeRin = readInt16(r, 2);
    rec.firstChildRin = readInt16(r, 4);
    rec.marriageDate = storedDate(r, 6);
    rec.marriagePlaceRefs = placeRefs(r, 10);
    rec.husbandNextMrin = readInt16(r, 23);
    rec.wifeNextMrin = readInt16(r, 25);
    return rec;
}

void decodeNotes(std::string_view r, NotesRecord& rec) {
    rec.nextNotesRef = readInt16(r, 0);
    fieldBytes(r, 2, NOTES_TEXT_LENGTH, rec.notesText);
}

NotesRecord decodeNotes(std::string_view record) {
    NotesRecord rec;
    decodeNotes(record, rec);
    return rec;
}

void decodeName(std::string_view r, NameRecord& rec) {
    fieldBytes(r, 2, NAME_PIECE_LENGTH, rec.pieceText);
}

NameRecord decodeName(std::string_view record) {
    NameRecord rec;
    decodeName(record, rec);
    return rec;
}
