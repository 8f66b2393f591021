#include "paf/loaders.h"

#include <utility>

#include "paf/byte_words.h"
#include "paf/date.h"
#include "paf/names.h"
#include "paf/text.h"

namespace {

// The stored ID number up to its first NUL, filled with blanks to its width, written over the
// kept text where it stands.
void setIdNumber(std::string& text, std::string_view stored) {
    text.resize(ID_NUMBER_LENGTH);
    byte_words::copyBlankedFromNul<ID_NUMBER_LENGTH>(text.data(), stored.data());
}

struct EventTarget {
    char eventCode;
    const StoredDate& stored;
    const PlaceRefs& placeRefs;
    std::string& text;
    EventDateParts& parts;
    std::string& place1;
    std::string& place2;
    bool endOfLife;
};

// Compiled into each of the four events: each keeps its own branches and no target is built.
[[gnu::always_inline]] inline void loadEvent(const PafContext& p, const EventTarget& e) {
    if (!datePresent(e.stored)) {
        e.text.clear();
        e.place1.clear();
        e.place2.clear();
        return;
    }
    decodePafDate(e.eventCode, e.stored, e.parts, e.text);
    buildPlaceLines(p.db, e.placeRefs, e.place1, e.place2);
    if (e.endOfLife) p.person.deathOrBurialSeen = 1;
}

// The two place lines of one event of a partner.
struct PlacePair {
    std::string& line1;
    std::string& line2;
};

struct PartnerResults {
    std::string& name;
    std::string& idNumber;
    std::string& birthText;
    std::string& christeningText;
    std::string& deathText;
    std::string& burialText;
    PlacePair birthPlace, christeningPlace, deathPlace, burialPlace;
};

void setPlaces(PafDatabase& db, const PlaceRefs& refs, const PlacePair& target) {
    PlaceLines lines = placeLines(db, refs);
    target.line1 = std::move(lines.line1);
    target.line2 = std::move(lines.line2);
}

void loadPartner(const PafContext& p, int rin, const PartnerResults& partner) {
    CurrentIndividual& c = p.person;
    c.currentRin = rin;
    loadIndividual(p);
    partner.name = c.currentName;
    partner.idNumber = c.currentIdNumber;
    partner.birthText = c.birthText;
    partner.christeningText = c.christeningText;
    partner.deathText = c.deathText;
    partner.burialText = c.burialText;
    // The partner's places are built whether or not the event has a date.
    const IndividualRecord& r = p.db.individual;
    setPlaces(p.db, r.birthPlaceRefs, partner.birthPlace);
    setPlaces(p.db, r.christeningPlaceRefs, partner.christeningPlace);
    setPlaces(p.db, r.deathPlaceRefs, partner.deathPlace);
    setPlaces(p.db, r.burialPlaceRefs, partner.burialPlace);
}

}  // namespace

void loadIdentity(PafContext p, int rin, Identity& id) {
    // RIN 0 is the header record and RINs past the count are not people: both load empty.
    if (!isPerson(p.db, rin)) {
        decodeIndividual(std::string_view(), p.db.individual);
        id = Identity{};
        id.idNumber = std::string(ID_NUMBER_LENGTH, ' ');
        return;
    }
    readIndividual(p.db, rin);
    const IndividualRecord& r = p.db.individual;
    setIdNumber(id.idNumber, r.idNumber);
    id.sex = r.sex;
    id.parentsMrin = r.parentsMrin;
    id.ownMrin = r.ownMrin;
    buildNameForms(p.db, p.names, r, id.surnameFirst, id.givenFirst, id.displayName);
}

Identity loadIdentity(PafContext p, int rin) {
    Identity id;
    loadIdentity(p, rin, id);
    return id;
}

