#pragma once
// Small steps the four family reports share: dialog text on the screen, report lines through
// emitLine, the running and closing status, the notes of a person and the report's end.
#include <string>

struct ReportsContext;

inline constexpr const char* OF_TEXT = " of ";

// Dialog text on the screen only, in the current colours.
void writeText(ReportsContext& p, const std::string& text);
void writeLine(ReportsContext& p, const std::string& text = {});
void useTextColor(ReportsContext& p);
void useInputColor(ReportsContext& p);

// A report line: outputLine = text, then emitLine.
void emitText(ReportsContext& p, const std::string& text);

// A RIN that names an individual of the database (1..individualCount).
bool isIndividual(const ReportsContext& p, int rin);

// The running title on the status line: reportTitle + " of " + currentName, with the notes
// suffix when notes are on. Returns the name, kept for the closing text.
std::string showRunningTitle(ReportsContext& p, const std::string& notesSuffix);
// The closing text reportTitle + " of " + name + ending, in the alert colours.
void showClosingTitle(ReportsContext& p, const std::string& name, const std::string& ending);

// The notes of the individual just loaded, when notes are on.
void printNotesOfLoaded(ReportsContext& p);
// Loads an individual and prints the notes, when notes are on.
void printNotesOf(ReportsContext& p, int rin);

// The end of a report's output: the last pager stop ("NO more! - ") when the report ran over
// more than one screen page, else a pause.
void finalStop(ReportsContext& p);
// A form feed and a line end to the printer, when it is on.
void ejectPrinterPage(ReportsContext& p);
