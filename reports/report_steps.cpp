#include "reports/report_steps.h"

#include "core/status_line.h"
#include "output/notes_printer.h"
#include "output/output_files.h"
#include "output/pager.h"
#include "output/prompts.h"
#include "output/router.h"
#include "paf/loaders.h"
#include "reports/reports_context.h"

void writeText(ReportsContext& p, const std::string& text) {
    p.io.screen.print(text);
}

void writeLine(ReportsContext& p, const std::string& text) {
    p.io.screen.print(text);
    p.io.screen.newLine();
}

void useTextColor(ReportsContext& p) {
    p.io.screen.setForeground(p.settings.textColor);
}

void useInputColor(ReportsContext& p) {
    p.io.screen.setForeground(p.settings.inputColor);
}

void emitText(ReportsContext& p, const std::string& text) {
    p.out.outputLine = text;
    emitLine(p);
}

bool isIndividual(const ReportsContext& p, int rin) {
    return rin >= 1 && rin <= p.db.individualCount;
}

std::string showRunningTitle(ReportsContext& p, const std::string& notesSuffix) {
    std::string name = p.person.currentName;
    p.display.statusText = p.out.reportTitle + OF_TEXT + name;
    if (p.settings.notesMode > 0) p.display.statusText += notesSuffix;
    showStatusBlinking(p);
    return name;
}

void showClosingTitle(ReportsContext& p, const std::string& name, const std::string& ending) {
    p.display.statusText = p.out.reportTitle + OF_TEXT + name + ending;
    showStatusAlert(p);
}

void printNotesOfLoaded(ReportsContext& p) {
    if (p.settings.notesMode > 0) printNotes(p, 0, p.out.screenLine, p.out.printerLine);
}

void printNotesOf(ReportsContext& p, int rin) {
    if (p.settings.notesMode <= 0) return;
    p.person.currentRin = rin;
    loadIndividual(p.paf());
    printNotesOfLoaded(p);
}

void finalStop(ReportsContext& p) {
    OutputState& o = p.out;
    if (o.screenPage > 1) {
        o.statusFlag = StatusFlag::NoMore;
        pageScreen(p, o.recordCount, o.screenLine, o.screenPage);
    } else {
        o.reply = waitForKey(p);
    }
}

void ejectPrinterPage(ReportsContext& p) {
    if (p.settings.printerMode > 0) printFormFeed(p);
}
