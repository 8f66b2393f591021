// The headless runner: script steps, printed screens and exit statuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "tests/app/tmux_session.h"
#include "tools/gedcom2paf/builder.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* ONE_PERSON_GEDCOM =
    "0 HEAD\n0 @I1@ INDI\n1 NAME John /Smith/\n1 SEX M\n0 TRLR\n";

struct ReplayRun {
    std::vector<std::string> lines;  // standard output
    std::string errors;
    int status = -1;
};

struct Replay : ::testing::Test {
    TempDir dir;

    void SetUp() override {
        for (const char* name : {"KINSCOPE.CFN", "KINSCOPE.HLP"}) {
            fs::copy_file(binaryPath(std::string("data/") + name), dir.path() / name);
        }
        BuildReport report = buildPafDatabase(ONE_PERSON_GEDCOM, dir.path() / "paf", {});
        ASSERT_TRUE(report.built) << report.error;
    }

    // The welcome screens and the two path answers: the top menu follows.
    std::string toTopMenu() const {
        // The comment and the blank line in the script are there to be skipped. No Enter follows
        // the two text steps: each completes its answer itself.
        return "# to the top menu\nkey Enter\n\nkey Enter\ntext " + dir.str() + "/paf\ntext " +
               dir.str() + "\n";
    }

    // folders: the DATA_DIR and OUTPUT_DIR words after the script, quoted for the shell.
    ReplayRun replay(const std::string& script, const std::string& options = "",
                     const std::string& folders = "") const {
        dir.write("script.txt", script);
        std::string out = runCommand(
            "cd " + shellQuote(dir.str()) + " && " + shellQuote(binaryPath("kinscope-replay")) +
            " " + options + " script.txt " + folders + " 2>errors.txt; echo \"status=$?\"");
        ReplayRun run;
        std::stringstream in(out);
        std::string line;
        while (std::getline(in, line)) run.lines.push_back(line);
        if (!run.lines.empty() && run.lines.back().rfind("status=", 0) == 0) {
            run.status = std::stoi(run.lines.back().substr(7));
            run.lines.pop_back();
        }
        run.errors = dir.read("errors.txt");
        return run;
    }
};

// Index of the first line at or after from that contains text, or -1. Callers test for >= 0, since
// index 0 is a valid find.
int rowWith(const std::vector<std::string>& lines, std::size_t from, const std::string& text) {
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
}

