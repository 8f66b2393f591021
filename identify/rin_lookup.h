#pragma once
// How a family report obtains its starting individual.
struct Program;

// The RIN-lookup menu; returns startChoice (0 quit, 1 RIN known, 2 RIN list shown, 3 name
// search run, 4 Format outputs, 5 help).
int rinLookupMenu(Program& p);
// The starting-RIN prompt; returns startRin (0 means quit), always within 1..individualCount
// otherwise, and sets subjectName.
int askStartRin(Program& p);
