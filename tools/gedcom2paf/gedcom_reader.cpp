#include "tools/gedcom2paf/gedcom_reader.h"

#include <algorithm>
#include <cctype>

#include "platform/cp437.h"
#include "tools/gedcom2paf/letter_folding.h"
#include "tools/gedcom2paf/line_cursor.h"

namespace {
constexpr std::size_t MAX_LEVEL_DIGITS = 2;
constexpr std::size_t SHOWN_FIRST_LINE = 40;  // characters of a first line that is no GEDCOM
constexpr const char* ELLIPSIS = "...";
constexpr std::uint64_t READ_AHEAD = 64 * 1024;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isBlankLine(std::string_view line) {
    for (char c : line) {
        if (!isBlank(c)) return false;
    }
    return true;
}

// Pairs are taken from the left, so "@@@" gives "@@"; a single "@" stays as it is.
std::string undoubledAts(std::string_view value) {
    std::string text;
    text.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        text += value[i];
        if (value[i] == '@' && i + 1 < value.size() && value[i + 1] == '@') ++i;
    }
    return text;
}

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

GedcomNode nodeOf(const LineParts& parts, int lineNumber) {
    GedcomNode node;
    node.level = parts.level;
    node.lineNumber = lineNumber;
    node.xref = std::string(parts.xref);
    node.tag = upper(parts.tag);
    if (parts.hasValue) {
        node.pointer = isPointer(parts.value);
        std::string room;
        node.value = std::string(nodeValue(parts, room));
    }
    return node;
}

// "letters changed: Č as C, € as ?"
Notice changedLetters(int lineNumber, const FoldedText& folded) {
    Notice notice;
    notice.line = lineNumber;
    notice.text = "letters changed:";
    for (const LetterChange& change : folded.changes) {
        notice.text += (notice.text.back() == ':' ? " " : ", ") + change.original + " as " +
                       cp437ToUtf8(change.stored);
    }
    return notice;
}

// "written in Latin letters: "Иван /Зыков/" as "Ivan /Zykov/"", the values of the line as the
// file has it and as it is stored.
Notice latinLettersNotice(std::string_view raw, const GedcomNode& node) {
    std::string original(raw);
    LineParts parts;
    // The line as it stands, when only its Latin form follows the grammar.
    if (splitGedcomLine(raw, parts) == nullptr) {
        std::string room;
        original = std::string(nodeValue(parts, room));
    }
    Notice notice;
    notice.line = node.lineNumber;
    notice.text =
        "written in Latin letters: \"" + original + "\" as \"" + cp437ToUtf8(node.value) + "\"";
    return notice;
}

// The first line of a file that is no GEDCOM, quoted short and without control characters,
// which a terminal would act on.
std::string shownLine(std::string_view cp437Line) {
    std::string shown(cp437Line.substr(0, SHOWN_FIRST_LINE));
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < ' ') c = UNMAPPED_CHARACTER;
    }
    shown = cp437ToUtf8(shown);
    if (cp437Line.size() > SHOWN_FIRST_LINE) shown += ELLIPSIS;
    return "\"" + shown + "\"";
}

// Builds the tree of records from the lines that are not blank, in order. A line that does not
// follow the grammar, or whose level does not follow the line before it, is left out with
// every line under it.
class TreeBuilder {
  public:
    TreeBuilder(GedcomFile& file, bool wholeFile) : file_(file), expectHead_(wholeFile) {}

    // Adds a line in UTF-8; true when it is the file's TRLR.
    bool add(std::string_view utf8Line, int lineNumber);

  private:
    void leaveOut(int lineNumber, const std::string& why, int level);

    GedcomFile& file_;
    bool expectHead_;
    std::vector<GedcomNode*> open_;  // open_[k] is the node at level k being filled
    int leftOutLevel_ = -1;          // lines deeper than this are under a line left out
    std::size_t leftOutNotice_ = 0;  // that line's notice
    std::string leftOutText_;
    int linesUnder_ = 0;
    std::size_t latinRecord_ = std::string::npos;  // the last record listed as in Latin letters
};

