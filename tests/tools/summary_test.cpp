// The summary of a file exported by another genealogy program: the lines the database has no
// place for summed up by kind, then the lines that lost data with their people, on one screen.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/test_program.h"
#include "tools/gedcom2paf/builder.h"

namespace {
// A 25-line terminal, less the command line and the prompt; its last column left free.
constexpr std::size_t MOST_LINES = 20;
constexpr std::size_t MOST_COLUMNS = 79;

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

// The lines of a text, each checked to fit the screen's width.
std::size_t screenLines(const std::string& text) {
    std::size_t lines = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line); ++lines) {
        std::size_t characters = 0;
        for (char c : line) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        EXPECT_LE(characters, MOST_COLUMNS) << line;
    }
    return lines;
}

TEST_F(ExportedFamily, SummaryGroupsByKindThenListsWhatLostDataWithThePerson) {
    report.directory = "PAF";  // as the command line names it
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
              "  line 48: place level \"Great Walsingham-by-the-Sea\" cut to \"... (William "
              "A...)\n"
              "  line 57: @F2@ does not name this person as a partner (William Ashby)\n"
              "  line 82: FAMS @F3@ given twice: left out (Johann Friedrich "
              "K\xC3\xBChnemannsdorfer)\n"
              "  ... and 7 more\n"
              "next: kinscope PAF  (--verbose lists every line)\n");
    EXPECT_LE(screenLines("built PAF from exported.ged\n" + summary), MOST_LINES);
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

namespace {

// Whatever a report holds, its summary fits the screen: long lines are cut and long names
// shortened with "...", what does not fit is counted, and the last line says what to do next.
TEST(SummaryScreen, FitsEightyColumnsAndTwentyLinesAndSaysWhatToDoNext) {
    struct Case {
        int kinds;    // of lines the database has no place for, three lines each
        int details;  // lines that lost data, of a person with a long name
        bool kept;    // a notice about no line
    };
    const Case cases[] = {{0, 0, false},  {3, 2, false},  {12, 40, true},
                          {0, 40, false}, {12, 0, false}, {2, 12, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kinds) + " kinds, " + std::to_string(c.details) + " lines");
        BuildReport report;
        report.directory = "/home/ann/paf";
        if (c.kept) report.notices.push_back(lineNotice(0, "kept 1600 of 100000 people"));
        for (int k = 0; k < c.kinds; ++k) {
            for (int n = 1; n <= 3; ++n) {
                const std::string tag = "_TAG" + std::to_string(k);
                report.notices.push_back(droppedNotice(100 * k + n, tag, "line",
                                                       tag + " of the person not carried over"));
            }
        }
        for (int d = 0; d < c.details; ++d) {
            Notice notice = lineNotice(10000 + d,
                                       "date \"in the spring after the great flood\" "
                                       "not understood: left out");
            notice.person = "Maria Theresia Walburga Amalia Christina von Habsburg-Lothringen";
            report.notices.push_back(notice);
        }
        sortByLine(report.notices);
        const std::string summary = summaryText(report);
        EXPECT_LE(screenLines("built /home/ann/paf from family.ged\n" + summary), MOST_LINES);
        const std::string next =
            report.notices.empty() ? "next: kinscope /home/ann/paf\n"
                                   : "next: kinscope /home/ann/paf  (--verbose lists every line)\n";
        EXPECT_TRUE(summary.ends_with(next)) << summary;
        int shown = 0;
        std::istringstream lines(summary);
        for (std::string line; std::getline(lines, line);) {
            if (!line.starts_with("  line ")) continue;
            ++shown;
            EXPECT_TRUE(line.ends_with("...)")) << line;
        }
        if (shown < c.details) {
            EXPECT_NE(summary.find("  ... and " + std::to_string(c.details - shown) + " more\n"),
                      std::string::npos)
                << summary;
        }
        EXPECT_EQ(shown > 0, c.details > 0);
    }
}

}  // namespace
