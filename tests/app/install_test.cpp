// make install's rules into a temporary prefix, and the installed programs run from an empty
// folder with a new home: the configuration is made from the installed copy.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/app/tmux_session.h"
#include "tests/support/test_program.h"
#include "tools/gedcom2paf/builder.h"

namespace fs = std::filesystem;

namespace {

// Bytes from the start of one KINSCOPE.CFN record to the next: record n, counted from 0, starts at
// byte 79 * n.
constexpr int CFN_RECORD = 79;

// Installs into a temporary folder of its own for each test. dir is declared first because prefix
// and work are initialised from it.
struct Installed : ::testing::Test {
    TempDir dir;
    std::string prefix = dir.str() + "/prefix";
    std::string work = dir.str() + "/work";

    void SetUp() override {
        // runCommand returns only output, so the shell prints the exit status at its end. DESTDIR
        // is unset because cmake would put it in front of the prefix and install elsewhere.
        const std::string log =
            runCommand("env -u DESTDIR cmake --install " + shellQuote(KINSCOPE_BINARY_DIR) +
                       " --prefix " + shellQuote(prefix) + " 2>&1; echo status=$?");
        ASSERT_NE(log.find("status=0"), std::string::npos) << log;
        fs::create_directories(work);
        const BuildReport built = buildPafDatabase(
            "0 HEAD\n0 @I1@ INDI\n1 NAME Ann /Lee/\n0 TRLR\n", dir.path() / "my paf", {});
        ASSERT_TRUE(built.built) << built.error;
        dir.write("my reports/.keep", "");
        // Two Enters pass the opening screens, show prints the question about the paths, Y accepts
        // them and 0 quits from the top menu.
        dir.write("quit.keys", "key Enter\nkey Enter\nshow paths\nkey Y\nkey 0\n");
    }

