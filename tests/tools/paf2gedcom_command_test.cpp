// The paf2gedcom command: what it writes, what it refuses, and that the database and any file
// in the way are left as they were.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/app/tmux_session.h"
#include "tests/support/test_program.h"
#include "tests/tools/output_kinds.h"
#include "tools/gedcom2paf/builder.h"
#include "tools/gedcom2paf/paf_writer.h"

namespace fs = std::filesystem;

namespace {

// Runs the built paf2gedcom program through the shell and checks its exit code, its printed text
// and the files it leaves. SetUp builds a real database from a GEDCOM file into the folder "paf"
// and keeps a copy of its bytes in `database`; the tests compare that copy with pafFiles() after
// their runs to show that the input was not touched. Each run replaces `output`, so it has to be
// checked before the next one.
class Paf2gedcomCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        std::ifstream in(sourcePath("tests/tools/round_trip.ged"), std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        ASSERT_TRUE(buildPafDatabase(all.str(), dir.path() / "paf", {}).built);
        database = pafFiles();
    }

    // Runs paf2gedcom in the test's folder; its output lands in `output`.
    int run(const std::string& arguments) {
        // The command changes into the test's folder first, so relative names such as "paf
        // out.ged" resolve there. It is also why output.txt appears in the expected folder
        // listings.
        const std::string command = "cd " + dir.str() + " && " + binaryPath("paf2gedcom") + " " +
                                    arguments + " >output.txt 2>&1";
        const int status = std::system(command.c_str());
        output = dir.read("output.txt");
        // std::system returns a wait status, not an exit code. The -1 matches none of the codes
        // the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string pafFiles() const {
        std::string all;
        for (const char* name : PAF_FILE_NAMES) all += dir.read(std::string("paf/") + name);
        return all;
    }

    // The names in a folder, to see that no temporary file is left behind.
    std::vector<std::string> namesIn(const std::string& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path() / folder)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory iterator gives names in no fixed order, so they are sorted to compare with a
        // written list.
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir dir;
    std::string database;
    std::string output;
};

// Exit code 2 stands for a wrong command line, 1 for a refused export and 0 for success or help.
TEST_F(Paf2gedcomCommand, WritesOnceAndReplacesOnlyWithForce) {
    EXPECT_EQ(run("--help"), 0);
    EXPECT_NE(output.find("usage: paf2gedcom [--force] DIR FILE.ged"), std::string::npos);
    EXPECT_EQ(run("paf"), 2);
    EXPECT_EQ(run("--fast paf out.ged"), 2);

    ASSERT_EQ(run("paf out.ged"), 0) << output;
    EXPECT_NE(output.find("6 individuals"), std::string::npos) << output;
    EXPECT_EQ(dir.read("out.ged").substr(0, 8), "0 HEAD\r\n");
    EXPECT_EQ(pafFiles(), database);

    // The marker text tells a file left alone from one written again with the same export.
    dir.write("out.ged", "kept");
    EXPECT_EQ(run("paf out.ged"), 1);
    EXPECT_NE(output.find("already exists; use --force"), std::string::npos) << output;
    EXPECT_EQ(dir.read("out.ged"), "kept");
    EXPECT_EQ(run("--force paf out.ged"), 0) << output;
    EXPECT_EQ(dir.read("out.ged").substr(0, 8), "0 HEAD\r\n");
    EXPECT_EQ(namesIn("."), (std::vector<std::string>{"out.ged", "output.txt", "paf"}));
}

TEST_F(Paf2gedcomCommand, FailsCleanlyLeavingNothingBehind) {
    fs::create_directory(dir.path() / "taken.ged");
    fs::create_directory(dir.path() / "empty");
    fs::create_symlink("paf/INDIV2.DAT", dir.path() / "link.ged");
    struct Case {
        std::string arguments;
        const char* message;
    };
    const Case cases[] = {
        {"empty x.ged", "no individual data"},
        {"--force paf taken.ged", "cannot write taken.ged: Is a directory"},
        {"paf no/such/folder.ged", "cannot write no/such/folder.ged: No such file or directory"},
        // The database's own files are never written, in whatever case they are named.
        {"--force paf paf/indiv2.dat", "a file of the database"},
        {"--force paf paf/NOTES2.DAT", "a file of the database"},
        {"--force paf link.ged", "a file of the database"},
        {"paf link.ged", "link.ged already exists; use --force"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.arguments), 1) << c.arguments;
        EXPECT_NE(output.find(c.message), std::string::npos) << c.arguments << ": " << output;
        EXPECT_NE(output.find("nothing was written"), std::string::npos) << output;
    }
    EXPECT_EQ(namesIn("."),
              (std::vector<std::string>{"empty", "link.ged", "output.txt", "paf", "taken.ged"}));
    EXPECT_TRUE(fs::is_empty(dir.path() / "taken.ged"));
    EXPECT_EQ(pafFiles(), database);
    EXPECT_EQ(namesIn("paf").size(), PAF_FILE_NAMES.size());
}
TEST_F(Paf2gedcomCommand, WritesThroughLinksPipesAndStandardOutput) {
    expectEveryKindWritten(binaryPath("paf2gedcom"), "--force", shellQuote(dir.str() + "/paf"),
                           ordinaryOutputKinds(), "0 HEAD\r\n");
    EXPECT_EQ(pafFiles(), database);
}

TEST_F(Paf2gedcomCommand, WritesIntoADeviceAndNeverReplacesIt) {
    if (geteuid() != 0) GTEST_SKIP() << "device nodes can be made only as root";
    expectEveryKindWritten(binaryPath("paf2gedcom"), "--force", shellQuote(dir.str() + "/paf"),
                           deviceOutputKinds(), "0 HEAD\r\n");
}

TEST_F(Paf2gedcomCommand, VersionIsThatOfKinscope) {
    EXPECT_EQ(run("--version"), 0);
    EXPECT_EQ(output, std::string("paf2gedcom ") + KINSCOPE_VERSION + "\n");
    EXPECT_EQ(run("--help"), 0);
    EXPECT_NE(output.find("--version"), std::string::npos);
}
}  // namespace
