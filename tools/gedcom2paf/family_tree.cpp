#include "tools/gedcom2paf/family_tree.h"

#include <algorithm>
#include <map>

#include "tools/gedcom2paf/paf_encoder.h"

namespace {
using XrefIndex = std::map<std::string, int>;
constexpr const char* VOID_POINTER = "@VOID@";  // a pointer to no record

struct RawLinks {
    std::vector<std::pair<std::string, int>> famc, fams;  // xref, line
};

struct RawFamily {
    std::pair<std::string, int> husband, wife;
    std::vector<std::pair<std::string, int>> children;
};

struct Reading {
    FamilyTree tree;
    std::map<std::string, const GedcomNode*> noteRecords;
    XrefIndex personIndex, familyIndex;
    std::vector<RawLinks> personLinks;
    std::vector<RawFamily> familyLinks;

    void note(int line, const std::string& text) { tree.notices.push_back(lineNotice(line, text)); }
    // A line of a kind the database has no place for.
    void dropped(const GedcomNode& n, const char* owner) {
        tree.notices.push_back(droppedNotice(n.lineNumber, n.tag, "line",
                                             n.tag + " of the " + owner + " not carried over"));
    }
};

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The note text of a NOTE line and its CONT and CONC lines.
NoteText noteText(const GedcomNode& node) {
    NoteText note;
    note.lineNumber = node.lineNumber;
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
    RawLinks links;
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
            links.famc.emplace_back(n.value, n.lineNumber);
        } else if (n.tag == "FAMS") {
            links.fams.emplace_back(n.value, n.lineNumber);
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
    r.personLinks.push_back(std::move(links));
}

void readFamily(Reading& r, const GedcomNode& record) {
    Family family;
    RawFamily links;
    family.xref = record.xref;
    family.lineNumber = record.lineNumber;
    bool married = false;
    for (const GedcomNode& n : record.children) {
        if (n.tag == "HUSB" || n.tag == "WIFE") {
            auto& partner = n.tag == "HUSB" ? links.husband : links.wife;
            if (partner.second > 0) {
                r.note(n.lineNumber, "second " + n.tag + " of the family left out");
            } else {
                partner = {n.value, n.lineNumber};
            }
        } else if (n.tag == "CHIL") {
            links.children.emplace_back(n.value, n.lineNumber);
        } else if (n.tag == "MARR") {
            readEvent(r, n, family.marriage, married);
        } else if (n.tag != "CHAN" && n.tag != "RIN" && n.tag != "_UID") {
            r.dropped(n, "family");
        }
    }
    r.tree.families.push_back(std::move(family));
    r.familyLinks.push_back(std::move(links));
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
        town += (town.empty() ? "" : (std::string(tag) == "STAE" ? ", " : " ")) + part;
    }
    if (!town.empty()) s.addressLines.push_back(town);
    if (!address->childValue("CTRY").empty()) s.addressLines.push_back(address->childValue("CTRY"));
}

// The database title: the HEAD's NOTE (its first line), or else the HEAD's FILE name.
std::string headTitle(const GedcomNode& head) {
    if (const GedcomNode* note = head.child("NOTE")) {
        if (!note->value.empty()) return note->value;
    }
    return head.childValue("FILE");
}

void defineXrefs(Reading& r, const GedcomFile& file) {
    int people = 0, families = 0;
    for (const GedcomNode& record : file.records) {
        XrefIndex* index = nullptr;
        int position = 0;
        if (record.tag == "INDI") {
            index = &r.personIndex;
            position = people++;
        } else if (record.tag == "FAM") {
            index = &r.familyIndex;
            position = families++;
        } else if (record.tag == "NOTE" && !record.xref.empty()) {
            if (!r.noteRecords.emplace(record.xref, &record).second) {
                throw GedcomError(record.lineNumber, record.xref + " is defined twice");
            }
        }
        if (!index || record.xref.empty()) continue;
        if (!index->emplace(record.xref, position).second) {
            throw GedcomError(record.lineNumber, record.xref + " is defined twice");
        }
    }
}

int resolve(Reading& r, const XrefIndex& index, const std::pair<std::string, int>& link) {
    if (link.first.empty() || link.first == VOID_POINTER) return -1;
    auto found = index.find(link.first);
    if (found != index.end()) return found->second;
    r.note(link.second, link.first + " is not in the file: link dropped");
    return -1;
}

bool isPartner(const Family& family, int person) {
    return family.husband == person || family.wife == person;
}

