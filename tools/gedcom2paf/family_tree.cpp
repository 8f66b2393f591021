#include "tools/gedcom2paf/family_tree.h"

#include <algorithm>
#include <map>

#include "tools/gedcom2paf/paf_encoder.h"

namespace {
struct Reading {
    FamilyTree tree;
    std::map<std::string, const GedcomNode*> noteRecords;
    LinkTable* links = nullptr;

    void note(int line, const std::string& text) { tree.notices.push_back(lineNotice(line, text)); }
    // A line of a kind the database has no place for.
    void dropped(const GedcomNode& n, const char* owner) {
        tree.notices.push_back(droppedNotice(n.lineNumber, n.tag, "line",
                                             n.tag + " of the " + owner + " not carried over"));
    }
};

inline bool contains(std::span<const int> list, int value) {
    for (int item : list) {
        if (item == value) return true;
    }
    return false;
}

// The note text of a NOTE line and its CONT and CONC lines.
NoteText noteText(const GedcomNode& node) {
    NoteText note;
    note.lineNumber = node.lineNumber;
    // Pushed even when the value is empty, so that lines is never empty and a CONC that comes
    // first has a line to join.
    note.lines.push_back(node.value);
    for (const GedcomNode& part : node.children) {
        if (part.tag == "CONT") note.lines.push_back(part.value);
        if (part.tag == "CONC") note.lines.back() += part.value;
    }
    return note;
}

EventText eventText(const GedcomNode& event) {
    EventText text;
    text.eventLine = event.lineNumber;
    if (const GedcomNode* date = event.child("DATE")) {
        text.date = date->value;
        text.dateLine = date->lineNumber;
    }
    if (const GedcomNode* place = event.child("PLAC")) {
        text.place = place->value;
        text.placeLine = place->lineNumber;
    }
    return text;
}

// The first event of a kind wins. The separate flag is needed because an event with neither date
// nor place looks the same as one never read.
void readEvent(Reading& r, const GedcomNode& node, EventText& event, bool& seen) {
    if (seen) {
        r.note(node.lineNumber, "second " + node.tag + " of the person not carried over");
        return;
    }
    seen = true;
    event = eventText(node);
}

void readPerson(Reading& r, const GedcomNode& record) {
    Person person;
    person.xref = record.xref;
    person.lineNumber = record.lineNumber;
    bool birth = false, christening = false, death = false, burial = false, named = false;
    bool baptized = false;
    EventText baptism;
    int baptismLine = 0;
    for (const GedcomNode& n : record.children) {
        if (n.tag == "NAME") {
            if (named) {
                r.note(n.lineNumber, "second NAME of the person not carried over");
                continue;
            }
            named = true;
            person.name = gedcomName(n);
            person.nameLine = n.lineNumber;
            for (const GedcomNode& part : n.children) {
                if (isNameSubtag(part.tag)) {
                    person.nameSubtags.push_back({part.tag, part.value, part.lineNumber});
                }
            }
        } else if (n.tag == "SEX") {
            if (n.value == "M" || n.value == "m") person.sex = 'M';
            if (n.value == "F" || n.value == "f") person.sex = 'F';
        } else if (n.tag == "BIRT") {
            readEvent(r, n, person.birth, birth);
        } else if (n.tag == "CHR") {
            readEvent(r, n, person.christening, christening);
        } else if (n.tag == "BAPM") {
            if (!baptized) baptismLine = n.lineNumber;
            readEvent(r, n, baptism, baptized);
        } else if (n.tag == "DEAT") {
            readEvent(r, n, person.death, death);
        } else if (n.tag == "BURI") {
            readEvent(r, n, person.burial, burial);
        } else if (n.tag == "REFN") {
            person.idNumber = n.value;
            person.idLine = n.lineNumber;
        } else if (n.tag == "NOTE") {
            if (n.pointer && n.value == VOID_POINTER) continue;
            if (n.pointer) {
                auto found = r.noteRecords.find(n.value);
                if (found == r.noteRecords.end()) {
                    r.note(n.lineNumber, "note " + n.value + " is not in the file");
                } else {
                    person.notes.push_back(noteText(*found->second));
                }
            } else {
                person.notes.push_back(noteText(n));
            }
        } else if (n.tag == "FAMC") {
            r.links->addParentsFamily(n.value, n.lineNumber);
        } else if (n.tag == "FAMS") {
            r.links->addOwnFamily(n.value, n.lineNumber);
        } else if (n.tag != "CHAN" && n.tag != "RIN" && n.tag != "_UID") {
            r.dropped(n, "person");
        }
    }
    // A baptism stands for the christening the person has no record of.
    if (baptized && !christening) {
        person.christening = baptism;
    } else if (baptized) {
        r.note(baptismLine, "BAPM not carried over: the CHR is the christening");
    }
    r.tree.people.push_back(std::move(person));
}

void readFamily(Reading& r, const GedcomNode& record) {
    Family family;
    family.xref = record.xref;
    family.lineNumber = record.lineNumber;
    bool married = false, husband = false, wife = false;
    for (const GedcomNode& n : record.children) {
        if (n.tag == "HUSB" || n.tag == "WIFE") {
            bool& seen = n.tag == "HUSB" ? husband : wife;
            if (seen) {
                r.note(n.lineNumber, "second " + n.tag + " of the family left out");
            } else if (n.tag == "HUSB") {
                r.links->setHusband(n.value, n.lineNumber);
            } else {
                r.links->setWife(n.value, n.lineNumber);
            }
            seen = true;
        } else if (n.tag == "CHIL") {
            r.links->addChild(n.value, n.lineNumber);
        } else if (n.tag == "MARR") {
            readEvent(r, n, family.marriage, married);
        } else if (n.tag != "CHAN" && n.tag != "RIN" && n.tag != "_UID") {
            r.dropped(n, "family");
        }
    }
    r.tree.families.push_back(std::move(family));
}

void readSubmitter(Reading& r, const GedcomNode& record) {
    Submitter& s = r.tree.submitter;
    s.name = record.childValue("NAME");
    const GedcomNode* address = record.child("ADDR");
    if (!address) return;
    if (!address->value.empty()) s.addressLines.push_back(address->value);
    for (const GedcomNode* line : address->childrenTagged("CONT")) {
        s.addressLines.push_back(line->value);
    }
    if (!s.addressLines.empty()) return;
    // Only the structured parts are given: street lines, then city, state and postcode, then
    // the country.
    for (const char* tag : {"ADR1", "ADR2", "ADR3"}) {
        if (!address->childValue(tag).empty()) s.addressLines.push_back(address->childValue(tag));
    }
    std::string town = address->childValue("CITY");
    for (const char* tag : {"STAE", "POST"}) {
        std::string part = address->childValue(tag);
        if (part.empty()) continue;
        // CITY Provo, STAE UT and POST 84601 give "Provo, UT 84601". Without a city the line
        // starts with the state and has no comma: "UT 84601".
        town += (town.empty() ? "" : (std::string(tag) == "STAE" ? ", " : " ")) + part;
    }
    if (!town.empty()) s.addressLines.push_back(town);
    if (!address->childValue("CTRY").empty()) s.addressLines.push_back(address->childValue("CTRY"));
}

// The database title: the HEAD's NOTE (its first line), or else the name of the HEAD's FILE
// without its folders, which some programs write as the whole path of the export.
std::string headTitle(const GedcomNode& head) {
    if (const GedcomNode* note = head.child("NOTE")) {
        if (!note->value.empty()) return note->value;
    }
    const std::string file = head.childValue("FILE");
    const std::size_t folders = file.find_last_of("/\\");
    return folders == std::string::npos ? file : file.substr(folders + 1);
}

// A note record is found by its xref; the first of two records with one xref keeps it.
void defineNotes(Reading& r, const GedcomFile& file) {
    for (const GedcomNode& record : file.records) {
        if (record.tag != "NOTE" || record.xref.empty()) continue;
        auto [first, added] = r.noteRecords.emplace(record.xref, &record);
        if (!added) r.note(record.lineNumber, definedTwice(record.xref, first->second->lineNumber));
    }
}

struct Joining {
    const LinkTable& t;
    std::vector<Notice>& notices;
    JoinedLinks j;

