#include "tools/gedcom2paf/record_encoder.h"

namespace {
constexpr std::size_t NAME_PIECE_OFFSET = 2;

void putInt16(std::string& record, std::size_t offset, int value) {
    auto bits = static_cast<std::uint16_t>(value);
    record[offset] = static_cast<char>(bits & 0xFF);
    record[offset + 1] = static_cast<char>(bits >> 8);
}

void putDate(std::string& record, std::size_t offset, const StoredDate& date) {
    for (std::size_t i = 0; i < date.size(); ++i) record[offset + i] = static_cast<char>(date[i]);
}

void putPlace(std::string& record, std::size_t offset, const PlaceRefs& refs) {
    for (std::size_t i = 0; i < refs.size(); ++i) putInt16(record, offset + 2 * i, refs[i]);
}

void putText(std::string& record, std::size_t offset, const std::string& text, std::size_t width) {
    record.replace(offset, width, fieldBytes(text, width));
}
}  // namespace

std::string fieldBytes(const std::string& text, std::size_t width) {
    std::string field = text.substr(0, width);
    field.resize(width, '\0');
    return field;
}

std::string headerRecord(int count, int recordLength) {
    std::string digits = std::to_string(count);
    std::string count11 = std::string(HEADER_COUNT_LENGTH - digits.size(), ' ') + digits;
    char fill = recordLength == NAME_RECORD_LENGTH ? ' ' : '\0';
    return count11 + std::string(recordLength - HEADER_COUNT_LENGTH, fill);
}

// The offsets below are those of the record layouts the decoders read.
std::string individualRecordBytes(const IndividualRecord& r) {
    std::string b(INDIVIDUAL_RECORD_LENGTH, '\0');
    putInt16(b, 0, r.surnameRef);
    putInt16(b, 2, r.givenRef1);
    putInt16(b, 4, r.givenRef2);
    putInt16(b, 6, r.givenRef3);
    b[10] = r.sex;
    putDate(b, 11, r.birthDate);
    putPlace(b, 15, r.birthPlaceRefs);
    putDate(b, 23, r.christeningDate);
    putPlace(b, 27, r.christeningPlaceRefs);
    putDate(b, 35, r.deathDate);
    putPlace(b, 39, r.deathPlaceRefs);
    putDate(b, 47, r.burialDate);
    putPlace(b, 51, r.burialPlaceRefs);
    putInt16(b, 74, r.nextSiblingRin);
    putInt16(b, 76, r.ownMrin);
    putInt16(b, 78, r.parentsMrin);
    putText(b, 80, r.idNumber, ID_NUMBER_LENGTH);
    putInt16(b, 90, r.notesRef);
    return b;
}

std::string marriageRecordBytes(const MarriageRecord& r) {
    std::string b(MARRIAGE_RECORD_LENGTH, '\0');
    putInt16(b, 0, r.husbandRin);
    putInt16(b, 2, r.wifeRin);
    putInt16(b, 4, r.firstChildRin);
    putDate(b, 6, r.marriageDate);
    putPlace(b, 10, r.marriagePlaceRefs);
    putInt16(b, 23, r.husbandNextMrin);
    putInt16(b, 25, r.wifeNextMrin);
    return b;
}

std::string notesRecordBytes(int nextNotesRef, const std::string& text) {
    std::string b(NOTES_RECORD_LENGTH, '\0');
    putInt16(b, 0, nextNotesRef);
    b.replace(2, NOTES_TEXT_LENGTH, fieldBytes(text, NOTES_TEXT_LENGTH));
    return b;
}

std::string nameRecordBytes(const std::string& piece) {
    std::string b(NAME_RECORD_LENGTH, '\0');
    putText(b, NAME_PIECE_OFFSET, piece, NAME_PIECE_LENGTH);
    return b;
}

std::string submitterRecordBytes(const SubmitterLines& s) {
    std::string b;
    for (const std::string* line : {&s.name, &s.address1, &s.address2, &s.address3}) {
        b += fieldBytes(*line, SUBMITTER_LINE_WIDTH);
    }
    b += fieldBytes(s.address4, SUBMITTER_LAST_LINE_WIDTH);
    b.resize(NAMADD_RECORD_LENGTH, '\0');
    return b;
}

std::string titleRecordBytes(const std::string& title) {
    std::string b = fieldBytes(title, TITLE_WIDTH);
    b.resize(REPTITL_RECORD_LENGTH, '\0');
    return b;
}