bool TreeBuilder::add(std::string_view utf8Line, int lineNumber) {
    FoldedText folded = foldToCp437(utf8Line);
    if (!folded.changes.empty()) file_.notices.push_back(changedLetters(lineNumber, folded));
    file_.lettersWithoutMark += folded.withoutMark;
    file_.lettersAsAscii += folded.asAscii;
    file_.lettersInLatin += folded.romanized;
    file_.lettersUnmapped += folded.unmapped;
    LineParts parts;
    const char* why = splitGedcomLine(folded.cp437, parts);
    if (expectHead_) {
        checkFirstLine(folded.cp437);
        expectHead_ = false;
    }
    if (leftOutLevel_ >= 0 && (parts.level < 0 || parts.level > leftOutLevel_)) {
        file_.notices[leftOutNotice_].text = withLinesUnder(leftOutText_, ++linesUnder_);
        return false;
    }
    leftOutLevel_ = -1;
    if (why) {
        leaveOut(lineNumber, why, parts.level);
        return false;
    }
    if (parts.level > static_cast<int>(open_.size())) {
        leaveOut(lineNumber,
                 "level " + std::to_string(parts.level) + " does not follow the line before it",
                 parts.level);
        return false;
    }
    if (parts.level == 0 && isTag(parts.tag, "TRLR")) {
        open_.clear();
        return true;
    }
    GedcomNode node = nodeOf(parts, lineNumber);
    // Once a record: its other lines are written in Latin letters the same way.
    const std::size_t record = file_.records.size() - (parts.level == 0 ? 0 : 1);
    if (folded.romanized > 0 && record != latinRecord_) {
        file_.notices.push_back(latinLettersNotice(utf8Line, node));
        latinRecord_ = record;
    }
    open_.resize(parts.level);
    std::vector<GedcomNode>& siblings = parts.level == 0 ? file_.records : open_.back()->children;
    siblings.push_back(std::move(node));
    open_.push_back(&siblings.back());
    return false;
}

// A line of no level stands alone; one with a level takes the lines under it along.
void TreeBuilder::leaveOut(int lineNumber, const std::string& why, int level) {
    leftOutText_ = why + ": left out";
    file_.notices.push_back(lineNotice(lineNumber, leftOutText_));
    if (level < 0) return;
    open_.resize(std::min<std::size_t>(open_.size(), static_cast<std::size_t>(level)));
    leftOutLevel_ = level;
    leftOutNotice_ = file_.notices.size() - 1;
    linesUnder_ = 0;
}

// Reads the lines of a whole file, from any cursor over its lines in UTF-8.
template <typename NextLine>
GedcomFile readLines(NextLine&& next, TextEncoding encoding) {
    GedcomFile file;
    file.encoding = encoding;
    TreeBuilder builder(file, true);
    bool trailerSeen = false, anyLine = false;
    int lineNumber = 0;
    std::string_view line;
    while (next(line)) {
        ++lineNumber;
        if (isBlankLine(line)) continue;
        if (trailerSeen) {
            file.notices.push_back(lineNotice(lineNumber, AFTER_TRAILER));
            break;
        }
        anyLine = true;
        trailerSeen = builder.add(line, lineNumber);
    }
    if (!anyLine) refuseEmptyFile();
    if (!trailerSeen) refuseCutShort(lineNumber);
    return file;
}
}  // namespace

GedcomError::GedcomError(int lineNumber, const std::string& what)
    : std::runtime_error(atLine(lineNumber, what)), lineNumber_(lineNumber) {}

const char* splitGedcomLine(std::string_view line, LineParts& parts) {
    parts.level = -1;
    parts.xref = parts.tag = parts.value = {};
    parts.hasValue = false;
    std::size_t i = 0;
    while (i < line.size() && isBlank(line[i])) ++i;
    const std::size_t digitsStart = i;
    int level = 0;
    for (; i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])); ++i) {
        if (i - digitsStart < MAX_LEVEL_DIGITS) level = level * 10 + (line[i] - '0');
    }
    if (i == digitsStart || i - digitsStart > MAX_LEVEL_DIGITS) {
        return "a line must begin with its level number";
    }
    parts.level = level;
    while (i < line.size() && isBlank(line[i])) ++i;
    if (i < line.size() && line[i] == '@') {
        const std::size_t end = line.find('@', i + 1);
        if (end == std::string_view::npos) return "unclosed @xref@";
        parts.xref = line.substr(i, end - i + 1);
        i = end + 1;
        while (i < line.size() && isBlank(line[i])) ++i;
    }
    const std::size_t tagStart = i;
    while (i < line.size() && !isBlank(line[i])) ++i;
    if (i == tagStart) return "a line must have a tag";
    parts.tag = line.substr(tagStart, i - tagStart);
    if (i < line.size()) {
        parts.value = line.substr(i + 1);
        parts.hasValue = true;
    }
    return nullptr;
}

