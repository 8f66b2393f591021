#pragma once
// The GEDCOM line grammar: "level [@xref@] TAG [value]", read into a tree of records, with
// every line's text in code page 437 and its line number kept for the messages. A line that
// does not follow the grammar is left out with the lines under it, and listed.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/gedcom2paf/gedcom_lines.h"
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

// A file that cannot be built from: the line where reading stopped and why.
class GedcomError : public std::runtime_error {
  public:
    GedcomError(int lineNumber, const std::string& what);
    int lineNumber() const { return lineNumber_; }

  private:
    int lineNumber_;
};

// A file that is no GEDCOM file at all: "not a GEDCOM file: its first line is ...".
class NotGedcomError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One line in its parts, which point into the line.
struct LineParts {
    int level = -1;  // -1 when the line does not begin with a level number
    std::string_view xref, tag, value;
    bool hasValue = false;
};
// Splits a line by the grammar; gives why it does not follow it, or nullptr when it does.
const char* splitGedcomLine(std::string_view line, LineParts& parts);
// Whether a tag is the given upper-case tag, in any letter case.
bool isTag(std::string_view tag, std::string_view upperTag);
// The value as a node keeps it (see GedcomNode::value), in `room` when it differs from the line.
std::string_view nodeValue(const LineParts& parts, std::string& room);
// Whether a value is one @xref@ pointing to another record.
bool isPointer(std::string_view value);

// Throws NotGedcomError unless the first line that is not blank is "0 HEAD" (in code page 437).
void checkFirstLine(std::string_view cp437Line);
// Throws NotGedcomError for a file without a line that is not blank.
[[noreturn]] void refuseEmptyFile();
// Throws GedcomError for a file that ends before its TRLR, after `lastLine` lines.
[[noreturn]] void refuseCutShort(int lastLine);
inline constexpr const char* AFTER_TRAILER = "text after TRLR ignored";
// "unclosed @xref@: left out" as it reads with the lines left out under the line.
std::string withLinesUnder(const std::string& leftOut, int lines);

// The whole file in memory, read in the character set it is written in (see text_encoding.h).
GedcomFile readGedcom(std::string_view bytes);
// The whole file, read a line at a time; its encoding must be known.
GedcomFile readGedcom(const GedcomLines& lines);

// Where one record stands in the lines of a file: its bytes and its first line's number.
struct RecordPlace {
    std::uint64_t offset = 0;
    std::uint32_t length = 0;
    int lineNumber = 0;
};
// Only the records at the given places, read as readGedcom reads them in the whole file.
GedcomFile readGedcomRecords(const GedcomLines& lines, const std::vector<RecordPlace>& places);
