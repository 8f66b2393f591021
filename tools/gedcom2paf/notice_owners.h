#pragma once
// Whose record a notice is about: the person's name for a line of an INDI record, the
// partners' names for a line of a FAM record.
#include <vector>

#include "tools/gedcom2paf/gedcom_reader.h"
#include "tools/gedcom2paf/notice.h"

void nameOwners(std::vector<Notice>& notices, const GedcomFile& file);
