#pragma once
// The program's spine: start-up, the main loop and the way out.
struct Program;

// The whole program. Returns the process exit status (0 after the goodbye screen).
int runProgram(Program& p);
// The re-entry point: resets the run-state, shows the top menu and runs the chosen action,
// for ever; it ends only by a QuitProgram or EndProgram transfer.
void returnToTopMenu(Program& p);
void quitProgram(Program& p);  // closes every file, then goodbye
void goodbye(Program& p, bool configurationRead);
