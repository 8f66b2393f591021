#include "tools/gedcom2paf/gedcom_reader.h"

#include <cctype>

#include "tools/gedcom2paf/text_encoding.h"

namespace {
constexpr std::string_view UTF8_BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr int MAX_LEVEL = 99;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Splits the bytes at CR, LF, CR LF or LF CR; each entry keeps its line number.
std::vector<std::string_view> splitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && bytes[i] != '\r' && bytes[i] != '\n') continue;
        lines.push_back(bytes.substr(start, i - start));
        if (i + 1 < bytes.size() && (bytes[i + 1] == '\r' || bytes[i + 1] == '\n') &&
            bytes[i + 1] != bytes[i]) {
            ++i;
        }
        start = i + 1;
    }
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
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
    if (i < line.size()) node.value = std::string(line.substr(i + 1));
    return node;
}
}  // namespace

GedcomError::GedcomError(int lineNumber, const std::string& what)
    : std::runtime_error(atLine(lineNumber, what)), lineNumber_(lineNumber) {}

std::string atLine(int lineNumber, const std::string& text) {
    return "line " + std::to_string(lineNumber) + ": " + text;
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

std::string GedcomNode::childValue(std::string_view childTag) const {
    const GedcomNode* c = child(childTag);
    return c ? c->value : std::string();
}

GedcomFile readGedcom(std::string_view bytes) {
    if (bytes.substr(0, UTF8_BYTE_ORDER_MARK.size()) == UTF8_BYTE_ORDER_MARK) {
        bytes.remove_prefix(UTF8_BYTE_ORDER_MARK.size());
    }
    const bool utf8 = isValidUtf8(bytes);
    GedcomFile file;
    std::vector<GedcomNode*> open;  // open[k] is the node at level k being filled
    bool trailerSeen = false;
    int lineNumber = 0;
    for (std::string_view raw : splitLines(bytes)) {
        ++lineNumber;
        bool blankLine = true;
        for (char c : raw) blankLine = blankLine && isBlank(c);
        if (blankLine) continue;
        if (trailerSeen) {
            file.notices.push_back(atLine(lineNumber, "text after TRLR ignored"));
            break;
        }
        bool replaced = false;
        std::string text = lineToCp437(raw, utf8, replaced);
        if (replaced) {
            file.notices.push_back(
                atLine(lineNumber, "characters without a code page 437 form written as ?"));
        }
        GedcomNode node = parseLine(text, lineNumber);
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
