#include "tools/paf2gedcom/family_reader.h"

#include <set>

#include "tools/paf2gedcom/note_paragraphs.h"

namespace {

class FamilyReader {
  public:
    explicit FamilyReader(const PafDatabase& db)
        : db_(db),
          individuals_(db.individualCount),
          families_(static_cast<int>(std::max(0L, db.marriageFile.recordCount() - 1))) {}

    ExportDatabase read() {
        ExportDatabase out;
        out.title = db_.databaseTitle;
        out.submitterName = db_.submitterName;
        out.submitterAddress = {db_.submitterAddress1, db_.submitterAddress2, db_.submitterAddress3,
                                db_.submitterAddress4};
        for (int rin = 1; rin <= individuals_; ++rin) out.people.push_back(person(rin));
        for (int mrin = 1; mrin <= families_; ++mrin) out.families.push_back(family(mrin));
        return out;
    }

  private:
    bool isPerson(int rin) const { return rin >= 1 && rin <= individuals_; }
    bool isFamily(int mrin) const { return mrin >= 1 && mrin <= families_; }

    IndividualRecord individual(int rin) const {
        return decodeIndividual(db_.individualFile.recordView(rin + 1L));
    }
    MarriageRecord marriage(int mrin) const {
        return decodeMarriage(db_.marriageFile.recordView(mrin + 1L));
    }

    // A piece that fills its field without a NUL is no piece; reference 0 is none.
    std::string piece(int ref) const {
        if (ref <= 0) return {};
        const std::string text = decodeName(db_.nameFile.recordView(ref + 1L)).pieceText;
        const std::size_t end = text.find('\0');
        return end == std::string::npos ? std::string() : text.substr(0, end);
    }

    PlaceLevels place(const PlaceRefs& refs) const {
        PlaceLevels levels;
        for (std::size_t i = 0; i < refs.size(); ++i) levels[i] = piece(refs[i]);
        return levels;
    }

    ExportEvent event(const StoredDate& date, const PlaceRefs& refs) const {
        return ExportEvent{date, place(refs)};
    }

    std::string notesText(int ref) const {
        std::string text;
        std::set<int> visited;
        const long records = db_.notesFile.recordCount();
        while (ref > 0 && ref + 1L <= records && visited.insert(ref).second) {
            const NotesRecord r = decodeNotes(db_.notesFile.recordView(ref + 1L));
            text += r.notesText;
            ref = r.nextNotesRef;
        }
        return text;
    }

    // The person's marriages from ownMrin on, each followed by the partner's next marriage:
    // the husband's when the person is the husband of it, the wife's when the wife, else as the
    // person's sex says.
    std::vector<int> marriages(int rin, const IndividualRecord& r) const {
        std::vector<int> chain;
        std::set<int> visited;
        for (int mrin = r.ownMrin; isFamily(mrin) && visited.insert(mrin).second;) {
            chain.push_back(mrin);
            const MarriageRecord m = marriage(mrin);
            const bool husband = m.husbandRin == rin || (m.wifeRin != rin && r.sex == 'M');
            const bool wife = !husband && (m.wifeRin == rin || r.sex == 'F');
            mrin = husband ? m.husbandNextMrin : wife ? m.wifeNextMrin : 0;
        }
        return chain;
    }

    ExportPerson person(int rin) const {
        const IndividualRecord r = individual(rin);
        ExportPerson p;
        p.rin = rin;
        p.surname = piece(r.surnameRef);
        p.given = {piece(r.givenRef1), piece(r.givenRef2), piece(r.givenRef3)};
        p.sex = r.sex;
        p.birth = event(r.birthDate, r.birthPlaceRefs);
        p.christening = event(r.christeningDate, r.christeningPlaceRefs);
        p.death = event(r.deathDate, r.deathPlaceRefs);
        p.burial = event(r.burialDate, r.burialPlaceRefs);
        p.idNumber = r.idNumber.substr(0, r.idNumber.find('\0'));
        p.notes = noteParagraphs(notesText(r.notesRef));
        if (isFamily(r.parentsMrin)) p.parentsMrin = r.parentsMrin;
        p.marriages = marriages(rin, r);
        return p;
    }

    ExportFamily family(int mrin) const {
        const MarriageRecord m = marriage(mrin);
        ExportFamily f;
        f.mrin = mrin;
        if (isPerson(m.husbandRin)) f.husbandRin = m.husbandRin;
        if (isPerson(m.wifeRin)) f.wifeRin = m.wifeRin;
        std::set<int> visited;
        for (int rin = m.firstChildRin; isPerson(rin) && visited.insert(rin).second;
             rin = individual(rin).nextSiblingRin) {
            f.children.push_back(rin);
        }
        f.marriage = event(m.marriageDate, m.marriagePlaceRefs);
        return f;
    }

    const PafDatabase& db_;
    int individuals_;
    int families_;
};

}  // namespace

ExportDatabase readExportDatabase(const PafDatabase& db) {
    return FamilyReader(db).read();
}
