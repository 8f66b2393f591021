#include "tools/paf2gedcom/exporter.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "paf/database.h"
#include "platform/fatal.h"
#include "platform/files.h"
#include "tools/paf2gedcom/family_reader.h"
#include "tools/paf2gedcom/file_output.h"
#include "tools/paf2gedcom/gedcom_writer.h"

namespace fs = std::filesystem;

namespace {
constexpr int HEADER_RECORD = 1;
constexpr int SUBMITTER_RECORD = 2;
constexpr int TITLE_RECORD = 2;
constexpr std::size_t TITLE_LENGTH = 80;
constexpr const char* PAF_FILES[] = {NAME_FILE_NAME,  INDIVIDUAL_FILE_NAME, MARRIAGE_FILE_NAME,
                                     NOTES_FILE_NAME, SUBMITTER_FILE_NAME,  TITLE_FILE_NAME};

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The file to write must not be one of the database's own files, in any letter case.
bool isPafFileOf(const fs::path& file, const std::string& dataDir) {
    std::error_code error;
    const fs::path folder = fs::weakly_canonical(fs::absolute(file, error).parent_path(), error);
    if (error || folder != fs::weakly_canonical(fs::absolute(dataDir, error), error)) return false;
    const std::string name = upper(file.filename().string());
    return std::any_of(std::begin(PAF_FILES), std::end(PAF_FILES),
                       [&](const char* paf) { return name == paf; });
}

PafFile readFile(const HostFileSystem& files, const std::string& path, int recordLength) {
    auto bytes = files.readWhole(path);
    return PafFile(bytes ? std::move(*bytes) : std::string(), recordLength);
}

PafDatabase openDatabase(const std::string& dataDir) {
    const HostFileSystem files;
    const std::string path = dataDir.empty() || dataDir.back() == '/' ? dataDir : dataDir + "/";
    PafDatabase db;
    const std::string submitter =
        readFile(files, path + SUBMITTER_FILE_NAME, NAMADD_RECORD_LENGTH).record(SUBMITTER_RECORD);
    db.submitterName = fieldText(submitter, 0, 41);
    db.submitterAddress1 = fieldText(submitter, 41, 41);
    db.submitterAddress2 = fieldText(submitter, 82, 41);
    db.submitterAddress3 = fieldText(submitter, 123, 41);
    db.submitterAddress4 = fieldText(submitter, 164, 26);
    db.databaseTitle = fieldText(
        readFile(files, path + TITLE_FILE_NAME, REPTITL_RECORD_LENGTH).record(TITLE_RECORD), 0,
        TITLE_LENGTH);
    db.nameFile = readFile(files, path + NAME_FILE_NAME, NAME_RECORD_LENGTH);
    db.individualFile = readFile(files, path + INDIVIDUAL_FILE_NAME, INDIVIDUAL_RECORD_LENGTH);
    db.individualCount = headerCount(db.individualFile.record(HEADER_RECORD));
    db.marriageFile = readFile(files, path + MARRIAGE_FILE_NAME, MARRIAGE_RECORD_LENGTH);
    db.notesFile = readFile(files, path + NOTES_FILE_NAME, NOTES_RECORD_LENGTH);
    return db;
}
}  // namespace

ExportCounts exportGedcom(const std::string& dataDir, const fs::path& gedcomFile, bool force) {
    std::error_code error;
    if (!force && fs::symlink_status(gedcomFile, error).type() != fs::file_type::not_found) {
        throw std::runtime_error(gedcomFile.string() +
                                 " already exists; use --force to replace it");
    }
    if (isPafFileOf(gedcomFile, dataDir)) {
        throw std::runtime_error(gedcomFile.string() + " is a file of the database itself");
    }
    PafDatabase db;
    try {
        db = openDatabase(dataDir);
    } catch (const FatalError& failure) {
        throw std::runtime_error(std::string("cannot ") + failure.what());
    }
    if (db.individualCount <= 0) {
        throw std::runtime_error("no individual data in " + dataDir + " (INDIV2.DAT)");
    }
    if (db.individualCount > MAX_INDIVIDUALS) {
        throw std::runtime_error("INDIV2.DAT in " + dataDir + " counts " +
                                 std::to_string(db.individualCount) + " individuals, more than " +
                                 std::to_string(MAX_INDIVIDUALS));
    }
    const ExportDatabase data = readExportDatabase(db);
    writeWholeFile(gedcomFile, gedcomText(data), force);
    return ExportCounts{static_cast<int>(data.people.size()),
                        static_cast<int>(data.families.size())};
}
