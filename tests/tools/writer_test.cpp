// Replacing a database is all or nothing: whichever rename fails, every file of the
// directory is as it was before, and the message says so.
#include <gtest/gtest.h>

#include <map>

#include "tests/support/test_program.h"
#include "tools/gedcom2paf/builder.h"
#include "tools/gedcom2paf/paf_writer.h"

namespace fs = std::filesystem;

namespace {

std::map<std::string, std::string> contents(const TempDir& dir, const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir.path() / folder)) {
        const std::string name = entry.path().filename().string();
        files[name] = fs::is_directory(entry.path()) ? "<dir>" : dir.read(folder + "/" + name);
    }
    return files;
}

PafImage imageOf(const std::string& text) {
    PafImage image;
    for (std::string& file : image) file = text;
    return image;
}

// An old database, one of its files in another letter case as other systems leave them.
void writeOldDatabase(const TempDir& dir) {
    for (const char* name : PAF_FILE_NAMES) dir.write(std::string("PAF/") + name, "old");
    fs::rename(dir.path() / "PAF/MARR2.DAT", dir.path() / "PAF/Marr2.Dat");
    dir.write("PAF/KEEP.TXT", "not a database file");
}

// A rename that fails at call `failAt` (from 1) and, when `failRestore`, at every call after.
RenameFile failingRename(int failAt, bool failRestore, int& calls) {
    return [failAt, failRestore, &calls](const fs::path& from, const fs::path& to,
                                         std::error_code& error) {
        ++calls;
        if (calls == failAt || (failRestore && calls > failAt)) {
            error = std::make_error_code(std::errc::io_error);
            return;
        }
        fs::rename(from, to, error);
    };
}

TEST(PafWriter, AFailedRenameAtAnyStepPutsEveryFileBack) {
    TempDir dir;
    writeOldDatabase(dir);
    const auto before = contents(dir, "PAF");
    int renames = 0;
    writePafImage(imageOf("counting"), dir.path() / "COUNT", failingRename(0, false, renames));
    // Six old files moved aside and six new ones moved in.
    for (int failAt = 1; failAt <= 2 * static_cast<int>(PAF_FILE_NAMES.size()); ++failAt) {
        int calls = 0;
        try {
            writePafImage(imageOf("new"), dir.path() / "PAF", failingRename(failAt, false, calls));
            ADD_FAILURE() << "no failure at rename " << failAt;
        } catch (const PafWriteError& e) {
            EXPECT_TRUE(e.restored()) << failAt;
            EXPECT_NE(std::string(e.what()).find("every file was put back as it was"),
                      std::string::npos)
                << e.what();
        }
        EXPECT_EQ(contents(dir, "PAF"), before) << "after a failure at rename " << failAt;
    }
    EXPECT_EQ(renames, 6);  // a new directory has nothing to move aside

    writePafImage(imageOf("new"), dir.path() / "PAF");
    const auto after = contents(dir, "PAF");
    EXPECT_EQ(after.size(), PAF_FILE_NAMES.size() + 1);  // Marr2.Dat replaced by MARR2.DAT
    EXPECT_EQ(after.at("MARR2.DAT"), "new");
    EXPECT_EQ(after.at("KEEP.TXT"), "not a database file");
}

TEST(PafWriter, SaysWhichFilesCouldNotBePutBack) {
    TempDir dir;
    writeOldDatabase(dir);
    int calls = 0;
    try {
        writePafImage(imageOf("new"), dir.path() / "PAF", failingRename(8, true, calls));
        ADD_FAILURE() << "no failure";
    } catch (const PafWriteError& e) {
        EXPECT_FALSE(e.restored());
        EXPECT_NE(std::string(e.what()).find("could not put back"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("kept as"), std::string::npos) << e.what();
    }
}

TEST(PafWriter, RefusesToReplaceADirectoryOfADatabaseFileName) {
    TempDir dir;
    writeOldDatabase(dir);
    fs::remove(dir.path() / "PAF/Marr2.Dat");
    dir.write("PAF/MARR2.DAT/inside.txt", "kept");
    const auto before = contents(dir, "PAF");
    BuildOptions force;
    force.force = true;
    BuildReport report =
        buildPafDatabase("0 HEAD\n0 @I1@ INDI\n0 TRLR\n", dir.path() / "PAF", force);
    EXPECT_FALSE(report.built);
    EXPECT_TRUE(report.directoryUnchanged);
    EXPECT_NE(report.error.find("MARR2.DAT is a directory"), std::string::npos) << report.error;
    EXPECT_EQ(contents(dir, "PAF"), before);
    EXPECT_EQ(dir.read("PAF/MARR2.DAT/inside.txt"), "kept");
}

}  // namespace
