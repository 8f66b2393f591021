#pragma once
// The questions that collect the values of a criterion: search strings, the living choice and
// the birth-year range. Each runs after the RIN-limit question; those that take "Q" return
// Abandon after it, which skips the Sort screen and brings the Select screen back.
#include "core/status_flag.h"

struct SelectContext;

StatusFlag askNameStrings(SelectContext& p);   // choice 3
StatusFlag askPlaceStrings(SelectContext& p);  // choice 8
void askLivingChoice(SelectContext& p);        // choice 6: all, males or females
StatusFlag askBirthYears(SelectContext& p);    // choice 7
