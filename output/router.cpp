#include "output/router.h"

#include "core/control.h"
#include "output/output_context.h"
#include "output/output_files.h"
#include "output/pager.h"
#include "output/report_headers.h"

namespace {

constexpr int LAST_KEPT_ROW = STORED_PAGE_FIRST_ROW + STORED_PAGE_ROWS - 1;

bool fileOrPrinterOn(const OutputContext& p) {
    return p.settings.printerMode > 0 || p.settings.asciiFileMode > 0;
}

// Quit at the pager (or left in the reply by a prompt) ends the report: nothing more of it runs.
void abandonOnQuit(const OutputContext& p) {
    if (p.out.reply == Answer::Quit) throw ReturnToTopMenu{};
}

// The pager stop, then a fresh page below the screen heading.
void stopAndStartPage(OutputContext& p, int count, int& line, int& page) {
    pageScreen(p, count, line, page);
    Screen& screen = p.io.screen;
    screen.clear();
    screen.setForeground(p.settings.inputColor);
    showScreenHeading(p);
    screen.setForeground(p.settings.textColor);
    line = fileOrPrinterOn(p) ? SUPPRESSED_SCREEN_LINE : 1;
}

}  // namespace

void emitLine(OutputContext& p) {
    OutputState& o = p.out;
    if (o.echoToScreen == 1) {
        showCountedLine(p, o.outputLine, o.recordCount, o.screenLine, o.screenPage);
    }
    abandonOnQuit(p);
    if (o.echoToPrinter != 0 && p.settings.printerMode > 0) {
        countPrinterLine(p, o.printerLine, o.printerPage);
        printLine(p, o.outputLine);
    }
    if (p.settings.asciiFileMode > 0) writeAsciiLine(p, o.outputLine);
    o.outputLine.clear();
}

void emitLineToPrinterAndFile(OutputContext& p) {
    OutputState& o = p.out;
    // Identify prints the chosen individual here; these lines are not counted on the page.
    if (p.settings.printerMode > 0) printLine(p, o.outputLine);
    if (p.settings.asciiFileMode > 0) writeAsciiLine(p, o.outputLine);
    o.outputLine.clear();
}

void emitBlankLine(OutputContext& p) {
    OutputState& o = p.out;
    showCountedLine(p, "", o.recordCount, o.screenLine, o.screenPage);
    abandonOnQuit(p);
    if (p.settings.printerMode > 0) {
        printLine(p, "");
        countPrinterLine(p, o.printerLine, o.printerPage);
    }
    if (p.settings.asciiFileMode > 0) writeAsciiLine(p, "");
}

void suppressScreenPaging(OutputContext& p) {
    if (fileOrPrinterOn(p)) p.out.screenLine = SUPPRESSED_SCREEN_LINE;
}

void countScreenLine(OutputContext& p, int count, int& line, int& page, int rows) {
    // A stretch without stops (line below 0) runs for a number of lines, however wide; once the
    // pager counts toward a stop, a line counts the rows it takes.
    line += line < 0 ? 1 : rows;
    if (line <= PAGER_LINES) return;
    stopAndStartPage(p, count, line, page);
}

void showCountedLine(OutputContext& p, std::string_view text, int count, int& line, int& page) {
    const int rows = screenRows(text.size());
    Screen& screen = p.io.screen;
    // Below a stop the heading is line 1 and the cursor stands on row line + 1; the last row a
    // line may end on without scrolling is row 23, the last row a stop keeps. Once the screen
    // scrolls (after a stretch without stops) the counted rows stand right above the cursor on
    // row 24, and the stop keeps 22 of them.
    const int lastLine = screen.cursorRow() == SCROLL_ROWS ? STORED_PAGE_ROWS : LAST_KEPT_ROW;
    if (line > 1 && line + rows > lastLine) {
        stopAndStartPage(p, count, line, page);
        if (p.out.reply == Answer::Quit) return;
    }
    screen.print(text);
    screen.newLine();
    countScreenLine(p, count, line, page, rows);
}

void countPrinterLine(OutputContext& p, int& line, int& page) {
    if (line >= PRINTER_PAGE_LINES) {
        printFormFeed(p);
        ++page;
        printPageHeader(p, line, page);
    }
    ++line;
}
