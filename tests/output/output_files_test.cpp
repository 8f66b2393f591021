#include "output/output_files.h"

#include <gtest/gtest.h>

#include "core/display_state.h"
#include "tests/output/output_rig.h"

namespace {

TEST(OutputFiles, LinesAreAppendedWithCrLfFromTheEndOfFileMark) {
    struct Case {
        const char* what;
        std::string existing;  // empty: no file before
        std::string expected;
    } cases[] = {
        {"new file", "", "one\r\ntwo\r\n"},
        {"existing text stays", "old\r\n", "old\r\none\r\ntwo\r\n"},
        {"writing starts at the mark", "old\r\n\x1A", "old\r\none\r\ntwo\r\n"},
        {"first of several marks", "old\x1Atail\x1A", "oldone\r\ntwo\r\n"},
        {"a mark far from the end stays", "a\x1A" + std::string(300, 'x'),
         "a\x1A" + std::string(300, 'x') + "one\r\ntwo\r\n"},
    };
    for (const Case& c : cases) {
        for (const char* name : {ASCII_FILE_NAME, SPREADSHEET_FILE_NAME}) {
            OutputRig r;
            // An empty text leaves the file absent, so the open has to create it.
            if (!c.existing.empty()) r.rig.dir.write(name, c.existing);
            bool ascii = std::string(name) == ASCII_FILE_NAME;
            ascii ? openAsciiFile(r.p) : openSpreadsheetFile(r.p);
            for (const char* text : {"one", "two"}) {
                ascii ? writeAsciiLine(r.p, text) : writeSpreadsheetLine(r.p, text);
            }
            closeOutputFiles(r.p);
            EXPECT_EQ(r.rig.dir.read(name), c.expected) << c.what << " " << name;
        }
    }
}

TEST(OutputFiles, FilesLiveInTheOutputPathAndReopeningKeepsTheirText) {
    OutputRig r;
    // The extra file is there to make the directory exist. outputPath then names it in upper case
    // with backslashes, and the report is still expected in "out".
    r.rig.dir.write("out/keep.txt", "");
    r.p.settings.outputPath = r.rig.dir.str() + "\\OUT\\";
    openAsciiFile(r.p);
    writeAsciiLine(r.p, "first report");
    closeAsciiFile(r.p);
    openAsciiFile(r.p);
    writeAsciiLine(r.p, "second report");
    closeAsciiFile(r.p);
    EXPECT_EQ(r.rig.dir.read("out/KINSCOPE.OUT"), "first report\r\nsecond report\r\n");
    // asciiFileExists looks in the rig's top directory, where nothing may appear while outputPath
    // points elsewhere.
    EXPECT_FALSE(r.asciiFileExists());
}

TEST(OutputFiles, AFileThatCannotBeOpenedIsNamedOnTheStatusLine) {
    OutputRig r;
    r.p.settings.outputPath = r.rig.dir.str() + "\\NO\\SUCH\\";
    EXPECT_FALSE(openAsciiFile(r.p));
    EXPECT_EQ(r.rig.row(25).substr(4), "KINSCOPE.OUT not opened: No such file or directory");
    EXPECT_FALSE(openSpreadsheetFile(r.p));
    EXPECT_EQ(r.rig.row(25).substr(4), "KINSCOPE.OUT not opened: No such file or directory")
        << "the first alert stays until a key has been read with it shown";
    r.keys.push(2, "x");
    r.p.io.keyboard.readKey();
    r.p.io.keyboard.readKey();
    EXPECT_EQ(r.rig.row(25).substr(4), "KINSCOPE.DTA not opened: No such file or directory");
    EXPECT_EQ(r.rig.screen.cell(25, 5).attr, ALERT_ATTRIBUTE);
}

// The lines wait in buffers, but never while the program waits for the user: a key read or
// a timed pause finds them in the files.
TEST(OutputFiles, EveryWaitForTheUserFindsTheLinesWrittenInTheFiles) {
    // Reads the files straight from disk at a key read. OutputRig::asciiFile would not do here: it
    // flushes first and would hide lines still waiting in a buffer.
    struct FileReadingKeyboard : Keyboard {
        explicit FileReadingKeyboard(const TempDir& dir) : dir(dir) {}
        std::string readKey() override {
            seen.push_back(dir.read(ASCII_FILE_NAME) + "|" + dir.read(SPREADSHEET_FILE_NAME));
            return "\r";
        }
        const TempDir& dir;
        std::vector<std::string> seen;
    };
    struct FileReadingClock : FixedClock {
        explicit FileReadingClock(const TempDir& dir) : dir(dir) {}
        void wait(int) override { seen.push_back(dir.read(ASCII_FILE_NAME)); }
        const TempDir& dir;
        std::vector<std::string> seen;
    };
    TestRig rig;
    FileReadingKeyboard keys(rig.dir);
    FileReadingClock clock(rig.dir);
    Program p{Platform{rig.screen, keys, rig.bell, clock, rig.memory, rig.files, rig.printer}};
    p.settings.outputPath = rig.dir.str() + "\\";
    openAsciiFile(p);
    openSpreadsheetFile(p);
    writeAsciiLine(p, "report");
    writeSpreadsheetLine(p, "a,b");
    // The doubles flush nothing themselves, so the lines have to be in the files before the
    // double's own readKey runs.
    p.io.keyboard.readKey();
    // Another line after the key read shows that buffers are written out at a later wait too, not
    // just at the first.
    writeAsciiLine(p, "more");
    p.io.clock.wait(2);
    ASSERT_EQ(keys.seen.size(), 1u);
    EXPECT_EQ(keys.seen[0], "report\r\n|a,b\r\n");
    ASSERT_EQ(clock.seen.size(), 1u);
    EXPECT_EQ(clock.seen[0], "report\r\nmore\r\n");
}

TEST(OutputFiles, PrinterLinesEndInCrLf) {
    OutputRig r;
    printLine(r.p, "Smith");
    printLine(r.p, "");
    EXPECT_EQ(r.printed(), "Smith\r\n\r\n");
}

}  // namespace
