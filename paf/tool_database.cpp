#include "paf/tool_database.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "platform/fatal.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* PAF_FILES[] = {NAME_FILE_NAME,  INDIVIDUAL_FILE_NAME, MARRIAGE_FILE_NAME,
                                     NOTES_FILE_NAME, SUBMITTER_FILE_NAME,  TITLE_FILE_NAME};

std::string upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}
}  // namespace

std::string dataPathOf(const std::string& folder) {
    return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

void openToolDatabase(PafDatabase& db, const HostFileSystem& files, const std::string& folder) {
    std::error_code error;
    if (!fs::is_directory(files.hostPath(dataPathOf(folder)), error)) {
        throw std::runtime_error("cannot read the database in " + folder + ": " +
                                 (error ? error.message() : "not a folder"));
    }
    DatabaseOpen opened = DatabaseOpen::Opened;
    try {
        opened = openDatabase(db, files, dataPathOf(folder));
    } catch (const FatalError& failure) {
        throw std::runtime_error(std::string("cannot ") + failure.what());
    }
    if (opened == DatabaseOpen::NoIndividuals) {
        throw std::runtime_error("no individual data in " + folder + " (INDIV2.DAT)");
    }
    if (opened == DatabaseOpen::TooManyIndividuals) {
        throw std::runtime_error("INDIV2.DAT in " + folder + " counts " +
                                 std::to_string(db.individualCount) + " individuals, more than " +
                                 std::to_string(MAX_INDIVIDUALS));
    }
}

bool isDatabaseFile(const fs::path& file, const HostFileSystem& files, const std::string& folder) {
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(fs::absolute(file, error), error);
    if (error) return false;
    fs::path databaseFolder = fs::weakly_canonical(files.hostPath(dataPathOf(folder)), error);
    if (databaseFolder.filename().empty()) databaseFolder = databaseFolder.parent_path();
    if (error || resolved.parent_path() != databaseFolder) return false;
    const std::string name = upper(resolved.filename().string());
    return std::any_of(std::begin(PAF_FILES), std::end(PAF_FILES),
                       [&](const char* paf) { return name == paf; });
}
