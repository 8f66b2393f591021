#pragma once
// The family turned into the bytes of the six PAF files: RINs in the order of the people,
// MRINs in the order of the families, deduplicated name pieces, chained notes records.
#include <string>
#include <vector>

#include "tools/gedcom2paf/family_tree.h"
#include "tools/gedcom2paf/paf_writer.h"

struct ImageCounts {
    int individuals = 0;
    int families = 0;
    int notesRecords = 0;
    int namePieces = 0;
};

// Adds to `notices` what could not be stored as it stood (cut texts, unreadable dates,
// ranges kept as their first date). Throws
// std::runtime_error when the family does not fit the 16-bit references.
PafImage databaseImage(const FamilyTree& tree, ImageCounts& counts, std::vector<Notice>& notices);
// The same, with each notice as its message.
PafImage databaseImage(const FamilyTree& tree, ImageCounts& counts,
                       std::vector<std::string>& notices);
