#include "tools/paf2gedcom/exporter.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "paf/database.h"
#include "platform/fatal.h"
#include "platform/files.h"
#include "platform/output_target.h"
#include "tools/paf2gedcom/family_reader.h"
#include "tools/paf2gedcom/gedcom_writer.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* PAF_FILES[] = {NAME_FILE_NAME,  INDIVIDUAL_FILE_NAME, MARRIAGE_FILE_NAME,
                                     NOTES_FILE_NAME, SUBMITTER_FILE_NAME,  TITLE_FILE_NAME};

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The file to write must not be one of the database's own files, in any letter case.
bool isPafFileOf(const fs::path& file, const std::string& dataFolder) {
    std::error_code error;
    const fs::path folder = fs::weakly_canonical(fs::absolute(file, error).parent_path(), error);
    if (error || folder != fs::weakly_canonical(dataFolder, error)) return false;
    const std::string name = upper(file.filename().string());
    return std::any_of(std::begin(PAF_FILES), std::end(PAF_FILES),
                       [&](const char* paf) { return name == paf; });
}

// The folder as the database files are named from it.
std::string dataPathOf(const std::string& dataDir) {
    return dataDir.empty() || dataDir.back() == '/' ? dataDir : dataDir + "/";
}
}  // namespace

ExportCounts exportGedcom(const std::string& dataDir, OutputTarget& out) {
    const HostFileSystem files;
    if (isPafFileOf(out.file(), files.hostPath(dataDir))) {
        throw std::runtime_error(out.name() + " is a file of the database itself");
    }
    PafDatabase db;
    DatabaseOpen opened = DatabaseOpen::Opened;
    try {
        opened = openDatabase(db, files, dataPathOf(dataDir));
    } catch (const FatalError& failure) {
        throw std::runtime_error(std::string("cannot ") + failure.what());
    }
    if (opened == DatabaseOpen::NoIndividuals) {
        throw std::runtime_error("no individual data in " + dataDir + " (INDIV2.DAT)");
    }
    if (opened == DatabaseOpen::TooManyIndividuals) {
        throw std::runtime_error("INDIV2.DAT in " + dataDir + " counts " +
                                 std::to_string(db.individualCount) + " individuals, more than " +
                                 std::to_string(MAX_INDIVIDUALS));
    }
    const ExportDatabase data = readExportDatabase(db);
    out.write(gedcomText(data));
    out.commit();
    return ExportCounts{static_cast<int>(data.people.size()),
                        static_cast<int>(data.families.size())};
}

ExportCounts exportGedcom(const std::string& dataDir, const fs::path& gedcomFile, bool force) {
    OutputTarget out(gedcomFile.string(), force ? ExistingFile::Replace : ExistingFile::Keep);
    return exportGedcom(dataDir, out);
}
