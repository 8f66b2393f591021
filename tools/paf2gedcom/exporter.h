#pragma once
// paf2gedcom's one job: a PAF version-2 database out to a GEDCOM file.
#include <filesystem>
#include <string>

struct ExportCounts {
    int individuals = 0;
    int families = 0;
};

// Reads the database in dataDir (never changing it) and writes gedcomFile. An existing file is
// replaced only when `force`. Throws std::runtime_error with a message for the user; nothing
// is written then.
ExportCounts exportGedcom(const std::string& dataDir, const std::filesystem::path& gedcomFile,
                          bool force);
