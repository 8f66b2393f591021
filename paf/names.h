#pragma once
// Name pieces, the two name forms and the display name, and place lines.
#include <string>

#include "paf/context.h"
#include "paf/records.h"

struct NameForms {
    std::string surnameFirst;
    std::string givenFirst;
    std::string displayName;
};

struct PlaceLines {
    std::string line1;
    std::string line2;
};

std::string namePieceText(PafDatabase& db, int ref);
NameForms nameForms(PafDatabase& db, NameStyle style, const IndividualRecord& record);
PlaceLines placeLines(PafDatabase& db, const PlaceRefs& refs);
// The same, written into the caller's texts, which keep their room from load to load.
void buildNameForms(PafDatabase& db, NameStyle style, const IndividualRecord& record,
                    NameForms& forms);
void buildPlaceLines(PafDatabase& db, const PlaceRefs& refs, std::string& line1,
                     std::string& line2);