    // A program of the prefix run in the empty folder with HOME set and no XDG_CONFIG_HOME.
    std::string run(const std::string& home, const std::string& arguments) const {
        // arguments reach the shell as they are, so callers quote names with blanks. Error output
        // is merged in and the last line is the status, which lets a test compare the whole result
        // at once.
        return runCommand("cd " + shellQuote(work) + " && env -u XDG_CONFIG_HOME HOME=" +
                          shellQuote(home) + " " + arguments + " 2>&1; echo status=$?");
    }
    std::string program(const std::string& name) const {
        return shellQuote(prefix + "/bin/" + name);
    }
};

TEST_F(Installed, ProgramsDataFilesAndTheirPlaces) {
    for (const char* file :
         {"bin/kinscope", "bin/kinscope-replay", "bin/gedcom2paf", "bin/paf2gedcom",
          "bin/kinscope-pdf", "share/kinscope/KINSCOPE.CFN", "share/kinscope/KINSCOPE.HLP",
          "share/man/man1/kinscope.1", "share/man/man1/kinscope-replay.1", "bin/kinscope-chart",
          "share/man/man1/kinscope-chart.1"}) {
        EXPECT_TRUE(fs::is_regular_file(prefix + "/" + file)) << file;
    }
    const std::string home = dir.str() + "/home";
    EXPECT_EQ(run(home, program("kinscope") + " --version"), "kinscope 1.0\nstatus=0\n");
    const std::string help = run(home, program("kinscope") + " --help");
    EXPECT_NE(help.find("usage: kinscope [--utf8] [DATA_DIR [OUTPUT_DIR]]"), std::string::npos);
    EXPECT_NE(help.find(home + "/.config/kinscope/"), std::string::npos) << help;
    EXPECT_NE(help.find(prefix + "/share/kinscope/KINSCOPE.CFN"), std::string::npos) << help;
    EXPECT_EQ(run(home, program("kinscope") + " --colour"),
              "kinscope: unknown option --colour\n"
              "usage: kinscope [--utf8] [DATA_DIR [OUTPUT_DIR]]\nstatus=2\n");
}

TEST_F(Installed, TheInstalledKinscopeOnATerminal) {
    const std::string home = dir.str() + "/home";
    // Errors and status go to the parent folder so that work stays empty for the last check. The
    // sleep keeps the pane's process alive after the program ends, so its last screen can still be
    // read.
    const std::string command = "cd " + shellQuote(work) +
                                " && env -u XDG_CONFIG_HOME HOME=" + shellQuote(home) + " " +
                                program("kinscope") +
                                " '../my paf' '../my reports' 2>../errors.txt; echo $? > "
                                "../exit.txt; exec sleep 600";
    // The command already holds quoted words; quoting it again hands it to sh as one argument.
    TmuxSession pane(dir, "sh -c " + shellQuote(command), 80, 25);
    ASSERT_TRUE(pane.waitForText("W E L C O M E")) << dir.read("errors.txt") << pane.text().front();
    pane.sendKeys({"Enter"});
    ASSERT_TRUE(pane.waitForText("GETTING STARTED"));
    pane.sendKeys({"Enter"});
    ASSERT_TRUE(pane.waitForText("files are located in ../my paf/"));
    pane.sendKeys({"Y"});
    ASSERT_TRUE(pane.waitForText("KINSCOPE TOP MENU"));
    pane.sendKeys({"0"});
    ASSERT_TRUE(pane.waitForText("Thank you for using KINSCOPE"));
    // Waits at most 100 * 50 ms, five seconds, for the shell to create the file.
    for (int attempt = 0; attempt < 100 && !dir.exists("exit.txt"); ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // The shell creates exit.txt before echo writes to it, so a file that exists may still be
    // empty.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(dir.read("exit.txt"), "0\n") << dir.read("errors.txt");
    EXPECT_TRUE(fs::is_regular_file(home + "/.config/kinscope/KINSCOPE.CFN"));
    EXPECT_TRUE(fs::is_empty(work));
}

TEST_F(Installed, RunFromAnEmptyFolderWithANewHome) {
    const std::string home = dir.str() + "/home";
    const std::string screen =
        run(home, program("kinscope-replay") + " ../quit.keys '../my paf' '../my reports'");
    EXPECT_NE(screen.find("files are located in ../my paf/"), std::string::npos) << screen;
    EXPECT_NE(screen.find("Thank you for using KINSCOPE"), std::string::npos) << screen;
    EXPECT_NE(screen.find("status=0"), std::string::npos) << screen;
    EXPECT_TRUE(fs::is_empty(work)) << "nothing is left in the folder it ran in";
    const std::string made = home + "/.config/kinscope/KINSCOPE.CFN";
    ASSERT_TRUE(fs::is_regular_file(made));
    const std::string cfn = dir.read("home/.config/kinscope/KINSCOPE.CFN");
    // The third record starts at byte 2 * 79 = 158.
    EXPECT_EQ(cfn.substr(2 * CFN_RECORD, 10), " 14, 0, 2 ") << "the colours kept at quit";
    // Record 79 starts at byte 79 * 79 = 6241; substr throws if the file is shorter than that.
    EXPECT_EQ(cfn.substr(CFN_RECORD * 79, 3), "***");

    // With the supplied files gone, a new home has no configuration to start from, while the first
    // home still has the one made above. The last check depends on that earlier run.
    fs::remove_all(prefix + "/share");
    const std::string other = dir.str() + "/other";
    EXPECT_EQ(run(other, program("kinscope-replay") + " ../quit.keys"),
              "kinscope-replay: KINSCOPE.CFN not found in " + work + ", " + other +
                  "/.config/kinscope or " + prefix + "/share/kinscope\nstatus=1\n");
    EXPECT_NE(run(home, program("kinscope-replay") + " ../quit.keys")
                  .find("KINSCOPE.HLP not found in " + work + " or " + prefix + "/share/kinscope"),
              std::string::npos)
        << "the user's KINSCOPE.CFN is found; the help text is nowhere";
}

}  // namespace
