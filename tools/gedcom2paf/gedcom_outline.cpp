#include "tools/gedcom2paf/gedcom_outline.h"

#include <set>

#include "paf/byte_words.h"
#include "platform/cp437.h"
#include "tools/gedcom2paf/family_tree.h"
#include "tools/gedcom2paf/letter_folding.h"
#include "tools/gedcom2paf/line_cursor.h"
#include "tools/gedcom2paf/name_subtags.h"
#include "tools/gedcom2paf/notice_owners.h"

namespace {
constexpr std::size_t NONE = std::string_view::npos;
constexpr unsigned char ASCII_LIMIT = 0x80;
constexpr int FIRST_SUBORDINATE = 2;  // levels from here on are inside a record's lines

// A word at a time, as most lines are ASCII throughout; the last word of a line in one more
// look that may take some bytes again.
std::size_t firstNonAscii(std::string_view line) {
    using namespace byte_words;
    if (line.size() < WORD_BYTES) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (static_cast<unsigned char>(line[i]) >= ASCII_LIMIT) return i;
        }
        return NONE;
    }
    const auto highByte = [&](std::size_t at) {
        const Word high = load(line.data() + at) & HIGH_BITS;
        return high == 0 ? NONE : at + firstMarked(high);
    };
    for (std::size_t i = 0; i + WORD_BYTES <= line.size(); i += WORD_BYTES) {
        if (const std::size_t at = highByte(i); at != NONE) return at;
    }
    return highByte(line.size() - WORD_BYTES);
}

std::string upperTag(std::string_view tag) {
    std::string out(tag);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

// The tags of a record's own lines the outline keeps; all have four letters.
enum class OutlineTag { NONE, NAME, FAMC, FAMS, NOTE, HUSB, WIFE, CHIL };
constexpr std::size_t OUTLINE_TAG_LENGTH = 4;

// Whether a tag that begins with this character is none of them for sure.
bool notOutlineTag(char first) {
    switch (first | ('a' - 'A')) {
        case 'n':
        case 'f':
        case 'h':
        case 'w':
        case 'c':
            return false;
        default:
            return (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
    }
}

// Four letters in upper case as one number, so that a tag is told with one comparison.
constexpr std::uint32_t packed(std::string_view tag) {
    std::uint32_t value = 0;
    for (char c : tag)
        value = value << 8 | static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return value;
}

OutlineTag outlineTag(std::string_view tag) {
    if (tag.size() != OUTLINE_TAG_LENGTH) return OutlineTag::NONE;
    switch (packed(tag)) {
        case packed("NAME"):
            return OutlineTag::NAME;
        case packed("FAMC"):
            return OutlineTag::FAMC;
        case packed("FAMS"):
            return OutlineTag::FAMS;
        case packed("NOTE"):
            return OutlineTag::NOTE;
        case packed("HUSB"):
            return OutlineTag::HUSB;
        case packed("WIFE"):
            return OutlineTag::WIFE;
        case packed("CHIL"):
            return OutlineTag::CHIL;
        default:
            return OutlineTag::NONE;
    }
}

// Whether the text is valid UTF-8, looking at the letters other than ASCII only.
bool validUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < ASCII_LIMIT) {
            ++i;
            continue;
        }
        std::size_t used = 0;
        if (!decodeUtf8(text.substr(i), used)) return false;
        i += used;
    }
    return true;
}