// A pointer value is one @xref@ with no other "@" in it; "@@" in text stands for one "@".
bool isPointer(std::string_view value) {
    if (value.size() <= 2 || value.front() != '@' || value.back() != '@') return false;
    for (std::size_t i = 1; i + 1 < value.size(); ++i) {
        if (value[i] == '@') return false;
    }
    return true;
}

std::string_view nodeValue(const LineParts& parts, std::string& room) {
    const std::string_view value = parts.value;
    bool doubled = false;
    for (std::size_t i = 1; i < value.size() && !doubled; ++i) {
        doubled = value[i] == '@' && value[i - 1] == '@';
    }
    if (!doubled || isPointer(value)) return value;
    room = undoubledAts(value);
    return room;
}

bool isTag(std::string_view tag, std::string_view upperTag) {
    if (tag.size() != upperTag.size()) return false;
    for (std::size_t i = 0; i < tag.size(); ++i) {
        const char c =
            tag[i] >= 'a' && tag[i] <= 'z' ? static_cast<char>(tag[i] - 'a' + 'A') : tag[i];
        if (c != upperTag[i]) return false;
    }
    return true;
}

void checkFirstLine(std::string_view cp437Line) {
    LineParts parts;
    if (splitGedcomLine(cp437Line, parts) == nullptr && parts.level == 0 &&
        isTag(parts.tag, "HEAD")) {
        return;
    }
    throw NotGedcomError("not a GEDCOM file: its first line is " + shownLine(cp437Line));
}

std::string withLinesUnder(const std::string& leftOut, int lines) {
    return leftOut + " with the " + std::to_string(lines) + " line" + (lines == 1 ? "" : "s") +
           " under it";
}

void refuseEmptyFile() {
    throw NotGedcomError("not a GEDCOM file: it holds no lines");
}

void refuseCutShort(int lastLine) {
    throw GedcomError(lastLine + 1, "the file ends without TRLR: it may be cut short");
}

const GedcomNode* GedcomNode::child(std::string_view childTag) const {
    for (const GedcomNode& c : children) {
        if (c.tag == childTag) return &c;
    }
    return nullptr;
}

std::vector<const GedcomNode*> GedcomNode::childrenTagged(std::string_view childTag) const {
    std::vector<const GedcomNode*> found;
    for (const GedcomNode& c : children) {
        if (c.tag == childTag) found.push_back(&c);
    }
    return found;
}

// An absent child and one with an empty value look the same here; use child() where the difference
// matters.
std::string GedcomNode::childValue(std::string_view childTag) const {
    const GedcomNode* c = child(childTag);
    return c ? c->value : std::string();
}

GedcomFile readGedcom(std::string_view bytes) {
    TextSource source(bytes);
    return readGedcom(GedcomLines(source, detectEncoding(bytes)));
}

GedcomFile readGedcom(const GedcomLines& lines) {
    SourceLines cursor(lines.source(), lines.start());
    std::string room;
    return readLines(
        [&](std::string_view& line) {
            if (!cursor.next(line)) return false;
            line = lines.utf8(line, room);
            return true;
        },
        lines.encoding().value());
}

GedcomFile readGedcomRecords(const GedcomLines& lines, const std::vector<RecordPlace>& places) {
    GedcomFile file;
    file.encoding = lines.encoding().value();
    file.records.reserve(places.size());
    std::string room, window;
    std::uint64_t windowStart = 0;
    for (const RecordPlace& place : places) {
        TreeBuilder builder(file, false);
        // Records near each other are read together, as those of a kept part often are.
        if (place.offset < windowStart ||
            place.offset + place.length > windowStart + window.size()) {
            windowStart = place.offset;
            window = lines.source().bytes(place.offset,
                                          std::max<std::uint64_t>(place.length, READ_AHEAD));
        }
        LineCursor cursor(
            std::string_view(window).substr(place.offset - windowStart, place.length));
        int lineNumber = place.lineNumber;
        for (std::string_view line; cursor.next(line); ++lineNumber) {
            if (!isBlankLine(line)) builder.add(lines.utf8(line, room), lineNumber);
        }
    }
    return file;
}
