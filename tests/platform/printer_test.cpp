/*
 * Tests the two steps of printing: LineWidthFilter breaks lines that pass the paper width, and
 * SpoolPrinter appends the filtered bytes to a spool file. The filter remembers its column between
 * calls, and the printer asks for its output path when the first byte is sent, so both depend on
 * the order of calls.
 */
#include "platform/printer.h"

#include <gtest/gtest.h>

#include "platform/fatal.h"
#include "tests/support/test_program.h"

namespace {

// The break goes in before the first character that does not fit, so exactly 80 characters get
// none. In the LF case the column stays at 60, so 20 of the 30 further characters fit and 10 move
// to the next line.
TEST(LineWidthFilter, ContinuesLongLinesOnTheNextLine) {
    struct Case {
        const char* name;
        int width;
        std::string input;
        std::string expected;
    } cases[] = {
        {"exactly the width", 80, std::string(80, 'a') + "\r\n", std::string(80, 'a') + "\r\n"},
        {"one past the width", 80, std::string(81, 'a') + "\r\n",
         std::string(80, 'a') + "\r\na\r\n"},
        {"condensed width", 132, std::string(133, 'b'), std::string(132, 'b') + "\r\nb"},
        {"CR resets the column", 80, std::string(60, 'c') + "\r" + std::string(60, 'c'),
         std::string(60, 'c') + "\r" + std::string(60, 'c')},
        {"LF does not reset the column", 80, std::string(60, 'd') + "\n" + std::string(30, 'd'),
         std::string(60, 'd') + "\n" + std::string(20, 'd') + "\r\n" + std::string(10, 'd')},
        {"form feed resets the column", 80, std::string(70, 'e') + "\f" + std::string(70, 'e'),
         std::string(70, 'e') + "\f" + std::string(70, 'e')},
        {"control bytes take no column", 80, "\x0F" + std::string(80, 'f') + "\x12",
         "\x0F" + std::string(80, 'f') + "\x12"},
        {"code page bytes are printable", 80, std::string(81, '\xC4'),
         std::string(80, '\xC4') + "\r\n\xC4"},
    };
    for (const Case& c : cases) {
        // A new filter for each case, as the column left by one input would shift the breaks of
        // the next.
        LineWidthFilter filter;
        filter.setWidth(c.width);
        EXPECT_EQ(filter.apply(c.input), c.expected) << c.name;
    }
}

// After 50 characters 30 more fit, so the 31st y starts a new line. No width is set here: 80 is
// the default.
TEST(LineWidthFilter, ColumnCarriesAcrossCalls) {
    LineWidthFilter filter;
    EXPECT_EQ(filter.apply(std::string(50, 'x')), std::string(50, 'x'));
    EXPECT_EQ(filter.apply(std::string(31, 'y')), std::string(30, 'y') + "\r\ny");
}

TEST(SpoolPrinter, AppendsToSpoolInOutputPathOpenedAtFirstByte) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "out");
    dir.write("out/lpt1.prn", "old\x1A\x1A");
    HostFileSystem files(dir.str());
    std::string outputPath = "OUT\\";
    SpoolPrinter printer(files, [&] { return outputPath; });
    // An empty send must not open the spool, which would show in the two end bytes \x1A being
    // gone.
    printer.send("");
    EXPECT_EQ(dir.read("out/lpt1.prn"), "old\x1A\x1A");
    printer.setLineWidth(PRINTER_WIDE_WIDTH);
    printer.send(std::string(133, 'p'));
    outputPath = "ELSEWHERE\\";  // the spool stays where it was opened
    printer.send("\r\n\f");
    printer.flush();
    EXPECT_EQ(dir.read("out/lpt1.prn"), "old" + std::string(132, 'p') + "\r\np\r\n\f");
    EXPECT_FALSE(dir.exists("out/LPT1.PRN"));
}

TEST(SpoolPrinter, MissingOutputDirectoryIsFatalAndNamesTheFile) {
    TempDir dir;
    HostFileSystem files(dir.str());
    SpoolPrinter printer(files, [] { return std::string("NOWHERE\\"); });
    try {
        // Building the printer has to succeed with a bad path; the error comes with the first
        // byte.
        printer.send("x");
        FAIL() << "no fatal error";
    } catch (const FatalError& e) {
        EXPECT_EQ(e.operation(), "open");
        EXPECT_NE(e.place().find("LPT1.PRN"), std::string::npos);
    }
}

}  // namespace
