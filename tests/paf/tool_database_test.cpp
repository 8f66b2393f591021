#include "paf/tool_database.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/test_program.h"

namespace fs = std::filesystem;

// A tool's output name is refused when it ends at a file of the database, whatever the letter
// case or the links on the way, and only then.
TEST(ToolDatabase, KnowsTheDatabaseFilesThroughLinksAndLetterCase) {
    TempDir dir;
    fs::create_directory(dir.path() / "paf");
    fs::create_directory(dir.path() / "other");
    dir.write("paf/indiv2.dat", "");
    dir.write("paf/notes.txt", "");
    fs::create_symlink(dir.path() / "paf/indiv2.dat", dir.path() / "into.dat");
    fs::create_symlink(dir.path() / "paf", dir.path() / "folder-link");
    struct Case {
        const char* name;
        bool databaseFile;
    };
    const Case cases[] = {
        {"paf/indiv2.dat", true},        {"paf/NAME2.DAT", true},  {"into.dat", true},
        {"folder-link/MARR2.DAT", true}, {"paf/notes.txt", false}, {"other/INDIV2.DAT", false},
        {"paf/INDIV2.DAT.pdf", false},
    };
    const HostFileSystem files;
    for (const Case& c : cases) {
        EXPECT_EQ(isDatabaseFile(dir.path() / c.name, files, (dir.path() / "paf").string()),
                  c.databaseFile)
            << c.name;
    }
}

TEST(ToolDatabase, AFolderThatCannotBeUsedIsNamed) {
    TempDir dir;
    dir.write("file", "");
    fs::create_directory(dir.path() / "empty");
    struct Case {
        const char* folder;
        const char* message;
    };
    const Case cases[] = {
        {"missing", ": No such file or directory"},
        {"file", ": not a folder"},
        {"empty", "no individual data in "},
    };
    const HostFileSystem files;
    for (const Case& c : cases) {
        PafDatabase db;
        const std::string folder = (dir.path() / c.folder).string();
        try {
            openToolDatabase(db, files, folder);
            ADD_FAILURE() << c.folder << " was opened";
        } catch (const std::runtime_error& refused) {
            const std::string message = refused.what();
            EXPECT_NE(message.find(folder), std::string::npos) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
    }
}
