#pragma once
// The program's spine: start-up, the main loop and the way out.
struct Program;

// The whole program. Returns the process exit status (0 after the goodbye screen).
int runProgram(Program& p);
// The re-entry point: resets the run-state, shows the top menu and runs the chosen action,
// for ever; it ends only by a QuitProgram or EndProgram transfer.
[[noreturn]] void returnToTopMenu(Program& p);
// Both end the program (EndProgram, which runProgram catches) after the goodbye screen.
[[noreturn]] void quitProgram(Program& p);  // closes every file, then goodbye
// The colours are stored only when the configuration was read (not from a welcome screen).
[[noreturn]] void goodbye(Program& p, bool configurationRead);
