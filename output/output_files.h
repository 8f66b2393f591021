#pragma once
// KINSCOPE.OUT, KINSCOPE.DTA and the printer as the reports write to them.
#include <string_view>

struct Program;

inline constexpr const char* ASCII_FILE_NAME = "KINSCOPE.OUT";
inline constexpr const char* SPREADSHEET_FILE_NAME = "KINSCOPE.DTA";
inline constexpr const char* LINE_END = "\r\n";

// A file that cannot be opened or written is named on the status line with the reason: an
// open gives false, a failed write switches its output off; the run goes on either way.
bool openAsciiFile(Program& p);  // outputPath + KINSCOPE.OUT, appended
void closeAsciiFile(Program& p);
bool openSpreadsheetFile(Program& p);
void closeSpreadsheetFile(Program& p);
void closeOutputFiles(Program& p);
void writeAsciiLine(Program& p, std::string_view text);        // text + CR LF
void writeSpreadsheetLine(Program& p, std::string_view text);  // text + CR LF
bool openPrinter(Program& p);                                  // LPT1.PRN, before printing
void printLine(Program& p, std::string_view text);             // to the printer, text + CR LF
