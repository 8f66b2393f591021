#pragma once
// KINSCOPE.OUT, KINSCOPE.DTA and the printer as the reports write to them.
#include <string_view>

struct Program;

inline constexpr const char* ASCII_FILE_NAME = "KINSCOPE.OUT";
inline constexpr const char* SPREADSHEET_FILE_NAME = "KINSCOPE.DTA";
inline constexpr const char* LINE_END = "\r\n";

void openAsciiFile(Program& p);  // outputPath + KINSCOPE.OUT, appended
void closeAsciiFile(Program& p);
void openSpreadsheetFile(Program& p);
void closeSpreadsheetFile(Program& p);
void closeOutputFiles(Program& p);
void writeAsciiLine(Program& p, std::string_view text);        // text + CR LF
void writeSpreadsheetLine(Program& p, std::string_view text);  // text + CR LF
void printLine(Program& p, std::string_view text);             // to the printer, text + CR LF
