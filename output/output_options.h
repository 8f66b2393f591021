#pragma once
// The output-options menu and its three toggles.
struct Program;

void runOutputOptions(Program& p);  // never returns
void togglePrinter(Program& p);
void toggleAsciiFile(Program& p);
void toggleSpreadsheetFile(Program& p);
