#pragma once
// A first reading of a GEDCOM file that keeps only what choosing a part of it needs: where each
// record stands, the people's xrefs and names, and the links between people and families, a
// few bytes a line. The records wanted are read in full afterwards (readGedcomRecords), so a
// file of any size is read in little memory.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/gedcom2paf/family_links.h"
#include "tools/gedcom2paf/gedcom_lines.h"
#include "tools/gedcom2paf/gedcom_reader.h"
#include "tools/gedcom2paf/notice.h"

enum class RecordKind : std::uint8_t { Head, Person, Family, Note, Submitter, Other };

struct GedcomOutline {
    // Every record in file order, HEAD first; the TRLR and a second record of an xref are not.
    std::vector<RecordPlace> records;
    std::vector<RecordKind> kinds;
    LinkTable links;
    std::vector<std::uint32_t> personRecords, familyRecords;  // in `records`
    Lists<LinkRef> notePointers;                              // each person's NOTE @xref@s
    std::vector<int> noteRecordByXref;                        // in `records`, or -1
    // What reading the records alone does not tell: text after the TRLR, a record line left
    // out with the lines under it, a second record of an xref, a record of a kind the database
    // has no place for.
    std::vector<Notice> notices;

    // The person's first NAME as the file gives it, in UTF-8, or as the parts under it make it
    // when the line holds no name; empty when there is none.
    std::string_view name(std::size_t person) const;
    void startName();  // for the person added last
    void addName(std::string_view utf8Name);
    // The people whose NAME line holds no name, to be named by its parts.
    std::vector<std::size_t> unnamed;
    void nameByParts(std::size_t person, std::string utf8Name);
    int noteRecord(std::uint32_t xref) const;
    // Makes room for the records of a file of this size.
    void expect(std::uint64_t fileBytes);

  private:
    std::string names_;
    std::vector<std::uint32_t> nameStarts_;
    std::map<std::size_t, std::string> partNames_;
};

// Reads the outline, and sets the encoding of `lines` when the start of the file did not tell
// it. Throws NotGedcomError and GedcomError as readGedcom does.
GedcomOutline readOutline(GedcomLines& lines);
