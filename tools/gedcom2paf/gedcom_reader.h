#pragma once
// The GEDCOM line grammar: "level [@xref@] TAG [value]", read into a tree of records, with
// every line's text in code page 437 and its line number kept for the messages.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/gedcom2paf/notice.h"
#include "tools/gedcom2paf/text_encoding.h"

struct GedcomNode {
    int level = 0;
    int lineNumber = 0;
    std::string xref;      // "@I1@" on a record that has one, else empty
    std::string tag;       // upper case
    std::string value;     // the text after the tag and one blank, "@@" read as "@"
    bool pointer = false;  // the value is an @xref@ pointing to another record
    std::vector<GedcomNode> children;

    const GedcomNode* child(std::string_view childTag) const;  // first with that tag, or null
    std::vector<const GedcomNode*> childrenTagged(std::string_view childTag) const;
    std::string childValue(std::string_view childTag) const;  // empty when absent
};

struct GedcomFile {
    std::vector<GedcomNode> records;  // level-0 records, HEAD first, TRLR left out
    std::vector<Notice> notices;      // things read but not carried over, with line numbers
    TextEncoding encoding = TextEncoding::UTF8;
    int lettersWithoutMark = 0;  // letters stored as their base letter
    int lettersAsAscii = 0;      // characters stored as their nearest ASCII
    int lettersInLatin = 0;      // letters of other scripts stored in Latin letters
    int lettersUnmapped = 0;     // characters stored as '?'
};

// A file that cannot be read as GEDCOM: the line where reading stopped and why.
class GedcomError : public std::runtime_error {
  public:
    GedcomError(int lineNumber, const std::string& what);
    int lineNumber() const { return lineNumber_; }

  private:
    int lineNumber_;
};

// Reads the file in the character set it is written in (see text_encoding.h).
GedcomFile readGedcom(std::string_view bytes);
