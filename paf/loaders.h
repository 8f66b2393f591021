#pragma once
// Loading an individual, the parents and a family into the current blocks.
#include <string>

#include "paf/context.h"

struct Identity {
    std::string surnameFirst, givenFirst, displayName;
    std::string idNumber;  // 10 characters
    char sex = 0;
    int parentsMrin = 0;
    int ownMrin = 0;
};

Identity loadIdentity(PafContext p, int rin);
// The same into an identity the caller keeps, whose texts keep their room from load to load.
void loadIdentity(PafContext p, int rin, Identity& id);
// The individual p.person.currentRin into p.person.
void loadIndividual(PafContext p);
// The parents' family of p.person.currentRin into p.family; false (nothing loaded) when the
// RIN is no person or has no parents recorded.
bool loadParents(PafContext p);
// The family p.family.familyMrin into p.family.
void loadFamily(PafContext p);
// The next MRIN in the chain of the sex given, from the marriage record last read.
int nextMarriageOf(const PafDatabase& db, char sex);