    void note(int line, const std::string& text) { notices.push_back(lineNotice(line, text)); }
    std::string xref(std::uint32_t id) const {
        return id == NO_XREF ? std::string() : std::string(t.xrefs.text(id));
    }
};

int resolve(Joining& r, int found, const LinkRef& link) {
    if (link.xref == NO_XREF) return -1;
    if (found >= 0) return found;
    r.note(link.line, r.xref(link.xref) + " is not in the file: link dropped");
    return -1;
}

int resolvePerson(Joining& r, const LinkRef& link) {
    return resolve(r, r.t.personOf(link.xref), link);
}

int resolveFamily(Joining& r, const LinkRef& link) {
    return resolve(r, r.t.familyOf(link.xref), link);
}

bool isPartner(const JoinedLinks& j, int f, int person) {
    return j.husband[f] == person || j.wife[f] == person;
}

void noteOwnChild(Joining& r, const LinkRef& link, int person, int f) {
    r.note(link.line, r.xref(r.t.personXref(person)) + " cannot be a child in own family " +
                          r.xref(r.t.familyXref(f)) + ": left out");
}
}  // namespace

std::string definedTwice(const std::string& xref, int firstLine) {
    return xref + " is defined twice: this record left out, its links go to the one at line " +
           std::to_string(firstLine);
}

