// The summary of a file exported by another genealogy program: the lines the database has no
// place for summed up by kind, then the lines that lost data with their people, on one screen.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/test_program.h"
#include "tools/gedcom2paf/builder.h"

namespace {
constexpr int SCREEN_ROWS = 24;  // a 25-line terminal, less the prompt's line
constexpr std::size_t SCREEN_COLUMNS = 80;

// Each test gets its own fixture, so the database is built anew for each and no report is shared
// between them.
class ExportedFamily : public ::testing::Test {
  protected:
    void SetUp() override {
        // Opened as binary so that the line ends and the letters above ASCII reach the reader byte
        // for byte on every platform.
        std::ifstream in(sourcePath("tests/tools/exported.ged"), std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        report = buildPafDatabase(all.str(), dir.path() / "PAF", {});
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test compares the
        // summary of a report that was never built.
        ASSERT_TRUE(report.built) << report.error;
    }

    TempDir dir;
    BuildReport report;
};

// Rows a terminal needs once long lines wrap. Each line is rounded up to whole rows: 80 characters
// give 159 / 80 = 1, 81 give 160 / 80 = 2. An empty line would give 0, so the max lifts it to the
// one row it takes.
int screenRows(const std::string& text) {
    int rows = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::size_t characters = 0;
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a letter of two
        // bytes counts as one column.
        for (char c : line) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        rows += static_cast<int>(
            std::max<std::size_t>(1, (characters + SCREEN_COLUMNS - 1) / SCREEN_COLUMNS));
    }
    return rows;
}

TEST_F(ExportedFamily, SummaryGroupsByKindThenListsWhatLostDataWithThePerson) {
    const std::string summary = summaryText(report);
    EXPECT_EQ(summary,
              "individuals:   8\n"
              "families:      3\n"
              "notes records: 0\n"
              "name pieces:   20\n"
              "letters: 4 written without their mark, 0 written as ?\n"
              "AFN: 8 lines not carried over (first at line 14)\n"
              "BAPL: 8 lines not carried over (first at line 18)\n"
              "ENDL: 8 lines not carried over (first at line 21)\n"
              "SOUR: 8 lines not carried over (first at line 24)\n"
              "SLGS: 3 lines not carried over (first at line 129)\n"
              "SOUR: 2 records not carried over (first at line 145)\n"
              "lost or changed (12 lines):\n"
              "  line 16: date \"BET 1670 AND 1675\" approximated as ABT 1670 (Thomas Ashby)\n"
              "  line 33: date \"after the flood\" not understood: left out (Margaret Cole)\n"
              "  line 48: place level \"Great Walsingham-by-the-Sea\" cut to \"Great Walsingham\" "
              "(William Ashby)\n"
              "  line 57: @F2@ does not name this person as a partner (William Ashby)\n"
              "  line 82: FAMS @F3@ given twice: left out (Johann Friedrich "
              "K\xC3\xBChnemannsdorfer)\n"
              "  line 84: letters changed: \xC5\xBC as z, \xC5\x81 as L (Elzbieta Lukasiewicz)\n"
              "  line 89: letters changed: \xC5\x81 as L, \xC5\xBA as z (Elzbieta Lukasiewicz)\n"
              "  line 109: @I7@ cannot be a child in own family @F2@: left out (Robert Ashby)\n"
              "  line 128: CHIL @I4@ given twice: left out (Thomas Ashby and Margaret Cole)\n"
              "  ... and 3 more: --verbose lists every line\n");
    EXPECT_LE(screenRows("built PAF from exported.ged\n" + summary), SCREEN_ROWS);
}

// The 49 messages are the 37 lines and records the short summary groups by kind (four kinds of 8,
// then 3 and 2) together with the 12 it counts as lost or changed.
TEST_F(ExportedFamily, VerboseListsEveryLineInLineOrder) {
    const std::string summary = summaryText(report, true);
    EXPECT_NE(summary.find("not carried over as it stood (49):\n"), std::string::npos);
    std::size_t at = 0;
    for (const std::string& message : report.notCarriedOver) {
        // Each search starts where the last message was found, so a message printed before its
        // predecessor is not found and the test fails.
        at = summary.find("  " + message + "\n", at);
        ASSERT_NE(at, std::string::npos) << message;
    }
    EXPECT_EQ(report.notCarriedOver.size(), 49u);
    EXPECT_EQ(report.notCarriedOver[0],
              "line 14: AFN of the person not carried over (Thomas Ashby)");
    EXPECT_EQ(report.notCarriedOver[48], "line 147: SOUR record not carried over");
    EXPECT_NE(summary.find("line 134: @I3@ already has parents"), std::string::npos);
    EXPECT_NE(summary.find("line 142: date \"FROM 1720 TO 1725\" approximated as ABT 1720"),
              std::string::npos);
}

}  // namespace

namespace {

// The notice must quote the whole 20-letter REFN, not the 10 characters that were stored, so the
// user can find the text in the file.
TEST(CutTexts, AreQuotedAsTheFileGaveThem) {
    TempDir dir;
    BuildReport report = buildPafDatabase(
        "0 HEAD\n0 @I1@ INDI\n1 NAME Ann /Ash/\n1 REFN ABCDEFGHIJKLMNOPQRST\n0 TRLR\n",
        dir.path() / "PAF", {});
    ASSERT_TRUE(report.built) << report.error;
    EXPECT_EQ(report.notCarriedOver,
              (std::vector<std::string>{"line 4: REFN \"ABCDEFGHIJKLMNOPQRST\" cut to 10 "
                                        "characters (Ann Ash)"}));
}

}  // namespace