void noteOwnChild(Reading& r, const std::pair<std::string, int>& link, int person, int f) {
    r.note(link.second, r.tree.people[person].xref + " cannot be a child in own family " +
                            r.tree.families[f].xref + ": left out");
}

// Makes every link go both ways, in the orders the file gives.
void joinLinks(Reading& r) {
    FamilyTree& t = r.tree;
    for (std::size_t f = 0; f < t.families.size(); ++f) {
        Family& family = t.families[f];
        family.husband = resolve(r, r.personIndex, r.familyLinks[f].husband);
        family.wife = resolve(r, r.personIndex, r.familyLinks[f].wife);
        if (family.wife >= 0 && family.wife == family.husband) {
            r.note(r.familyLinks[f].wife.second, "the husband cannot be the wife too: dropped");
            family.wife = -1;
        }
    }
    for (std::size_t p = 0; p < t.people.size(); ++p) {
        const int person = static_cast<int>(p);
        for (const auto& link : r.personLinks[p].famc) {
            int f = resolve(r, r.familyIndex, link);
            if (f < 0) continue;
            if (isPartner(t.families[f], person)) {
                noteOwnChild(r, link, person, f);
            } else if (t.people[p].parentFamily < 0) {
                t.people[p].parentFamily = f;
            } else if (t.people[p].parentFamily == f) {
                r.note(link.second, "FAMC " + link.first + " given twice: left out");
            } else {
                r.note(link.second, "second parents' family " + link.first + " not carried over");
            }
        }
    }
    for (std::size_t p = 0; p < t.people.size(); ++p) {
        for (const auto& link : r.personLinks[p].fams) {
            int f = resolve(r, r.familyIndex, link);
            if (f < 0) continue;
            if (contains(t.people[p].marriages, f)) {
                r.note(link.second, "FAMS " + link.first + " given twice: left out");
            } else if (isPartner(t.families[f], static_cast<int>(p))) {
                t.people[p].marriages.push_back(f);
            } else {
                r.note(link.second, link.first + " does not name this person as a partner");
            }
        }
    }
    for (std::size_t f = 0; f < t.families.size(); ++f) {
        for (int partner : {t.families[f].husband, t.families[f].wife}) {
            if (partner >= 0 && !contains(t.people[partner].marriages, static_cast<int>(f))) {
                t.people[partner].marriages.push_back(static_cast<int>(f));
            }
        }
    }
    for (std::size_t f = 0; f < t.families.size(); ++f) {
        Family& family = t.families[f];
        for (const auto& link : r.familyLinks[f].children) {
            int c = resolve(r, r.personIndex, link);
            if (c < 0) continue;
            Person& child = t.people[c];
            if (isPartner(family, c)) {
                noteOwnChild(r, link, c, static_cast<int>(f));
                continue;
            }
            if (child.parentFamily < 0) child.parentFamily = static_cast<int>(f);
            if (child.parentFamily != static_cast<int>(f)) {
                r.note(link.second, link.first + " already has parents: second family dropped");
            } else if (contains(family.children, c)) {
                r.note(link.second, "CHIL " + link.first + " given twice: left out");
            } else {
                family.children.push_back(c);
            }
        }
    }
    for (std::size_t p = 0; p < t.people.size(); ++p) {
        int f = t.people[p].parentFamily;
        if (f >= 0 && !contains(t.families[f].children, static_cast<int>(p))) {
            t.families[f].children.push_back(static_cast<int>(p));
        }
    }
}
}  // namespace

FamilyTree readFamilyTree(const GedcomFile& file) {
    Reading r;
    r.tree.notices = file.notices;
    defineXrefs(r, file);
    const GedcomNode& head = file.records.front();
    r.tree.title = headTitle(head);
    if (const GedcomNode* places = head.child("PLAC")) {
        r.tree.placeFormLevels = placeFormLevels(places->childValue("FORM"));
    }
    const GedcomNode* submitter = nullptr;
    std::string submitterXref = head.childValue("SUBM");
    for (const GedcomNode& record : file.records) {
        if (record.tag == "INDI") {
            readPerson(r, record);
        } else if (record.tag == "FAM") {
            readFamily(r, record);
        } else if (record.tag == "SUBM") {
            if (!submitter || record.xref == submitterXref) submitter = &record;
        } else if (record.tag != "HEAD" && record.tag != "NOTE" && record.tag != "SUBN") {
            r.tree.notices.push_back(droppedNotice(record.lineNumber, record.tag, "record",
                                                   record.tag + " record not carried over"));
        }
    }
    if (submitter) readSubmitter(r, *submitter);
    joinLinks(r);
    return r.tree;
}