// Each list of `first`, followed by the values the pairs (list, value) add to it in their order.
Lists<int> appended(const Lists<int>& first, const std::vector<std::pair<int, int>>& later) {
    const std::size_t lists = first.size();
    std::vector<std::uint32_t> starts(lists, 0), at(lists, 0);
    for (const auto& [list, value] : later) ++at[list];
    std::uint32_t start = 0;
    for (std::size_t list = 0; list < lists; ++list) {
        starts[list] = start;
        start += static_cast<std::uint32_t>(first[list].size()) + at[list];
    }
    std::vector<int> values(start);
    for (std::size_t list = 0; list < lists; ++list) {
        const std::span<const int> own = first[list];
        std::copy(own.begin(), own.end(), values.begin() + starts[list]);
        at[list] = starts[list] + static_cast<std::uint32_t>(own.size());
    }
    for (const auto& [list, value] : later) values[at[list]++] = value;
    return Lists<int>(std::move(starts), std::move(values));
}

// Makes every link go both ways, in the orders the file gives.
JoinedLinks joinLinks(const LinkTable& t, std::vector<Notice>& notices) {
    Joining r{t, notices, {}};
    JoinedLinks& j = r.j;
    const int people = static_cast<int>(t.people()), families = static_cast<int>(t.families());
    j.parentFamily.assign(people, -1);
    j.husband.assign(families, -1);
    j.wife.assign(families, -1);
    for (int f = 0; f < families; ++f) {
        j.husband[f] = resolvePerson(r, t.husband(f));
        j.wife[f] = resolvePerson(r, t.wife(f));
        if (j.wife[f] >= 0 && j.wife[f] == j.husband[f]) {
            r.note(t.wife(f).line, "the husband cannot be the wife too: dropped");
            j.wife[f] = -1;
        }
    }
    for (int p = 0; p < people; ++p) {
        for (const LinkRef& link : t.parentsFamilies()[p]) {
            int f = resolveFamily(r, link);
            if (f < 0) continue;
            if (isPartner(j, f, p)) {
                noteOwnChild(r, link, p, f);
            } else if (j.parentFamily[p] < 0) {
                j.parentFamily[p] = f;
            } else if (j.parentFamily[p] == f) {
                r.note(link.line, "FAMC " + r.xref(link.xref) + " given twice: left out");
            } else {
                r.note(link.line,
                       "second parents' family " + r.xref(link.xref) + " not carried over");
            }
        }
    }
    // A person's own families: those of the FAMS lines, then any other that names the person
    // as a partner.
    Lists<int> given;
    given.reserve(people, t.ownFamilies().values());
    for (int p = 0; p < people; ++p) {
        given.startList();
        for (const LinkRef& link : t.ownFamilies()[p]) {
            int f = resolveFamily(r, link);
            if (f < 0) continue;
            if (contains(given.last(), f)) {
                r.note(link.line, "FAMS " + r.xref(link.xref) + " given twice: left out");
            } else if (isPartner(j, f, p)) {
                given.add(f);
            } else {
                r.note(link.line, r.xref(link.xref) + " does not name this person as a partner");
            }
        }
    }
    std::vector<std::pair<int, int>> partners;
    for (int f = 0; f < families; ++f) {
        for (int partner : {j.husband[f], j.wife[f]}) {
            if (partner >= 0 && !contains(given[partner], f)) partners.emplace_back(partner, f);
        }
    }
    j.marriages = appended(given, partners);
    // A family's children: those of the CHIL lines, then any other whose FAMC names it.
    Lists<int> listed;
    listed.reserve(families, t.children().values());
    for (int f = 0; f < families; ++f) {
        listed.startList();
        for (const LinkRef& link : t.children()[f]) {
            int c = resolvePerson(r, link);
            if (c < 0) continue;
            if (isPartner(j, f, c)) {
                noteOwnChild(r, link, c, f);
                continue;
            }
            if (j.parentFamily[c] < 0) j.parentFamily[c] = f;
            if (j.parentFamily[c] != f) {
                r.note(link.line,
                       r.xref(link.xref) + " already has parents: second family dropped");
            } else if (contains(listed.last(), c)) {
                r.note(link.line, "CHIL " + r.xref(link.xref) + " given twice: left out");
            } else {
                listed.add(c);
            }
        }
    }
    std::vector<std::pair<int, int>> unlisted;
    for (int p = 0; p < people; ++p) {
        const int f = j.parentFamily[p];
        if (f >= 0 && !contains(listed[f], p)) unlisted.emplace_back(f, p);
    }
    j.children = appended(listed, unlisted);
    return std::move(r.j);
}

