/*
 * Checks which copy of the configuration and help files is chosen among the current, the user's
 * and the installed folder. Each case builds its own Places, writes some files, calls
 * locateDataFiles and compares the paths and the problem text, which is empty on success.
 */
#include "platform/data_files.h"

#include <gtest/gtest.h>

#include "tests/support/test_program.h"

namespace fs = std::filesystem;

namespace {

// dir must come before folders, whose paths are built from it. The constructor creates just the
// current folder, so the other two are absent until a test writes into them.
struct Places {
    TempDir dir;
    DataFolders folders{dir.str() + "/work", dir.str() + "/home/.config/kinscope",
                        dir.str() + "/prefix/share/kinscope"};
    Places() { fs::create_directories(folders.current); }
};

TEST(DataFiles, WhereEachFileIsFound) {
    struct Case {
        const char* name;
        std::vector<std::string> present;  // under the temporary directory
        std::string configuration, help;   // "" for the plain name in the current folder
    };
    const Case cases[] = {
        {"both in the current folder",
         {"work/KINSCOPE.CFN", "work/KINSCOPE.HLP", "home/.config/kinscope/KINSCOPE.CFN"},
         "",
         ""},
        {"a lower-case name in the current folder",
         {"work/kinscope.cfn", "work/kinscope.hlp"},
         "",
         ""},
        {"the user's copy and the installed help",
         {"home/.config/kinscope/KINSCOPE.CFN", "prefix/share/kinscope/KINSCOPE.CFN",
          "prefix/share/kinscope/KINSCOPE.HLP"},
         "home/.config/kinscope/KINSCOPE.CFN",
         "prefix/share/kinscope/KINSCOPE.HLP"},
    };
    for (const Case& c : cases) {
        Places places;
        for (const std::string& file : c.present) places.dir.write(file, "x");
        const DataFiles found = locateDataFiles(places.folders);
        // A file in the current folder is reported by its plain capital name even when it is
        // stored as kinscope.cfn; one found elsewhere is reported by its full path.
        auto expected = [&](const std::string& relative, const char* plain) {
            return relative.empty() ? std::string(plain) : places.dir.str() + "/" + relative;
        };
        EXPECT_EQ(found.problem, "") << c.name;
        EXPECT_EQ(found.configuration, expected(c.configuration, "KINSCOPE.CFN")) << c.name;
        EXPECT_EQ(found.help, expected(c.help, "KINSCOPE.HLP")) << c.name;
    }
}

TEST(DataFiles, TheFirstRunMakesTheUsersCopyFromTheInstalledOne) {
    Places places;
    places.dir.write("prefix/share/kinscope/KINSCOPE.CFN", "supplied");
    places.dir.write("prefix/share/kinscope/KINSCOPE.HLP", "help");
    // Leaves the installed file with the read permission alone. A copy that took over these
    // permissions could not be written, and the check of owner_write below would fail.
    fs::permissions(places.folders.installed + "/KINSCOPE.CFN", fs::perms::owner_read);
    const DataFiles found = locateDataFiles(places.folders);
    EXPECT_EQ(found.problem, "");
    EXPECT_EQ(found.configuration, places.folders.user + "/KINSCOPE.CFN");
    EXPECT_EQ(places.dir.read("home/.config/kinscope/KINSCOPE.CFN"), "supplied");
    const fs::perms perms = fs::status(found.configuration).permissions();
    EXPECT_NE(perms & fs::perms::owner_write, fs::perms::none) << "the copy keeps the settings";
    EXPECT_EQ(places.dir.read("prefix/share/kinscope/KINSCOPE.CFN"), "supplied");
}

TEST(DataFiles, AFileFoundNowhereNamesTheFoldersLookedIn) {
    Places places;
    DataFiles found = locateDataFiles(places.folders);
    // Both files are missing, yet the configuration alone is named, as it is looked for first.
    // Once it exists the help file is reported, and that message leaves out the user's folder.
    EXPECT_EQ(found.problem, "KINSCOPE.CFN not found in " + places.folders.current + ", " +
                                 places.folders.user + " or " + places.folders.installed);
    places.dir.write("work/KINSCOPE.CFN", "x");
    found = locateDataFiles(places.folders);
    EXPECT_EQ(found.problem, "KINSCOPE.HLP not found in " + places.folders.current + " or " +
                                 places.folders.installed);
}

}  // namespace
