#include "output/report_headers.h"

#include <cstdio>

#include "core/number_text.h"
#include "output/output_context.h"
#include "output/output_files.h"

namespace {

constexpr int NARROW_MODE = 1;  // printerMode / asciiFileMode 1: 80 columns
constexpr int WIDE_MODE = 2;    // 130 columns
constexpr int NARROW_RULE_WIDTH = 79;
constexpr int WIDE_RULE_WIDTH = 129;
// Values the line counter takes after a header. They stand three above the lines printed: a list
// header prints six, a report header four.
constexpr int LIST_HEADER_LINE = 9;
constexpr int REPORT_HEADER_LINE = 7;

std::string rule(int width) {
    return std::string(static_cast<std::size_t>(width), '-');
}

// The printer title line of the family reports and Identify, in either width.
std::string printerTitleLine(OutputContext& p, int page) {
    return " " + p.out.reportTitle + "  " + p.db.databaseTitle + "  " + headerDate(p) + "   Page " +
           printedNumber(page) + "       " + p.out.subjectName;
}

}  // namespace

std::string headerDate(OutputContext& p) {
    CalendarDate d = p.io.clock.today();
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", d.month, d.day, d.year);
    return text;
}

void writeReportHeader(OutputContext& p) {
    if (p.settings.printerMode > 0) printPageHeader(p, p.out.printerLine, p.out.printerPage);
    if (p.settings.asciiFileMode > 0) {
        writeAsciiLine(p, "");
        writeAsciiLine(p, "");
        writeAsciiLine(p, " " + p.out.reportTitle + "    " + p.db.databaseTitle + "    " +
                              headerDate(p) + "             " + p.out.subjectName);
        writeAsciiLine(p, rule(NARROW_RULE_WIDTH));
    }
}

void printPageHeader(OutputContext& p, int& line, int page) {
    printLine(p, "");
    printLine(p, "");
    const bool list = p.out.reportKind == ReportKind::SelectSort;
    if (p.settings.printerMode == NARROW_MODE) {
        if (list) {
            printLine(p, "Select " + p.headings.selectDescription + "     " + headerDate(p));
            printLine(p, "Sort " + p.headings.sortDescription + "     Page " + printedNumber(page));
            printLine(p, p.headings.heading80);
            line = LIST_HEADER_LINE;
        } else {
            printLine(p, printerTitleLine(p, page));
            line = REPORT_HEADER_LINE;
        }
        printLine(p, rule(NARROW_RULE_WIDTH));
    } else if (p.settings.printerMode == WIDE_MODE) {
        // The wide list header leaves out the words "Select " and "Sort ".
        if (list) {
            printLine(p, p.headings.selectDescription + "     " + headerDate(p));
            printLine(p, p.headings.sortDescription + "     Page " + printedNumber(page));
            printLine(p, p.headings.heading130);
            line = LIST_HEADER_LINE;
        } else {
            printLine(p, printerTitleLine(p, page));
            line = REPORT_HEADER_LINE;
        }
        printLine(p, rule(WIDE_RULE_WIDTH));
    }
}

void showListHeading(OutputContext& p, int& line) {
    Screen& screen = p.io.screen;
    screen.clear();
    screen.setForeground(p.settings.inputColor);
    screen.print(p.headings.heading80);
    screen.newLine();
    screen.setForeground(p.settings.textColor);
    line = 1;
}

void writeListFileHeader(OutputContext& p) {
    const PafDatabase& db = p.db;
    writeAsciiLine(p, " ");
    writeAsciiLine(p, " ");
    if (!db.submitterName.empty()) writeAsciiLine(p, "PAF data prepared by: " + db.submitterName);
    std::string address;
    if (!db.submitterAddress1.empty()) {
        address = db.submitterAddress1 + "  " + db.submitterAddress2 + "   " + db.submitterAddress3;
    }
    address += db.submitterAddress4.empty() ? " " : "    " + db.submitterAddress4;
    writeAsciiLine(p, address + "   " + headerDate(p));
    if (p.settings.asciiFileMode == NARROW_MODE) {
        writeAsciiLine(p, p.headings.heading80);
        writeAsciiLine(p, rule(NARROW_RULE_WIDTH));
    } else if (p.settings.asciiFileMode == WIDE_MODE) {
        writeAsciiLine(p, p.headings.heading130);
        writeAsciiLine(p, rule(WIDE_RULE_WIDTH));
    }
}
