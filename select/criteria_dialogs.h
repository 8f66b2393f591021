#pragma once
// The questions that collect the values of a criterion: search strings, the living choice and
// the birth-year range. Each runs after the RIN-limit question; "Q" leaves statusFlag at Abandon,
// which takes the Sort screen back to the Select screen.
struct SelectContext;

void askNameStrings(SelectContext& p);   // choice 3
void askPlaceStrings(SelectContext& p);  // choice 8
void askLivingChoice(SelectContext& p);  // choice 6: all, males or females
void askBirthYears(SelectContext& p);    // choice 7
