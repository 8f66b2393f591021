#pragma once
// paf2gedcom's one job: a PAF version-2 database out to a GEDCOM file.
#include <filesystem>
#include <string>

struct ExportCounts {
    int individuals = 0;
    int families = 0;
};

class OutputTarget;

// Reads the database in dataDir (never changing it) and writes it to `out`, committed at the end.
// Throws std::runtime_error with a message for the user (OutputFileExists when the file to
// write appeared meanwhile and is kept); nothing is put in place then.
ExportCounts exportGedcom(const std::string& dataDir, OutputTarget& out);
// The same into the named file; an existing file is replaced only when `force`.
ExportCounts exportGedcom(const std::string& dataDir, const std::filesystem::path& gedcomFile,
                          bool force);
