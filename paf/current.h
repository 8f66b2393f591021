/*
 * Plain value blocks shared between the loaders and the reports through PafContext, which holds
 * references to them. A caller puts a record number into currentRin or familyMrin, and the loader
 * fills the other members. Nothing here clears a block between loads.
 */
#pragma once
// The current individual and the current family: what the loaders leave for the reports.
#include <string>

#include "paf/date.h"

struct CurrentIndividual {
    int currentRin = 0;  // input of loadIndividual
    std::string currentNameSurnameFirst, currentNameGivenFirst, currentName;
    std::string currentIdNumber;  // 10 characters
    char currentSex = 0;
    int currentParentsMrin = 0;
    int currentMrin = 0;
    std::string birthText, christeningText, deathText, burialText;
    std::string birthPlace1, birthPlace2, christeningPlace1, christeningPlace2;
    std::string deathPlace1, deathPlace2, burialPlace1, burialPlace2;
    // decodePafDate fills such parts together with a text. The text leaves out secondYear, so that
    // value can be had only from here.
    EventDateParts birth, christening, death, burial;
    int deathOrBurialSeen = 0;
};

struct CurrentFamily {
    int familyMrin = 0;  // input of loadFamily
    // 0 is the header record's number and fails isPerson, so these start out naming nobody.
    int fatherRin = 0, motherRin = 0;
    int fatherNextMrin = 0, motherNextMrin = 0;
    std::string marriageText;
    EventDateParts marriage;
    std::string marriagePlace1, marriagePlace2;
    // The parents' texts are strings of their own, so a change to CurrentIndividual does not alter
    // them.
    std::string fatherName, fatherIdNumber;
    std::string fatherBirthText, fatherChristeningText, fatherDeathText, fatherBurialText;
    std::string fatherBirthPlace1, fatherBirthPlace2, fatherChristeningPlace1,
        fatherChristeningPlace2, fatherDeathPlace1, fatherDeathPlace2, fatherBurialPlace1,
        fatherBurialPlace2;
    std::string motherName, motherIdNumber;
    std::string motherBirthText, motherChristeningText, motherDeathText, motherBurialText;
    std::string motherBirthPlace1, motherBirthPlace2, motherChristeningPlace1,
        motherChristeningPlace2, motherDeathPlace1, motherDeathPlace2, motherBurialPlace1,
        motherBurialPlace2;
};
