// The summary the command prints: short enough for one screen unless --verbose asks for every
// line.
#include <algorithm>
#include <map>

#include "tools/gedcom2paf/builder.h"

namespace {
constexpr int SCREEN_LINES = 24;     // a 25-line screen, less the line the shell prompt takes
constexpr int LINES_ABOVE = 1;       // "built DIR from FILE"
constexpr int MAX_GROUP_LINES = 8;   // kinds of lines shown one a line; the rest summed up
constexpr int MIN_DETAIL_LINES = 5;  // lines that lost data shown however many kinds there are
constexpr const char* INDENT = "  ";
constexpr std::size_t SCREEN_COLUMNS = 80;

// The screen rows a line takes, a long one wrapping.
int rows(const std::string& line) {
    std::size_t characters = 0;
    for (char c : line) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return static_cast<int>(
        std::max<std::size_t>(1, (characters + SCREEN_COLUMNS - 1) / SCREEN_COLUMNS));
}

struct Group {
    std::string name;
    std::string unit;
    int count = 0;
    int firstLine = 0;
};

std::string counted(int count, const std::string& unit) {
    return std::to_string(count) + " " + unit + (count == 1 ? "" : "s");
}

std::vector<Group> groups(const std::vector<Notice>& notices) {
    std::map<std::pair<std::string, std::string>, Group> byName;
    for (const Notice& notice : notices) {
        if (notice.group.empty()) continue;
        Group& g = byName[{notice.group, notice.unit}];
        if (g.count++ == 0) {
            g.name = notice.group;
            g.unit = notice.unit;
            g.firstLine = notice.line;
        }
        g.firstLine = std::min(g.firstLine, notice.line);
    }
    std::vector<Group> out;
    for (auto& [key, g] : byName) out.push_back(g);
    std::sort(out.begin(), out.end(),
              [](const Group& a, const Group& b) { return a.firstLine < b.firstLine; });
    return out;
}

std::string groupLine(const Group& g) {
    return g.name + ": " + counted(g.count, g.unit) + " not carried over (first at line " +
           std::to_string(g.firstLine) + ")";
}

std::string lettersLine(const BuildReport& report) {
    if (report.lettersWithoutMark == 0 && report.lettersUnmapped == 0) return {};
    return "letters: " + std::to_string(report.lettersWithoutMark) +
           " written without their mark, " + std::to_string(report.lettersUnmapped) +
           " written as ?";
}

// "letters: 74 written as their nearest ASCII, 9 written in Latin letters", the parts not 0.
std::string lettersRewrittenLine(const BuildReport& report) {
    std::string parts;
    if (report.lettersAsAscii > 0) {
        parts += std::to_string(report.lettersAsAscii) + " written as their nearest ASCII";
    }
    if (report.lettersInLatin > 0) {
        parts += (parts.empty() ? "" : ", ") + std::to_string(report.lettersInLatin) +
                 " written in Latin letters";
    }
    return parts.empty() ? parts : "letters: " + parts;
}
}  // namespace

std::string summaryText(const BuildReport& report, bool verbose) {
    std::vector<std::string> lines = {
        "individuals:   " + std::to_string(report.individuals),
        "families:      " + std::to_string(report.families),
        "notes records: " + std::to_string(report.notesRecords),
        "name pieces:   " + std::to_string(report.namePieces),
    };
    if (std::string letters = lettersLine(report); !letters.empty()) lines.push_back(letters);
    if (std::string letters = lettersRewrittenLine(report); !letters.empty()) {
        lines.push_back(letters);
    }
    std::string out;
    auto emit = [&](const std::string& line) { out += line + "\n"; };
    for (const std::string& line : lines) emit(line);
    if (report.notices.empty()) {
        emit("everything was carried over");
        return out;
    }
    if (verbose) {
        emit("not carried over as it stood (" + std::to_string(report.notices.size()) + "):");
        for (const Notice& notice : report.notices) emit(INDENT + notice.message());
        return out;
    }
    std::vector<const Notice*> general, detail;
    for (const Notice& notice : report.notices) {
        if (!notice.group.empty()) continue;
        (notice.line > 0 ? detail : general).push_back(&notice);
    }
    int used = LINES_ABOVE + static_cast<int>(lines.size());
    for (const Notice* notice : general) {
        emit(notice->message());
        used += rows(notice->message());
    }
    const std::vector<Group> kinds = groups(report.notices);
    const std::size_t shownKinds = kinds.size() > static_cast<std::size_t>(MAX_GROUP_LINES)
                                       ? MAX_GROUP_LINES - 1
                                       : kinds.size();
    for (std::size_t k = 0; k < shownKinds; ++k) emit(groupLine(kinds[k]));
    if (shownKinds < kinds.size()) {
        int rest = 0;
        for (std::size_t k = shownKinds; k < kinds.size(); ++k) rest += kinds[k].count;
        emit(std::to_string(kinds.size() - shownKinds) + " other kinds: " + counted(rest, "line") +
             " not carried over (--verbose lists them)");
    }
    used += static_cast<int>(std::min(kinds.size(), static_cast<std::size_t>(MAX_GROUP_LINES)));
    if (detail.empty()) return out;
    // The heading and a line for what is left over take two rows.
    const int room = std::max(MIN_DETAIL_LINES, SCREEN_LINES - used - 2);
    std::vector<std::string> messages;
    int needed = 0;
    for (const Notice* notice : detail) {
        messages.push_back(INDENT + notice->message());
        needed += rows(messages.back());
    }
    std::size_t shown = messages.size();
    if (needed > room + 1) {
        shown = 0;
        for (int taken = 0; shown < messages.size() && taken + rows(messages[shown]) <= room;
             ++shown) {
            taken += rows(messages[shown]);
        }
    }
    emit("lost or changed (" + counted(static_cast<int>(detail.size()), "line") + "):");
    for (std::size_t i = 0; i < shown; ++i) emit(messages[i]);
    if (shown < detail.size()) {
        emit(INDENT + std::string("... and ") + std::to_string(detail.size() - shown) +
             " more: --verbose lists every line");
    }
    return out;
}
