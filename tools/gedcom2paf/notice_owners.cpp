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
}  // namespace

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

namespace {
// The name of a person's own record, as it is shown.
std::string ownName(const GedcomNode& record) {
    const GedcomNode* nameLine = record.child("NAME");
    return nameLine ? shownName(gedcomName(*nameLine)) : std::string();
}
}  // namespace

void nameOwners(std::vector<Notice>& notices, const GedcomFile& file) {
    if (std::none_of(notices.begin(), notices.end(),
                     [](const Notice& n) { return n.line > 0 && n.person.empty(); })) {
        return;
    }
    std::map<std::string, std::string> names;
    for (const GedcomNode& record : file.records) {
        if (record.tag != "INDI") continue;
        std::string name = ownName(record);
        // The first of two records with one xref keeps it.
        names.emplace(record.xref, name.empty() ? record.xref : name);
    }
    auto nameOf = [&](const std::string& xref) {
        auto found = names.find(xref);
        return found == names.end() ? std::string() : found->second;
    };
    std::vector<RecordSpan> spans;
    for (const GedcomNode& record : file.records) {
        std::string owner;
        if (record.tag == "INDI") {
            owner = ownName(record);
            if (owner.empty()) owner = record.xref;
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
