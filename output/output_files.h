#pragma once
// KINSCOPE.OUT, KINSCOPE.DTA and the printer as the reports write to them.
#include <string_view>

struct OutputContext;

inline constexpr const char* ASCII_FILE_NAME = "KINSCOPE.OUT";
inline constexpr const char* SPREADSHEET_FILE_NAME = "KINSCOPE.DTA";
inline constexpr const char* LINE_END = "\r\n";

// A file that cannot be opened or written is named on the status line with the reason (each
// failed file in turn): an open gives false, a failed write switches its output off; the run
// goes on either way. A file another KINSCOPE run holds is not opened.
bool openAsciiFile(OutputContext& p);  // outputPath + KINSCOPE.OUT, appended
void closeAsciiFile(OutputContext& p);
bool openSpreadsheetFile(OutputContext& p);
void closeSpreadsheetFile(OutputContext& p);
void closeOutputFiles(OutputContext& p);
// KINSCOPE.OUT, KINSCOPE.DTA and the printer spool get every line written so far. Lines wait
// in buffers otherwise; this runs at every wait for the user, at the end of every report and
// when an output is switched off, so nothing the screen showed as written is missing.
// A file or printer whose lines cannot be written is switched off with the alert, as for a
// failed write.
void flushReportFiles(OutputContext& p);
void flushPrinter(OutputContext& p);
// The report lines: text + CR LF. A NUL (0), line end (10, 13), form feed (12) or end-of-file
// mark (26) in the text, which only database text can bring, is written as a blank: in a report
// file it would hide text, break the line or cut the file at the next append. With --utf8 the
// files get UTF-8 and LF line ends instead.
void writeAsciiLine(OutputContext& p, std::string_view text);
void writeSpreadsheetLine(OutputContext& p, std::string_view text);
bool openPrinter(OutputContext& p);                       // LPT1.PRN, before printing
void printLine(OutputContext& p, std::string_view text);  // to the printer
void printFormFeed(OutputContext& p);                     // character 12 + CR LF to the printer
// The text as report files receive it, the five bytes above made blanks.
std::string reportFileText(std::string_view text);
