#include "paf/database.h"

#include "paf/names.h"
#include "platform/files.h"

namespace {

constexpr int HEADER_RECORD = 1;
constexpr int SUBMITTER_RECORD = 2;
constexpr int TITLE_RECORD = 2;
constexpr int TITLE_LENGTH = 80;

struct FieldSpan {
    std::size_t offset;
    std::size_t width;
};
// Each field starts where the one before ends: 41, 82, 123, 164. The last is shorter and ends at
// byte 190.
constexpr FieldSpan SUBMITTER_NAME{0, 41};
constexpr FieldSpan SUBMITTER_ADDRESS1{41, 41};
constexpr FieldSpan SUBMITTER_ADDRESS2{82, 41};
constexpr FieldSpan SUBMITTER_ADDRESS3{123, 41};
constexpr FieldSpan SUBMITTER_ADDRESS4{164, 26};

// Every file is read whole, once, at open and never written; a missing file reads as empty.
PafFile readFile(const FileSystem& files, const std::string& dataPath, const char* name,
                 int recordLength) {
    // Path and name are joined as they are, so dataPath must bring its own closing separator.
    auto bytes = files.readWhole(dataPath + name);
    return PafFile(bytes ? std::move(*bytes) : std::string(), recordLength);
}

std::string field(const std::string& record, FieldSpan span) {
    return fieldText(record, span.offset, span.width);
}

void readSubmitter(PafDatabase& db, const FileSystem& files, const std::string& dataPath) {
    // The PafFile is a temporary that is gone after this statement. record() returns a copy, which
    // stays valid; a recordView would point into freed bytes.
    const std::string r = readFile(files, dataPath, SUBMITTER_FILE_NAME, NAMADD_RECORD_LENGTH)
                              .record(SUBMITTER_RECORD);
    db.submitterName = field(r, SUBMITTER_NAME);
    db.submitterAddress1 = field(r, SUBMITTER_ADDRESS1);
    db.submitterAddress2 = field(r, SUBMITTER_ADDRESS2);
    db.submitterAddress3 = field(r, SUBMITTER_ADDRESS3);
    db.submitterAddress4 = field(r, SUBMITTER_ADDRESS4);
}

void readTitle(PafDatabase& db, const FileSystem& files, const std::string& dataPath) {
    const std::string r =
        readFile(files, dataPath, TITLE_FILE_NAME, REPTITL_RECORD_LENGTH).record(TITLE_RECORD);
    db.databaseTitle = fieldText(r, 0, TITLE_LENGTH);
}

// A negative reference addresses no record; record 0 and below read as NULs.
std::string_view recordOf(const PafFile& file, int ref) {
    // References count from 0 and records from 1: reference 0 is the header, record 1, and
    // reference 5 is record 6. Record 0 gives an empty view.
    return file.recordView(ref < 0 ? 0 : static_cast<long>(ref) + 1);
}

}  // namespace

// The parameter is already moved from when the division runs, so the size is taken from bytes_,
// which is declared, and so initialised, first. recordLength must not be 0.
PafFile::PafFile(std::string bytes, int recordLength)
    : bytes_(std::move(bytes)),
      recordLength_(recordLength),
      wholeRecords_(bytes_.size() / static_cast<std::size_t>(recordLength)) {}

// Rounds up where wholeRecords_ rounds down: 250 bytes in records of 100 give 3 here and 2 there.
long PafFile::recordCount() const {
    const auto length = static_cast<std::size_t>(recordLength_);
    return static_cast<long>((bytes_.size() + length - 1) / length);
}

// Fills a short or absent record with NULs to full length, so fields at fixed offsets can be cut
// from it without a length test.
std::string PafFile::record(long n) const {
    std::string r(recordView(n));
    r.resize(static_cast<std::size_t>(recordLength_), '\0');
    return r;
}

DatabaseOpen openDatabase(PafDatabase& db, const FileSystem& files, const std::string& dataPath) {
    readSubmitter(db, files, dataPath);
    readTitle(db, files, dataPath);
    db.nameFile = readFile(files, dataPath, NAME_FILE_NAME, NAME_RECORD_LENGTH);
    db.namePieces = namePieceShapes(db.nameFile);
    db.individualFile = readFile(files, dataPath, INDIVIDUAL_FILE_NAME, INDIVIDUAL_RECORD_LENGTH);
    db.individualCount = headerCount(db.individualFile.record(HEADER_RECORD));
    // A negative count (a damaged header) holds no individuals either.
    if (db.individualCount <= 0) return DatabaseOpen::NoIndividuals;
    if (db.individualCount > MAX_INDIVIDUALS) return DatabaseOpen::TooManyIndividuals;

    db.marriageFile = readFile(files, dataPath, MARRIAGE_FILE_NAME, MARRIAGE_RECORD_LENGTH);
    db.marriageCount = headerCount(db.marriageFile.record(HEADER_RECORD));
    db.notesFile = readFile(files, dataPath, NOTES_FILE_NAME, NOTES_RECORD_LENGTH);
    db.noteRecordCount = headerCount(db.notesFile.record(HEADER_RECORD));
    return DatabaseOpen::Opened;
}

void closeDatabase(PafDatabase& db) {
    db.nameFile = PafFile();
    db.namePieces.clear();
    db.individualFile = PafFile();
    db.marriageFile = PafFile();
    db.notesFile = PafFile();
}

void readIndividual(PafDatabase& db, int rin) {
    decodeIndividual(recordOf(db.individualFile, rin), db.individual);
}

void readMarriage(PafDatabase& db, int mrin) {
    db.marriage = decodeMarriage(recordOf(db.marriageFile, mrin));
}

void readNotesRecord(PafDatabase& db, int ref) {
    decodeNotes(recordOf(db.notesFile, ref), db.notes);
}

void readNamePiece(PafDatabase& db, int ref) {
    decodeName(recordOf(db.nameFile, ref), db.name);
}
