#include "paf/database.h"

#include "frame/configuration.h"
#include "frame/control.h"
#include "frame/program.h"
#include "output/prompts.h"

namespace {

constexpr const char* NO_INDIVIDUALS_MESSAGE =
    " NO INDIVIDUAL DATA IS AVAILABLE IN THE INPUT DRIVE/DIRECTORY SPECIFIED!!";
constexpr int NO_INDIVIDUALS_COLOR = 29;  // blinking 13
constexpr int TOO_MANY_FIRST_TEXT = 151;
constexpr int TOO_MANY_LAST_TEXT = 160;
constexpr int HEADER_RECORD = 1;
constexpr int SUBMITTER_RECORD = 2;
constexpr int TITLE_RECORD = 2;
constexpr int TITLE_LENGTH = 80;

struct FieldSpan {
    std::size_t offset;
    std::size_t width;
};
constexpr FieldSpan SUBMITTER_NAME{0, 41};
constexpr FieldSpan SUBMITTER_ADDRESS1{41, 41};
constexpr FieldSpan SUBMITTER_ADDRESS2{82, 41};
constexpr FieldSpan SUBMITTER_ADDRESS3{123, 41};
constexpr FieldSpan SUBMITTER_ADDRESS4{164, 26};

// Every file is read whole, once, at open and never written; a missing file reads as empty.
PafFile readFile(Program& p, const char* name, int recordLength) {
    auto bytes = p.io.files.readWhole(p.settings.dataPath + name);
    return PafFile(bytes ? std::move(*bytes) : std::string(), recordLength);
}

std::string field(const std::string& record, FieldSpan span) {
    return fieldText(record, span.offset, span.width);
}

void readSubmitter(Program& p) {
    const std::string r =
        readFile(p, SUBMITTER_FILE_NAME, NAMADD_RECORD_LENGTH).record(SUBMITTER_RECORD);
    PafDatabase& db = p.db;
    db.submitterName = field(r, SUBMITTER_NAME);
    db.submitterAddress1 = field(r, SUBMITTER_ADDRESS1);
    db.submitterAddress2 = field(r, SUBMITTER_ADDRESS2);
    db.submitterAddress3 = field(r, SUBMITTER_ADDRESS3);
    db.submitterAddress4 = field(r, SUBMITTER_ADDRESS4);
}

void readTitle(Program& p) {
    const std::string r = readFile(p, TITLE_FILE_NAME, REPTITL_RECORD_LENGTH).record(TITLE_RECORD);
    p.db.databaseTitle = fieldText(r, 0, TITLE_LENGTH);
}

[[noreturn]] void pauseAndQuit(Program& p) {
    p.out.statusFlag = -1;
    waitForKey(p, p.out.reply);
    throw QuitProgram{};
}

// A negative reference addresses no record; record 0 and below read as NULs.
std::string_view recordOf(const PafFile& file, int ref) {
    return file.recordView(ref < 0 ? 0 : static_cast<long>(ref) + 1);
}

}  // namespace

PafFile::PafFile(std::string bytes, int recordLength)
    : bytes_(std::move(bytes)), recordLength_(recordLength) {}

long PafFile::recordCount() const {
    const auto length = static_cast<std::size_t>(recordLength_);
    return static_cast<long>((bytes_.size() + length - 1) / length);
}

std::string_view PafFile::recordView(long n) const {
    if (n < 1 || n > recordCount()) return {};
    const auto length = static_cast<std::size_t>(recordLength_);
    return std::string_view(bytes_).substr(static_cast<std::size_t>(n - 1) * length, length);
}

std::string PafFile::record(long n) const {
    std::string r(recordView(n));
    r.resize(static_cast<std::size_t>(recordLength_), '\0');
    return r;
}

void openDatabase(Program& p) {
    PafDatabase& db = p.db;
    readSubmitter(p);
    readTitle(p);
    db.nameFile = readFile(p, NAME_FILE_NAME, NAME_RECORD_LENGTH);
    db.individualFile = readFile(p, INDIVIDUAL_FILE_NAME, INDIVIDUAL_RECORD_LENGTH);
    db.individualCount = headerCount(db.individualFile.record(HEADER_RECORD));

    Screen& screen = p.io.screen;
    // A negative count (a damaged header) holds no individuals either.
    if (db.individualCount <= 0) {
        screen.setForeground(NO_INDIVIDUALS_COLOR);
        screen.newLine();
        screen.print(NO_INDIVIDUALS_MESSAGE);
        screen.newLine();
        pauseAndQuit(p);
    }
    if (db.individualCount > MAX_INDIVIDUALS) {
        screen.clear();
        screen.setForeground(p.settings.textColor);
        screen.newLine();
        p.io.bell.beep();
        showTextLines(p, TOO_MANY_FIRST_TEXT, TOO_MANY_LAST_TEXT);
        pauseAndQuit(p);
    }

    db.marriageFile = readFile(p, MARRIAGE_FILE_NAME, MARRIAGE_RECORD_LENGTH);
    db.marriageCount = headerCount(db.marriageFile.record(HEADER_RECORD));
    db.notesFile = readFile(p, NOTES_FILE_NAME, NOTES_RECORD_LENGTH);
    db.noteRecordCount = headerCount(db.notesFile.record(HEADER_RECORD));
}

void closeDatabase(Program& p) {
    PafDatabase& db = p.db;
    db.nameFile = PafFile();
    db.individualFile = PafFile();
    db.marriageFile = PafFile();
    db.notesFile = PafFile();
}

void readIndividual(Program& p, int rin) {
    decodeIndividual(recordOf(p.db.individualFile, rin), p.db.individual);
}

void readMarriage(Program& p, int mrin) {
    p.db.marriage = decodeMarriage(recordOf(p.db.marriageFile, mrin));
}

void readNotesRecord(Program& p, int ref) {
    decodeNotes(recordOf(p.db.notesFile, ref), p.db.notes);
}

void readNamePiece(Program& p, int ref) {
    decodeName(recordOf(p.db.nameFile, ref), p.db.name);
}
