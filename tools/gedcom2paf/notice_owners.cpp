#include "tools/gedcom2paf/notice_owners.h"

#include <algorithm>
#include <map>

#include "platform/cp437.h"
#include "tools/gedcom2paf/name_subtags.h"

namespace {
struct RecordSpan {
    int first = 0;
    int last = 0;
    std::string owner;
};

int lastLine(const GedcomNode& node) {
    int last = node.lineNumber;
    for (const GedcomNode& child : node.children) last = std::max(last, lastLine(child));
    return last;
}

// "John Henry /Smith/" as "John Henry Smith".
std::string shownName(const std::string& gedcomName) {
    std::string out;
    for (char c : gedcomName) {
        if (c == '/') c = ' ';
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return cp437ToUtf8(out);
}
}  // namespace

void nameOwners(std::vector<Notice>& notices, const GedcomFile& file) {
    std::map<std::string, std::string> names;
    for (const GedcomNode& record : file.records) {
        if (record.tag != "INDI") continue;
        const GedcomNode* nameLine = record.child("NAME");
        std::string name = nameLine ? shownName(gedcomName(*nameLine)) : std::string();
        names[record.xref] = name.empty() ? record.xref : name;
    }
    auto nameOf = [&](const std::string& xref) {
        auto found = names.find(xref);
        return found == names.end() ? std::string() : found->second;
    };
    std::vector<RecordSpan> spans;
    for (const GedcomNode& record : file.records) {
        std::string owner;
        if (record.tag == "INDI") {
            owner = nameOf(record.xref);
        } else if (record.tag == "FAM") {
            std::string husband = nameOf(record.childValue("HUSB"));
            std::string wife = nameOf(record.childValue("WIFE"));
            owner = husband.empty() || wife.empty() ? husband + wife : husband + " and " + wife;
            if (owner.empty()) owner = "family " + record.xref;
        }
        spans.push_back({record.lineNumber, lastLine(record), owner});
    }
    for (Notice& notice : notices) {
        if (notice.line <= 0 || !notice.person.empty()) continue;
        auto after = std::upper_bound(spans.begin(), spans.end(), notice.line,
                                      [](int line, const RecordSpan& s) { return line < s.first; });
        if (after == spans.begin()) continue;
        const RecordSpan& span = *(after - 1);
        if (notice.line <= span.last) notice.person = span.owner;
    }
}
