// The real kinscope binary in a tmux pane: size, keys, colours and the restored terminal.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "tests/app/tmux_session.h"
#include "tools/gedcom2paf/builder.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* FAMILY_GEDCOM =
    "0 HEAD\n1 CHAR ANSEL\n"
    "0 @I1@ INDI\n1 NAME John /Smith/\n1 SEX M\n1 BIRT\n2 DATE 1 JAN 1900\n1 FAMS @F1@\n"
    "0 @I2@ INDI\n1 NAME Mary /Jones/\n1 SEX F\n1 FAMS @F1@\n"
    "0 @I3@ INDI\n1 NAME Ann /Smith/\n1 SEX F\n1 FAMC @F1@\n"
    "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n"
    "0 TRLR\n";

constexpr int WIDTH = 80, HEIGHT = 25;
constexpr int BOX_COLUMN = 29;                 // column 30, counted from 0
constexpr int BAR_ROW_OFFSET = 1;              // bar n is on screen row n + 2, pane row n + 1
constexpr const char* ARROW = "\xE2\x86\x92";  // the highlighted bar's mark, code 0x1A

// A directory with the supplied data files and a small database in paf/; kinscope runs there
// and, once it has ended, the shell records its exit status and the terminal modes.
struct TerminalRun : ::testing::Test {
    TempDir dir;

    void SetUp() override {
        for (const char* name : {"KINSCOPE.CFN", "KINSCOPE.HLP"}) {
            fs::copy_file(binaryPath(std::string("data/") + name), dir.path() / name);
        }
        BuildReport report = buildPafDatabase(FAMILY_GEDCOM, dir.path() / "paf", {});
        ASSERT_TRUE(report.built) << report.error;
    }

    std::string command(const std::string& environment = "") const {
        return environment + shellQuote(binaryPath("kinscope")) +
               " 2>errors.txt; echo $? > exit.txt; stty -a > stty.txt; exec sleep 600";
    }

    // Through the welcome screens and the path questions to the top menu.
    void reachTopMenu(TmuxSession& pane) const {
        ASSERT_TRUE(pane.waitForText("W E L C O M E"));
        pane.sendKeys({"Enter"});
        ASSERT_TRUE(pane.waitForText("GETTING STARTED"));
        pane.sendKeys({"Enter"});
        ASSERT_TRUE(pane.waitForText("PAF data files?"));
        pane.sendText(dir.str() + "/paf");
        pane.sendKeys({"Enter"});
        ASSERT_TRUE(pane.waitForText("save outputs?"));
        pane.sendText(dir.str());
        pane.sendKeys({"Enter"});
        ASSERT_TRUE(pane.waitForText("KINSCOPE TOP MENU"));
    }

