#pragma once
// Name pieces, the two name forms and the display name, and place lines.
#include <string>

#include "paf/records.h"

struct Program;

struct NameForms {
    std::string surnameFirst;
    std::string givenFirst;
    std::string displayName;
};

struct PlaceLines {
    std::string line1;
    std::string line2;
};

std::string namePieceText(Program& p, int ref);
NameForms nameForms(Program& p, const IndividualRecord& record);
PlaceLines placeLines(Program& p, const PlaceRefs& refs);
