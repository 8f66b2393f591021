/*
 * Builds a family of six people and two marriages whose links agree with each other, then damages
 * it in chosen ways. The constructor fixes the record numbers by the order in which it adds
 * records, and the bending methods rely on those numbers when they write 16-bit values straight
 * into the fixture's records. The two free functions come later: they read files already written
 * to a directory, shorten or overwrite them, and write them back.
 */
#include "tests/robustness/robust_family.h"

#include <random>

namespace {
constexpr std::size_t NEXT_SIBLING = 74, OWN_MRIN = 76, PARENTS_MRIN = 78;
constexpr std::size_t HUSBAND_NEXT_MRIN = 23, WIFE_NEXT_MRIN = 25, FIRST_CHILD = 4;
constexpr std::size_t NOTES_LINK = 0;
constexpr std::size_t LONG_NOTE_FILL = 300;
}  // namespace

SmallFamily::SmallFamily() {
    // With 300 filler characters the text outgrows one 256-byte notes record and runs on into a
    // second, which gives loopNotes a chain to close.
    const std::string longNote = noteLine("Born in the mill house", true) +
                                 std::string(LONG_NOTE_FILL, 'x') + std::string(1, '\0');
    const int johnNotes = paf.addNotes(longNote);
    const int tomNotes = paf.addNotes(noteLine("Went to sea", true));
    // Tom's note is added last and fills one record, so its number is also the count of notes
    // records: John's chain takes 1 and 2, Tom's is 3.
    notes = tomNotes;

    FixtureIndividual john{"Fenwright", {"John", "Albert", ""}, 'M'};
    john.birth = {storedPafDate(1850, 3, 4), {"Leeds", "Yorkshire", "England", ""}};
    john.death = {storedPafDate(1920, 11, 30), {"York", "", "", ""}};
    john.ownMrin = 1;
    john.parentsMrin = 2;
    john.idNumber = "A-17";
    john.notesRef = johnNotes;
    FixtureIndividual ada{"Pell", {"Ada", "Marie", ""}, 'F'};
    ada.birth = {storedPafDate(1855, 6, 1, 1), {"Hull", "", "", ""}};
    ada.ownMrin = 1;
    FixtureIndividual tom{"Fenwright", {"Tom", "", ""}, 'M'};
    tom.christening = {storedPafDate(1877, 2, 0), {"Leeds", "", "", ""}};
    tom.parentsMrin = 1;
    tom.nextSiblingRin = 4;
    tom.notesRef = tomNotes;
    FixtureIndividual mary{"Fenwright", {"Mary", "", ""}, 'F'};
    mary.birth = {storedPafDate(1880, 0, 0, 0), {}};
    mary.burial = {storedPafDate(1950, 1, 2, 3), {"Bath", "", "", ""}};
    mary.parentsMrin = 1;
    FixtureIndividual samuel{"Fenwright", {"Samuel", "", ""}, 'M'};
    samuel.ownMrin = 2;
    FixtureIndividual esther{"Brand", {"Esther", "", ""}, 'F'};
    esther.ownMrin = 2;
    // The order decides the RINs, 1 for John to 6 for Esther, which the sibling and marriage links
    // already name. The last RIN returned serves as the count.
    for (const FixtureIndividual* person : {&john, &ada, &tom, &mary, &samuel, &esther}) {
        individuals = paf.addIndividual(*person);
    }

    FixtureMarriage first{1, 2, 3};
    first.marriage = {storedPafDate(1875, 5, 5), {"Leeds", "", "", ""}};
    paf.addMarriage(first);
    marriages = paf.addMarriage(FixtureMarriage{5, 6, 1});
}

void SmallFamily::eachIndividual(const std::function<void(std::string&)>& bend) {
    for (int rin = 1; rin <= individuals; ++rin) bend(paf.individualRecord(rin));
}

void SmallFamily::eachMarriage(const std::function<void(std::string&)>& bend) {
    for (int mrin = 1; mrin <= marriages; ++mrin) bend(paf.marriageRecord(mrin));
}

void SmallFamily::setAllLinks(int value) {
    eachIndividual([&](std::string& r) {
        for (std::size_t at : INDIVIDUAL_LINKS) PafFixture::setInt16(r, at, value);
    });
    eachMarriage([&](std::string& r) {
        for (std::size_t at : MARRIAGE_LINKS) PafFixture::setInt16(r, at, value);
    });
    for (int ref = 1; ref <= notes; ++ref) {
        PafFixture::setInt16(paf.notesRecord(ref), NOTES_LINK, value);
    }
}

void SmallFamily::makeOwnParent() {
    PafFixture::setInt16(paf.individualRecord(1), PARENTS_MRIN, 1);
    PafFixture::setInt16(paf.marriageRecord(1), FIRST_CHILD, 1);
    // Keeps Tom and Mary in the chain of children, which now runs 1, 3, 4 instead of stopping at
    // John.
    PafFixture::setInt16(paf.individualRecord(1), NEXT_SIBLING, 3);
}

void SmallFamily::loopSiblings() {
    PafFixture::setInt16(paf.individualRecord(4), NEXT_SIBLING, 3);
    PafFixture::setInt16(paf.individualRecord(1), NEXT_SIBLING, 1);
}

void SmallFamily::loopMarriages() {
    PafFixture::setInt16(paf.marriageRecord(1), HUSBAND_NEXT_MRIN, 2);
    PafFixture::setInt16(paf.marriageRecord(2), HUSBAND_NEXT_MRIN, 1);
    PafFixture::setInt16(paf.marriageRecord(1), WIFE_NEXT_MRIN, 1);
    // Tom is a child of marriage 1, and now it is named as his own too, though he is neither its
    // husband nor its wife.
    PafFixture::setInt16(paf.individualRecord(3), OWN_MRIN, 1);
}

void SmallFamily::loopNotes() {
    PafFixture::setInt16(paf.notesRecord(notes - 1), NOTES_LINK, 1);
    PafFixture::setInt16(paf.notesRecord(notes), NOTES_LINK, notes);
}

void cutFiles(const TempDir& dir) {
    for (std::size_t f = 0; f < std::size(RECORD_FILES); ++f) {
        std::string bytes = dir.read(RECORD_FILES[f]);
        // Takes off 10, 46, 14 and 128 bytes in turn. The file must be at least that long, since
        // the unsigned subtraction would wrap round.
        bytes.resize(bytes.size() - HEADER_LENGTHS[f] / 2);
        dir.write(RECORD_FILES[f], bytes);
    }
}

void scrambleFiles(const TempDir& dir, unsigned seed) {
    // One generator runs through all the files, so a seed repeats the same bytes only while their
    // order and sizes stay the same.
    std::mt19937 random(seed);
    for (std::size_t f = 0; f < std::size(RECORD_FILES); ++f) {
        std::string bytes = dir.read(RECORD_FILES[f]);
        for (std::size_t at = HEADER_LENGTHS[f]; at < bytes.size(); ++at) {
            bytes[at] = static_cast<char>(random() & 0xFF);
        }
        dir.write(RECORD_FILES[f], bytes);
    }
}
