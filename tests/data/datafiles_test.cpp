/*
 * Checks the supplied KINSCOPE.CFN and KINSCOPE.HLP and the make-datafiles tool. Two tests read
 * the files' bytes and check their layout, and a third opens help pages through the viewer. The
 * last writes source texts to a temporary directory, runs the tool as a process of its own and
 * looks at its exit status, error text and output.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/configuration.h"
#include "output/help_viewer.h"
#include "tests/support/test_program.h"

namespace {

// Binary mode keeps CR LF pairs as they are. A file that cannot be opened gives an empty string,
// which the callers' size checks then report.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Splits at CR LF and drops the line ends, keeping empty lines as empty strings. Every line must
// be ended: "a\r\nb" gives "a" and a test failure, while empty input gives no lines and no
// failure.
std::vector<std::string> crlfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const auto end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "text after the last CR LF";
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Records count from 1. substr throws when the start lies beyond the end, so the caller first
// asserts that 160 records are there.
std::string record(const std::string& cfn, int n) {
    return cfn.substr(static_cast<std::size_t>(n - 1) * CFN_RECORD_LENGTH, CFN_RECORD_LENGTH);
}

TEST(SuppliedConfiguration, HasFixedRecordsBlankSettingsAndTheMarker) {
    const std::string cfn = readFile(binaryPath("data/KINSCOPE.CFN"));
    ASSERT_GE(cfn.size(), 160u * CFN_RECORD_LENGTH);
    EXPECT_EQ(cfn.size() % CFN_RECORD_LENGTH, 0u);
    for (int n : {1, 2, 3}) EXPECT_EQ(record(cfn, n), std::string(CFN_RECORD_LENGTH, ' ')) << n;
    EXPECT_EQ(record(cfn, 80).substr(0, 3), "***");
    // The byte must be unsigned: where plain char is signed, values from 0x80 up would compare and
    // print as negative. The range also shuts out CR and LF, so the records follow one another
    // without line ends.
    for (unsigned char c : cfn) {
        ASSERT_TRUE(c >= 0x20 && c < 0x7F) << "byte " << int(c) << " is not a printable character";
    }
    // Each screen that shows a range of records has text in it.
    const std::pair<int, int> ranges[] = {
        {5, 7},     {8, 9},     {11, 11},   {12, 19},   {20, 22},   {23, 25},   {26, 29},
        {31, 42},   {43, 50},   {51, 55},   {56, 64},   {65, 70},   {71, 71},   {72, 72},
        {73, 78},   {79, 87},   {88, 92},   {93, 97},   {98, 98},   {99, 105},  {106, 106},
        {107, 108}, {109, 110}, {111, 114}, {115, 121}, {122, 124}, {125, 128}, {129, 132},
        {133, 137}, {138, 140}, {141, 142}, {143, 146}, {147, 148}, {149, 150}, {151, 160},
    };
    // Both ends are included. The records of a range are joined before the check, so single blank
    // records are allowed as long as one of them has text.
    for (const auto& [first, last] : ranges) {
        std::string text;
        for (int n = first; n <= last; ++n) text += record(cfn, n);
        EXPECT_NE(text.find_first_not_of(' '), std::string::npos) << first << "-" << last;
    }
}

TEST(SuppliedHelp, HasTenPagesOfTwentyOneLines) {
    const auto lines = crlfLines(readFile(binaryPath("data/KINSCOPE.HLP")));
    constexpr std::size_t PAGES = 10, PAGE_LINES = 21;
    // One header line, then ten pages of a marker line and 21 text lines: 1 + 10 * 22 = 221.
    ASSERT_EQ(lines.size(), 1 + PAGES * (1 + PAGE_LINES));
    EXPECT_EQ(lines[0].substr(3, 2), "10");
    for (std::size_t page = 1; page <= PAGES; ++page) {
        // The marker of page 1 is at index 1, that of page 2 at 23 and that of page 10 at 199,
        // whose text ends at index 220.
        const std::size_t marker = 1 + (page - 1) * (1 + PAGE_LINES);
        EXPECT_EQ(lines[marker][0], '*');
        EXPECT_EQ(std::stoi(lines[marker].substr(1, 2)), static_cast<int>(page));
        for (std::size_t k = 1; k <= PAGE_LINES; ++k) {
            const std::string& text = lines[marker + k];
            EXPECT_LE(text.size(), 80u) << "page " << page << " line " << k;
            // A text line that began with a star would look like a page marker.
            EXPECT_TRUE(text.empty() || text[0] != '*') << "page " << page << " line " << k;
        }
    }
}

TEST(SuppliedHelp, TheViewerFindsEachCallersPage) {
    struct Case {
        int page;
        const char* heading;
    };
    const Case cases[] = {
        {1, " THE TOP MENU"}, {7, " IDENTIFY"}, {9, " SELECT AND SORT"}, {10, " OUTPUT OPTIONS"}};
    for (const Case& c : cases) {
        TestRig rig({"x"});
        rig.installDataFiles();
        showHelp(rig.program, c.page);
        EXPECT_EQ(rig.row(2), c.heading) << c.page;
    }
}

// The generator run on broken sources: it fails and says why.
TEST(DataFileGenerator, RefusesBrokenSources) {
    // A valid help source of ten headings with 21 lines each, from which the broken help cases are
    // cut.
    std::string goodHelp;
    for (int page = 1; page <= 10; ++page) {
        goodHelp += "@page " + std::to_string(page) + " Title\n";
        for (int k = 0; k < 21; ++k) goodHelp += "text\n";
    }
    const std::string goodCfn = "080|*** marker\n";
    struct Case {
        const char* name;
        std::string cfn, help, message;
    };
    // Dropping the last five characters removes one "text" line and leaves page 10 with 20. In the
    // last case page 1 is also too short, yet the complaint about the star must appear.
    const Case cases[] = {
        {"record too long", goodCfn + "081|" + std::string(80, 'x') + "\n", goodHelp,
         "longer than 79 characters"},
        {"no marker", "081|text\n", goodHelp, "record 80 must begin with ***"},
        {"settings record", goodCfn + "002|C:\\\n", goodHelp, "records 1-4"},
        {"short help page", goodCfn, goodHelp.substr(0, goodHelp.size() - 5),
         "has 20 lines, expected 21"},
        {"marker-like help line", goodCfn,
         "@page 1 T\n*bad\n" + goodHelp.substr(goodHelp.find("@page 2")), "must not begin with *"},
    };
    // A new directory for each case ensures that no output of an earlier run is found.
    for (const Case& c : cases) {
        TempDir dir;
        dir.write("cfn.txt", c.cfn);
        dir.write("hlp.txt", c.help);
        const std::string command = binaryPath("make-datafiles") + " " + dir.str() + "/cfn.txt " +
                                    dir.str() + "/hlp.txt " + dir.str() + " 2> " + dir.str() +
                                    "/err.txt";
        EXPECT_NE(std::system(command.c_str()), 0) << c.name;
        EXPECT_NE(dir.read("err.txt").find(c.message), std::string::npos)
            << c.name << ": " << dir.read("err.txt");
        // This holds for faults in the help source too, so a sound configuration source alone must
        // not leave a file behind.
        EXPECT_FALSE(dir.exists("KINSCOPE.CFN")) << c.name;
    }
    TempDir dir;
    dir.write("cfn.txt", goodCfn);
    dir.write("hlp.txt", goodHelp);
    const std::string command = binaryPath("make-datafiles") + " " + dir.str() + "/cfn.txt " +
                                dir.str() + "/hlp.txt " + dir.str();
    EXPECT_EQ(std::system(command.c_str()), 0);
    // The source names record 80 alone, yet the file has all 160 records.
    EXPECT_EQ(dir.read("KINSCOPE.CFN").size(), 160u * CFN_RECORD_LENGTH);
}

}  // namespace
