#pragma once
// The people of a chart and the links between them, read from an open PAF database through
// the PAF library. Texts are Unicode (UTF-8), turned from code page 437. Damaged links are
// left out as the reports leave them out: a RIN outside 1..individualCount names nobody, and a
// chain of marriages or children that loops ends at its first repeat.
#include <string>
#include <vector>

#include "paf/database.h"

struct ChartPerson {
    int rin = 0;
    char sex = 0;
    std::string name;   // the given names, then the surname in capitals
    std::string birth;  // the birth, else the christening: tag, date and first place level
    std::string death;  // the death, else the burial, likewise
    // The links of the individual record.
    int nextSiblingRin = 0;
    int ownMrin = 0;
    int parentsMrin = 0;
};

struct ChartParents {
    int father = 0;  // 0 when the family names nobody there
    int mother = 0;
};

struct ChartMarriage {
    int spouse = 0;             // 0 when the family names nobody there
    std::vector<int> children;  // in the order of their chain
};

class ChartFamily {
  public:
    // The database's record buffers are used for the reading.
    explicit ChartFamily(PafDatabase& db);

    bool isPerson(int rin) const { return ::isPerson(db_, rin); }
    int individualCount() const { return db_.individualCount; }
    // Read once and kept; rin must be a person.
    const ChartPerson& person(int rin);
    ChartParents parents(int rin);
    // The person's families in the order of the chain (followed by the person's sex, as the
    // children report follows it), each with the spouse and the children; a family naming
    // neither is left out.
    std::vector<ChartMarriage> marriages(int rin);

  private:
    std::string eventText(const char* tag, char eventCode, const StoredDate& date,
                          const PlaceRefs& places);
    std::string lifeEvent(const char* tag, char eventCode, const StoredDate& date,
                          const PlaceRefs& places, const char* alternateTag, char alternateCode,
                          const StoredDate& alternateDate, const PlaceRefs& alternatePlaces);

    PafDatabase& db_;
    std::vector<ChartPerson> people_;  // by RIN; rin 0 while not read
};
