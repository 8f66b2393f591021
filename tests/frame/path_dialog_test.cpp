// The path dialog on Linux: typed forms, what is stored, the folder opened, and the checks.
#include "frame/path_dialog.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

#include "core/configuration.h"
#include "frame/load_configuration.h"
#include "frame/top_level.h"
#include "tests/frame/frame_fixture.h"

namespace fs = std::filesystem;

namespace {

const std::string ESC(1, KEY_ESC);
constexpr const char* DATA_QUESTION = "Which DRIVE/PATH will contain the PAF data files?";
constexpr const char* OUTPUT_QUESTION = "To which DRIVE/PATH do you want to save outputs?";
constexpr const char* ESC_LINE = "Press Esc to quit KINSCOPE.";

// The rig's directory with the folders the answers name: Fam and FAM (another family),
// Solo, "My Family", "Trail " (its name ends in a blank) and ünique, each holding INDIV2.DAT;
// Empty without it; a plain file; and the output folder out.
struct PathRig {
    TestRig rig;
    PathRig() {
        rig.installDataFiles();
        for (const char* folder : {"Fam", "FAM", "Solo", "My Family", "Trail ", "\xC3\xBCnique"}) {
            rig.dir.write(std::string(folder) + "/INDIV2.DAT", "");
        }
        rig.dir.write("Empty/.keep", "");
        rig.dir.write("file.txt", "");
        rig.dir.write("out/.keep", "");
    }
    std::string at(const std::string& relative) const { return rig.dir.str() + "/" + relative; }
    // Both answers typed, then the dialog run over the open configuration file.
    void run(const std::vector<std::string>& answers) {
        for (const std::string& answer : answers) {
            if (answer == "Y" || answer == "n" || answer == ESC) {
                rig.keyboard.push(answer);
            } else {
                typeAnswer(rig, answer);
            }
        }
        auto file = openConfiguration(rig.program);
        askPaths(rig.program, *file);
    }
    // The screen as one text, so a message wrapped over two rows is found whole.
    std::string screenText() const {
        std::string text;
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
        // Blanks after a name, where no folder has them, are dropped; a name's own are kept.
        {"Fam ", "Fam/", "", "Fam"},
        {"/My Family/ \t ", "My Family/", "", "My Family"},
        {"Trail ", "Trail /", "", "Trail "},
        {"c:fam  ", "", "C:FAM\\", "FAM"},
    };
    for (const Case& c : cases) {
        PathRig r;
        const std::string typed = c.typed.starts_with("/") ? r.rig.dir.str() + c.typed : c.typed;
        r.run({typed, r.at("out")});
        const std::string stored = c.stored.empty() ? c.dosStored : r.at(c.stored);
        const Settings& s = r.rig.program.settings;
        EXPECT_EQ(s.dataPath, stored) << c.typed;
        EXPECT_EQ(r.rig.bell.count, 0) << c.typed;
        const std::string record = storedRecord(r.rig, CFN_DATA_PATH_RECORD);
        EXPECT_EQ(record, cfnRecord(stored)) << c.typed;
        EXPECT_EQ(storedPath(record), stored) << c.typed << ": read back the same";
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
        // Blanks at the end of a missing name are no part of it, in the message or made.
        {{"Nowhere  ", "Fam", "out"}, "There is no folder <dir>Nowhere/ ", "Fam/", "out/"},
        {{"Fam", "out "}, "", "Fam/", "out/"},
        {{"Fam", "new out/reports ", "Y"}, "", "Fam/", "new out/reports/"},
    };
    for (const Case& c : cases) {
        PathRig r;
        r.run(c.answers);
        std::string message = c.message;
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

TEST(PathDialog, EachPathQuestionSaysHowToLeave) {
    PathRig r;
    r.run({"Fam", "out"});
    const std::vector<std::string> rows = {
        "",
        DATA_QUESTION,
        "Format:  d[:\\directory name\\]  where d = drive letter",
        ESC_LINE,
        "? Fam",
        "",
        OUTPUT_QUESTION,
        ESC_LINE,
        "? out"};
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(r.rig.row(static_cast<int>(i) + 1), rows[i]) << "row " << i + 1;
}

TEST(PathDialog, EscAtAPathQuestionSaysGoodbyeAndStoresNothing) {
    // The stored data path is damaged, so the dialog follows the welcome screens; the colours
    // of record 3 were never read and must stay as they are.
    const std::vector<std::vector<std::string>> scripts = {
        {ESC},
        {"Nowhere", ESC},            // after a refused folder
        {"Fam", "ou" + ESC},         // at the output question, part of an answer typed
        {"Fam", "later", "n", ESC},  // after a missing output folder was not made
    };
    for (const auto& answers : scripts) {
        PathRig r;
        storeSettings(r.rig, std::string(CFN_RECORD_LENGTH, 'X'), r.at("out/"), " 11, 1, 3");
        const std::string before = r.rig.dir.read(CFN_FILE_NAME);
        r.rig.keyboard.push(" ");
        r.rig.keyboard.push(" ");
        for (const std::string& answer : answers) {
            if (answer == ESC || answer == "n") {
                r.rig.keyboard.push(answer);
            } else if (answer.ends_with(ESC)) {
                r.rig.keyboard.pushText(answer);
            } else {
                typeAnswer(r.rig, answer);
            }
        }
        EXPECT_EQ(runProgram(r.rig.program), 0) << answers.size();
        EXPECT_EQ(r.rig.row(1), "Thank you for using KINSCOPE") << answers.size();
        EXPECT_EQ(r.rig.row(2), "") << answers.size();
        EXPECT_EQ(r.rig.dir.read(CFN_FILE_NAME), before) << answers.size();
        EXPECT_EQ(r.rig.keyboard.remaining(), 0u) << answers.size();
        EXPECT_FALSE(r.rig.dir.exists("later"));
    }
}

TEST(PathDialog, AServingDataFolderLeavesOnlyTheOutputFolderToAskFor) {
    struct Case {
        const char* name;
        std::string storedData;  // relative to the rig's directory; "X" damaged
        std::optional<std::string> dataNamed, outputNamed;  // on the command line
        std::vector<std::string> answers;
        std::string notice;  // "<dir>" is the rig's directory
        bool outputOnly;
        std::string dataPath;  // relative to the rig's directory
    };
    const Case cases[] = {
        {"named data serves, named output is a file",
         "Solo/",
         "Fam",
         "file.txt",
         {"out"},
         "<dir>file.txt/ is not a folder.",
         true,
         "Fam/"},
        {"stored data serves, named output not made",
         "Solo/",
         std::nullopt,
         "later",
         {"n", "out"},
         "There is no folder <dir>later/",
         true,
         "Solo/"},
        {"damaged records, both named",
         "X",
         "Fam",
         "file.txt",
         {"out"},
         "<dir>file.txt/ is not a folder.",
         true,
         "Fam/"},
        {"named data missing",
         "Solo/",
         "Nowhere",
         "file.txt",
         {"Fam", "out"},
         "There is no folder <dir>Nowhere/",
         false,
         "Fam/"},
        {"stored data cannot serve",
         "Empty/",
         std::nullopt,
         "file.txt",
         {"Fam", "out"},
         "<dir>file.txt/ is not a folder.",
         false,
         "Fam/"},
    };
    for (const Case& c : cases) {
        PathRig r;
        auto inDir = [&r](const std::string& relative) {
            return relative == "X" ? std::string(CFN_RECORD_LENGTH, 'X') : r.at(relative);
        };
        storeSettings(r.rig, inDir(c.storedData), r.at("Solo/"), " 14, 0, 2");
        if (c.dataNamed) r.rig.program.options.dataPath = r.at(*c.dataNamed);
        if (c.outputNamed) r.rig.program.options.outputPath = r.at(*c.outputNamed);
        for (const std::string& answer : c.answers) {
            if (answer == "n") {
                r.rig.keyboard.push(answer);
            } else {
                typeAnswer(r.rig, answer);
            }
        }
        loadConfiguration(r.rig.program);
        std::string notice = c.notice;
        notice.replace(notice.find("<dir>"), 5, r.rig.dir.str() + "/");
        EXPECT_EQ(r.rig.row(1), notice) << c.name;
        EXPECT_EQ(r.rig.row(3), c.outputOnly ? OUTPUT_QUESTION : DATA_QUESTION) << c.name;
        EXPECT_EQ(r.screenText().find(DATA_QUESTION) == std::string::npos, c.outputOnly) << c.name;
        EXPECT_EQ(r.rig.bell.count, 1) << c.name;
        EXPECT_EQ(r.rig.keyboard.remaining(), 0u) << c.name;
        const Settings& s = r.rig.program.settings;
        EXPECT_EQ(s.dataPath, r.at(c.dataPath)) << c.name;
        EXPECT_EQ(s.outputPath, r.at("out/")) << c.name;
        const std::string storedAfter = c.outputOnly ? inDir(c.storedData) : r.at(c.dataPath);
        EXPECT_EQ(storedRecord(r.rig, CFN_DATA_PATH_RECORD), cfnRecord(storedAfter))
            << c.name << ": a data path not asked for is not stored";
        EXPECT_EQ(storedRecord(r.rig, CFN_OUTPUT_PATH_RECORD), cfnRecord(r.at("out/"))) << c.name;
        EXPECT_FALSE(r.rig.dir.exists("later")) << c.name;
    }
}

// Runs the check in a child process that cannot write where root could (it drops to the user
// nobody when run as root); true when the check held there.
bool heldWithoutRoot(const std::function<bool()>& check) {
    constexpr uid_t NOBODY = 65534;
    const pid_t child = fork();
    if (child == 0) {
        const bool dropped = geteuid() != 0 || (setgroups(0, nullptr) == 0 && setgid(NOBODY) == 0 &&
                                                setuid(NOBODY) == 0);
        _exit(dropped && check() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

TEST(PathDialog, AnOutputFolderThatCannotBeWrittenIsAskedForAlone) {
    PathRig r;
    r.rig.dir.write("locked/.keep", "");
    std::filesystem::permissions(r.at("locked"), std::filesystem::perms(0555));
    std::filesystem::permissions(r.at(CFN_FILE_NAME), std::filesystem::perms(0666));
    r.rig.program.options.dataPath = r.at("Fam");
    r.rig.program.options.outputPath = r.at("locked");
    r.rig.dir.write("out/.keep", "");
    std::filesystem::permissions(r.at("out"), std::filesystem::perms(0777));
    typeAnswer(r.rig, "out");
    EXPECT_TRUE(heldWithoutRoot([&r] {
        loadConfiguration(r.rig.program);
        return r.rig.row(1).starts_with("Cannot write in " + r.at("locked/") + ": ") &&
               r.rig.row(3) == OUTPUT_QUESTION &&
               r.rig.program.settings.outputPath == r.at("out/") && r.rig.keyboard.remaining() == 0;
    }));
}

}  // namespace
