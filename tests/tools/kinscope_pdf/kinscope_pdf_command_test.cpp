// The kinscope-pdf command: the PDF it writes, read back with the PDF reader's tools, and
// its answers to a missing spool and a bad command line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/tmux_session.h"
#include "tests/support/test_program.h"
#include "tests/tools/command_run.h"
#include "tests/tools/output_kinds.h"

namespace fs = std::filesystem;

namespace {

// Two printer pages as KINSCOPE spools them: a report header with a box and an accented
// name, a form feed, then a condensed line between characters 15 and 18.
const std::string CP437_SPOOL =
    "\r\n\r\n Ahnentafel  Family  12-22-2026   Page  1 \r\n"
    "\xda\xc4\xc4\xbf M\x9aLLER Anna\r\n"
    "0123456789\r\n"
    "\f\r\n\x0f\r\n0123456789 condensed\r\n\x12\r\nlast line\r\n";
// The same two pages in UTF-8 with bare line feeds. Both spools must give the same PDF text, so a
// change to one has to be made in the other as well.
const std::string UTF8_SPOOL =
    "\n\n Ahnentafel  Family  12-22-2026   Page  1 \n"
    "┌──┐ MÜLLER Anna\n"
    "0123456789\n"
    "\f\n\x0f\n0123456789 condensed\n\x12\nlast line\n";

using PdfRun = CommandRun;

struct KinscopePdf : ::testing::Test {
    TempDir dir;

    PdfRun run(const std::string& arguments) const {
        return runProgramIn(dir, "kinscope-pdf", arguments);
    }

    std::string tool(const std::string& command) const { return runIn(dir, command); }

    int pageCount(const std::string& pdf) const { return pdfPageCount(dir, pdf); }

    std::string pageText(const std::string& pdf, int page) const {
        std::string n = std::to_string(page);
        return tool("pdftotext -layout -f " + n + " -l " + n + " " + pdf + " -");
    }

    // Where the PDF reader places the word on the page: its left and right edges in points.
    std::pair<double, double> wordEdges(const std::string& pdf, int page,
                                        const std::string& word) const {
        std::string n = std::to_string(page);
        std::string boxes = tool("pdftotext -bbox -f " + n + " -l " + n + " " + pdf + " -");
        std::smatch m;
        // The two groups capture the left and right edges of the first match. The word goes into
        // the pattern as it is, so it must not contain characters special to regular expressions.
        std::regex box("xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>" + word +
                       "</word>");
        // Equal edges make wordWidth 0 for a word that was not found, which the ASSERT_GT on the
        // normal width catches before it is used as a divisor.
        if (!std::regex_search(boxes, m, box)) return {-1, -1};
        return {std::stod(m[1]), std::stod(m[2])};
    }

    double wordWidth(const std::string& pdf, int page, const std::string& word) const {
        auto [left, right] = wordEdges(pdf, page, word);
        return right - left;
    }

    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            names.push_back(entry.path().filename().string());
        }
        // A directory iterator has no fixed order, so the names are sorted to compare with a
        // literal list.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(KinscopePdf, RendersPagesTextAndPitchOfASpool) {
    // The second pass reuses the folder, so it also writes over the PDF of the first.
    for (const std::string* spool : {&CP437_SPOOL, &UTF8_SPOOL}) {
        SCOPED_TRACE(spool == &CP437_SPOOL ? "code page 437" : "UTF-8");
        dir.write("LPT1.PRN", *spool);
        PdfRun r = run("LPT1.PRN out.pdf");
        ASSERT_EQ(r.status, 0) << r.output;
        EXPECT_EQ(r.output, "wrote out.pdf: 2 pages\n");
        EXPECT_EQ(pageCount("out.pdf"), 2);
        // A4 in points, the paper used when no option is given.
        EXPECT_NE(tool("pdfinfo out.pdf").find("595.276 x 841.89"), std::string::npos);

        EXPECT_EQ(words(pageText("out.pdf", 1)),
                  "Ahnentafel Family 12-22-2026 Page 1 ┌──┐ MÜLLER Anna 0123456789");
        EXPECT_EQ(words(pageText("out.pdf", 2)), "0123456789 condensed last line");

        // Ten characters take 10/80 of the line in normal print, 10/132 condensed; MÜLLER
        // starts five columns in.
        double normal = wordWidth("out.pdf", 1, "0123456789");
        ASSERT_GT(normal, 0);
        // Condensed print squeezes the same ten characters to 80/132, about 0.61 of their normal
        // width.
        EXPECT_NEAR(wordWidth("out.pdf", 2, "0123456789") / normal, 80.0 / 132.0, 0.02);
        // Four letters take 0.4 of the width of ten only if normal pitch is back after the \x12.
        EXPECT_NEAR(wordWidth("out.pdf", 2, "last") / normal, 4.0 / 10.0, 0.02);
        // The digits start in the first column, so their left edge is the margin.
        double margin = wordEdges("out.pdf", 1, "0123456789").first;
        EXPECT_NEAR(wordEdges("out.pdf", 1, "MÜLLER").first - margin, normal / 2, 0.5);
        EXPECT_EQ(files(), (std::vector<std::string>{"LPT1.PRN", "out.pdf"}));
    }
}

