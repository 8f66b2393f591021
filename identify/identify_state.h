#pragma once
// The program-wide values of the Identify dialogs: the RIN lookup of the family reports, the
// Identify menu and its searches.
#include <string>

#include "identify/start_choice.h"
#include "output/answer.h"
#include "output/line_formats.h"

struct IdentifyState {
    StartChoice startChoice = StartChoice::Quit;
    int startRin = 0;
    Answer identifyChoice = Answer::None;
    Answer searchReply = Answer::None;  // None go on, Quit stop, A another string, C continue
    int identifyDateKind = DATES_BIRTH_AND_DEATH;  // also what the date search compares
    std::string searchString;
    int rangeFirstRin = 0;
    int rangeLastRin = 0;
    int wantedYear = 0;
    int wantedMonth = 0;
    int wantedDay = 0;
    std::string dateKindLabel;
    std::string locatingText;
};
