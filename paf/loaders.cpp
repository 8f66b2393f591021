#include "paf/loaders.h"

#include <algorithm>
#include <utility>

#include "frame/number_text.h"
#include "frame/program.h"
#include "paf/database.h"
#include "paf/date.h"
#include "paf/names.h"
#include "paf/text.h"

namespace {

constexpr std::size_t MRIN_COLUMN_WIDTH = 5;
constexpr const char* MRIN_COLUMN_LEAD = "    ";  // the number is right-aligned in the column
constexpr std::size_t MARRIAGE_DATE_WIDTH = 14;
constexpr std::size_t SPOUSE_COLUMN_WIDTH = 30;
constexpr std::size_t SPOUSE_NAME_CUT_AFTER = 23;
constexpr std::size_t SPOUSE_RIN_ROOM_LEAST = 2;  // a long name keeps 27 characters at most
constexpr std::size_t SPOUSE_RIN_ROOM_MOST = 5;   // and 24 at least
constexpr const char* SPOUSE_RIN_MARK = "-";

bool isPerson(const Program& p, int rin) {
    return rin >= 1 && rin <= p.db.individualCount;
}

std::string paddedTo(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// The stored ID number up to its first NUL, padded to its 10 characters.
std::string idNumberText(const std::string& stored) {
    const std::size_t end = stored.find('\0');
    if (end == std::string::npos) return stored;
    return paddedTo(stored.substr(0, end), ID_NUMBER_LENGTH);
}

EventDateParts dateParts(const PafDate& date) {
    return EventDateParts{date.year, date.month, date.day, date.qualifier, date.secondYear};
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

void loadEvent(Program& p, const EventTarget& e) {
    if (!datePresent(e.stored)) {
        e.text.clear();
        e.place1.clear();
        e.place2.clear();
        return;
    }
    PafDate date = decodePafDate(e.eventCode, e.stored);
    e.parts = dateParts(date);
    e.text = std::move(date.text);
    PlaceLines lines = placeLines(p, e.placeRefs);
    e.place1 = std::move(lines.line1);
    e.place2 = std::move(lines.line2);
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

void setPlaces(Program& p, const PlaceRefs& refs, const PlacePair& target) {
    PlaceLines lines = placeLines(p, refs);
    target.line1 = std::move(lines.line1);
    target.line2 = std::move(lines.line2);
}

void loadPartner(Program& p, int rin, const PartnerResults& partner) {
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
    setPlaces(p, r.birthPlaceRefs, partner.birthPlace);
    setPlaces(p, r.christeningPlaceRefs, partner.christeningPlace);
    setPlaces(p, r.deathPlaceRefs, partner.deathPlace);
    setPlaces(p, r.burialPlaceRefs, partner.burialPlace);
}

// Keeps the start of a long spouse name so that name, mark and RIN fit the column.
std::string spouseText(const std::string& name, const std::string& rinText) {
    if (name.size() <= SPOUSE_NAME_CUT_AFTER) return name + SPOUSE_RIN_MARK + rinText;
    const std::size_t rinRoom =
        std::clamp(rinText.size(), SPOUSE_RIN_ROOM_LEAST, SPOUSE_RIN_ROOM_MOST);
    return name.substr(0, SPOUSE_COLUMN_WIDTH - 1 - rinRoom) + SPOUSE_RIN_MARK + rinText;
}

}  // namespace

Identity loadIdentity(Program& p, int rin) {
    Identity id;
    // RIN 0 is the header record and RINs past the count are not people: both load empty.
    if (!isPerson(p, rin)) {
        decodeIndividual(std::string_view(), p.db.individual);
        id.idNumber = std::string(ID_NUMBER_LENGTH, ' ');
        return id;
    }
    readIndividual(p, rin);
    const IndividualRecord& r = p.db.individual;
    id.idNumber = idNumberText(r.idNumber);
    id.sex = r.sex;
    id.parentsMrin = r.parentsMrin;
    id.ownMrin = r.ownMrin;
    NameForms forms = nameForms(p, r);
    id.surnameFirst = std::move(forms.surnameFirst);
    id.givenFirst = std::move(forms.givenFirst);
    id.displayName = std::move(forms.displayName);
    return id;
}

void loadIndividual(Program& p) {
    CurrentIndividual& c = p.person;
    Identity id = loadIdentity(p, c.currentRin);
    c.currentNameSurnameFirst = std::move(id.surnameFirst);
    c.currentNameGivenFirst = std::move(id.givenFirst);
    c.currentName = std::move(id.displayName);
    c.currentIdNumber = std::move(id.idNumber);
    c.currentSex = id.sex;
    c.currentParentsMrin = id.parentsMrin;
    c.currentMrin = id.ownMrin;

    const IndividualRecord& r = p.db.individual;
    const EventTarget events[] = {
        {'b', r.birthDate, r.birthPlaceRefs, c.birthText, c.birth, c.birthPlace1, c.birthPlace2,
         false},
        {'d', r.deathDate, r.deathPlaceRefs, c.deathText, c.death, c.deathPlace1, c.deathPlace2,
         true},
        {'c', r.christeningDate, r.christeningPlaceRefs, c.christeningText, c.christening,
         c.christeningPlace1, c.christeningPlace2, false},
        {'u', r.burialDate, r.burialPlaceRefs, c.burialText, c.burial, c.burialPlace1,
         c.burialPlace2, true},
    };
    for (const EventTarget& e : events) loadEvent(p, e);
}

void loadParents(Program& p) {
    CurrentFamily& f = p.family;
    for (std::string* text :
         {&f.fatherName, &f.fatherBirthText, &f.fatherDeathText, &f.fatherChristeningText,
          &f.fatherBurialText, &f.motherName, &f.motherBirthText, &f.motherDeathText,
          &f.motherChristeningText, &f.motherBurialText}) {
        text->clear();
    }
    if (!isPerson(p, p.person.currentRin)) {
        p.out.statusFlag = 1;
        return;
    }
    readIndividual(p, p.person.currentRin);
    if (p.db.individual.parentsMrin <= 0) {
        p.out.statusFlag = 1;
        return;
    }
    f.familyMrin = p.db.individual.parentsMrin;
    loadFamily(p);
}

void loadFamily(Program& p) {
    CurrentFamily& f = p.family;
    // MRIN 0 would read the MARR2.DAT header record: it is no family.
    if (f.familyMrin == 0) {
        p.db.marriage = MarriageRecord{};
    } else {
        readMarriage(p, f.familyMrin);
    }
    const MarriageRecord m = p.db.marriage;
    f.fatherRin = m.husbandRin;
    f.fatherNextMrin = m.husbandNextMrin;
    f.motherRin = m.wifeRin;
    f.motherNextMrin = m.wifeNextMrin;
    const PafDate date = decodePafDate('m', m.marriageDate);
    f.marriageText = date.text;
    f.marriage = dateParts(date);
    const PlaceLines place = placeLines(p, m.marriagePlaceRefs);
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

int nextMarriageOf(Program& p, char sex) {
    if (sex == 'M') return p.db.marriage.husbandNextMrin;
    if (sex == 'F') return p.db.marriage.wifeNextMrin;
    return 0;
}

MarriageColumns marriageColumns(Program& p, int mrin, char sex) {
    MarriageColumns columns;
    if (mrin <= 0) {
        columns.marriageDate = std::string(MARRIAGE_DATE_WIDTH, ' ');
        columns.spouseColumn = std::string(SPOUSE_COLUMN_WIDTH, ' ');
        return columns;
    }
    const std::string mrinText = MRIN_COLUMN_LEAD + numberText(mrin);
    columns.mrinColumn = mrinText.substr(mrinText.size() - MRIN_COLUMN_WIDTH);

    readMarriage(p, mrin);
    // An undated marriage still fills its column, so the columns after it stay in place.
    columns.marriageDate =
        paddedTo(decodePafDate('m', p.db.marriage.marriageDate).text, MARRIAGE_DATE_WIDTH);

    const int spouseRin = sex == 'M' ? p.db.marriage.wifeRin : p.db.marriage.husbandRin;
    std::string spouse;
    // A spouse link past the last individual names nobody.
    if (isPerson(p, spouseRin)) {
        spouse = spouseText(loadIdentity(p, spouseRin).surnameFirst, numberText(spouseRin));
    }
    spouse = collapseBlanks(spouse);
    columns.spouseColumn = paddedTo(spouse, SPOUSE_COLUMN_WIDTH);
    return columns;
}
