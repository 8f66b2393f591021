#pragma once
// Whose record a notice is about: the person's name for a line of an INDI record, the
// partners' names for a line of a FAM record.
#include <string>
#include <vector>

#include "tools/gedcom2paf/gedcom_reader.h"
#include "tools/gedcom2paf/notice.h"

// "John Henry /Smith/" as "John Henry Smith": a code-page-437 name in UTF-8.
std::string shownName(const std::string& gedcomName);

void nameOwners(std::vector<Notice>& notices, const GedcomFile& file);
