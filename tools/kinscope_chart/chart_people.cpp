#include "tools/kinscope_chart/chart_people.h"

#include <algorithm>

#include "output/line_formats.h"
#include "paf/date.h"
#include "paf/loaders.h"
#include "paf/names.h"
#include "paf/text.h"
#include "reports/link_trail.h"
#include "tools/kinscope_chart/chart_text.h"

namespace {
constexpr char BIRTH_CODE = 'b', CHRISTENING_CODE = 'c', DEATH_CODE = 'd', BURIAL_CODE = 'u';
constexpr char MALE = 'M';
constexpr const char* PLACE_JOINT = ", ";
}  // namespace

ChartFamily::ChartFamily(PafDatabase& db)
    : db_(db), people_(static_cast<std::size_t>(std::max(0, db.individualCount)) + 1) {}

std::string ChartFamily::eventText(const char* tag, char eventCode, const StoredDate& date,
                                   const PlaceRefs& places) {
    std::string text =
        std::string(tag) + " " +
        withoutEndBlanks(shownText(collapseBlanks(decodePafDate(eventCode, date).text)));
    const std::string place = withoutEndBlanks(shownText(namePieceText(db_, places[0])));
    if (!place.empty()) text += PLACE_JOINT + place;
    return text;
}

// The event when its date is there, else its alternate when that date is there, as the report
// lines choose them.
std::string ChartFamily::lifeEvent(const char* tag, char eventCode, const StoredDate& date,
                                   const PlaceRefs& places, const char* alternateTag,
                                   char alternateCode, const StoredDate& alternateDate,
                                   const PlaceRefs& alternatePlaces) {
    if (datePresent(date)) return eventText(tag, eventCode, date, places);
    if (datePresent(alternateDate)) {
        return eventText(alternateTag, alternateCode, alternateDate, alternatePlaces);
    }
    return {};
}

const ChartPerson& ChartFamily::person(int rin) {
    ChartPerson& p = people_.at(static_cast<std::size_t>(rin));
    if (p.rin == rin) return p;
    readIndividual(db_, rin);
    const IndividualRecord r = db_.individual;
    p.rin = rin;
    p.sex = r.sex;
    const std::string given =
        collapseBlanks(namePieceText(db_, r.givenRef1) + " " + namePieceText(db_, r.givenRef2) +
                       " " + namePieceText(db_, r.givenRef3));
    const std::string surname = capitals(shownText(namePieceText(db_, r.surnameRef)));
    p.name = withoutEndBlanks(collapseBlanks(shownText(given) + " " + surname));
    p.birth = lifeEvent(BIRTH_TAG, BIRTH_CODE, r.birthDate, r.birthPlaceRefs, CHRISTENING_TAG,
                        CHRISTENING_CODE, r.christeningDate, r.christeningPlaceRefs);
    p.death = lifeEvent(DEATH_TAG, DEATH_CODE, r.deathDate, r.deathPlaceRefs, BURIAL_TAG,
                        BURIAL_CODE, r.burialDate, r.burialPlaceRefs);
    p.nextSiblingRin = r.nextSiblingRin;
    p.ownMrin = r.ownMrin;
    p.parentsMrin = r.parentsMrin;
    return p;
}

ChartParents ChartFamily::parents(int rin) {
    const int mrin = person(rin).parentsMrin;
    if (mrin <= 0) return {};
    readMarriage(db_, mrin);
    const MarriageRecord& m = db_.marriage;
    return {isPerson(m.husbandRin) ? m.husbandRin : 0, isPerson(m.wifeRin) ? m.wifeRin : 0};
}

std::vector<ChartMarriage> ChartFamily::marriages(int rin) {
    const char sex = person(rin).sex == MALE ? MALE : 'F';
    std::vector<ChartMarriage> found;
    LinkTrail families;
    for (int mrin = person(rin).ownMrin; families.follow(mrin);) {
        readMarriage(db_, mrin);
        const MarriageRecord m = db_.marriage;
        const int next = nextMarriageOf(db_, sex);
        ChartMarriage marriage;
        const int spouse = sex == MALE ? m.wifeRin : m.husbandRin;
        if (isPerson(spouse)) marriage.spouse = spouse;
        LinkTrail children;
        for (int child = m.firstChildRin; isPerson(child) && children.follow(child);) {
            marriage.children.push_back(child);
            child = person(child).nextSiblingRin;
        }
        if (marriage.spouse != 0 || !marriage.children.empty()) found.push_back(marriage);
        mrin = next;
    }
    return found;
}
