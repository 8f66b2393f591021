#pragma once
// Printing an individual's notes and the dialog that switches notes on and off.
struct OutputContext;

// screenLine and printerLine are the caller's counters (in-out). Outside the Select/Sort list
// the reference is taken from the individual record last read.
void printNotes(OutputContext& p, int notesRef, int& screenLine, int& printerLine);
void chooseNotes(OutputContext& p);
