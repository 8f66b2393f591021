#pragma once
// The Select/Sort run: selection pass, sort, list pass ("Go" in the output options).
struct Program;

void selectSortRun(Program& p);  // never returns