    std::string waitForFile(const std::string& name) const {
        for (int attempt = 0; attempt < 200 && !dir.exists(name); ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // written to the end
        return dir.exists(name) ? dir.read(name) : std::string("(never written)");
    }

    void expectTerminalRestored(TmuxSession& pane) const {
        std::string modes = waitForFile("stty.txt");
        EXPECT_NE(modes.find(" echo "), std::string::npos) << modes;
        EXPECT_NE(modes.find(" icanon "), std::string::npos) << modes;
        EXPECT_NE(modes.find(" icrnl "), std::string::npos) << modes;
        EXPECT_EQ(pane.format("#{cursor_flag}"), "1");
        EXPECT_EQ(pane.format("#{alternate_on}"), "0");
    }
};

int highlightedBar(TmuxSession& pane) {
    std::vector<std::string> rows = pane.text();
    for (int bar = 1; bar <= 10; ++bar) {
        const std::string& row = rows.at(bar + BAR_ROW_OFFSET);
        std::size_t at = row.find(ARROW);
        if (at != std::string::npos) return bar;
    }
    return 0;
}

TEST_F(TerminalRun, TopMenuAtExactSizeWithBarKeysColoursAndQuit) {
    TmuxSession pane(dir, command(), WIDTH, HEIGHT);
    reachTopMenu(pane);
    EXPECT_EQ(pane.format("#{pane_width}x#{pane_height}"), "80x25");

    std::vector<std::string> rows = pane.text();
    ASSERT_EQ(rows.size(), std::size_t(HEIGHT));
    EXPECT_EQ(highlightedBar(pane), 7);
    EXPECT_EQ(rows[0].substr(0, 40), " Select, and Sort records for output    ");
    EXPECT_EQ(rows[7 + BAR_ROW_OFFSET].find(ARROW), std::size_t(BOX_COLUMN));

    // Yellow on blue (PC 0x1E) is bright ANSI yellow on ANSI blue: red and blue are swapped.
    auto cells = pane.cells();
    const PaneCell& bar = cells.at(7 + BAR_ROW_OFFSET).at(BOX_COLUMN + 5);
    EXPECT_EQ(bar.background, 4);
    EXPECT_TRUE(bar.foreground == 11 || (bar.foreground == 3 && bar.bold)) << bar.foreground;
    const PaneCell& plain = cells.at(6 + BAR_ROW_OFFSET).at(BOX_COLUMN + 5);
    EXPECT_NE(plain.background, 4);

    struct Step {
        const char* key;
        int bar;
    } steps[] = {{"Down", 8}, {"Down", 9}, {"Down", 10}, {"Down", 1}, {"Up", 10}, {"Up", 9}};
    for (const Step& step : steps) {
        pane.sendKeys({step.key});
        for (int attempt = 0; attempt < 100 && highlightedBar(pane) != step.bar; ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_EQ(highlightedBar(pane), step.bar) << "after " << step.key;
    }

    pane.sendKeys({"0"});
    ASSERT_TRUE(pane.waitForText("Thank you for using KINSCOPE"));
    EXPECT_EQ(waitForFile("exit.txt"), "0\n");
    expectTerminalRestored(pane);
    EXPECT_TRUE(pane.waitForText("Thank you for using KINSCOPE"));  // left on the terminal
}

// The linux console and a vt100 have no screen of their own for full-screen programs: the
// program's last screen stays on them, so the goodbye is written on a cleared one.
TEST_F(TerminalRun, TheGoodbyeStandsAloneOnTerminalsWithoutAScreenOfTheirOwn) {
    struct Case {
        const char* term;
        std::vector<std::string> quitKeys;
    } cases[] = {
        {"linux", {"0"}},
        // From the output options, whose status line reads "... to make job selection!".
        {"vt100", {"8", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term);
        fs::remove(dir.path() / "KINSCOPE.CFN");
        fs::copy_file(binaryPath("data/KINSCOPE.CFN"), dir.path() / "KINSCOPE.CFN");
        fs::remove(dir.path() / "exit.txt");
        fs::remove(dir.path() / "stty.txt");
        TmuxSession pane(dir, command(std::string("TERM=") + c.term + " "), WIDTH, HEIGHT);
        reachTopMenu(pane);
        pane.sendKeys(c.quitKeys);
        EXPECT_EQ(waitForFile("exit.txt"), "0\n");
        expectTerminalRestored(pane);
        std::vector<std::string> shown;
        for (const std::string& row : pane.text()) {
            if (!row.empty()) shown.push_back(row);
        }
        EXPECT_EQ(shown, std::vector<std::string>{"Thank you for using KINSCOPE"});
    }
}

// A terminal the program cannot draw on is refused at once: a message that says why, status
// 1, nothing on standard output and no file written.
TEST_F(TerminalRun, TerminalsItCannotDrawOnAreRefusedBeforeAnythingIsDrawn) {
    const std::string setTerm = "Set TERM to the terminal's type, for example xterm-256color.\n";
    const std::string notSet =
        "KINSCOPE: TERM is not set, so the type of this terminal is not known. ";
    struct Case {
        const char* environment;
        bool pipedInput;  // else standard input is /dev/null
        std::string message;
    } cases[] = {
        {"TERM=dumb", false,
         "KINSCOPE needs a terminal that can place the cursor; TERM=dumb cannot. Run it in a "
         "terminal window, or set TERM to the terminal's type, for example xterm-256color.\n"},
        {"TERM=xyzzy", false,
         "KINSCOPE: the terminal type \"xyzzy\" is not known on this system (no terminfo "
         "entry). " +
             setTerm},
        {"-u TERM", false, notSet + setTerm},
        {"TERM=", false, notSet + setTerm},
        {"TERM=xterm-256color", true,
         "KINSCOPE is interactive and needs a terminal, but its input is not one. To run a "
         "script of keys without a terminal, use kinscope-replay SCRIPT.\n"},
    };
    TempDir elsewhere;  // standard output, and the home folder
    const std::string home = elsewhere.str();
    auto listing = [this] {
        std::string all;
        for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
            all += entry.path().string() + " " +
                   (entry.is_regular_file() ? std::to_string(entry.file_size()) : "") + "\n";
        }
        return all;
    };
    const std::string before = listing();
    const std::string configuration = dir.read("KINSCOPE.CFN");
    for (const Case& c : cases) {
        const std::string program = std::string("env -u XDG_CONFIG_HOME ") + c.environment +
                                    " HOME=" + shellQuote(home) + " " +
                                    shellQuote(binaryPath("kinscope"));
        const std::string outcome =
            runCommand("cd " + shellQuote(dir.str()) + " && " +
                       (c.pipedInput ? "printf 'Y\\r' | " + program : program + " </dev/null") +
                       " 2>&1 >" + shellQuote(home + "/out.txt") + "; echo status=$?");
        EXPECT_EQ(outcome, c.message + "status=1\n") << c.environment;
        EXPECT_EQ(elsewhere.read("out.txt"), "") << c.environment;
        EXPECT_EQ(listing(), before) << c.environment << ": a file was written";
    }
    EXPECT_EQ(dir.read("KINSCOPE.CFN"), configuration);
    EXPECT_FALSE(elsewhere.exists(".config")) << "no configuration was made";
}

TEST_F(TerminalRun, TypedLettersEchoInTheirGlyphsAndBackspaceTakesThemBack) {
    TmuxSession pane(dir, command(), WIDTH, HEIGHT);
    ASSERT_TRUE(pane.waitForText("W E L C O M E"));
    pane.sendKeys({"Enter"});
    ASSERT_TRUE(pane.waitForText("GETTING STARTED"));
    pane.sendKeys({"Enter"});
    ASSERT_TRUE(pane.waitForText("PAF data files?"));
    pane.sendText("M\xC3\xBCller \xC3\x84\xC3\xB1o");  // typed as UTF-8, held as code page 437
    EXPECT_TRUE(pane.waitForText("? M\xC3\xBCller \xC3\x84\xC3\xB1o"));
    pane.sendKeys({"BSpace", "BSpace", "BSpace", "BSpace"});
    EXPECT_TRUE(pane.waitForText("? M\xC3\xBCller"));
    EXPECT_TRUE(pane.waitForNoText("\xC3\x84"));
}

TEST_F(TerminalRun, TerminalWithoutColoursIsMonochrome) {
    TmuxSession pane(dir, command("TERM=xterm-mono "), WIDTH, HEIGHT);
    reachTopMenu(pane);
    auto cells = pane.cells();
    const PaneCell& bar = cells.at(7 + BAR_ROW_OFFSET).at(BOX_COLUMN + 5);
    const PaneCell& plain = cells.at(6 + BAR_ROW_OFFSET).at(BOX_COLUMN + 5);
    EXPECT_TRUE(bar.reverse);  // the monochrome bar attribute 0x71
    EXPECT_FALSE(plain.reverse);
    for (const auto& row : cells) {
        for (const PaneCell& cell : row) {
            EXPECT_EQ(cell.foreground, -1);
            EXPECT_EQ(cell.background, -1);
        }
    }
}

TEST_F(TerminalRun, EscAtTheTopMenuQuits) {
    TmuxSession pane(dir, command(), WIDTH, HEIGHT);
    reachTopMenu(pane);
    pane.sendKeys({"Escape"});  // a lone Esc is bar 10
    ASSERT_TRUE(pane.waitForText("Thank you for using KINSCOPE"));
    EXPECT_EQ(waitForFile("exit.txt"), "0\n");
    expectTerminalRestored(pane);
}

TEST_F(TerminalRun, SignalsEndTheProgramAndRestoreTheTerminal) {
    struct Case {
        const char* name;
        const char* killSignal;  // sent to the program; none: Ctrl-C is typed
        const char* status;
    } cases[] = {
        {"Ctrl-C", nullptr, "130\n"},
        {"SIGTERM", "TERM", "143\n"},
        {"SIGHUP", "HUP", "129\n"},
    };
    for (const Case& c : cases) {
        fs::remove(dir.path() / "KINSCOPE.CFN");
        fs::remove(dir.path() / "exit.txt");
        fs::remove(dir.path() / "stty.txt");
        fs::copy_file(binaryPath("data/KINSCOPE.CFN"), dir.path() / "KINSCOPE.CFN");
        TmuxSession pane(dir, command(), WIDTH, HEIGHT);
        reachTopMenu(pane);
        if (c.killSignal == nullptr) {
            pane.sendKeys({"C-c"});
        } else {
            std::string shell = pane.format("#{pane_pid}");
            // The pane's shell has one child: the program.
            runCommand(std::string("kill -") + c.killSignal + " $(pgrep -P " + shell + ")");
        }
        EXPECT_EQ(waitForFile("exit.txt"), c.status) << c.name;
        expectTerminalRestored(pane);
    }
}

// KINSCOPE.OUT is written through a buffer; every wait for a key writes it out first, so a
// program killed there (no handler runs for SIGKILL) leaves every line the screen showed.
TEST_F(TerminalRun, AProgramEndedAtAKeyWaitLeavesTheReportLinesItShowedInTheFile) {
    TmuxSession pane(dir, command(), WIDTH, HEIGHT);
    reachTopMenu(pane);
    pane.sendKeys({"8", "2", "6"});  // KINSCOPE.OUT on, back to the top menu
    ASSERT_TRUE(pane.waitForText("File  ( 80 column)... ON"));
    // The Ahnentafel of Ann Smith (RIN 3): the notice, all generations, "I know the RIN".
    pane.sendKeys({"1", "Enter", "Enter", "1"});
    pane.sendText("3");
    pane.sendKeys({"Enter", "Y"});
    ASSERT_TRUE(pane.waitForText("Press any key to continue"));
    ASSERT_TRUE(pane.waitForText("3 Mary Jones"));
    const std::string shell = pane.format("#{pane_pid}");
    runCommand("kill -KILL $(pgrep -P " + shell + ")");
    EXPECT_EQ(waitForFile("exit.txt"), "137\n");
    const std::string file = dir.read("KINSCOPE.OUT");
    for (const char* line :
         {"    1 Ann Smith\r\n", "    2 John Smith\r\n", "    3 Mary Jones\r\n"}) {
        EXPECT_NE(file.find(line), std::string::npos) << file;
    }
}

TEST_F(TerminalRun, FatalErrorRestoresTheTerminalAndNamesTheFailure) {
    fs::remove(dir.path() / "KINSCOPE.HLP");
    fs::create_directory(dir.path() / "KINSCOPE.HLP");  // the help file cannot be read
    TmuxSession pane(dir, command(), WIDTH, HEIGHT);
    reachTopMenu(pane);
    pane.sendKeys({"9"});
    EXPECT_EQ(waitForFile("exit.txt"), "1\n");
    expectTerminalRestored(pane);
    EXPECT_EQ(dir.read("errors.txt"),
              "KINSCOPE: not a file (read, " + dir.str() + "/KINSCOPE.HLP)\n");
}

TEST_F(TerminalRun, EveryFormOfEndAndPageDownReachesTheMenu) {
    // At the top menu End (scan code 79, "O") opens the output options and Page Down (81, "Q")
    // quits; terminals send End in several forms.
    struct Case {
        std::string bytes;
        const char* expected;
    } cases[] = {
        {"\x1B[4~", "Execute the output routine"},   {"\x1B[F", "Execute the output routine"},
        {"\x1BOF", "Execute the output routine"},    {"\x1B[8~", "Execute the output routine"},
        {"\x1B[6~", "Thank you for using KINSCOPE"},
    };
    for (const Case& c : cases) {
        fs::remove(dir.path() / "KINSCOPE.CFN");
        fs::copy_file(binaryPath("data/KINSCOPE.CFN"), dir.path() / "KINSCOPE.CFN");
        TmuxSession pane(dir, command(), WIDTH, HEIGHT);
        reachTopMenu(pane);
        pane.sendBytes(c.bytes);
        EXPECT_TRUE(pane.waitForNoText("KINSCOPE TOP MENU")) << c.bytes.substr(1);
        EXPECT_TRUE(pane.waitForText(c.expected)) << c.bytes.substr(1);
        // The run ends before the next one starts: a run cut off by the closing pane would
        // still store its colours in the KINSCOPE.CFN of the next.
        pane.sendKeys({"0"});
        EXPECT_EQ(waitForFile("exit.txt"), "0\n") << c.bytes.substr(1);
        fs::remove(dir.path() / "exit.txt");
    }
}

TEST_F(TerminalRun, SmallPaneAsksForALargerWindowUntilResized) {
    TmuxSession pane(dir, command(), 70, 20);
    ASSERT_TRUE(pane.waitForText("at least 80 x 25"));
    pane.sendKeys({"Enter"});  // keys while the window is too small do nothing
    pane.resize(WIDTH, HEIGHT);
    ASSERT_TRUE(pane.waitForText("W E L C O M E"));
    EXPECT_EQ(pane.format("#{pane_width}x#{pane_height}"), "80x25");
    pane.resize(60, 25);
    ASSERT_TRUE(pane.waitForText("at least 80 x 25"));
    pane.resize(WIDTH, HEIGHT);
    ASSERT_TRUE(pane.waitForText("W E L C O M E"));
    pane.sendKeys({"Enter"});
    EXPECT_TRUE(pane.waitForText("GETTING STARTED"));
}

}  // namespace
