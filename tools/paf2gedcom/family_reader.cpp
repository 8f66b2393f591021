/*
 * Follows the links of an open database and copies what they reach into an ExportDatabase, first
 * the people by RIN, then the families by MRIN. Both passes read through the one record buffer for
 * individuals and the one for marriages in PafDatabase, so a value must be taken from a buffer
 * before the next read of that kind. Links are checked against the valid range before they are
 * stored or followed, and the marriage and child loops keep a set of visited numbers so that a
 * circular chain ends.
 */
#include "tools/paf2gedcom/family_reader.h"

#include <algorithm>
#include <set>

#include "paf/loaders.h"
#include "paf/names.h"
#include "paf/notes_reader.h"
#include "tools/paf2gedcom/note_paragraphs.h"

namespace {

class FamilyReader {
  public:
    // MRINs start at 1, so a record count of 5 gives families 1 to 4. The lower bound of 0 keeps a
    // count of 0 from giving -1.
    explicit FamilyReader(PafDatabase& db)
        : db_(db), families_(static_cast<int>(std::max(0L, db.marriageFile.recordCount() - 1))) {}

    ExportDatabase read() {
        ExportDatabase out;
        out.title = db_.databaseTitle;
        out.submitterName = db_.submitterName;
        out.submitterAddress = {db_.submitterAddress1, db_.submitterAddress2, db_.submitterAddress3,
                                db_.submitterAddress4};
        for (int rin = 1; rin <= db_.individualCount; ++rin) out.people.push_back(person(rin));
        for (int mrin = 1; mrin <= families_; ++mrin) out.families.push_back(family(mrin));
        return out;
    }

  private:
    // A family is a record the marriage file holds: a link beyond the file names none.
    bool isFamily(int mrin) const { return mrin >= 1 && mrin <= families_; }

    ExportEvent event(const StoredDate& date, const PlaceRefs& refs) {
        ExportEvent e{date, {}};
        for (std::size_t i = 0; i < refs.size(); ++i) e.place[i] = namePieceText(db_, refs[i]);
        return e;
    }

    // The person's marriages from ownMrin on, each followed by the partner's next marriage:
    // the husband's when the person is the husband of it, the wife's when the wife, and else as
    // the loaders follow it, by the person's sex.
    std::vector<int> marriages(int rin, const IndividualRecord& r) {
        std::vector<int> chain;
        std::set<int> visited;
        // The insert fails on a number already seen, which ends the loop: links 3, 7, 3 give the
        // chain 3, 7.
        for (int mrin = r.ownMrin; isFamily(mrin) && visited.insert(mrin).second;) {
            chain.push_back(mrin);
            readMarriage(db_, mrin);
            // A reference into the shared buffer, good only until the next readMarriage; the next
            // MRIN is taken from it before that.
            const MarriageRecord& m = db_.marriage;
            if (m.husbandRin == rin) {
                mrin = m.husbandNextMrin;
            } else if (m.wifeRin == rin) {
                mrin = m.wifeNextMrin;
            } else {
                mrin = nextMarriageOf(db_, r.sex);
            }
        }
        return chain;
    }

    ExportPerson person(int rin) {
        readIndividual(db_, rin);
        // A copy, because r is needed down to the last step while other reads go through db_ in
        // between.
        const IndividualRecord r = db_.individual;
        ExportPerson p;
        p.rin = rin;
        p.surname = namePieceText(db_, r.surnameRef);
        p.given = {namePieceText(db_, r.givenRef1), namePieceText(db_, r.givenRef2),
                   namePieceText(db_, r.givenRef3)};
        p.sex = r.sex;
        p.birth = event(r.birthDate, r.birthPlaceRefs);
        p.christening = event(r.christeningDate, r.christeningPlaceRefs);
        p.death = event(r.deathDate, r.deathPlaceRefs);
        p.burial = event(r.burialDate, r.burialPlaceRefs);
        // Without a NUL, find gives npos and substr keeps the whole string.
        p.idNumber = r.idNumber.substr(0, r.idNumber.find('\0'));
        p.notes = noteParagraphs(notesChainText(db_, r.notesRef));
        if (isFamily(r.parentsMrin)) p.parentsMrin = r.parentsMrin;
        p.marriages = marriages(rin, r);
        return p;
    }

    ExportFamily family(int mrin) {
        readMarriage(db_, mrin);
        const MarriageRecord m = db_.marriage;
        ExportFamily f;
        f.mrin = mrin;
        if (isPerson(db_, m.husbandRin)) f.husbandRin = m.husbandRin;
        if (isPerson(db_, m.wifeRin)) f.wifeRin = m.wifeRin;
        std::set<int> visited;
        // The marriage names only the first child; each further one comes from the sibling link in
        // the record of the child before, so every child has to be read in turn.
        for (int rin = m.firstChildRin; isPerson(db_, rin) && visited.insert(rin).second;) {
            f.children.push_back(rin);
            readIndividual(db_, rin);
            rin = db_.individual.nextSiblingRin;
        }
        f.marriage = event(m.marriageDate, m.marriagePlaceRefs);
        return f;
    }

    PafDatabase& db_;
    int families_;
};

}  // namespace

ExportDatabase readExportDatabase(PafDatabase& db) {
    return FamilyReader(db).read();
}
