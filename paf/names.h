#pragma once
// Name pieces, the two name forms and the display name, and place lines.
#include <string>
#include <vector>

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

// Name pieces are read where they lie in NAME2.DAT, not through its record buffer.
std::string namePieceText(const PafDatabase& db, int ref);
// The shape of the piece of every whole record of nameFile, in record order from the header.
std::vector<NamePieceShape> namePieceShapes(const PafFile& nameFile);
NameForms nameForms(const PafDatabase& db, NameStyle style, const IndividualRecord& record);
PlaceLines placeLines(const PafDatabase& db, const PlaceRefs& refs);
// The same, written into the caller's texts, which keep their room from load to load.
void buildNameForms(const PafDatabase& db, NameStyle style, const IndividualRecord& record,
                    std::string& surnameFirst, std::string& givenFirst, std::string& displayName);
void buildPlaceLines(const PafDatabase& db, const PlaceRefs& refs, std::string& line1,
                     std::string& line2);
