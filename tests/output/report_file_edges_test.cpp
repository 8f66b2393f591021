// Report files at the file system's edges: two runs on one output folder, a disk that fills up
// under two and three outputs, a UTF-8 file left ending inside a character, and bytes of the
// text that would break the files.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <set>

#include "output/output_files.h"
#include "output/output_options.h"
#include "output/router.h"
#include "tests/output/output_rig.h"

namespace {

constexpr const char* NAMES[] = {ASCII_FILE_NAME, SPREADSHEET_FILE_NAME, PRINTER_SPOOL_NAME};

void writeToEveryOutput(Program& p, const std::string& line) {
    p.out.echoToScreen = 0;
    p.out.echoToPrinter = 1;
    p.out.outputLine = line;
    emitLine(p);
    if (p.settings.spreadsheetFileOn == 1) writeSpreadsheetLine(p, line);
}

void switchAllOn(Program& p) {
    toggleAsciiFile(p);
    toggleSpreadsheetFile(p);
    togglePrinter(p);
}

// Off by the options menu's steps: the printer through condensed print, which it ends.
void switchAllOff(Program& p) {
    toggleAsciiFile(p);
    toggleAsciiFile(p);
    toggleSpreadsheetFile(p);
    togglePrinter(p);
    togglePrinter(p);
}

// The second run on a folder where the first holds the files is told about each, and its
// outputs stay off; nothing of either run is lost, and once the first lets go the second
// appends after the first's lines.
TEST(TwoRuns, TheSecondIsToldAndBothRunsFilesStayWhole) {
    SpoolRig<> first;
    SpoolRig<> second;
    second.p.settings.outputPath = first.p.settings.outputPath;
    switchAllOn(first.p);
    writeToEveryOutput(first.p, "first run 1");

    const std::string inUse = " is in use by another KINSCOPE run";
    toggleAsciiFile(second.p);
    EXPECT_EQ(second.statusAtNextKey(), ASCII_FILE_NAME + inUse);
    toggleSpreadsheetFile(second.p);
    EXPECT_EQ(second.statusAtNextKey(), SPREADSHEET_FILE_NAME + inUse);
    togglePrinter(second.p);
    EXPECT_EQ(second.statusAtNextKey(), PRINTER_SPOOL_NAME + inUse);
    EXPECT_EQ(second.p.settings.asciiFileMode, 0);
    EXPECT_EQ(second.p.settings.spreadsheetFileOn, 0);
    EXPECT_EQ(second.p.settings.printerMode, 0);
    writeToEveryOutput(second.p, "second run, outputs off");

    writeToEveryOutput(first.p, "first run 2");
    switchAllOff(first.p);
    switchAllOn(second.p);
    writeToEveryOutput(second.p, "second run 1");
    switchAllOff(second.p);

    const std::string bothRuns = crlfLines({"first run 1", "first run 2", "second run 1"});
    EXPECT_EQ(first.rig.dir.read("out/KINSCOPE.OUT"), bothRuns);
    EXPECT_EQ(first.rig.dir.read("out/KINSCOPE.DTA"), bothRuns);
    EXPECT_EQ(
        first.rig.dir.read("out/LPT1.PRN"),
        crlfLines({"first run 1", "first run 2", "\x0F", "\x12", "second run 1", "\x0F", "\x12"}));
}

// Runs body in a child process whose output folder is a tmpfs of the size given, mounted in a
// mount namespace of its own so nothing stays mounted however the child ends; what body
// returns comes back. Nothing when the machine does not allow it (not root, no namespaces).
std::optional<std::string> onASmallDisk(const std::string& folder, const char* size,
                                        const std::function<std::string()>& body) {
    constexpr int NOT_POSSIBLE = 77;
    int result[2];
    if (::pipe(result) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(result[0]);
        const std::string options = std::string("size=") + size;
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0)
            ::_exit(NOT_POSSIBLE);
        const std::string text = body();
        const bool sent =
            ::write(result[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(result[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(result[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(result[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (child < 0 || !WIFEXITED(status) || WEXITSTATUS(status) == NOT_POSSIBLE) return std::nullopt;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    return text;
}

// A disk that fills up while two or three outputs are on: every file that failed is named on
// the status line in turn, and each holds what was written before the disk was full.
TEST(FullDisk, EveryFileThatFailedIsNamed) {
    struct Case {
        const char* what;
        bool printer;
    };
    const Case cases[] = {{"KINSCOPE.OUT and KINSCOPE.DTA", false},
                          {"KINSCOPE.OUT, KINSCOPE.DTA and LPT1.PRN", true}};
    for (const Case& c : cases) {
        SpoolRig<> r;
        const auto seen = onASmallDisk(r.rig.dir.str() + "/out", "64k", [&r, &c] {
            toggleAsciiFile(r.p);
            toggleSpreadsheetFile(r.p);
            if (c.printer) togglePrinter(r.p);
            const std::string line(130, 'x');
            std::string sent;
            for (int k = 0; k < 1000; ++k) {
                writeToEveryOutput(r.p, line);
                sent += line + LINE_END;
            }
            // What the user sees at the next keys, and whether each file holds the start of
            // what was sent to it (the printer's has page headers among the lines).
            std::string report;
            for (std::size_t k = 0; k < std::size(NAMES); ++k) report += r.statusAtNextKey() + "\n";
            for (const char* name : {ASCII_FILE_NAME, SPREADSHEET_FILE_NAME}) {
                const std::string held = r.rig.dir.read(std::string("out/") + name);
                if (sent.compare(0, held.size(), held) != 0)
                    report += std::string(name) + " mixed\n";
            }
            return report;
        });
        if (!seen) GTEST_SKIP() << "a tmpfs needs root and a mount namespace of its own";
        const std::string full = " not written, switched off: No space left on device\n";
        for (const char* name : NAMES) {
            const bool on = c.printer || name != std::string(PRINTER_SPOOL_NAME);
            EXPECT_EQ(seen->find(name + full) != std::string::npos, on) << c.what << ":\n" << *seen;
        }
        EXPECT_EQ(seen->find("mixed"), std::string::npos) << *seen;
    }
}

// A UTF-8 file that ends inside a character (the disk filled up mid-write) has that character
// cut off, with one alert naming the file, and is appended to.
TEST(PartialCharacter, IsCutOffWithOneAlert) {
    for (const char* name : NAMES) {
        SpoolRig<> r(ReportEncoding::Utf8);
        r.rig.dir.write(std::string("out/") + name, "M\xC3\x9C\nJ\xC3");
        const std::string path = std::string("out/") + name;
        if (name == std::string(PRINTER_SPOOL_NAME)) {
            togglePrinter(r.p);
            printLine(r.p, "next");
            flushPrinter(r.p);
        } else if (name == std::string(ASCII_FILE_NAME)) {
            toggleAsciiFile(r.p);
            writeAsciiLine(r.p, "next");
            closeOutputFiles(r.p);
        } else {
            toggleSpreadsheetFile(r.p);
            writeSpreadsheetLine(r.p, "next");
            closeOutputFiles(r.p);
        }
        EXPECT_EQ(r.rig.dir.read(path), "M\xC3\x9C\nJnext\n") << name;
        EXPECT_EQ(r.statusAtNextKey(),
                  std::string(name) + " ended inside a character; the broken end was cut off");
        EXPECT_EQ(r.p.display.waitingAlerts.size(), 1u) << name;
    }
}

// Bytes of database text that would hide text, break a line, start a page or cut the file at
// the next append reach every report file as blanks, in either encoding.
TEST(ReportText, BytesThatWouldBreakTheFilesAreWrittenAsBlanks) {
    const std::string text(
        "a\0b\nc\rd\fe\x1A"
        "f",
        11);
    for (const ReportEncoding encoding : {ReportEncoding::Cp437, ReportEncoding::Utf8}) {
        SpoolRig<> r(encoding);
        switchAllOn(r.p);
        writeToEveryOutput(r.p, text);
        switchAllOff(r.p);
        const std::string lineEnd = encoding == ReportEncoding::Utf8 ? "\n" : "\r\n";
        for (const char* name : {ASCII_FILE_NAME, SPREADSHEET_FILE_NAME}) {
            EXPECT_EQ(r.rig.dir.read(std::string("out/") + name), "a b c d e f" + lineEnd) << name;
        }
        EXPECT_EQ(r.rig.dir.read("out/LPT1.PRN"),
                  "a b c d e f" + lineEnd + "\x0F" + lineEnd + "\x12" + lineEnd);
    }
}

}  // namespace
