#pragma once
// Building a PAF version-2 database from the text of a GEDCOM file.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct BuildOptions {
    bool force = false;  // replace the PAF files already in the directory
    int keep = 0;        // with `around`: keep this many people of a larger family
    std::string around;  // the xref of the person the kept part is centred on, e.g. "@I1@"
};

struct BuildReport {
    bool built = false;
    std::string error;  // why nothing was written, when built is false
    int individuals = 0;
    int families = 0;
    int notesRecords = 0;
    int namePieces = 0;
    std::vector<std::string> notCarriedOver;  // with line numbers where the input has them
};

BuildReport buildPafDatabase(std::string_view gedcomText, const std::filesystem::path& dir,
                             const BuildOptions& options);

// The summary printed by the command: the counts, then everything not carried over.
std::string summaryText(const BuildReport& report);