TEST_F(KinscopePdf, LetterPaperAndAReplacedFile) {
    dir.write("LPT1.PRN", CP437_SPOOL);
    dir.write("out.pdf", "an older file");
    PdfRun r = run("--paper letter LPT1.PRN out.pdf");
    ASSERT_EQ(r.status, 0) << r.output;
    // Letter paper, 8.5 by 11 inches at 72 points to the inch.
    EXPECT_NE(tool("pdfinfo out.pdf").find("612 x 792"), std::string::npos);
    // A valid page count shows that the older text file was replaced, not kept or added to.
    EXPECT_EQ(pageCount("out.pdf"), 2);
    EXPECT_EQ(files(), (std::vector<std::string>{"LPT1.PRN", "out.pdf"}));
}

// Status 1 stands for files that can't be read or written, 2 for a command line that can't be
// understood. The path ./LPT1.PRN names the spool in another spelling, so comparing the two
// arguments as text would miss it.
TEST_F(KinscopePdf, RefusesWithAMessageAndWritesNothing) {
    dir.write("LPT1.PRN", CP437_SPOOL);
    dir.write("blank.PRN", "\r\n\r\n");
    struct Case {
        const char* arguments;
        int status;
        const char* message;
    } cases[] = {
        {"missing.PRN out.pdf", 1, "kinscope-pdf: cannot read missing.PRN: No such file"},
        {"blank.PRN out.pdf", 1, "kinscope-pdf: blank.PRN holds nothing to print"},
        {"LPT1.PRN ./LPT1.PRN", 1, "is the spool itself"},
        {". out.pdf", 1, "cannot read .: is a folder"},
        {"LPT1.PRN nofolder/out.pdf", 1, "cannot write nofolder/out.pdf"},
        {"--paper a5 LPT1.PRN out.pdf", 2, "unknown paper a5"},
        {"LPT1.PRN out.pdf --paper", 2, "--paper needs a4 or letter"},
        {"--landscape LPT1.PRN out.pdf", 2, "unknown option --landscape"},
        {"LPT1.PRN", 2, "usage: kinscope-pdf [--paper a4|letter] SPOOL OUT.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        PdfRun r = run(c.arguments);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
        // Checked after every case, so one that leaves an output or temporary file behind is the
        // one reported.
        EXPECT_EQ(files(), (std::vector<std::string>{"LPT1.PRN", "blank.PRN"}));
    }
    // The spool must come through all the refusals byte for byte, above all the one naming it as
    // the output.
    EXPECT_EQ(dir.read("LPT1.PRN"), CP437_SPOOL);
}

TEST_F(KinscopePdf, WithoutItsFontWritesNothing) {
    dir.write("LPT1.PRN", CP437_SPOOL);
    // A configuration without font folders makes fontconfig find no fonts, whatever the machine
    // has installed.
    dir.write("fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
    std::string out =
        tool("FONTCONFIG_FILE=" + shellQuote(dir.str() + "/fonts.conf") + " " +
             shellQuote(binaryPath("kinscope-pdf")) + " LPT1.PRN out.pdf 2>&1; echo $?");
    // The final 1 is the exit status printed by echo, so message and status are compared together.
    EXPECT_EQ(out,
              "kinscope-pdf: cannot make out.pdf: the font DejaVu Sans Mono is not installed "
              "(Debian package fonts-dejavu-core)\n1\n");
    EXPECT_FALSE(dir.exists("out.pdf"));
}

TEST_F(KinscopePdf, HelpNamesTheOptions) {
    PdfRun r = run("--help");
    EXPECT_EQ(r.status, 0);
    // Position 0 means that the usage line comes first, with no other output before it.
    EXPECT_EQ(r.output.rfind("usage: kinscope-pdf [--paper a4|letter] SPOOL OUT.pdf\n", 0), 0u);
    EXPECT_NE(r.output.find("--help"), std::string::npos);
    EXPECT_TRUE(files().empty());
}

TEST_F(KinscopePdf, VersionIsThatOfKinscope) {
    PdfRun r = run("--version");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, std::string("kinscope-pdf ") + KINSCOPE_VERSION + "\n");
    EXPECT_NE(run("--help").output.find("--version"), std::string::npos);
}

TEST_F(KinscopePdf, WritesThroughLinksPipesAndStandardOutput) {
    dir.write("LPT1.PRN", CP437_SPOOL);
    expectEveryKindWritten(binaryPath("kinscope-pdf"), "", shellQuote(dir.str() + "/LPT1.PRN"),
                           ordinaryOutputKinds(), "%PDF-");
}

TEST_F(KinscopePdf, WritesIntoADeviceAndNeverReplacesIt) {
    if (geteuid() != 0) GTEST_SKIP() << "device nodes can be made only as root";
    dir.write("LPT1.PRN", CP437_SPOOL);
    expectEveryKindWritten(binaryPath("kinscope-pdf"), "", shellQuote(dir.str() + "/LPT1.PRN"),
                           deviceOutputKinds(), "%PDF-");
}

// A spool that can be read only once (a pipe) gives the same document as the file.
TEST_F(KinscopePdf, ReadsASpoolFromAPipe) {
    dir.write("LPT1.PRN", UTF8_SPOOL);
    PdfRun r = run("LPT1.PRN out.pdf");
    ASSERT_EQ(r.status, 0) << r.output;
    std::string piped =
        tool("cat LPT1.PRN | " + shellQuote(binaryPath("kinscope-pdf")) + " /dev/stdin piped.pdf");
    EXPECT_EQ(piped, "wrote piped.pdf: 2 pages\n");
    EXPECT_EQ(pageText("piped.pdf", 1), pageText("out.pdf", 1));
    EXPECT_EQ(pageText("piped.pdf", 2), pageText("out.pdf", 2));
}
}  // namespace
