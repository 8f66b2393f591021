#include "tools/gedcom2paf/person_search.h"

#include <unicode/unistr.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "paf/date.h"
#include "platform/cp437.h"
#include "tools/gedcom2paf/event_date.h"
#include "tools/gedcom2paf/letter_folding.h"

namespace {
constexpr std::size_t SHOWN_MATCHES = 12;  // the rest is left to --list
constexpr std::size_t RECORDS_AT_ONCE = 1000;
constexpr const char* NO_NAME = "(no name)";
constexpr char BIRTH_EVENT = 'b', DEATH_EVENT = 'd';

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A name as it is compared: folded to one letter case, slashes as blanks, one blank between
// words.
std::string nameKey(std::string_view name) {
    std::string folded;
    if (isAscii(name)) {
        folded = std::string(name);
        for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else {
        icu::UnicodeString::fromUTF8(
            icu::StringPiece(name.data(), static_cast<std::int32_t>(name.size())))
            .foldCase()
            .toUTF8String(folded);
    }
    std::string key;
    for (char c : folded) {
        if (c == '/' || c == '\t') c = ' ';
        if (c == ' ' && (key.empty() || key.back() == ' ')) continue;
        key += c;
    }
    if (!key.empty() && key.back() == ' ') key.pop_back();
    return key;
}

// A name as the file writes it, and as the database stores it when that differs.
std::vector<std::string> keysOf(std::string_view name) {
    std::vector<std::string> keys{nameKey(name)};
    if (!isAscii(name)) keys.push_back(nameKey(cp437ToUtf8(foldToCp437(name).cp437)));
    return keys;
}

std::string xrefText(const GedcomOutline& outline, int person) {
    const std::uint32_t id = outline.links.personXref(static_cast<std::size_t>(person));
    return id == NO_XREF ? std::string() : cp437ToUtf8(outline.links.xrefs.text(id));
}

std::string shownName(const GedcomOutline& outline, int person) {
    const std::string_view name = outline.name(static_cast<std::size_t>(person));
    return name.empty() ? NO_NAME : std::string(name);
}

int year(const GedcomNode& record, const char* tag, char eventCode) {
    const GedcomNode* event = record.child(tag);
    if (!event || !event->child("DATE")) return 0;
    const EventDate date = readEventDate(event->childValue("DATE"));
    return date.stored ? decodePafDate(eventCode, *date.stored).year : 0;
}

std::string years(int born, int died) {
    if (born == 0 && died == 0) return {};
    return " (" + (born ? std::to_string(born) : std::string()) + "-" +
           (died ? std::to_string(died) : std::string()) + ")";
}

int personByXref(const GedcomOutline& outline, std::string xref) {
    if (!xref.starts_with('@')) xref = "@" + xref + "@";
    for (std::size_t p = 0; p < outline.links.people(); ++p) {
        const std::uint32_t id = outline.links.personXref(p);
        if (id != NO_XREF && outline.links.xrefs.text(id) == xref) return static_cast<int>(p);
    }
    return -1;
}
}  // namespace

std::vector<int> peopleNamed(const GedcomOutline& outline, std::string_view pattern) {
    const std::string wanted = nameKey(pattern);
    std::vector<int> found;
    for (std::size_t p = 0; p < outline.links.people(); ++p) {
        if (wanted.empty()) {
            found.push_back(static_cast<int>(p));
            continue;
        }
        for (const std::string& key : keysOf(outline.name(p))) {
            if (key.find(wanted) != std::string::npos) {
                found.push_back(static_cast<int>(p));
                break;
            }
        }
    }
    return found;
}

std::string listOfPeople(const GedcomOutline& outline, const GedcomLines& lines,
                         const std::vector<int>& people) {
    std::size_t width = 0;
    for (int p : people) width = std::max(width, xrefText(outline, p).size());
    std::string out;
    // The years are read from the people's records, a bounded number at a time.
    for (std::size_t first = 0; first < people.size(); first += RECORDS_AT_ONCE) {
        const std::size_t last = std::min(people.size(), first + RECORDS_AT_ONCE);
        std::vector<RecordPlace> places;
        for (std::size_t i = first; i < last; ++i) {
            places.push_back(outline.records[outline.personRecords[people[i]]]);
        }
        const GedcomFile file = readGedcomRecords(lines, places);
        for (std::size_t i = first; i < last; ++i) {
            const GedcomNode& record = file.records[i - first];
            std::string xref = xrefText(outline, people[i]);
            xref.resize(width, ' ');
            out += xref + "  " + shownName(outline, people[i]) +
                   years(year(record, "BIRT", BIRTH_EVENT), year(record, "DEAT", DEATH_EVENT)) +
                   "\n";
        }
    }
    return out;
}

int aroundPerson(const GedcomOutline& outline, const GedcomLines& lines, const std::string& around,
                 const std::string& gedcomName) {
    if (int p = personByXref(outline, around); p >= 0) return p;
    const std::string listCommand = "gedcom2paf --list " + shellWord(gedcomName);
    std::vector<int> matches = peopleNamed(outline, around);
    // A whole name picks its person even when other names hold it.
    const std::string wanted = nameKey(around);
    std::vector<int> whole;
    for (int p : matches) {
        const std::vector<std::string> keys = keysOf(outline.name(static_cast<std::size_t>(p)));
        if (std::find(keys.begin(), keys.end(), wanted) != keys.end()) whole.push_back(p);
    }
    if (!whole.empty()) matches = whole;
    if (matches.size() == 1) return matches.front();
    if (matches.empty()) {
        throw std::invalid_argument("--around " + shellWord(around) +
                                    ": no person of the file has that xref or name; " +
                                    listCommand + " lists them");
    }
    const std::size_t shown = std::min(matches.size(), SHOWN_MATCHES);
    std::string text =
        "--around " + shellWord(around) + ": " + std::to_string(matches.size()) +
        " people have that name; give one of them by xref:\n" +
        listOfPeople(outline, lines,
                     {matches.begin(), matches.begin() + static_cast<std::ptrdiff_t>(shown)});
    if (shown < matches.size()) {
        text += "... and " + std::to_string(matches.size() - shown) + " more: " + listCommand +
                " " + shellWord(around) + " lists them all\n";
    }
    text.pop_back();
    throw std::invalid_argument(text);
}

std::string personNamed(const GedcomOutline& outline, int person) {
    const std::string_view name = outline.name(static_cast<std::size_t>(person));
    std::string xref = xrefText(outline, person);
    if (name.empty()) return xref;
    return xref.empty() ? std::string(name) : xref + " (" + std::string(name) + ")";
}

std::string shellWord(const std::string& word) {
    const bool plain = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) ||
               std::string_view("@%+-./:_,=").find(c) != std::string_view::npos;
    });
    if (plain) return word;
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}
