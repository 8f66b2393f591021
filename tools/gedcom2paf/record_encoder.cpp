/*
 * Turns records into fixed-length byte strings. The numbered record types start as a string of
 * NULs, and the put helpers overwrite bytes in place at the offsets from paf/records.h, so the
 * length stays fixed and untouched fields stay NUL. The submitter and title records are instead
 * appended field by field and padded at the end.
 */
#include "tools/gedcom2paf/record_encoder.h"

namespace {
// Low byte first: 300 (0x012C) is stored as 2C 01, and -1 as FF FF. Bits above the sixteenth are
// dropped without notice, so the caller must keep values in range.
void putInt16(std::string& record, std::size_t offset, int value) {
    auto bits = static_cast<std::uint16_t>(value);
    record[offset] = static_cast<char>(bits & 0xFF);
    record[offset + 1] = static_cast<char>(bits >> 8);
}

void putDate(std::string& record, std::size_t offset, const StoredDate& date) {
    for (std::size_t i = 0; i < date.size(); ++i) record[offset + i] = static_cast<char>(date[i]);
}

// References lie two bytes apart: the third one starts at offset + 4.
void putPlace(std::string& record, std::size_t offset, const PlaceRefs& refs) {
    for (std::size_t i = 0; i < refs.size(); ++i) putInt16(record, offset + 2 * i, refs[i]);
}

// The replacement is exactly as wide as the bytes it replaces; a shorter one would shift the
// fields behind it.
void putText(std::string& record, std::size_t offset, const std::string& text, std::size_t width) {
    record.replace(offset, width, fieldBytes(text, width));
}
}  // namespace

// In width 4, "AB" becomes A, B and two NULs, while "ABCDE" becomes "ABCD". A text that fills the
// width has no closing NUL.
std::string fieldBytes(const std::string& text, std::size_t width) {
    std::string field = text.substr(0, width);
    field.resize(width, '\0');
    return field;
}

// 42 gives nine blanks and "42". Even -2147483648 takes just 11 characters, so the subtraction
// cannot go below zero for a 32-bit count.
std::string headerRecord(int count, int recordLength) {
    std::string digits = std::to_string(count);
    std::string count11 = std::string(HEADER_COUNT_LENGTH - digits.size(), ' ') + digits;
    // The record length alone tells NAME2.DAT from the others here.
    char fill = recordLength == NAME_RECORD_LENGTH ? ' ' : '\0';
    return count11 + std::string(recordLength - HEADER_COUNT_LENGTH, fill);
}

std::string individualRecordBytes(const IndividualRecord& r) {
    using namespace individual_at;
    std::string b(INDIVIDUAL_RECORD_LENGTH, '\0');
    putInt16(b, SURNAME, r.surnameRef);
    putInt16(b, GIVEN1, r.givenRef1);
    putInt16(b, GIVEN2, r.givenRef2);
    putInt16(b, GIVEN3, r.givenRef3);
    b[SEX] = r.sex;
    putDate(b, BIRTH, r.birthDate);
    putPlace(b, BIRTH_PLACE, r.birthPlaceRefs);
    putDate(b, CHRISTENING, r.christeningDate);
    putPlace(b, CHRISTENING_PLACE, r.christeningPlaceRefs);
    putDate(b, DEATH, r.deathDate);
    putPlace(b, DEATH_PLACE, r.deathPlaceRefs);
    putDate(b, BURIAL, r.burialDate);
    putPlace(b, BURIAL_PLACE, r.burialPlaceRefs);
    putInt16(b, NEXT_SIBLING, r.nextSiblingRin);
    putInt16(b, OWN_MRIN, r.ownMrin);
    putInt16(b, PARENTS_MRIN, r.parentsMrin);
    putText(b, ID_NUMBER, r.idNumber, ID_NUMBER_LENGTH);
    putInt16(b, NOTES, r.notesRef);
    return b;
}

std::string marriageRecordBytes(const MarriageRecord& r) {
    using namespace marriage_at;
    std::string b(MARRIAGE_RECORD_LENGTH, '\0');
    putInt16(b, HUSBAND, r.husbandRin);
    putInt16(b, WIFE, r.wifeRin);
    putInt16(b, FIRST_CHILD, r.firstChildRin);
    putDate(b, DATE, r.marriageDate);
    putPlace(b, PLACE, r.marriagePlaceRefs);
    putInt16(b, HUSBAND_NEXT, r.husbandNextMrin);
    putInt16(b, WIFE_NEXT, r.wifeNextMrin);
    return b;
}

// Text beyond NOTES_TEXT_LENGTH is cut silently, so a longer one must be split beforehand and
// chained through nextNotesRef.
std::string notesRecordBytes(int nextNotesRef, const std::string& text) {
    std::string b(NOTES_RECORD_LENGTH, '\0');
    putInt16(b, notes_at::NEXT_NOTES, nextNotesRef);
    b.replace(notes_at::TEXT, NOTES_TEXT_LENGTH, fieldBytes(text, NOTES_TEXT_LENGTH));
    return b;
}

std::string nameRecordBytes(const std::string& piece) {
    std::string b(NAME_RECORD_LENGTH, '\0');
    putText(b, name_at::PIECE_TEXT, piece, NAME_PIECE_LENGTH);
    return b;
}

// The fields are laid end to end: four of 41 bytes put address4 at offset 164, and its 26 bytes
// end at 190. Changing a width moves the fields after it.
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