// The parts of a line of the plain form "level TAG[ value]", as splitGedcomLine gives them;
// false for any other form, or when folding could change the tag.
bool plainSplit(std::string_view raw, int level, std::size_t digitsEnd, std::size_t nonAscii,
                LineParts& parts) {
    std::size_t tag = digitsEnd + 1;
    if (tag >= raw.size() || raw[digitsEnd] != ' ' || raw[tag] == ' ' || raw[tag] == '\t' ||
        raw[tag] == '@') {
        return false;
    }
    std::size_t end = tag;
    while (end < raw.size() && raw[end] != ' ' && raw[end] != '\t') ++end;
    if (nonAscii != NONE && nonAscii < end + 2) return false;
    // Field by field: a whole new LineParts assigned here is many times slower, as its
    // bytes go through memory.
    parts.level = level;
    parts.xref = {};
    parts.tag = raw.substr(tag, end - tag);
    parts.hasValue = end < raw.size();
    parts.value = parts.hasValue ? raw.substr(end + 1) : std::string_view();
    return true;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t endOf(std::string_view part, std::string_view line) {
    return static_cast<std::size_t>(part.data() + part.size() - line.data());
}

// One pass over the lines. Letters other than ASCII are folded into code page 437 only where
// they could change what the outline keeps, with the file's encoding when it is known and the
// best guess so far when it is not (the HEAD's CHAR, whether all was valid UTF-8).
class OutlineScan {
  public:
    explicit OutlineScan(GedcomLines& lines) : lines_(lines) { out_.expect(lines.source().size()); }
    GedcomOutline run();
    TextEncoding encoding() const;
    bool guessed() const { return !guesses_.empty(); }
    // Whether a line was read in an encoding other than the one the whole file turned out in.
    bool guessedOtherThan(TextEncoding found) const {
        return !guesses_.empty() && (guesses_.size() > 1 || *guesses_.begin() != found);
    }

  private:
    void line(std::string_view raw, std::uint64_t offset);
    void unusualLine(std::string_view raw, std::uint64_t offset, std::size_t nonAscii);
    void splitLine(std::string_view raw, std::uint64_t offset, std::size_t nonAscii);
    std::string_view folded(std::string_view raw);
    std::string_view utf8(std::string_view raw);
    TextEncoding guess();
    void closeRecord(std::uint64_t offset);
    void leaveOutRecordLine(const char* why);
    void lineUnderLeftOut();
    void startRecord(const LineParts& parts, std::uint64_t offset);
    void recordLine(std::string_view raw, const LineParts& parts, bool isFolded,
                    std::size_t nonAscii);
    void name(std::string_view raw, const LineParts& parts, bool isFolded, std::size_t nonAscii);
    int noteXref(std::string_view xref);

    GedcomLines& lines_;
    GedcomOutline out_;
    int lineNumber_ = 0;
    bool anyLine_ = false, trailerSeen_ = false;
    bool stopped_ = false;  // past the text after the TRLR, read only for its encoding
    bool validUtf8_ = true;
    CharacterSetLine declared_;  // the HEAD's CHAR
    std::set<TextEncoding> guesses_;
    std::string room_, foldedRoom_, valueRoom_;
    bool open_ = false;      // a record is being read
    bool skipping_ = false;  // under a record line left out, whose lines go with it
    RecordKind kind_ = RecordKind::Other;
    bool named_ = false;
    std::size_t twiceNotice_ = NONE;  // the notice of a second person of an xref, for its name
    std::size_t leftOutNotice_ = NONE;
    std::string leftOutText_;
    int linesUnder_ = 0;
};

GedcomOutline OutlineScan::run() {
    SourceLines cursor(lines_.source(), lines_.start());
    for (std::string_view raw; cursor.next(raw);) line(raw, cursor.lineOffset());
    if (!anyLine_) refuseEmptyFile();
    if (!trailerSeen_) refuseCutShort(lineNumber_);
    return std::move(out_);
}

TextEncoding OutlineScan::encoding() const {
    if (lines_.encoding()) return *lines_.encoding();
    return declaredOrFoundEncoding(declared_.value(), validUtf8_);
}

TextEncoding OutlineScan::guess() {
    if (lines_.encoding()) return *lines_.encoding();
    const TextEncoding guessed = encoding();
    guesses_.insert(guessed);
    return guessed;
}

std::string_view OutlineScan::utf8(std::string_view raw) {
    return lines_.utf8(raw, room_, guess());
}

// The line as the full reading sees it.
std::string_view OutlineScan::folded(std::string_view raw) {
    foldedRoom_ = foldToCp437(utf8(raw)).cp437;
    return foldedRoom_;
}

// Most lines begin with their level and are ASCII up to their tag: those are read here
// quickly, any other by the full split.
void OutlineScan::line(std::string_view raw, std::uint64_t offset) {
    ++lineNumber_;
    if (raw.empty()) return;
    // The encoding is taken from the whole file, as the full reading takes it, the text after
    // the TRLR too.
    const std::size_t nonAscii = firstNonAscii(raw);
    if (nonAscii != NONE && validUtf8_ && !lines_.encoding()) {
        validUtf8_ = validUtf8(raw.substr(nonAscii));
    }
    if (!declared_.done()) declared_.read(raw);
    if (stopped_) return;
    const char* c = raw.data();
    if (!isDigit(c[0]) || !anyLine_ || trailerSeen_) {
        unusualLine(raw, offset, nonAscii);
        return;
    }
    int level = c[0] - '0';
    std::size_t digitsEnd = 1;
    if (raw.size() > 1 && isDigit(c[1])) level = level * 10 + (c[digitsEnd++] - '0');
    const bool plain = (digitsEnd == raw.size() || !isDigit(c[digitsEnd])) &&
                       (nonAscii == NONE || nonAscii >= digitsEnd + 2);
    if (plain && level >= FIRST_SUBORDINATE) {
        if (skipping_) lineUnderLeftOut();
        return;
    }
    // Of a record's own lines only those whose tag begins as one the outline keeps can matter.
    if (plain && level == 1 && digitsEnd + 1 < raw.size() && raw[digitsEnd] == ' ' &&
        notOutlineTag(raw[digitsEnd + 1]) && (nonAscii == NONE || nonAscii > digitsEnd + 2)) {
        if (skipping_) lineUnderLeftOut();
        return;
    }
    LineParts parts;
    if (plain && level == 1 && plainSplit(raw, level, digitsEnd, nonAscii, parts)) {
        if (skipping_) {
            lineUnderLeftOut();
        } else if (open_ || twiceNotice_ != NONE) {
            recordLine(raw, parts, false, nonAscii);
        }
        return;
    }
    splitLine(raw, offset, nonAscii);
}

// A line not blank, the file's first or after its TRLR, or not beginning with a digit.
void OutlineScan::unusualLine(std::string_view raw, std::uint64_t offset, std::size_t nonAscii) {
    if (raw.find_first_not_of(" \t") == NONE) return;
    if (trailerSeen_) {
        out_.notices.push_back(lineNotice(lineNumber_, AFTER_TRAILER));
        stopped_ = true;
        return;
    }
    if (!anyLine_) {
        anyLine_ = true;
        checkFirstLine(nonAscii == NONE ? raw : folded(raw));
    }
    splitLine(raw, offset, nonAscii);
}

void OutlineScan::splitLine(std::string_view raw, std::uint64_t offset, std::size_t nonAscii) {
    std::string_view text = raw;
    LineParts parts;
    const char* why = splitGedcomLine(text, parts);
    if (nonAscii != NONE) {
        // What folding leaves alone: every character before the one before the first that is
        // not ASCII, which may take it as a mark.
        const std::size_t relied = why ? NONE : endOf(parts.tag, raw);
        if (relied == NONE || nonAscii < relied + 2) {
            text = folded(raw);
            why = splitGedcomLine(text, parts);
        }
    }
    if (skipping_ && parts.level != 0) {
        lineUnderLeftOut();
        return;
    }
    skipping_ = false;
    if (parts.level == 0) closeRecord(offset);
    if (why) {
        if (parts.level == 0) leaveOutRecordLine(why);
    } else if (parts.level == 0 && isTag(parts.tag, "TRLR")) {
        trailerSeen_ = true;
        twiceNotice_ = NONE;
    } else if (parts.level == 0) {
        startRecord(parts, offset);
    } else if (parts.level == 1 && (open_ || twiceNotice_ != NONE)) {
        recordLine(raw, parts, text.data() != raw.data(), nonAscii);
    }
}

// A record line that does not follow the grammar is left out with the lines under it, as the
// full reading leaves it out.
void OutlineScan::leaveOutRecordLine(const char* why) {
    leftOutText_ = std::string(why) + ": left out";
    out_.notices.push_back(lineNotice(lineNumber_, leftOutText_));
    leftOutNotice_ = out_.notices.size() - 1;
    linesUnder_ = 0;
    skipping_ = true;
    twiceNotice_ = NONE;
}

void OutlineScan::lineUnderLeftOut() {
    out_.notices[leftOutNotice_].text = withLinesUnder(leftOutText_, ++linesUnder_);
}

void OutlineScan::closeRecord(std::uint64_t offset) {
    if (!open_) return;
    RecordPlace& place = out_.records.back();
    if (offset - place.offset > UINT32_MAX) {
        throw GedcomError(place.lineNumber, "a record of more than 4 GB cannot be read");
    }
    place.length = static_cast<std::uint32_t>(offset - place.offset);
    open_ = false;
}

void OutlineScan::startRecord(const LineParts& parts, std::uint64_t offset) {
    const std::string_view xref = parts.xref;
    RecordKind kind = RecordKind::Other;
    int firstLine = 0;
    if (isTag(parts.tag, "INDI")) {
        firstLine = out_.links.addPerson(xref, lineNumber_);
        kind = RecordKind::Person;
    } else if (isTag(parts.tag, "FAM")) {
        firstLine = out_.links.addFamily(xref, lineNumber_);
        kind = RecordKind::Family;
    } else if (isTag(parts.tag, "HEAD")) {
        kind = RecordKind::Head;
    } else if (isTag(parts.tag, "NOTE")) {
        kind = RecordKind::Note;
        firstLine = noteXref(xref);
    } else if (isTag(parts.tag, "SUBM")) {
        kind = RecordKind::Submitter;
    } else if (!isTag(parts.tag, "SUBN")) {
        const std::string tag = upperTag(parts.tag);
        out_.notices.push_back(
            droppedNotice(lineNumber_, tag, "record", tag + " record not carried over"));
    }
    kind_ = kind;
    named_ = false;
    twiceNotice_ = NONE;
    if (firstLine > 0) {
        out_.notices.push_back(lineNotice(lineNumber_, definedTwice(std::string(xref), firstLine)));
        if (kind == RecordKind::Person) twiceNotice_ = out_.notices.size() - 1;
        return;  // left out: its lines are no one's
    }
    if (kind == RecordKind::Person) {
        out_.personRecords.push_back(static_cast<std::uint32_t>(out_.records.size()));
        out_.notePointers.startList();
        out_.startName();
    } else if (kind == RecordKind::Family) {
        out_.familyRecords.push_back(static_cast<std::uint32_t>(out_.records.size()));
    }
    out_.records.push_back({offset, 0, lineNumber_});
    out_.kinds.push_back(kind);
    open_ = true;
}

// The first of two NOTE records with one xref keeps it; 0, or the line of that first.
int OutlineScan::noteXref(std::string_view xref) {
    const std::uint32_t id = out_.links.xrefs.id(xref);
    if (id == NO_XREF) return 0;
    std::vector<int>& byXref = out_.noteRecordByXref;
    if (byXref.size() <= id) byXref.resize(out_.links.xrefs.size(), -1);
    if (byXref[id] >= 0) return out_.records[byXref[id]].lineNumber;
    byXref[id] = static_cast<int>(out_.records.size());
    return 0;
}

// A level-1 line of a record. `nonAscii` is where the first letter other than ASCII stands in
// `raw`, when the parts are of the line as it stands; NONE when they are of it folded.
void OutlineScan::recordLine(std::string_view raw, const LineParts& parts, bool isFolded,
                             std::size_t nonAscii) {
    const OutlineTag tag = outlineTag(parts.tag);
    if (tag == OutlineTag::NONE) return;
    const bool person = kind_ == RecordKind::Person;
    if (tag == OutlineTag::NAME) {
        if (person && !named_) name(raw, parts, isFolded, nonAscii);
        return;
    }
    const bool ofPerson =
        tag == OutlineTag::FAMC || tag == OutlineTag::FAMS || tag == OutlineTag::NOTE;
    if (!open_ || (ofPerson ? !person : kind_ != RecordKind::Family)) return;
    // A value with letters other than ASCII is taken as the full reading folds it.
    LineParts folded = parts;
    if (!isFolded && nonAscii != NONE) splitGedcomLine(this->folded(raw), folded);
    const bool pointer = isPointer(folded.value);
    const std::string_view value = pointer ? folded.value : nodeValue(folded, valueRoom_);
    LinkTable& links = out_.links;
    switch (tag) {
        case OutlineTag::FAMC:
            links.addParentsFamily(value, lineNumber_);
            break;
        case OutlineTag::FAMS:
            links.addOwnFamily(value, lineNumber_);
            break;
        case OutlineTag::NOTE:
            if (pointer) out_.notePointers.add({links.xrefs.id(value), lineNumber_});
            break;
        case OutlineTag::HUSB:
            links.setHusband(value, lineNumber_);
            break;
        case OutlineTag::WIFE:
            links.setWife(value, lineNumber_);
            break;
        default:
            links.addChild(value, lineNumber_);
            break;
    }
}

// The person's first NAME, for finding and listing people, and for the notice of a second
// record of an xref.
void OutlineScan::name(std::string_view raw, const LineParts& parts, bool isFolded,
                       std::size_t nonAscii) {
    named_ = true;
    if (!isFolded && nonAscii == NONE && twiceNotice_ == NONE && !parts.value.empty()) {
        out_.addName(nodeValue(parts, valueRoom_));
        return;
    }
    // The name as the file writes it, though its line was folded to be sure of its tag.
    LineParts written;
    const bool asWritten = !isFolded || (splitGedcomLine(raw, written) == nullptr &&
                                         written.level == 1 && isTag(written.tag, "NAME"));
    const std::string value(nodeValue(isFolded && asWritten ? written : parts, valueRoom_));
    const std::string name = asWritten ? std::string(utf8(value)) : cp437ToUtf8(value);
    if (twiceNotice_ == NONE) {
        out_.addName(name);
        if (name.empty()) out_.unnamed.push_back(out_.links.people() - 1);
    } else {
        out_.notices[twiceNotice_].person = shownName(asWritten ? foldToCp437(name).cp437 : value);
    }
}
}  // namespace