void loadIndividual(PafContext p) {
    CurrentIndividual& c = p.person;
    const IndividualRecord& r = p.db.individual;
    // The texts are written into the current block, which keeps their room from load to load.
    if (isPerson(p.db, c.currentRin)) {
        readIndividual(p.db, c.currentRin);
        setIdNumber(c.currentIdNumber, r.idNumber);
        buildNameForms(p.db, p.names, r, c.currentNameSurnameFirst, c.currentNameGivenFirst,
                       c.currentName);
        c.currentSex = r.sex;
        c.currentParentsMrin = r.parentsMrin;
        c.currentMrin = r.ownMrin;
    } else {
        Identity id = loadIdentity(p, c.currentRin);
        c.currentNameSurnameFirst = std::move(id.surnameFirst);
        c.currentNameGivenFirst = std::move(id.givenFirst);
        c.currentName = std::move(id.displayName);
        c.currentIdNumber = std::move(id.idNumber);
        c.currentSex = id.sex;
        c.currentParentsMrin = id.parentsMrin;
        c.currentMrin = id.ownMrin;
    }

    // One event at a time, in this order (a table of the four would be cleared first on
    // every load).
    loadEvent(p, {'b', r.birthDate, r.birthPlaceRefs, c.birthText, c.birth, c.birthPlace1,
                  c.birthPlace2, false});
    loadEvent(p, {'d', r.deathDate, r.deathPlaceRefs, c.deathText, c.death, c.deathPlace1,
                  c.deathPlace2, true});
    loadEvent(p, {'c', r.christeningDate, r.christeningPlaceRefs, c.christeningText, c.christening,
                  c.christeningPlace1, c.christeningPlace2, false});
    loadEvent(p, {'u', r.burialDate, r.burialPlaceRefs, c.burialText, c.burial, c.burialPlace1,
                  c.burialPlace2, true});
}

bool loadParents(PafContext p) {
    CurrentFamily& f = p.family;
    for (std::string* text :
         {&f.fatherName, &f.fatherBirthText, &f.fatherDeathText, &f.fatherChristeningText,
          &f.fatherBurialText, &f.motherName, &f.motherBirthText, &f.motherDeathText,
          &f.motherChristeningText, &f.motherBurialText}) {
        text->clear();
    }
    if (!isPerson(p.db, p.person.currentRin)) return false;
    readIndividual(p.db, p.person.currentRin);
    if (p.db.individual.parentsMrin <= 0) return false;
    f.familyMrin = p.db.individual.parentsMrin;
    loadFamily(p);
    return true;
}

void loadFamily(PafContext p) {
    CurrentFamily& f = p.family;
    // MRIN 0 would read the MARR2.DAT header record: it is no family.
    if (f.familyMrin == 0) {
        p.db.marriage = MarriageRecord{};
    } else {
        readMarriage(p.db, f.familyMrin);
    }
    const MarriageRecord m = p.db.marriage;
    f.fatherRin = m.husbandRin;
    f.fatherNextMrin = m.husbandNextMrin;
    f.motherRin = m.wifeRin;
    f.motherNextMrin = m.wifeNextMrin;
    decodePafDate('m', m.marriageDate, f.marriage, f.marriageText);
    const PlaceLines place = placeLines(p.db, m.marriagePlaceRefs);
    f.marriagePlace1 = place.line1;
    f.marriagePlace2 = place.line2;

    loadPartner(p, f.fatherRin,
                PartnerResults{f.fatherName,
                               f.fatherIdNumber,
                               f.fatherBirthText,
                               f.fatherChristeningText,
                               f.fatherDeathText,
                               f.fatherBurialText,
                               {f.fatherBirthPlace1, f.fatherBirthPlace2},
                               {f.fatherChristeningPlace1, f.fatherChristeningPlace2},
                               {f.fatherDeathPlace1, f.fatherDeathPlace2},
                               {f.fatherBurialPlace1, f.fatherBurialPlace2}});
    loadPartner(p, f.motherRin,
                PartnerResults{f.motherName,
                               f.motherIdNumber,
                               f.motherBirthText,
                               f.motherChristeningText,
                               f.motherDeathText,
                               f.motherBurialText,
                               {f.motherBirthPlace1, f.motherBirthPlace2},
                               {f.motherChristeningPlace1, f.motherChristeningPlace2},
                               {f.motherDeathPlace1, f.motherDeathPlace2},
                               {f.motherBurialPlace1, f.motherBurialPlace2}});
    // The loads of the partners read INDIV2.DAT only: the marriage buffer still holds familyMrin.
}

int nextMarriageOf(const PafDatabase& db, char sex) {
    if (sex == 'M') return db.marriage.husbandNextMrin;
    if (sex == 'F') return db.marriage.wifeNextMrin;
    return 0;
}
