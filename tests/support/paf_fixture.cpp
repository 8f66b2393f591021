/*
 * Lays out PAF records as raw bytes in memory and writes them as the six database files. An add
 * method appends a record and returns its index, which is the reference that other records link
 * to; call order fixes it, so a link may name a record still to be added. Names and places become
 * name records on the way. Records can be changed in place until write puts headers before them,
 * and openFixture has the program open the result.
 */
#include "tests/support/paf_fixture.h"

#include "frame/database_open.h"
#include "paf/database.h"

namespace {

// The layouts are written out here by hand, apart from the program's decoders, so that a
// mistake in either shows as a failing test.
constexpr std::size_t NAME_LENGTH = 21;
constexpr std::size_t INDIVIDUAL_LENGTH = 92;
constexpr std::size_t MARRIAGE_LENGTH = 28;
constexpr std::size_t NOTES_LENGTH = 256;
constexpr std::size_t NOTES_TEXT = 254;
constexpr std::size_t SUBMITTER_LENGTH = 224;
constexpr std::size_t TITLE_LENGTH = 92;
constexpr std::size_t COUNT_FIELD = 11;

// A default count is right-aligned in 11 characters, so 6 becomes ten blanks and "6". A given text
// goes in as it is; both are padded with NULs or cut to the record length.
std::string header(const std::string& text, std::size_t count, std::size_t length) {
    std::string r = text.empty() ? std::to_string(count) : text;
    if (text.empty()) r.insert(0, COUNT_FIELD - r.size(), ' ');
    r.resize(length, '\0');
    return r;
}

// The record keeps its length while offset plus size stays within it; past the end it would grow
// and shift the records behind it in the file.
void put(std::string& record, std::size_t offset, const std::string& bytes) {
    record.replace(offset, bytes.size(), bytes);
}

void putDate(std::string& record, std::size_t offset, const StoredDate& date) {
    for (std::size_t k = 0; k < date.size(); ++k) record[offset + k] = static_cast<char>(date[k]);
}

std::string joined(const std::vector<std::string>& records, std::size_t from) {
    std::string bytes;
    for (std::size_t k = from; k < records.size(); ++k) bytes += records[k];
    return bytes;
}

}  // namespace

StoredDate storedPafDate(int year, int month, int day, int qualifier, int secondYearOffset) {
    // 5 JUN 1850 with qualifier 2 gives 115, 163, 22, 0: 1850 is 115 * 16 + 10, then 10 * 16 + 6 /
    // 2, then 5 * 4 + 2. An odd month adds 128 to the third byte.
    return StoredDate{static_cast<std::uint8_t>(year / 16),
                      static_cast<std::uint8_t>((year % 16) * 16 + month / 2),
                      static_cast<std::uint8_t>((month % 2) * 128 + day * 4 + qualifier),
                      static_cast<std::uint8_t>(secondYearOffset)};
}

std::string int16Bytes(int value) {
    const auto v = static_cast<std::uint16_t>(value);
    return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}

std::string noteLine(const std::string& text, bool startsParagraph) {
    return std::string(1, startsParagraph ? '\x01' : '\x02') + text + std::string(1, '\0');
}

// Slot 0 of each vector is a placeholder, so that an index equals its reference and 0 can mean
// none.
PafFixture::PafFixture() : names_(1), individuals_(1), marriages_(1), notes_(1) {}

void PafFixture::setInt16(std::string& record, std::size_t offset, int value) {
    put(record, offset, int16Bytes(value));
}

int PafFixture::addName(const std::string& piece) {
    if (piece.empty()) return 0;
    std::string r(NAME_LENGTH, '\0');
    // The text starts at byte 2 and is cut to 17 bytes. Equal pieces are not shared: a second call
    // adds a second record.
    put(r, 2, piece.substr(0, 17));
    names_.push_back(r);
    return static_cast<int>(names_.size()) - 1;
}

