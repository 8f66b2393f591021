// The path dialog on Linux: typed forms, what is stored, the folder opened, and the checks.
#include "frame/path_dialog.h"

#include <gtest/gtest.h>

#include "core/configuration.h"
#include "frame/load_configuration.h"
#include "tests/frame/frame_fixture.h"

namespace fs = std::filesystem;

namespace {

// The rig's directory with the folders the answers name: Fam and FAM (another family),
// Solo, "My Family" and ünique, each holding INDIV2.DAT; Empty without it; a plain file;
// and the output folder out.
struct PathRig {
    TestRig rig;
    PathRig() {
        rig.installDataFiles();
        // Fam and FAM must become two folders, so the host file system has to tell capitals from
        // small letters. The last name is in UTF-8, while a typed answer gives the same letter as
        // the single byte \x81.
        for (const char* folder : {"Fam", "FAM", "Solo", "My Family", "\xC3\xBCnique"}) {
            rig.dir.write(std::string(folder) + "/INDIV2.DAT", "");
        }
        rig.dir.write("Empty/.keep", "");
        rig.dir.write("file.txt", "");
        rig.dir.write("out/.keep", "");
    }
    // A slash at the end of the argument is kept: at("Fam/") is the form the settings hold,
    // at("Fam") the folder itself.
    std::string at(const std::string& relative) const { return rig.dir.str() + "/" + relative; }
    // Both answers typed, then the dialog run over the open configuration file.
    void run(const std::vector<std::string>& answers) {
        for (const std::string& answer : answers) {
            // Y and n answer a question that takes a single key, so they are pushed without Enter.
            // A folder with one of these names cannot be typed through run.
            if (answer.size() == 1 && (answer == "Y" || answer == "n")) {
                rig.keyboard.push(answer);
            } else {
                typeAnswer(rig, answer);
            }
        }
        // All keys are queued before the dialog starts, since it reads them while it runs. The
        // tests read the stored records from disk after run has returned.
        auto file = openConfiguration(rig.program);
        askPaths(rig.program, *file);
    }
    // The screen as one text, so a message wrapped over two rows is found whole.
    std::string screenText() const {
        std::string text;
        // rowText gives the row at full width, and nothing is put between two rows, so a message
        // broken at the right edge reads on. The last row is left out.
        for (int r = 1; r < SCREEN_ROWS; ++r) text += rig.screen.rowText(r);
        return text;
    }
};

TEST(PathDialog, TypedFormsAreStoredAsTypedAndOpenTheirFolder) {
    struct Case {
        std::string typed;   // relative to the rig's directory unless it starts with "/"
        std::string stored;  // relative to the rig's directory; "" for a DOS path
        std::string dosStored;
        std::string opened;
    };
    const Case cases[] = {
        {"Fam", "Fam/", "", "Fam"},
        {"/FAM", "FAM/", "", "FAM"},
        {"solo", "solo/", "", "Solo"},  // the one folder of that name in another case
        {"/My Family/", "My Family/", "", "My Family"},
        {"./Empty/../Fam", "Fam/", "", "Fam"},
        {"\x81nique", "\x81nique/", "", "\xC3\xBCnique"},
        {"c:fam", "", "C:FAM\\", "FAM"},  // a DOS answer is upper-cased as always
    };
    for (const Case& c : cases) {
        PathRig r;
        // "/FAM" stands for the full path of FAM below the rig's directory. The other answers go
        // in unchanged and are taken from the current directory.
        const std::string typed = c.typed.starts_with("/") ? r.rig.dir.str() + c.typed : c.typed;
        r.run({typed, r.at("out")});
        const std::string stored = c.stored.empty() ? c.dosStored : r.at(c.stored);
        const Settings& s = r.rig.program.settings;
        EXPECT_EQ(s.dataPath, stored) << c.typed;
        EXPECT_EQ(r.rig.bell.count, 0) << c.typed;
        const std::string record = storedRecord(r.rig, CFN_DATA_PATH_RECORD);
        EXPECT_EQ(record, cfnRecord(stored)) << c.typed;
        EXPECT_EQ(storedPath(record), stored) << c.typed << ": read back the same";
        // The spelling on disk is looked up when a file is opened, not when the path is stored:
        // for "solo" the setting keeps solo/, and hostPath leads to Solo/INDIV2.DAT.
        EXPECT_EQ(r.rig.files.hostPath(s.dataPath + "INDIV2.DAT"), r.at(c.opened + "/INDIV2.DAT"))
            << c.typed;
    }
}

TEST(PathDialog, AFolderThatCannotServeIsNamedAndAskedAgain) {
    struct Case {
        std::vector<std::string> answers;
        std::string message;  // the rig's directory stands before what follows "<dir>"
        std::string dataPath, outputPath;
    };
    // "fam" matches Fam and FAM equally well and neither exactly, so it is refused, while "Fam" is
    // exact and passes. The last two cases have no message because a missing output folder leads
    // to a question; for them the checks of screen text and beep are skipped.
    const Case cases[] = {
        {{"fam", "Fam", "out"},
         "More than one folder differs only in letter case from <dir>fam/",
         "Fam/",
         "out/"},
        {{"Nowhere", "Fam", "out"}, "There is no folder <dir>Nowhere/", "Fam/", "out/"},
        {{"Empty", "Fam", "out"}, "There is no INDIV2.DAT in <dir>Empty/", "Fam/", "out/"},
        {{"file.txt", "Fam", "out"}, "<dir>file.txt/ is not a folder.", "Fam/", "out/"},
        {{"Fam", "file.txt", "out"}, "<dir>file.txt/ is not a folder.", "Fam/", "out/"},
        {{"Fam", "new out/reports", "Y"}, "", "Fam/", "new out/reports/"},
        {{"Fam", "later", "n", "out"}, "", "Fam/", "out/"},
    };
    for (const Case& c : cases) {
        PathRig r;
        r.run(c.answers);
        std::string message = c.message;
        // The 5 characters of the placeholder give way to the directory and a slash, so
        // "<dir>Empty/" ends in "/Empty/" below the rig's directory.
        if (auto at = message.find("<dir>"); at != std::string::npos)
            message.replace(at, 5, r.rig.dir.str() + "/");
        const std::string shown = r.screenText();
        const std::string first = c.answers[0] + "," + c.answers[1];
        if (!message.empty()) {
            EXPECT_NE(shown.find(message), std::string::npos) << first << "\n" << shown;
            EXPECT_EQ(r.rig.bell.count, 1) << first;
        }
        EXPECT_EQ(r.rig.program.settings.dataPath, r.at(c.dataPath)) << first;
        EXPECT_EQ(r.rig.program.settings.outputPath, r.at(c.outputPath)) << first;
        // Every answer must be used up. After a refused output folder that question alone is asked
        // again: in the case with "file.txt" second, the next answer "out" becomes the output
        // folder and the data folder stays Fam/.
        EXPECT_EQ(r.rig.keyboard.remaining(), 0u) << first;
    }
}

TEST(PathDialog, AMissingOutputFolderIsOfferedToBeMade) {
    PathRig r;
    // The n refuses to make "later" and brings the output question back; the Y then makes "new
    // out".
    r.run({"Fam", "later", "n", "new out", "Y"});
    const std::string shown = r.screenText();
    EXPECT_NE(shown.find("There is no folder " + r.at("later/")), std::string::npos);
    // The key pressed was a small n, but the screen shows the capital.
    EXPECT_NE(shown.find("Create it (Y or n)? N"), std::string::npos);
    EXPECT_NE(shown.find("Create it (Y or n)? Y"), std::string::npos);
    EXPECT_FALSE(fs::exists(r.at("later"))) << "refused: not made";
    EXPECT_TRUE(fs::is_directory(r.at("new out")));
    EXPECT_EQ(storedRecord(r.rig, CFN_OUTPUT_PATH_RECORD), cfnRecord(r.at("new out/")));
}

TEST(PathDialog, CommandLineFoldersStandInForTheStoredOnesAsTyped) {
    PathRig r;
    storeSettings(r.rig, "C:\\PAF\\", "D:\\OUT\\", " 11, 1, 3");
    // The whole file is kept, so a change in any record would show in the comparison at the end.
    const std::string before = r.rig.dir.read(CFN_FILE_NAME);
    r.rig.program.options.dataPath = "Fam";
    r.rig.program.options.outputPath = r.at("out");
    r.rig.keyboard.push("Y");
    loadConfiguration(r.rig.program);
    // The relative path is not made absolute: "Fam" only gains its closing slash.
    EXPECT_EQ(r.rig.row(11), "Your PAF (xxxxxxxx.DAT) files are located in Fam/");
    EXPECT_EQ(r.rig.row(12), "Your outputs will be saved to " + r.at("out/"));
    EXPECT_EQ(r.rig.program.settings.textColor, 11) << "the colours are still the stored ones";
    EXPECT_EQ(r.rig.dir.read(CFN_FILE_NAME), before) << "nothing stored for a command line";
}

TEST(PathDialog, CommandLineFoldersNeedNoStoredPaths) {
    // A new KINSCOPE.CFN (blank records 1-3) named both folders: no beep, no dialog.
    PathRig r;
    r.rig.program.options.dataPath = r.at("Fam/");
    r.rig.program.options.outputPath = "out";
    // Enter accepts the paths shown, as Y does in the test before.
    r.rig.keyboard.push(std::string(1, KEY_ENTER));
    loadConfiguration(r.rig.program);
    EXPECT_EQ(r.rig.bell.count, 0);
    EXPECT_EQ(r.rig.program.settings.dataPath, r.at("Fam/"));
    EXPECT_EQ(r.rig.program.settings.outputPath, "out/");
}

TEST(PathDialog, AMissingCommandLineOutputFolderIsOfferedToBeMadeAtOnce) {
    PathRig r;
    r.rig.program.options.dataPath = r.at("Fam/");
    r.rig.program.options.outputPath = r.at("reports");
    r.rig.keyboard.push("Y");                        // create it
    r.rig.keyboard.push(std::string(1, KEY_ENTER));  // the paths are what I want
    loadConfiguration(r.rig.program);
    EXPECT_TRUE(fs::is_directory(r.at("reports")));
    EXPECT_EQ(r.rig.row(11), "Your PAF (xxxxxxxx.DAT) files are located in " + r.at("Fam/"));
    // A missing output folder is a question and not an error, so there is no beep, unlike for a
    // missing data folder.
    EXPECT_EQ(r.rig.bell.count, 0);
    EXPECT_EQ(r.rig.keyboard.remaining(), 0u);
}

TEST(PathDialog, ARefusedCommandLineOutputFolderLeadsToTheDialog) {
    PathRig r;
    r.rig.program.options.dataPath = r.at("Fam/");
    r.rig.program.options.outputPath = r.at("reports");
    r.rig.keyboard.push("n");
    // The dialog asks for both folders, so the data folder has to be typed again although it was
    // good. No confirmation follows the two answers; it would need a key that the script does not
    // have.
    typeAnswer(r.rig, "Fam");
    typeAnswer(r.rig, "out");
    loadConfiguration(r.rig.program);
    EXPECT_FALSE(fs::exists(r.at("reports")));
    EXPECT_EQ(r.rig.row(1), "There is no folder " + r.at("reports/"));
    EXPECT_EQ(r.rig.program.settings.outputPath, r.at("out/"));
}

TEST(PathDialog, AMistypedCommandLineFolderLeadsToTheDialogNamingIt) {
    PathRig r;
    storeSettings(r.rig, r.at("Fam/"), r.at("out/"), " 14, 0, 2");
    // The stored data folder is good, but it does not silently take the place of the mistyped one.
    r.rig.program.options.dataPath = "Fma";
    typeAnswer(r.rig, "Solo");
    typeAnswer(r.rig, "out");
    loadConfiguration(r.rig.program);
    EXPECT_EQ(r.rig.row(1), "There is no folder Fma/");
    EXPECT_EQ(r.rig.row(3), "Which DRIVE/PATH will contain the PAF data files?");
    EXPECT_EQ(r.rig.bell.count, 1);
    // Folders answered in the dialog are stored, even when a command line folder led to it.
    EXPECT_EQ(storedRecord(r.rig, CFN_DATA_PATH_RECORD), cfnRecord(r.at("Solo/")));
}

}  // namespace
