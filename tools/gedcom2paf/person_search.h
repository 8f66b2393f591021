#pragma once
// Finding people in a file by xref or name, for the person to keep around and for listing the
// people of a file.
#include <string>
#include <string_view>
#include <vector>

#include "tools/gedcom2paf/gedcom_lines.h"
#include "tools/gedcom2paf/gedcom_outline.h"

// The people whose name holds the pattern, in file order, every one for an empty pattern;
// names are compared in any letter case, slashes and runs of blanks as one blank, as the file
// writes them or as they are stored.
std::vector<int> peopleNamed(const GedcomOutline& outline, std::string_view pattern);

// The people as a list shows them, one a line: "@I1@  Barnaby /Abernook/ (1452-1510)", with
// the years of birth and death as they are stored.
std::string listOfPeople(const GedcomOutline& outline, const GedcomLines& lines,
                         const std::vector<int>& people);

// The person `--around` names: an xref, with or without its @ signs, or else a name that
// matches one person only: a whole name, or else a part of one. Throws std::invalid_argument,
// with the people it could be (or that there are none) and how to find them with `--list`.
int aroundPerson(const GedcomOutline& outline, const GedcomLines& lines, const std::string& around,
                 const std::string& gedcomName);

// "@I1@ (Barnaby /Abernook/)": the person as messages name them; "@I1@" without a name.
std::string personNamed(const GedcomOutline& outline, int person);

// A word of a command line as a shell takes it: quoted when it holds anything but letters,
// digits and a few signs.
std::string shellWord(const std::string& word);
