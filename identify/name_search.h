#pragma once
// The name-string search, for the Identify menu and for the RIN lookup of the family reports.
struct IdentifyContext;

void nameSearch(IdentifyContext& p);
