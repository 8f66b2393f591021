#pragma once
// Start-up step 5: the paths and colours kept in KINSCOPE.CFN.
struct Program;

// Reads records 1-3, then confirms the paths or asks for them.
void loadConfiguration(Program& p);
