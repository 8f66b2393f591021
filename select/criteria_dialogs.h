#pragma once
// The questions that collect the values of a criterion: search strings, the living choice and
// the birth-year range. Each runs after the RIN-limit question; "Q" leaves statusFlag at -1,
// which takes the Sort screen back to the Select screen.
struct Program;

void askNameStrings(Program& p);   // choice 3
void askPlaceStrings(Program& p);  // choice 8
void askLivingChoice(Program& p);  // choice 6: all, males or females
void askBirthYears(Program& p);    // choice 7