TEST_F(Replay, ShowStepsPrintScreensAndTheEndPrintsTheLast) {
    ReplayRun run = replay(toTopMenu() + "show top menu\nkey Down\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    // One title line, the screen of the show step, then the final screen, which has no title.
    ASSERT_EQ(run.lines.size(), 1u + 2u * SCREEN_ROWS);
    EXPECT_EQ(run.lines[0], "== top menu ==");
    EXPECT_EQ(run.lines[1].substr(0, 40), " Select, and Sort records for output    ");
    EXPECT_EQ(run.lines[9], std::string(29, ' ') + "\xE2\x86\x92 7 Select/Sort      \xE2\x94\x82");
    EXPECT_EQ(rowWith(run.lines, 1, "KINSCOPE TOP MENU"), 2);
    // The final screen: the bar moved down one.
    EXPECT_EQ(run.lines[1 + SCREEN_ROWS + 9].substr(29, 23), "\xE2\x86\x92 8 Output Options   ");
    for (const std::string& line : run.lines) EXPECT_NE(line.back(), ' ');
}

TEST_F(Replay, ProgramEndGivesItsStatusAndLeftoverStepsAreUnused) {
    struct Case {
        const char* steps;
        std::size_t lines;
    } cases[] = {
        {"key 0\nkey x\nshow never reached\nkeys abc\n", SCREEN_ROWS},
        // A show right after the last key read prints the final screen, once.
        {"key 0\nshow goodbye\nkey x\nshow never reached\n", 1 + SCREEN_ROWS},
    };
    for (const Case& c : cases) {
        // A run that quits stores its colours in KINSCOPE.CFN, so each case starts from the
        // supplied copy. The old file goes first because copy_file fails on an existing target.
        fs::remove(dir.path() / "KINSCOPE.CFN");
        fs::copy_file(binaryPath("data/KINSCOPE.CFN"), dir.path() / "KINSCOPE.CFN");
        ReplayRun run = replay(toTopMenu() + c.steps);
        EXPECT_EQ(run.status, 0) << run.errors;
        // The first case prints the final screen alone; the second has the title goodbye above it
        // and no second copy of the screen.
        ASSERT_EQ(run.lines.size(), c.lines) << c.steps;
        EXPECT_GE(rowWith(run.lines, 0, "Thank you for using KINSCOPE"), 0);
        EXPECT_EQ(rowWith(run.lines, 0, "never reached"), -1);
    }
}

TEST_F(Replay, ShowAtTheEndPrintsTheFinalScreenOnce) {
    // A show without a title prints no heading, so the output is exactly one screen.
    ReplayRun run = replay("key Enter\nshow\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.lines.size(), std::size_t(SCREEN_ROWS));
    EXPECT_GE(rowWith(run.lines, 0, "GETTING STARTED"), 0);
}

TEST_F(Replay, KeyNamesAndCodesReachTheProgram) {
    // At the top menu: End is scan code 79 = "O" (Output Options), as are ext 79 and "8".
    struct Case {
        const char* step;
        const char* shown;
    } cases[] = {
        {"key End", "OUTPUT OPTIONS"},
        {"key END", "OUTPUT OPTIONS"},
        {"ext 79", "OUTPUT OPTIONS"},
        {"byte 56", "OUTPUT OPTIONS"},
        {"key h", "HELP"},
    };
    for (const Case& c : cases) {
        fs::remove(dir.path() / "KINSCOPE.CFN");
        fs::copy_file(binaryPath("data/KINSCOPE.CFN"), dir.path() / "KINSCOPE.CFN");
        ReplayRun run = replay(toTopMenu() + c.step + "\n");
        EXPECT_EQ(run.status, 0) << c.step << run.errors;
        std::string screen;
        for (const std::string& line : run.lines) screen += line + "\n";
        std::string upper = screen;
        // toupper needs a value in the unsigned char range; the UTF-8 bytes of the arrow and frame
        // would be negative where char is signed. Both sides are upper-cased so that the case of a
        // title does not matter.
        for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        std::string wanted = c.shown;
        for (char& ch : wanted)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_NE(upper.find(wanted), std::string::npos) << c.step << "\n" << screen;
        // The menu must be gone as well: its own bar reads Output Options, which would match
        // "OUTPUT OPTIONS" once upper-cased.
        EXPECT_EQ(upper.find("KINSCOPE TOP MENU"), std::string::npos) << c.step;
    }
}

TEST_F(Replay, BadScriptsAndOptionsAreRefused) {
    struct Case {
        std::string script;
        std::string options;
        std::string error;
    } cases[] = {
        {"key Enter\njump 3\n", "", "line 2: unknown step: jump"},
        {"key Enter Sideways\n", "", "line 1: unknown key: Sideways"},
        {"key \xE2\x82\xAC\n", "", "line 1: unknown key: \xE2\x82\xAC"},  // not in the code page
        {"key\n", "", "line 1: key needs a key name"},
        {"byte 256\n", "", "line 1: not a number 0-255: 256"},
        {"ext x\n", "", "line 1: not a number 0-255: x"},
        {"key Enter\n", "--date=2026-13-01", "bad date"},
        {"key Enter\n", "--memory=lots", "bad memory figure"},
        {"key Enter\n", "--colour", "usage:"},
    };
    for (const Case& c : cases) {
        ReplayRun run = replay(c.script, c.options);
        EXPECT_EQ(run.status, 2) << c.script;
        EXPECT_NE(run.errors.find(c.error), std::string::npos) << run.errors;
        EXPECT_TRUE(run.lines.empty());
    }
    ReplayRun missing = replay("", "missing.txt");  // two scripts: refused as well
    EXPECT_EQ(missing.status, 2);
}

TEST_F(Replay, FolderNamesOfTheCommandLineAreReadAsUtf8) {
    // The database in Müller; the reports go to Berichte (there) or Übersicht (made). The
    // folders are named relative to the current folder, as at the shell.
    const std::string data = "M\xC3\xBCller";
    const std::string made = std::string("\xC3\x9C") + "bersicht";
    fs::rename(dir.path() / "paf", dir.path() / data);
    fs::create_directory(dir.path() / "Berichte");
    struct Case {
        std::string output;
        std::string offer;  // the answer to the offer to make the output folder
    };
    const Case cases[] = {{"Berichte", ""}, {made, "key Y\n"}};
    for (const Case& c : cases) {
        ReplayRun run =
            replay("key Enter\nkey Enter\n" + c.offer + "show confirmation\nkey Y\nkey 8 2 6 0\n",
                   "", shellQuote(data) + " " + shellQuote(c.output));
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(rowWith(run.lines, 0, "files are located in " + data + "/"), 11) << c.output;
        EXPECT_EQ(rowWith(run.lines, 0, "saved to " + c.output + "/"), 12) << c.output;
        EXPECT_GE(rowWith(run.lines, 0, "Thank you for using KINSCOPE"), 0) << c.output;
        EXPECT_TRUE(fs::exists(dir.path() / c.output / "KINSCOPE.OUT")) << c.output;
    }
    std::vector<std::string> folders;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        if (entry.is_directory()) folders.push_back(entry.path().filename().string());
    }
    std::sort(folders.begin(), folders.end());
    EXPECT_EQ(folders, (std::vector<std::string>{"Berichte", data, made}))
        << "no folder made under another name";

    ReplayRun refused = replay("key Enter\n", "", "M\xFCller");
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.errors.find("kinscope-replay: the folder name M\\xFCller is not valid UTF-8"),
              std::string::npos)
        << refused.errors;
    EXPECT_TRUE(refused.lines.empty());
}

}  // namespace
