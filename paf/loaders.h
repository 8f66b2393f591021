#pragma once
// Loading an individual, the parents and a family into the current blocks.
#include <string>

struct Program;

struct Identity {
    std::string surnameFirst, givenFirst, displayName;
    std::string idNumber;  // 10 characters
    char sex = 0;
    int parentsMrin = 0;
    int ownMrin = 0;
};

Identity loadIdentity(Program& p, int rin);
void loadIndividual(Program& p);
void loadParents(Program& p);
void loadFamily(Program& p);
int nextMarriageOf(Program& p, char sex);

struct MarriageColumns {
    std::string mrinColumn;    // 5 characters; not produced (empty) for MRIN 0
    std::string marriageDate;  // 14 characters for a four-digit year
    std::string spouseColumn;  // 30 characters
};
MarriageColumns marriageColumns(Program& p, int mrin, char sex);
