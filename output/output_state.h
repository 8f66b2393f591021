#pragma once
// The state of report output: the line being built, the last key, the sinks' echo switches,
// the screen and printer counters, and the 8-page history of the screen pager.
#include <array>
#include <memory>
#include <string>

#include "core/report_kind.h"
#include "core/status_flag.h"
#include "output/answer.h"
#include "platform/files.h"

inline constexpr int PAGE_HISTORY_SIZE = 8;
inline constexpr int PAGER_LINES = 21;               // screen lines between pager stops
inline constexpr int SUPPRESSED_SCREEN_LINE = -300;  // no stop for the next 321 lines
inline constexpr int PRINTER_PAGE_LINES = 60;

struct OutputState {
    std::string outputLine;
    Answer reply = Answer::None;  // the last key; Quit after the pager or a prompt ends the report
    int echoToScreen = 1;
    int echoToPrinter = 1;
    int screenLine = 0;
    int screenPage = 1;
    int printerLine = 0;
    int printerPage = 1;
    int recordCount = 0;
    StatusFlag statusFlag = StatusFlag::None;
    ReportKind reportKind = ReportKind::None;
    std::string reportTitle;
    std::string subjectName;  // display name of the family report's starting person
};

struct StoredPage {
    int recordCount = 0;
    std::string chars;  // screen rows 2..23, 80 columns each
    std::string attrs;
};

// Kept for the whole run: the history survives from report to report.
struct PageHistory {
    std::array<StoredPage, PAGE_HISTORY_SIZE + 1> entries{};  // entries 1..8
    int pagesStored = 0;
    int pageShown = 0;
};

// KINSCOPE.OUT and KINSCOPE.DTA while they are switched on.
struct OutputFiles {
    std::unique_ptr<AppendFile> asciiFile;
    std::unique_ptr<AppendFile> spreadsheetFile;
    std::string lineBytes;  // the line being written, its room kept from line to line
};
