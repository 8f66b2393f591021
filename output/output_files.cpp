#include "output/output_files.h"

#include <memory>
#include <string>

#include "core/program.h"
#include "platform/fatal.h"

namespace {

constexpr char FORM_FEED = 12;

void openFile(Program& p, std::unique_ptr<AppendFile>& file, const char* name) {
    std::string path = p.settings.outputPath + name;
    file = p.io.files.openAppend(path);
    if (!file) throw FatalError("open for appending", path);
}

// A switch that is on always has its file open; opening here keeps that true even when a
// switch was set without going through the output options.
void writeLine(Program& p, std::unique_ptr<AppendFile>& file, const char* name,
               std::string_view text) {
    if (!file) openFile(p, file, name);
    file->write(reportFileText(text) + LINE_END);
}

}  // namespace

void openAsciiFile(Program& p) {
    openFile(p, p.outputFiles.asciiFile, ASCII_FILE_NAME);
}

void closeAsciiFile(Program& p) {
    p.outputFiles.asciiFile.reset();
}

void openSpreadsheetFile(Program& p) {
    openFile(p, p.outputFiles.spreadsheetFile, SPREADSHEET_FILE_NAME);
}

void closeSpreadsheetFile(Program& p) {
    p.outputFiles.spreadsheetFile.reset();
}

void closeOutputFiles(Program& p) {
    closeAsciiFile(p);
    closeSpreadsheetFile(p);
}

void writeAsciiLine(Program& p, std::string_view text) {
    writeLine(p, p.outputFiles.asciiFile, ASCII_FILE_NAME, text);
}

void writeSpreadsheetLine(Program& p, std::string_view text) {
    writeLine(p, p.outputFiles.spreadsheetFile, SPREADSHEET_FILE_NAME, text);
}

void printLine(Program& p, std::string_view text) {
    p.io.printer.send(reportFileText(text) + LINE_END);
}

void printFormFeed(Program& p) {
    p.io.printer.send(std::string(1, FORM_FEED) + LINE_END);
}

std::string reportFileText(std::string_view text) {
    constexpr char LINE_FEED = 10, CARRIAGE_RETURN = 13, END_OF_FILE_MARK = 26;
    std::string bytes(text);
    for (char& c : bytes) {
        if (c == LINE_FEED || c == CARRIAGE_RETURN || c == FORM_FEED || c == END_OF_FILE_MARK)
            c = ' ';
    }
    return bytes;
}
