#include "tools/gedcom2paf/gedcom_reader.h"

#include <cctype>

#include "platform/cp437.h"
#include "tools/gedcom2paf/letter_folding.h"
#include "tools/gedcom2paf/line_cursor.h"

namespace {
constexpr int MAX_LEVEL = 99;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// A pointer value is one @xref@ with no other "@" in it; "@@" in text stands for one "@".
bool isPointer(std::string_view value) {
    return value.size() > 2 && value.front() == '@' && value.back() == '@' &&
           value.find('@', 1) == value.size() - 1;
}

std::string undoubledAts(std::string_view value) {
    std::string text;
    text.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        text += value[i];
        if (value[i] == '@' && i + 1 < value.size() && value[i + 1] == '@') ++i;
    }
    return text;
}

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// One non-empty line in its parts; throws on a line that does not follow the grammar.
GedcomNode parseLine(std::string_view line, int lineNumber) {
    GedcomNode node;
    node.lineNumber = lineNumber;
    std::size_t i = 0;
    while (i < line.size() && isBlank(line[i])) ++i;
    std::size_t digitsStart = i;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
    if (i == digitsStart || i - digitsStart > 2) {
        throw GedcomError(lineNumber, "a line must begin with its level number");
    }
    node.level = std::stoi(std::string(line.substr(digitsStart, i - digitsStart)));
    while (i < line.size() && isBlank(line[i])) ++i;
    if (i < line.size() && line[i] == '@') {
        std::size_t end = line.find('@', i + 1);
        if (end == std::string_view::npos) throw GedcomError(lineNumber, "unclosed @xref@");
        node.xref = std::string(line.substr(i, end - i + 1));
        i = end + 1;
        while (i < line.size() && isBlank(line[i])) ++i;
    }
    std::size_t tagStart = i;
    while (i < line.size() && !isBlank(line[i])) ++i;
    if (i == tagStart) throw GedcomError(lineNumber, "a line must have a tag");
    node.tag = upper(std::string(line.substr(tagStart, i - tagStart)));
    if (i < line.size()) {
        const std::string_view value = line.substr(i + 1);
        node.pointer = isPointer(value);
        node.value = node.pointer ? std::string(value) : undoubledAts(value);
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
    try {
        original = parseLine(raw, node.lineNumber).value;
    } catch (const GedcomError&) {
        // The line as it stands, when only its Latin form follows the grammar.
    }
    Notice notice;
    notice.line = node.lineNumber;
    notice.text =
        "written in Latin letters: \"" + original + "\" as \"" + cp437ToUtf8(node.value) + "\"";
    return notice;
}
}  // namespace

GedcomError::GedcomError(int lineNumber, const std::string& what)
    : std::runtime_error(atLine(lineNumber, what)), lineNumber_(lineNumber) {}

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

std::string GedcomNode::childValue(std::string_view childTag) const {
    const GedcomNode* c = child(childTag);
    return c ? c->value : std::string();
}

GedcomFile readGedcom(std::string_view bytes) {
    GedcomFile file;
    file.encoding = detectEncoding(bytes);
    const std::string text = decodeToUtf8(bytes, file.encoding);
    LineCursor lines(text);
    std::vector<GedcomNode*> open;  // open[k] is the node at level k being filled
    bool trailerSeen = false;
    std::size_t latinRecord = std::string::npos;  // the last record listed as in Latin letters
    int lineNumber = 0;
    std::string_view raw;
    while (lines.next(raw)) {
        ++lineNumber;
        bool blankLine = true;
        for (char c : raw) blankLine = blankLine && isBlank(c);
        if (blankLine) continue;
        if (trailerSeen) {
            file.notices.push_back(lineNotice(lineNumber, "text after TRLR ignored"));
            break;
        }
        FoldedText folded = foldToCp437(raw);
        if (!folded.changes.empty()) file.notices.push_back(changedLetters(lineNumber, folded));
        file.lettersWithoutMark += folded.withoutMark;
        file.lettersAsAscii += folded.asAscii;
        file.lettersInLatin += folded.romanized;
        file.lettersUnmapped += folded.unmapped;
        GedcomNode node = parseLine(folded.cp437, lineNumber);
        if (node.level > MAX_LEVEL || node.level > static_cast<int>(open.size())) {
            throw GedcomError(lineNumber, "level " + std::to_string(node.level) +
                                              " does not follow the line before it");
        }
        if (node.level == 0 && file.records.empty() && node.tag != "HEAD") {
            throw GedcomError(lineNumber, "a GEDCOM file must begin with HEAD");
        }
        if (node.level == 0 && node.tag == "TRLR") {
            trailerSeen = true;
            open.clear();
            continue;
        }
        // Once a record: its other lines are written in Latin letters the same way.
        const std::size_t record = file.records.size() - (node.level == 0 ? 0 : 1);
        if (folded.romanized > 0 && record != latinRecord) {
            file.notices.push_back(latinLettersNotice(raw, node));
            latinRecord = record;
        }
        open.resize(node.level);
        std::vector<GedcomNode>& siblings = node.level == 0 ? file.records : open.back()->children;
        siblings.push_back(std::move(node));
        open.push_back(&siblings.back());
    }
    if (file.records.empty()) throw GedcomError(1, "the file holds no GEDCOM records");
    if (!trailerSeen) {
        throw GedcomError(lineNumber + 1, "the file ends without TRLR: it may be cut short");
    }
    return file;
}
