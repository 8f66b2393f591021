#pragma once
// The family as read from GEDCOM: people, families and their links, made consistent so that
// every link goes both ways (a child's parents' family lists the child, a spouse's family
// names the spouse). Indices refer into the vectors; -1 means none.
#include <string>
#include <vector>

#include "tools/gedcom2paf/family_links.h"
#include "tools/gedcom2paf/gedcom_reader.h"
#include "tools/gedcom2paf/name_subtags.h"

struct EventText {
    int eventLine = 0;  // the event's own line; 0 when the file does not give the event
    std::string date;
    int dateLine = 0;
    std::string place;
    int placeLine = 0;
};

// One NOTE: its lines as CONT starts them (CONC already joined), and where it stood.
struct NoteText {
    std::vector<std::string> lines;
    int lineNumber = 0;
};

struct Person {
    std::string xref;
    int lineNumber = 0;
    std::string name;  // the NAME value, "Given /Surname/"
    int nameLine = 0;
    std::vector<NameSubtag> nameSubtags;  // the parts given under the NAME line
    char sex = 0;                         // 'M', 'F', or 0 when not given
    EventText birth, christening, death, burial;
    std::string idNumber;  // REFN
    int idLine = 0;
    std::vector<NoteText> notes;
    int parentFamily = -1;
    std::vector<int> marriages;  // own families, in the person's FAMS order
};

struct Family {
    std::string xref;
    int lineNumber = 0;
    int husband = -1;
    int wife = -1;
    std::vector<int> children;  // in CHIL order
    EventText marriage;
};

struct Submitter {
    std::string name;
    std::vector<std::string> addressLines;
};

struct FamilyTree {
    std::vector<Person> people;
    std::vector<Family> families;
    Submitter submitter;
    std::string title;
    int placeFormLevels = 0;  // the levels the HEAD's PLAC FORM names; 0 for none
    std::vector<Notice> notices;
};

// The links of the people and families, made to go both ways in the orders the file gives.
struct JoinedLinks {
    std::vector<int> parentFamily;   // a person's, or -1
    Lists<int> marriages;            // a person's own families
    std::vector<int> husband, wife;  // a family's, or -1
    Lists<int> children;             // a family's, in CHIL order
};
// Links that cannot be carried over (to a record not in the file, given twice, making a person
// his or her own parent or child) are noted and dropped. A link to @VOID@, the pointer to no
// record, is an empty link.
JoinedLinks joinLinks(const LinkTable& t, std::vector<Notice>& notices);

// Reads the records of the file and joins their links. A second record with the xref of an
// earlier one of its kind (two INDI, FAM or NOTE records @I59@) is left out and listed; links
// to the xref go to the first.
FamilyTree readFamilyTree(const GedcomFile& file);

// The people, families, submitter and title of the records, without their links: `links` gets
// those as the records give them.
FamilyTree readFamilyRecords(const GedcomFile& file, LinkTable& links);

// "@I59@ is defined twice: this record left out, its links go to the one at line 20"
std::string definedTwice(const std::string& xref, int firstLine);