void GedcomOutline::startName() {
    nameStarts_.push_back(static_cast<std::uint32_t>(names_.size()));
}

void GedcomOutline::addName(std::string_view utf8Name) {
    names_ += utf8Name;
}

void GedcomOutline::nameByParts(std::size_t person, std::string utf8Name) {
    partNames_[person] = std::move(utf8Name);
}

std::string_view GedcomOutline::name(std::size_t person) const {
    if (auto byParts = partNames_.find(person); byParts != partNames_.end()) return byParts->second;
    const std::size_t start = nameStarts_[person];
    const std::size_t end =
        person + 1 < nameStarts_.size() ? nameStarts_[person + 1] : names_.size();
    return std::string_view(names_).substr(start, end - start);
}

int GedcomOutline::noteRecord(std::uint32_t xref) const {
    return xref < noteRecordByXref.size() ? noteRecordByXref[xref] : -1;
}

namespace {
// The encoding of a file whose start does not tell it, from all of its lines.
TextEncoding wholeFileEncoding(const GedcomLines& lines) {
    SourceLines cursor(lines.source(), lines.start());
    CharacterSetLine declared;
    bool valid = true;
    for (std::string_view line; cursor.next(line);) {
        if (!declared.done()) declared.read(line);
        valid = valid && validUtf8(line);
    }
    return declaredOrFoundEncoding(declared.value(), valid);
}

// A NAME line that holds no name is made of the parts under it, which only the person's
// record, read whole, gives.
void nameByParts(GedcomOutline& outline, const GedcomLines& lines) {
    std::vector<RecordPlace> places;
    for (std::size_t p : outline.unnamed)
        places.push_back(outline.records[outline.personRecords[p]]);
    const GedcomFile file = readGedcomRecords(lines, places);
    for (std::size_t i = 0; i < outline.unnamed.size() && i < file.records.size(); ++i) {
        if (const GedcomNode* name = file.records[i].child("NAME")) {
            outline.nameByParts(outline.unnamed[i], cp437ToUtf8(gedcomName(*name)));
        }
    }
}
}  // namespace

