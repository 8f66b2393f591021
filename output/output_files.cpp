#include "output/output_files.h"

#include <memory>
#include <string>

#include "core/status_line.h"
#include "output/output_context.h"
#include "platform/fatal.h"
#include "platform/report_encoding.h"

namespace {

constexpr char FORM_FEED = 12;
constexpr const char* NOT_OPENED = " not opened: ";
constexpr const char* NOT_WRITTEN = " not written, switched off: ";
constexpr const char* IN_USE = " is in use by another KINSCOPE run";
constexpr const char* PARTIAL_CUT = " ended inside a character; the broken end was cut off";

// The bytes that would break a report file's lines or hide its text, made blanks where they
// stand.
void blankControlBytes(std::string& bytes) {
    constexpr char NUL = 0, LINE_FEED = 10, CARRIAGE_RETURN = 13, END_OF_FILE_MARK = 26;
    for (char& c : bytes) {
        if (c == NUL || c == LINE_FEED || c == CARRIAGE_RETURN || c == FORM_FEED ||
            c == END_OF_FILE_MARK)
            c = ' ';
    }
}

ReportEncoding encodingOf(const OutputContext& p) {
    return p.options.utf8 ? ReportEncoding::Utf8 : ReportEncoding::Cp437;
}

// A file that cannot be used is named on the status line; the run goes on without it.
// Several at once are named in turn.
void alert(OutputContext& p, std::string text) {
    queueAlert(p, std::move(text));
}

// The alert for a file that failed: held by another run, or the step that failed and why.
std::string failureAlert(const char* name, const char* step, const FatalError& error) {
    if (dynamic_cast<const FileInUse*>(&error) != nullptr) return name + std::string(IN_USE);
    return name + std::string(step) + failureReason(error);
}

// False, with the alert shown, when the file cannot be opened, another run holds it, or it
// holds text of the other encoding (it is then left as it is).
bool openFile(OutputContext& p, std::unique_ptr<AppendFile>& file, const char* name) {
    const std::string path = p.settings.outputPath + name;
    try {
        file = p.io.files.openAppend(path, encodingOf(p));
    } catch (const FatalError& error) {
        alert(p, failureAlert(name, NOT_OPENED, error));
        return false;
    }
    if (file->partialCharacterCut()) alert(p, name + std::string(PARTIAL_CUT));
    return true;
}

// A switch that is on always has its file open; opening here keeps that true even when a
// switch was set without going through the output options. A failure switches it off.
// mode: the file's switch in the settings (the ASCII file's mode or the spreadsheet file's
// flag), switched off when the file fails.
template <typename Switch>
void writeLine(OutputContext& p, std::unique_ptr<AppendFile>& file, const char* name, Switch& mode,
               std::string_view text) {
    try {
        if (!file && !openFile(p, file, name)) {
            mode = Switch{};
            return;
        }
        // Built in a text kept from line to line: a report writes thousands of lines.
        std::string& bytes = p.outputFiles.lineBytes;
        bytes.assign(text);
        blankControlBytes(bytes);
        bytes += LINE_END;
        if (encodingOf(p) == ReportEncoding::Cp437) {
            file->write(bytes);
        } else {
            file->write(encodeReportText(bytes, ReportEncoding::Utf8));
        }
    } catch (const FatalError& error) {
        file.reset();
        mode = Switch{};
        alert(p, failureAlert(name, NOT_WRITTEN, error));
    }
}

// Held-back lines that cannot be written switch their output off, as a failed write does.
template <typename Switch>
void flushFile(OutputContext& p, std::unique_ptr<AppendFile>& file, const char* name,
               Switch& mode) {
    if (!file) return;
    try {
        file->flush();
    } catch (const FatalError& error) {
        file.reset();
        mode = Switch{};
        alert(p, failureAlert(name, NOT_WRITTEN, error));
    }
}

// The last lines are written before the file is let go, so a failure is reported.
template <typename Switch>
void closeFile(OutputContext& p, std::unique_ptr<AppendFile>& file, const char* name,
               Switch& mode) {
    flushFile(p, file, name, mode);
    file.reset();
}

// A printer that fails is let go and switched off; the report goes on without it.
void printerFailed(OutputContext& p, const FatalError& error) {
    p.io.printer.close();
    p.io.printer.setLineWidth(PRINTER_NARROW_WIDTH);
    p.settings.printerMode = 0;
    alert(p, failureAlert(PRINTER_SPOOL_NAME, NOT_WRITTEN, error));
}

// The spool, opened for the last step, had a broken UTF-8 character cut off its end: said once.
void notePartialCharacterCut(OutputContext& p) {
    if (p.io.printer.takePartialCharacterCut())
        alert(p, PRINTER_SPOOL_NAME + std::string(PARTIAL_CUT));
}

}  // namespace

bool openAsciiFile(OutputContext& p) {
    return openFile(p, p.outputFiles.asciiFile, ASCII_FILE_NAME);
}

void closeAsciiFile(OutputContext& p) {
    closeFile(p, p.outputFiles.asciiFile, ASCII_FILE_NAME, p.settings.asciiFileMode);
}

bool openSpreadsheetFile(OutputContext& p) {
    return openFile(p, p.outputFiles.spreadsheetFile, SPREADSHEET_FILE_NAME);
}

void closeSpreadsheetFile(OutputContext& p) {
    closeFile(p, p.outputFiles.spreadsheetFile, SPREADSHEET_FILE_NAME,
              p.settings.spreadsheetFileOn);
}

void closeOutputFiles(OutputContext& p) {
    closeAsciiFile(p);
    closeSpreadsheetFile(p);
}

void flushReportFiles(OutputContext& p) {
    flushFile(p, p.outputFiles.asciiFile, ASCII_FILE_NAME, p.settings.asciiFileMode);
    flushFile(p, p.outputFiles.spreadsheetFile, SPREADSHEET_FILE_NAME,
              p.settings.spreadsheetFileOn);
    flushPrinter(p);
}

void flushPrinter(OutputContext& p) {
    try {
        p.io.printer.flush();
    } catch (const FatalError& error) {
        printerFailed(p, error);
    }
}

void writeAsciiLine(OutputContext& p, std::string_view text) {
    writeLine(p, p.outputFiles.asciiFile, ASCII_FILE_NAME, p.settings.asciiFileMode, text);
}

void writeSpreadsheetLine(OutputContext& p, std::string_view text) {
    writeLine(p, p.outputFiles.spreadsheetFile, SPREADSHEET_FILE_NAME, p.settings.spreadsheetFileOn,
              text);
}

bool openPrinter(OutputContext& p) {
    try {
        p.io.printer.open();
    } catch (const FatalError& error) {
        alert(p, failureAlert(PRINTER_SPOOL_NAME, NOT_OPENED, error));
        return false;
    }
    notePartialCharacterCut(p);
    return true;
}

namespace {

void sendToPrinter(OutputContext& p, const std::string& bytes) {
    try {
        p.io.printer.send(bytes);
    } catch (const FatalError& error) {
        printerFailed(p, error);
        return;
    }
    notePartialCharacterCut(p);
}

}  // namespace

void printLine(OutputContext& p, std::string_view text) {
    sendToPrinter(p, reportFileText(text) + LINE_END);
}

void printFormFeed(OutputContext& p) {
    sendToPrinter(p, std::string(1, FORM_FEED) + LINE_END);
}

std::string reportFileText(std::string_view text) {
    std::string bytes(text);
    blankControlBytes(bytes);
    return bytes;
}
