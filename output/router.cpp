#include "output/router.h"

#include "core/control.h"
#include "core/program.h"
#include "output/output_files.h"
#include "output/pager.h"
#include "output/report_headers.h"

namespace {

constexpr const char* FORM_FEED = "\f";

bool fileOrPrinterOn(const Program& p) {
    return p.settings.printerMode > 0 || p.settings.asciiFileMode > 0;
}

// "Q" at the pager (or left in reply by a prompt) ends the report: nothing more of it runs.
void abandonOnQuit(const Program& p) {
    if (p.out.reply == "Q") throw ReturnToTopMenu{};
}

}  // namespace

void emitLine(Program& p) {
    OutputState& o = p.out;
    if (o.echoToScreen == 1) {
        p.io.screen.print(o.outputLine);
        p.io.screen.newLine();
        countScreenLine(p, o.recordCount, o.screenLine, o.screenPage, o.reply);
    }
    abandonOnQuit(p);
    if (o.echoToPrinter != 0 && p.settings.printerMode > 0) {
        countPrinterLine(p, o.printerLine, o.printerPage);
        printLine(p, o.outputLine);
    }
    if (p.settings.asciiFileMode > 0) writeAsciiLine(p, o.outputLine);
    o.outputLine.clear();
}

void emitLineToPrinterAndFile(Program& p) {
    OutputState& o = p.out;
    // Identify prints the chosen individual here; these lines are not counted on the page.
    if (p.settings.printerMode > 0) printLine(p, o.outputLine);
    if (p.settings.asciiFileMode > 0) writeAsciiLine(p, o.outputLine);
    o.outputLine.clear();
}

void emitBlankLine(Program& p) {
    OutputState& o = p.out;
    p.io.screen.newLine();
    countScreenLine(p, o.recordCount, o.screenLine, o.screenPage, o.reply);
    abandonOnQuit(p);
    if (p.settings.printerMode > 0) {
        printLine(p, "");
        countPrinterLine(p, o.printerLine, o.printerPage);
    }
    if (p.settings.asciiFileMode > 0) writeAsciiLine(p, "");
}

void suppressScreenPaging(Program& p) {
    if (fileOrPrinterOn(p)) p.out.screenLine = SUPPRESSED_SCREEN_LINE;
}

void countScreenLine(Program& p, int count, int& line, int& page, std::string& key) {
    ++line;
    if (line <= PAGER_LINES) return;
    pageScreen(p, count, line, page, key);
    Screen& screen = p.io.screen;
    screen.clear();
    screen.setForeground(p.settings.inputColor);
    showScreenHeading(p);
    screen.setForeground(p.settings.textColor);
    line = fileOrPrinterOn(p) ? SUPPRESSED_SCREEN_LINE : 1;
}

void countPrinterLine(Program& p, int& line, int& page) {
    if (line >= PRINTER_PAGE_LINES) {
        printLine(p, FORM_FEED);
        ++page;
        printPageHeader(p, line, page);
    }
    ++line;
}