int PafFixture::addIndividual(const FixtureIndividual& person) {
    std::string r(INDIVIDUAL_LENGTH, '\0');
    setInt16(r, 0, addName(person.surname));
    for (std::size_t g = 0; g < 3; ++g) setInt16(r, 2 + 2 * g, addName(person.given[g]));
    r[10] = person.sex;
    const FixtureEvent* events[] = {&person.birth, &person.christening, &person.death,
                                    &person.burial};
    for (std::size_t e = 0; e < 4; ++e) {
        // The events start at bytes 11, 23, 35 and 47, each with 4 date bytes and then four 2-byte
        // place references.
        const std::size_t at = 11 + 12 * e;
        putDate(r, at, events[e]->date);
        for (std::size_t level = 0; level < 4; ++level) {
            setInt16(r, at + 4 + 2 * level, addName(events[e]->place[level]));
        }
    }
    setInt16(r, 74, person.nextSiblingRin);
    setInt16(r, 76, person.ownMrin);
    setInt16(r, 78, person.parentsMrin);
    put(r, 80, person.idNumber.substr(0, 10));
    setInt16(r, 90, person.notesRef);
    individuals_.push_back(r);
    return static_cast<int>(individuals_.size()) - 1;
}

int PafFixture::addMarriage(const FixtureMarriage& m) {
    std::string r(MARRIAGE_LENGTH, '\0');
    setInt16(r, 0, m.husbandRin);
    setInt16(r, 2, m.wifeRin);
    setInt16(r, 4, m.firstChildRin);
    putDate(r, 6, m.marriage.date);
    for (std::size_t level = 0; level < 4; ++level) {
        setInt16(r, 10 + 2 * level, addName(m.marriage.place[level]));
    }
    setInt16(r, 23, m.husbandNextMrin);
    setInt16(r, 25, m.wifeNextMrin);
    marriages_.push_back(r);
    return static_cast<int>(marriages_.size()) - 1;
}

int PafFixture::addNotes(const std::string& text) {
    const int first = static_cast<int>(notes_.size());
    // The test for at == 0 gives an empty text one record. In a new fixture, 600 bytes make
    // records 1, 2 and 3 with links 2, 3 and 0.
    for (std::size_t at = 0; at == 0 || at < text.size(); at += NOTES_TEXT) {
        std::string r(NOTES_LENGTH, '\0');
        const bool more = at + NOTES_TEXT < text.size();
        // This record is not in notes_ yet and will take index size(), so the one after it gets
        // size() + 1.
        setInt16(r, 0, more ? static_cast<int>(notes_.size()) + 1 : 0);
        put(r, 2, text.substr(at, NOTES_TEXT));
        notes_.push_back(r);
    }
    return first;
}

void PafFixture::write(const TempDir& dir) const {
    auto file = [](const std::string& head, const std::vector<std::string>& records,
                   std::size_t length) {
        // The header takes the place of the placeholder, so the record with reference n starts at
        // n * length.
        return header(head, records.size() - 1, length) + joined(records, 1);
    };
    dir.write(NAME_FILE_NAME, file(nameHeader, names_, NAME_LENGTH));
    dir.write(INDIVIDUAL_FILE_NAME, file(individualHeader, individuals_, INDIVIDUAL_LENGTH));
    dir.write(MARRIAGE_FILE_NAME, file(marriageHeader, marriages_, MARRIAGE_LENGTH));
    dir.write(NOTES_FILE_NAME, file(notesHeader, notes_, NOTES_LENGTH));

    std::string submitter(2 * SUBMITTER_LENGTH, '\0');
    put(submitter, SUBMITTER_LENGTH, submitterName.substr(0, 41));
    dir.write(SUBMITTER_FILE_NAME, submitter);
    std::string title(2 * TITLE_LENGTH, '\0');
    put(title, TITLE_LENGTH, databaseTitle.substr(0, 80));
    dir.write(TITLE_FILE_NAME, title);
}

void openFixture(TestRig& rig, const PafFixture& fixture) {
    fixture.write(rig.dir);
    rig.program.settings.dataPath = rig.dir.str() + "\\";
    openDatabaseOrQuit(rig.program);
}
