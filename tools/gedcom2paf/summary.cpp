// The summary the command prints: one screen of a terminal of 80 columns and 25 lines, with the
// command line above it and the prompt below, unless --verbose asks for every line.
#include <algorithm>
#include <map>

#include "tools/gedcom2paf/builder.h"
#include "tools/gedcom2paf/person_search.h"

namespace {
constexpr std::size_t MOST_LINES = 20;       // with the "built DIR from FILE" line above
constexpr std::size_t LINES_ABOVE = 1;       // "built DIR from FILE"
constexpr std::size_t COLUMNS = 79;          // the last column is left free
constexpr std::size_t MAX_GROUP_LINES = 8;   // kinds of lines shown one a line; the rest summed up
constexpr std::size_t MIN_DETAIL_LINES = 3;  // lines that lost data shown however many kinds
constexpr std::size_t SHORTEST_NAME = 12;    // a person's name is shortened to no less
constexpr const char* INDENT = "  ";
constexpr const char* ELLIPSIS = "...";

std::size_t characters(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// The first `count` characters of a UTF-8 text.
std::string firstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t seen = 0; end < text.size(); ++end) {
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && seen++ == count) break;
    }
    return std::string(text.substr(0, end));
}

// The text in at most `width` characters, shortened with "..." at its end.
std::string shortened(std::string_view text, std::size_t width) {
    if (characters(text) <= width) return std::string(text);
    return firstCharacters(text, width - characters(ELLIPSIS)) + ELLIPSIS;
}

// A notice in one line of the screen: a long name of the person is shortened first, then the
// text itself.
std::string fitted(const std::string& lead, const Notice& notice) {
    const std::string text =
        lead + (notice.line > 0 ? atLine(notice.line, notice.text) : notice.text);
    if (notice.person.empty()) return shortened(text, COLUMNS);
    const std::size_t around = characters(" ()");
    const std::size_t room =
        COLUMNS > characters(text) + around ? COLUMNS - characters(text) - around : 0;
    if (room >= std::min(SHORTEST_NAME, characters(notice.person))) {
        return text + " (" + shortened(notice.person, room) + ")";
    }
    const std::string person = shortened(notice.person, SHORTEST_NAME);
    return shortened(text, COLUMNS - characters(person) - around) + " (" + person + ")";
}

struct Group {
    std::string name;
    std::string unit;
    int count = 0;
    int firstLine = 0;
};

// The plural is formed by adding "s", so a unit must be a word for which that works: "1 line", "0
// lines", "3 lines".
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
    out.reserve(byName.size());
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

std::string nextLine(const BuildReport& report, bool verbose) {
    std::string line = "next: kinscope " + shellWord(report.directory.string());
    if (!report.notices.empty() && !verbose) line += "  (--verbose lists every line)";
    return shortened(line, COLUMNS);
}

// The kinds of lines the database has no place for, one a line, in at most `room` lines.
std::vector<std::string> groupLines(const std::vector<Group>& kinds, std::size_t room) {
    std::vector<std::string> lines;
    const std::size_t shown = kinds.size() > room ? room - 1 : kinds.size();
    for (std::size_t k = 0; k < shown; ++k)
        lines.push_back(shortened(groupLine(kinds[k]), COLUMNS));
    if (shown < kinds.size()) {
        int rest = 0;
        for (std::size_t k = shown; k < kinds.size(); ++k) rest += kinds[k].count;
        lines.push_back(std::to_string(kinds.size() - shown) +
                        " other kinds: " + counted(rest, "line") + " not carried over");
    }
    return lines;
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
    if (report.notices.empty()) {
        lines.push_back("everything was carried over");
    } else if (verbose) {
        lines.push_back("not carried over as it stood (" + std::to_string(report.notices.size()) +
                        "):");
        for (const Notice& notice : report.notices) lines.push_back(INDENT + notice.message());
    }
    if (report.notices.empty() || verbose) {
        for (const std::string& line : lines) emit(line);
        emit(nextLine(report, verbose));
        return out;
    }
    std::vector<const Notice*> detail;
    for (const Notice& notice : report.notices) {
        if (!notice.group.empty()) continue;
        if (notice.line > 0) {
            detail.push_back(&notice);
        } else {
            lines.push_back(fitted("", notice));
        }
    }
    // What is left of the screen below the counts, above the line of what to do next.
    const std::size_t used = LINES_ABOVE + lines.size() + 1;
    const std::size_t room = MOST_LINES > used ? MOST_LINES - used : 0;
    const std::vector<Group> kinds = groups(report.notices);
    const std::size_t detailRoom =
        detail.empty() ? 0 : 1 + std::min(detail.size(), MIN_DETAIL_LINES);
    const std::size_t kindRoom =
        std::min({kinds.size(), MAX_GROUP_LINES, room > detailRoom ? room - detailRoom : 1});
    for (const std::string& line : groupLines(kinds, kindRoom)) lines.push_back(line);
    if (!detail.empty()) {
        // The heading takes a line, and so does what is left over.
        const std::size_t left = room > kindRoom + 1 ? room - kindRoom - 1 : 1;
        const std::size_t shown =
            detail.size() <= left ? detail.size() : std::max<std::size_t>(1, left - 1);
        lines.push_back("lost or changed (" + counted(static_cast<int>(detail.size()), "line") +
                        "):");
        for (std::size_t i = 0; i < shown; ++i) lines.push_back(fitted(INDENT, *detail[i]));
        if (shown < detail.size()) {
            lines.push_back(INDENT + std::string("... and ") +
                            std::to_string(detail.size() - shown) + " more");
        }
    }
    for (const std::string& line : lines) emit(line);
    emit(nextLine(report, verbose));
    return out;
}
