// Appends report lines from the fuzz input to an existing KINSCOPE.OUT or KINSCOPE.DTA from the
// fuzz input, in code page 437 or UTF-8, through the held-back buffer with flushes where the
// input says. A file refused for its encoding must stay as it was; one appended to must hold
// its old text, less at most the end its encoding allows to cut (an end-of-file mark near the
// end, a character cut off), followed by exactly the lines written, their breaking bytes made
// blanks. A partial character cut off is told once.
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_program.h"
#include "output/output_files.h"
#include "platform/report_encoding.h"

namespace {

constexpr unsigned UTF8_FLAG = 1, SPREADSHEET_FLAG = 2;
constexpr char FLUSH_MARK = '\x01';      // a line starting with it flushes the buffers first
constexpr std::size_t REPEAT_SHIFT = 2;  // the rest of the flags: how often each line is written
constexpr std::size_t LONGEST_UTF8_CUT = 3;

// What the files receive for a line: its breaking bytes blanked, the line end, the encoding.
std::string expectedBytes(std::string_view line, ReportEncoding encoding) {
    std::string bytes(line);
    for (char& c : bytes) {
        if (c == '\0' || c == '\n' || c == '\r' || c == '\f' || c == '\x1A') c = ' ';
    }
    return encodeReportText(bytes + LINE_END, encoding);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzProgram fuzz;
    const auto parts = splitInput(inputBytes(data, size), 3);
    const unsigned flags = parts[0].empty() ? 0 : static_cast<unsigned char>(parts[0][0]);
    const std::string_view existing = parts[1];
    const auto encoding = (flags & UTF8_FLAG) != 0 ? ReportEncoding::Utf8 : ReportEncoding::Cp437;
    const bool spreadsheet = (flags & SPREADSHEET_FLAG) != 0;
    const std::size_t repeats = (flags >> REPEAT_SHIFT) + 1;
    const char* name = spreadsheet ? SPREADSHEET_FILE_NAME : ASCII_FILE_NAME;

    Program& p = fuzz.program;
    p.options.utf8 = encoding == ReportEncoding::Utf8;
    p.settings.outputPath = fuzz.folder;
    fuzz.put(name, existing);
    const bool opened = spreadsheet ? openSpreadsheetFile(p) : openAsciiFile(p);
    const std::string path = fuzz.folder + name;
    if (!opened) {
        if (*p.io.files.readWhole(path) != existing) std::abort();  // a refused file changed
        return 0;
    }
    if (spreadsheet) {
        p.settings.spreadsheetFileOn = true;
    } else {
        p.settings.asciiFileMode = 1;
    }

    std::string appended;
    std::string_view lines = parts[2];
    while (!lines.empty()) {
        const std::size_t end = std::min(lines.find('\n'), lines.size());
        const std::string_view line = lines.substr(0, end);
        lines.remove_prefix(std::min(end + 1, lines.size()));
        if (!line.empty() && line.front() == FLUSH_MARK) flushReportFiles(p);
        for (std::size_t k = 0; k < repeats; ++k) {
            spreadsheet ? writeSpreadsheetLine(p, line) : writeAsciiLine(p, line);
            appended += expectedBytes(line, encoding);
        }
    }
    closeOutputFiles(p);

    const std::string after = *p.io.files.readWhole(path);
    if (after.size() < appended.size() ||
        after.compare(after.size() - appended.size(), appended.size(), appended) != 0)
        std::abort();  // the lines are not what was written
    const std::string_view kept = std::string_view(after).substr(0, after.size() - appended.size());
    if (existing.substr(0, kept.size()) != kept) std::abort();  // old text changed
    const std::size_t cut = existing.size() - kept.size();
    const bool cutTold = !p.display.waitingAlerts.empty();
    if (encoding == ReportEncoding::Cp437) {
        // Cut at the first end-of-file mark within the last part of the old text, if any.
        const std::size_t window =
            existing.size() > END_MARK_WINDOW ? existing.size() - END_MARK_WINDOW : 0;
        const std::size_t mark = existing.find('\x1A', window);
        if ((mark == std::string_view::npos ? 0 : existing.size() - mark) != cut || cutTold)
            std::abort();
    } else if (cut > LONGEST_UTF8_CUT || cutTold != (cut > 0) ||
               (cutTold && p.display.waitingAlerts.size() != 1)) {
        std::abort();
    }
    return 0;
}