FamilyTree readFamilyRecords(const GedcomFile& file, LinkTable& links) {
    Reading r;
    r.links = &links;
    r.tree.notices = file.notices;
    defineNotes(r, file);
    const GedcomNode& head = file.records.front();
    r.tree.title = headTitle(head);
    if (const GedcomNode* places = head.child("PLAC")) {
        r.tree.placeFormLevels = placeFormLevels(places->childValue("FORM"));
    }
    const GedcomNode* submitter = nullptr;
    std::string submitterXref = head.childValue("SUBM");
    for (const GedcomNode& record : file.records) {
        if (record.tag == "INDI" || record.tag == "FAM") {
            const bool person = record.tag == "INDI";
            const int first = person ? links.addPerson(record.xref, record.lineNumber)
                                     : links.addFamily(record.xref, record.lineNumber);
            if (first > 0) {
                r.note(record.lineNumber, definedTwice(record.xref, first));
            } else if (person) {
                readPerson(r, record);
            } else {
                readFamily(r, record);
            }
        } else if (record.tag == "SUBM") {
            if (!submitter || record.xref == submitterXref) submitter = &record;
        } else if (record.tag != "HEAD" && record.tag != "NOTE" && record.tag != "SUBN") {
            r.tree.notices.push_back(droppedNotice(record.lineNumber, record.tag, "record",
                                                   record.tag + " record not carried over"));
        }
    }
    if (submitter) readSubmitter(r, *submitter);
    return std::move(r.tree);
}

FamilyTree readFamilyTree(const GedcomFile& file) {
    LinkTable links;
    FamilyTree tree = readFamilyRecords(file, links);
    JoinedLinks joined = joinLinks(links, tree.notices);
    for (std::size_t p = 0; p < tree.people.size(); ++p) {
        tree.people[p].parentFamily = joined.parentFamily[p];
        tree.people[p].marriages.assign(joined.marriages[p].begin(), joined.marriages[p].end());
    }
    for (std::size_t f = 0; f < tree.families.size(); ++f) {
        tree.families[f].husband = joined.husband[f];
        tree.families[f].wife = joined.wife[f];
        tree.families[f].children.assign(joined.children[f].begin(), joined.children[f].end());
    }
    return tree;
}
