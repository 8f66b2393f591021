// Report files that cannot be opened or written: the file and the reason on the status line,
// the switch off, and the run going on; and a fatal error that still keeps the colours.
#include <gtest/gtest.h>

#include "core/control.h"
#include "frame/top_level.h"
#include "output/output_files.h"
#include "output/output_options.h"
#include "output/router.h"
#include "platform/fatal.h"
#include "tests/frame/frame_fixture.h"
#include "tests/output/output_rig.h"
#include "tools/gedcom2paf/builder.h"

namespace fs = std::filesystem;

namespace {

// The host file system, except that every file opened for appending refuses its writes.
class FullDisk : public HostFileSystem {
  public:
    using HostFileSystem::HostFileSystem;
    std::unique_ptr<AppendFile> openAppend(std::string_view dosPath,
                                           ReportEncoding encoding) override {
        struct Refusing : AppendFile {
            std::unique_ptr<AppendFile> real;
            void write(std::string_view) override {
                throw FatalError("write", "/disk/full", "No space left on device");
            }
            void flush() override {
                throw FatalError("write", "/disk/full", "No space left on device");
            }
        };
        auto file = std::make_unique<Refusing>();
        file->real = HostFileSystem::openAppend(dosPath, encoding);
        return file;
    }
};

TEST(ReportFileFaults, AnOutputFolderRemovedDuringTheRun) {
    SpoolRig<> r;
    toggleAsciiFile(r.p);
    togglePrinter(r.p);
    writeAsciiLine(r.p, "before");
    printLine(r.p, "before");
    toggleAsciiFile(r.p);
    toggleAsciiFile(r.p);  // off: KINSCOPE.OUT closed
    togglePrinter(r.p);
    togglePrinter(r.p);  // off
    EXPECT_EQ(r.rig.dir.read("out/KINSCOPE.OUT"), "before\r\n");
    fs::remove_all(r.rig.dir.path() / "out");

    const std::string missing = "not opened: No such file or directory";
    toggleAsciiFile(r.p);
    EXPECT_EQ(r.p.settings.asciiFileMode, 0);
    EXPECT_EQ(r.status(), "KINSCOPE.OUT " + missing);
    EXPECT_EQ(r.rig.screen.cell(25, 5).attr, ALERT_ATTRIBUTE);
    EXPECT_EQ(r.statusAtNextKey(), "KINSCOPE.OUT " + missing);
    toggleSpreadsheetFile(r.p);
    EXPECT_EQ(r.p.settings.spreadsheetFileOn, 0);
    EXPECT_EQ(r.statusAtNextKey(), "KINSCOPE.DTA " + missing);
    togglePrinter(r.p);
    EXPECT_EQ(r.p.settings.printerMode, 0) << "the spool's folder is gone: not printed into";
    EXPECT_EQ(r.statusAtNextKey(), "LPT1.PRN " + missing);

    // The run goes on: a report line still reaches the screen.
    r.p.out.echoToScreen = 1;
    r.p.out.outputLine = "still here";
    emitLine(r.p);
    EXPECT_EQ(r.rig.row(1), "still here");
    EXPECT_FALSE(fs::exists(r.rig.dir.path() / "out"));
}

// The single key chooses the ASCII file, whose folder "gone" was never made. The menu then redraws
// and asks for another key, so KeyScriptEnded is the expected end of the run and the screen can be
// examined as the user would see it.
TEST(ReportFileFaults, TheOptionsMenuStillNamesTheFileAfterItsRedraw) {
    TestRig rig({"2"});
    rig.program.settings.outputPath = rig.dir.str() + "/gone/";
    EXPECT_THROW(runOutputOptions(rig.program), KeyScriptEnded);
    EXPECT_EQ(rig.row(25).substr(4), "KINSCOPE.OUT not opened: No such file or directory");
    EXPECT_EQ(rig.program.settings.asciiFileMode, 0);
    EXPECT_EQ(rig.row(4).substr(25, 28), " 2 File  (ASCII file)...OFF ");
}

TEST(ReportFileFaults, AFailedWriteSwitchesTheOutputOffAndTheReportGoesOn) {
    SpoolRig<FullDisk> r;
    r.p.settings.asciiFileMode = 1;
    r.p.settings.spreadsheetFileOn = 1;
    r.p.settings.printerMode = 1;
    r.p.out.echoToScreen = 1;
    r.p.out.echoToPrinter = 1;
    r.p.out.outputLine = "first line";
    emitLine(r.p);
    EXPECT_EQ(r.p.settings.asciiFileMode, 0);
    EXPECT_EQ(r.p.settings.printerMode, 0);
    writeSpreadsheetLine(r.p, "record");
    EXPECT_EQ(r.p.settings.spreadsheetFileOn, 0);
    // Each failed file is named in turn, one a key.
    for (const char* name : {"LPT1.PRN", "KINSCOPE.OUT", "KINSCOPE.DTA"}) {
        EXPECT_EQ(r.statusAtNextKey(),
                  std::string(name) + " not written, switched off: No space left on device");
    }
    r.p.out.outputLine = "second line";
    emitLine(r.p);
    EXPECT_EQ(r.rig.row(2), "second line");
}

// Both the bytes and the line ends decide. "SMITH" is the same in both encodings, yet with CR LF
// it is refused for UTF-8 and with a bare LF it is refused for code page 437. A refused file must
// keep its content byte for byte.
TEST(ReportFileFaults, AFileOfTheOtherEncodingIsNotAppendedTo) {
    struct Case {
        bool utf8;
        std::string existing;
        std::string status;
    };
    const Case cases[] = {
        {true, "M\x9ALLER\r\n", "KINSCOPE.OUT not opened: it holds text that is not UTF-8"},
        {true, "SMITH\r\n", "KINSCOPE.OUT not opened: it holds text that is not UTF-8"},
        {false, "M\xC3\x9CLLER\n",
         "KINSCOPE.OUT not opened: it holds text that is not code page 437"},
        {false, "SMITH\n", "KINSCOPE.OUT not opened: it holds text that is not code page 437"},
    };
    for (const Case& c : cases) {
        SpoolRig<> r;
        // The encoding must be chosen before the toggle, because the existing file is checked
        // against it on opening.
        r.p.options.utf8 = c.utf8;
        r.rig.dir.write("out/KINSCOPE.OUT", c.existing);
        toggleAsciiFile(r.p);
        EXPECT_EQ(r.p.settings.asciiFileMode, 0) << c.existing;
        EXPECT_EQ(r.status(), c.status) << c.existing;
        EXPECT_EQ(r.rig.dir.read("out/KINSCOPE.OUT"), c.existing);
    }
    // The rig's spool is built without an encoding and works in code page 437, so the printer file
    // is held to the same rule as KINSCOPE.OUT.
    SpoolRig<> r;
    r.rig.dir.write("out/LPT1.PRN", "M\xC3\x9CLLER\n");
    togglePrinter(r.p);
    EXPECT_EQ(r.p.settings.printerMode, 0);
    EXPECT_EQ(r.status(), "LPT1.PRN not opened: it holds text that is not code page 437");
}

TEST(ReportFileFaults, Utf8LinesByteForByte) {
    SpoolRig<> r;
    r.p.options.utf8 = true;
    // The rig's own spool was built for code page 437 and does not follow options.utf8, so a
    // second one is made over the same files and folder.
    SpoolPrinter utf8Spool(
        r.files, [&r] { return r.p.settings.outputPath; }, ReportEncoding::Utf8);
    Program& p = r.p;
    // Code page 437 bytes grow in UTF-8: 9A becomes C3 9C, 81 becomes C3 BC, and the line-drawing
    // bytes C4 and B3 become three bytes each.
    const std::string line = "M\x9ALLER, J\x81rgen \xC4\xB3 Z\x81rich";
    const std::string utf8 = "M\xC3\x9CLLER, J\xC3\xBCrgen \xE2\x94\x80\xE2\x94\x82 Z\xC3\xBCrich";
    // Plain ASCII ending in a bare LF counts as UTF-8, so this file is accepted and the new line
    // goes after the old one.
    r.rig.dir.write("out/KINSCOPE.DTA", "\"plain ASCII\"\n");
    ASSERT_TRUE(openAsciiFile(p));
    ASSERT_TRUE(openSpreadsheetFile(p));
    writeAsciiLine(p, line);
    writeAsciiLine(p, "");
    writeSpreadsheetLine(p, line);
    closeOutputFiles(p);
    // Each CR LF shrinks to LF, while the control bytes 0F, 0C and 12 pass through unchanged.
    utf8Spool.send("\x0F" + line + "\r\n\f\r\n\x12\r\n");
    utf8Spool.flush();
    EXPECT_EQ(r.rig.dir.read("out/KINSCOPE.OUT"), utf8 + "\n\n");
    EXPECT_EQ(r.rig.dir.read("out/KINSCOPE.DTA"), "\"plain ASCII\"\n" + utf8 + "\n");
    EXPECT_EQ(r.rig.dir.read("out/LPT1.PRN"), "\x0F" + utf8 + "\n\f\n\x12\n")
        << "form feed and condensed print stay for kinscope-pdf";
}

TEST(ReportFileFaults, AFatalErrorStillKeepsTheColoursOfTheRun) {
    TestRig rig({std::string(1, KEY_ENTER), std::string(1, KEY_ENTER), "Y", "8", "5"});
    rig.installDataFiles();
    const BuildReport built = buildPafDatabase("0 HEAD\n0 @I1@ INDI\n1 NAME Ann /Lee/\n0 TRLR\n",
                                               rig.dir.path() / "paf", {});
    ASSERT_TRUE(built.built) << built.error;
    // The stored colours differ from the ones typed below, so the last check can tell a saved
    // change from a record left alone.
    storeSettings(rig, rig.dir.str() + "/paf/", rig.dir.str() + "/", " 14, 0, 2");
    typeAnswer(rig, "15,1,0");
    rig.keyboard.push("8");  // help, whose file cannot be read
    // A folder under the help file's name exists but cannot be read as a file, which forces the
    // fatal error. The file has to go first, or the folder could not take its name.
    fs::remove(rig.dir.path() / "KINSCOPE.HLP");
    fs::create_directory(rig.dir.path() / "KINSCOPE.HLP");
    EXPECT_THROW(runProgram(rig.program), FatalError);
    // The record is read after the exception has left runProgram, so the new colours must have
    // been saved while the error was on its way out.
    EXPECT_EQ(storedRecord(rig, CFN_COLOR_RECORD), cfnRecord(" 15, 1, 0"));
}

}  // namespace
