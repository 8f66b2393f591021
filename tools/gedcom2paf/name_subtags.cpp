#include "tools/gedcom2paf/name_subtags.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace {
struct SubtagKind {
    const char* tag;
    const char* what;
    const char* why;  // after "not carried over"
};

constexpr SubtagKind KINDS[] = {
    {"NPFX", "name prefix", ""},
    {"GIVN", "given names", ": the NAME line differs"},
    {"NICK", "nickname", ""},
    {"SPFX", "surname prefix", ""},
    {"SURN", "surname", ": the NAME line differs"},
    {"NSFX", "name suffix", ""},
};

// The parts of a list are set apart by commas ("Dr., Rev."); a nickname may stand in quotes
// or brackets on the NAME line.
constexpr const char* WORD_BREAKS = " \t,";
constexpr const char* WORD_WRAPPING = "\"'()";

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The text split at blanks and commas.
std::vector<std::string_view> pieces(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t at = text.find_first_not_of(WORD_BREAKS); at != std::string_view::npos;
         at = text.find_first_not_of(WORD_BREAKS, at)) {
        const std::size_t end = std::min(text.find_first_of(WORD_BREAKS, at), text.size());
        out.push_back(text.substr(at, end - at));
        at = end;
    }
    return out;
}

// The words compared: upper case, without the quotes or brackets around them.
std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    for (std::string_view word : pieces(text)) {
        const std::size_t first = word.find_first_not_of(WORD_WRAPPING);
        if (first == std::string_view::npos) continue;
        out.push_back(upper(
            std::string(word.substr(first, word.find_last_not_of(WORD_WRAPPING) - first + 1))));
    }
    return out;
}

// A list of parts as one text: "John, Henry" as "John Henry".
std::string partText(std::string_view text) {
    std::string out;
    for (std::string_view piece : pieces(text)) {
        if (!out.empty()) out += ' ';
        out += piece;
    }
    return out;
}
}  // namespace

bool isNameSubtag(std::string_view tag) {
    return std::any_of(std::begin(KINDS), std::end(KINDS),
                       [&](const SubtagKind& kind) { return tag == kind.tag; });
}

std::string gedcomName(const GedcomNode& name) {
    if (name.value.find_first_not_of(" \t/") != std::string::npos) return name.value;
    const std::string given = partText(name.childValue("GIVN"));
    const std::string surname = partText(name.childValue("SPFX") + " " + name.childValue("SURN"));
    if (given.empty() && surname.empty()) return name.value;
    return (given.empty() ? "" : given + " ") + "/" + surname + "/";
}

std::vector<Notice> lostNameSubtags(const NameParts& stored,
                                    const std::vector<NameSubtag>& subtags) {
    std::set<std::string> held;
    for (const std::string* part :
         {&stored.given[0], &stored.given[1], &stored.given[2], &stored.surname, &stored.suffix}) {
        for (std::string& word : words(*part)) held.insert(std::move(word));
    }
    std::vector<Notice> lost;
    for (const NameSubtag& subtag : subtags) {
        const std::vector<std::string> parts = words(subtag.value);
        if (std::all_of(parts.begin(), parts.end(),
                        [&](const std::string& word) { return held.count(word) > 0; })) {
            continue;
        }
        const SubtagKind* kind =
            std::find_if(std::begin(KINDS), std::end(KINDS),
                         [&](const SubtagKind& k) { return subtag.tag == k.tag; });
        if (kind == std::end(KINDS)) continue;
        lost.push_back(lineNotice(subtag.line, std::string(kind->what) + " \"" +
                                                   trimmed(subtag.value) + "\" not carried over" +
                                                   kind->why));
    }
    return lost;
}
