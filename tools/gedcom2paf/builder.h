#pragma once
// Building a PAF version-2 database from the text of a GEDCOM file.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/gedcom2paf/notice.h"

struct BuildOptions {
    bool force = false;  // replace the PAF files already in the directory, of any letter case
    int keep = 0;        // with `around`: keep this many people of a larger family
    std::string around;  // the xref of the person the kept part is centred on: "@I1@" or "I1"
};

struct BuildReport {
    bool built = false;
    std::string error;               // why nothing was written, when built is false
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

BuildReport buildPafDatabase(std::string_view gedcomText, const std::filesystem::path& dir,
                             const BuildOptions& options);

// The summary printed by the command, in UTF-8: the counts, then what was not carried over,
// grouped by kind, then every line that lost data. `verbose` lists every line.
std::string summaryText(const BuildReport& report, bool verbose = false);
