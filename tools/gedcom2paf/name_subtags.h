#pragma once
// The parts of a name GEDCOM gives on the lines under its NAME line (NPFX, GIVN, NICK, SPFX,
// SURN, NSFX). The database keeps only the NAME line's given names and surname: a part whose
// words they do not hold is listed, and a NAME line that holds no name is made of its parts.
#include <string>
#include <string_view>
#include <vector>

#include "tools/gedcom2paf/gedcom_reader.h"
#include "tools/gedcom2paf/notice.h"
#include "tools/gedcom2paf/paf_encoder.h"

struct NameSubtag {
    std::string tag;    // "NSFX"
    std::string value;  // "VII"
    int line = 0;
};

bool isNameSubtag(std::string_view tag);

// The "Given /Surname/" of a NAME line, or of its GIVN, SPFX and SURN when the line holds no
// name.
std::string gedcomName(const GedcomNode& name);

// What the stored name does not hold, one notice a part. The words after the surname are left
// to the notice of their own.
std::vector<Notice> lostNameSubtags(const NameParts& stored,
                                    const std::vector<NameSubtag>& subtags);