GedcomOutline readOutline(GedcomLines& lines) {
    for (;;) {
        OutlineScan scan(lines);
        GedcomOutline outline;
        try {
            outline = scan.run();
        } catch (const std::runtime_error&) {
            // The file may be refused only for a line read in an encoding guessed so far.
            if (lines.encoding() || !scan.guessed()) throw;
            lines.setEncoding(wholeFileEncoding(lines));
            continue;
        }
        if (!lines.encoding()) {
            const TextEncoding found = scan.encoding();
            lines.setEncoding(found);
            // Read again, now in the file's encoding, if a line was folded in another.
            if (scan.guessedOtherThan(found)) continue;
        }
        nameByParts(outline, lines);
        return outline;
    }
}

// Most records take more bytes than this, so the lists of a file's records rarely grow by
// copying; room made and not used is never touched and takes no memory.
constexpr std::uint64_t LEAST_RECORD_BYTES = 96;

void GedcomOutline::expect(std::uint64_t fileBytes) {
    const std::size_t most = static_cast<std::size_t>(fileBytes / LEAST_RECORD_BYTES);
    records.reserve(most);
    kinds.reserve(most);
    personRecords.reserve(most);
    familyRecords.reserve(most);
    constexpr std::size_t NAME_BYTES = 24;
    nameStarts_.reserve(most);
    names_.reserve(most * NAME_BYTES);
    notePointers.reserve(most, 0);
    links.expect(most);
}
