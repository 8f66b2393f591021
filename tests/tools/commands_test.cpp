// The gedcom2paf command and the demo set-up script, run as `make run` runs them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "paf/records.h"
#include "tests/support/test_program.h"

namespace fs = std::filesystem;

namespace {
constexpr int CFN_RECORD_LENGTH = 79;

// Runs a shell command with its output in TempDir/out.txt; returns the exit status.
int run(const TempDir& dir, const std::string& command) {
    // Both output streams go to the same file, and each run replaces it, so a test must read it
    // before its next run.
    const std::string full = command + " >" + dir.str() + "/out.txt 2>&1";
    int status = std::system(full.c_str());
    // A command ended by a signal has no exit status; -1 keeps it apart from the real ones.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string cfnRecord(const std::string& cfn, int n) {
    // Records are numbered from 1 and follow each other without a gap, so record 3 starts at byte
    // 158.
    return cfn.substr(static_cast<std::size_t>(n - 1) * CFN_RECORD_LENGTH, CFN_RECORD_LENGTH);
}

std::string padded(const std::string& text) {
    // The text must fit in 79 characters, because the unsigned subtraction cannot go below zero.
    return text + std::string(CFN_RECORD_LENGTH - text.size(), ' ');
}

TEST(Gedcom2pafCommand, BuildsOnceAndRefusesToOverwrite) {
    TempDir dir;
    const std::string tool = binaryPath("gedcom2paf");
    const std::string ged = sourcePath("tests/tools/round_trip.ged");
    EXPECT_EQ(run(dir, tool + " --help"), 0);
    EXPECT_NE(dir.read("out.txt").find("usage: gedcom2paf"), std::string::npos);
    EXPECT_NE(dir.read("out.txt").find("GEDCOM 5.5, 5.5.1 or 7.0"), std::string::npos);
    EXPECT_EQ(run(dir, tool + " " + ged), 2);  // no directory

    EXPECT_EQ(run(dir, tool + " " + ged + " " + dir.str() + "/PAF"), 0);
    const std::string summary = dir.read("out.txt");
    EXPECT_NE(summary.find("individuals:   6"), std::string::npos) << summary;
    EXPECT_NE(summary.find("line 55: date"), std::string::npos) << summary;

    EXPECT_EQ(run(dir, tool + " " + ged + " " + dir.str() + "/PAF"), 1);
    EXPECT_NE(dir.read("out.txt").find("nothing was written"), std::string::npos);
    EXPECT_EQ(run(dir, tool + " --force " + ged + " " + dir.str() + "/PAF"), 0);
}

TEST(Gedcom2pafCommand, TakesAnXrefWithoutItsAtSignsAndListsEveryLineWhenVerbose) {
    TempDir dir;
    const std::string tool = binaryPath("gedcom2paf");
    const std::string ged = sourcePath("tests/tools/round_trip.ged");
    EXPECT_EQ(run(dir, tool + " --verbose --keep 3 --around I1 " + ged + " " + dir.str() + "/PAF"),
              0);
    const std::string summary = dir.read("out.txt");
    // The xref was passed as I1, and the summary shows it with its at signs.
    EXPECT_NE(summary.find("kept 3 of 6 people around @I1@"), std::string::npos) << summary;
    EXPECT_NE(summary.find("not carried over as it stood"), std::string::npos) << summary;
    EXPECT_EQ(headerCount(dir.read("PAF/INDIV2.DAT")), 3);
}

// A file that cannot be used says why, in the current directory as the user names it.
TEST(Gedcom2pafCommand, SaysWhyAFileCannotBeUsed) {
    TempDir dir;
    dir.write("notes.txt", "Shopping list\nbread\n");
    dir.write("cut.ged", "0 HEAD\n0 @I1@ INDI\n1 NAME Ann /Ash/\n");
    std::filesystem::create_directory(dir.path() / "folder.ged");
    struct Case {
        const char* arguments;
        int status;
        const char* output;
    };
    const Case cases[] = {
        {"nosuch.ged PAF", 1, "gedcom2paf: cannot read nosuch.ged: No such file or directory\n"},
        {"folder.ged PAF", 1, "gedcom2paf: cannot read folder.ged: Is a directory\n"},
        {"notes.txt PAF", 1,
         "gedcom2paf: notes.txt: not a GEDCOM file: its first line is \"Shopping list\"\n"
         "nothing was written\n"},
        {"cut.ged PAF", 1,
         "gedcom2paf: cut.ged: line 4: the file ends without TRLR: it may be cut short\n"
         "nothing was written\n"},
        {"--list nosuch.ged", 1, "gedcom2paf: cannot read nosuch.ged: No such file or directory\n"},
    };
    const std::string tool = binaryPath("gedcom2paf");
    for (const Case& c : cases) {
        EXPECT_EQ(run(dir, "cd " + dir.str() + " && " + tool + " " + c.arguments), c.status)
            << c.arguments;
        EXPECT_EQ(dir.read("out.txt"), c.output);
        EXPECT_FALSE(dir.exists("PAF"));
    }
}

TEST(Gedcom2pafCommand, ListsPeopleAndKeepsThoseAroundOneFoundByName) {
    TempDir dir;
    dir.write("royals.ged",
              "0 HEAD\n"
              "0 @I1@ INDI\n1 NAME Alexandrina Victoria /Hanover/\n1 BIRT\n2 DATE 24 MAY 1819\n"
              "1 FAMS @F1@\n"
              "0 @I2@ INDI\n1 NAME Albert /Saxe-Coburg/\n1 FAMS @F1@\n"
              "0 @I3@ INDI\n1 NAME Victoria /Saxe-Coburg/\n1 BIRT\n2 DATE 1840\n1 FAMC @F1@\n"
              "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 CHIL @I3@\n"
              "0 TRLR\n");
    const std::string tool = "cd " + dir.str() + " && " + binaryPath("gedcom2paf");
    EXPECT_EQ(run(dir, tool + " --list royals.ged"), 0);
    EXPECT_EQ(dir.read("out.txt"),
              "@I1@  Alexandrina Victoria /Hanover/ (1819-)\n"
              "@I2@  Albert /Saxe-Coburg/\n"
              "@I3@  Victoria /Saxe-Coburg/ (1840-)\n");
    EXPECT_EQ(run(dir, tool + " --list royals.ged 'saxe-coburg'"), 0);
    EXPECT_EQ(dir.read("out.txt"),
              "@I2@  Albert /Saxe-Coburg/\n"
              "@I3@  Victoria /Saxe-Coburg/ (1840-)\n");
    EXPECT_EQ(run(dir, tool + " --list royals.ged Edward"), 1);
    EXPECT_EQ(dir.read("out.txt"), "gedcom2paf: royals.ged: no person's name holds \"Edward\"\n");
    EXPECT_EQ(run(dir, tool + " --list"), 2);

    EXPECT_EQ(run(dir, tool + " --keep 2 --around Victoria royals.ged PAF"), 1);
    EXPECT_NE(dir.read("out.txt").find("2 people have that name"), std::string::npos);
    EXPECT_EQ(run(dir, tool + " --keep 2 --around 'victoria saxe-coburg' royals.ged PAF"), 0);
    EXPECT_NE(dir.read("out.txt").find("kept 2 of 3 people around @I3@"), std::string::npos)
        << dir.read("out.txt");
    // A pipe, which cannot be read twice, is read whole.
    EXPECT_EQ(run(dir, "cat " + dir.str() + "/royals.ged | " + binaryPath("gedcom2paf") +
                           " --keep 2 --around I1 /dev/stdin " + dir.str() + "/PIPED"),
              0)
        << dir.read("out.txt");
    EXPECT_EQ(headerCount(dir.read("PIPED/INDIV2.DAT")), 2);
}

TEST(Gedcom2pafCommand, GivesTheVersionAsKinscopeDoes) {
    TempDir dir;
    ASSERT_EQ(run(dir, binaryPath("kinscope") + " --version"), 0);
    std::string version = dir.read("out.txt");
    version.replace(0, std::string("kinscope").size(), "gedcom2paf");
    EXPECT_EQ(run(dir, binaryPath("gedcom2paf") + " --version"), 0);
    EXPECT_EQ(dir.read("out.txt"), version);
}

TEST(DemoScript, PreparesPathsAndKeepsTheUsersSettings) {
    TempDir dir;
    const std::string demo = dir.str() + "/demo";
    const std::string script =
        sourcePath("tools/make_demo.sh") + " " + std::string(KINSCOPE_BINARY_DIR) + " " + demo;
    ASSERT_EQ(run(dir, script), 0) << dir.read("out.txt");
    // canonical resolves symbolic links and needs an existing path, so it comes after the script
    // has made the directory.
    const std::string demoAbs = fs::canonical(demo).string();
    std::string cfn = dir.read("demo/KINSCOPE.CFN");
    EXPECT_EQ(cfnRecord(cfn, 1), padded(demoAbs + "/paf/"));
    EXPECT_EQ(cfnRecord(cfn, 2), padded(demoAbs + "/out/"));
    EXPECT_EQ(cfnRecord(cfn, 3), padded(" 14, 0, 2"));
    EXPECT_EQ(cfnRecord(cfn, 80).substr(0, 3), "***");
    EXPECT_TRUE(dir.exists("demo/KINSCOPE.HLP"));
    EXPECT_EQ(headerCount(dir.read("demo/large/INDIV2.DAT")), 1600);
    EXPECT_GE(headerCount(dir.read("demo/paf/INDIV2.DAT")), 150);

    // The user's colours survive a second run; the databases are rebuilt.
    cfn.replace(2 * CFN_RECORD_LENGTH, CFN_RECORD_LENGTH, padded(" 11, 1, 3"));
    dir.write("demo/KINSCOPE.CFN", cfn);
    // Emptied so that the count at the end can come from a rebuilt file alone.
    dir.write("demo/paf/INDIV2.DAT", "");
    ASSERT_EQ(run(dir, script), 0) << dir.read("out.txt");
    // The whole file is compared, so the second run may not touch the paths or any other record
    // either.
    EXPECT_EQ(dir.read("demo/KINSCOPE.CFN"), cfn);
    EXPECT_GE(headerCount(dir.read("demo/paf/INDIV2.DAT")), 150);
}
}  // namespace
