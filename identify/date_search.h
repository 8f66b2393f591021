#pragma once
// The date search of the Identify menu.
struct IdentifyContext;

void dateSearch(IdentifyContext& p);
// Compares the candidate date with the wanted one; shows the individual when they agree.
struct CandidateDate {
    int year = 1;
    int month = 1;
    int day = 1;
};
void dateMatches(IdentifyContext& p, CandidateDate candidate);
