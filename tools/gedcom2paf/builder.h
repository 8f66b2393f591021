#pragma once
// Building a PAF version-2 database from a GEDCOM file. The file is read twice: first only
// where its records stand and how its people and families are linked, enough to decide
// whether it fits and whom to keep; then the records it keeps, in full. So a file of any
// size is read in little memory.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/gedcom2paf/gedcom_source.h"
#include "tools/gedcom2paf/notice.h"

struct BuildOptions {
    bool force = false;  // replace the PAF files already in the directory, of any letter case
    int keep = 0;        // with `around`: keep this many people of a larger family
    std::string around;  // the person the kept part is centred on: "@I1@", "I1" or a name
    std::string title;   // the database title, in UTF-8, instead of the file's
    std::string gedcomName = "FILE.ged";  // the file as the command names it, for messages
};

struct BuildReport {
    std::filesystem::path directory;  // where the database is built
    bool built = false;
    std::string error;               // why nothing was written, when built is false
    bool unreadable = false;         // the error is that the file could not be read
    bool directoryUnchanged = true;  // false only when a failed write could not be undone
    int individuals = 0;
    int families = 0;
    int notesRecords = 0;
    int namePieces = 0;
    int lettersWithoutMark = 0;               // letters stored as their base letter
    int lettersAsAscii = 0;                   // characters stored as their nearest ASCII
    int lettersInLatin = 0;                   // letters of other scripts stored in Latin letters
    int lettersUnmapped = 0;                  // characters stored as '?'
    std::vector<Notice> notices;              // in line order, naming the person
    std::vector<std::string> notCarriedOver;  // the notices' messages, in the same order
};

BuildReport buildPafDatabase(GedcomSource& gedcom, const std::filesystem::path& dir,
                             const BuildOptions& options);
BuildReport buildPafDatabase(std::string_view gedcomText, const std::filesystem::path& dir,
                             const BuildOptions& options);

// The summary printed by the command, in UTF-8, for a terminal of 80 columns and 25 lines:
// the counts, then what was not carried over, grouped by kind, then the lines that lost data,
// and what to do next. `verbose` lists every line.
std::string summaryText(const BuildReport& report, bool verbose = false);
