#include "core/configuration.h"

#include <gtest/gtest.h>

#include "core/control.h"
#include "frame/load_configuration.h"
#include "frame/path_dialog.h"
#include "output/router.h"
#include "tests/frame/frame_fixture.h"

namespace {

const std::string ENTER(1, KEY_ENTER);

TEST(Configuration, LoadsPathsAndColoursAndConfirms) {
    TestRig rig({"y"});
    rig.installDataFiles();
    // The blanks before the commas must not disturb the numbers.
    storeSettings(rig, "C:\\PAF\\", "D:\\OUT\\", " 11 , 1 , 3");
    loadConfiguration(rig.program);
    const Settings& s = rig.program.settings;
    EXPECT_EQ(s.dataPath, "C:\\PAF\\");
    EXPECT_EQ(s.outputPath, "D:\\OUT\\");
    EXPECT_EQ(s.textColor, 11);
    EXPECT_EQ(s.backgroundColor, 1);
    EXPECT_EQ(s.borderColor, 3);
    EXPECT_EQ(rig.bell.count, 0);
    EXPECT_EQ(rig.row(11), "Your PAF (xxxxxxxx.DAT) files are located in C:\\PAF\\");
    EXPECT_EQ(rig.row(12), "Your outputs will be saved to D:\\OUT\\");
    // The message uses the loaded text colour 11, but on background 0 and not on the loaded 1.
    EXPECT_EQ(rig.screen.cell(11, 1).attr, colorAttribute(11, 0));
}

TEST(Configuration, DamagedRecordsBeepAndAskForThePaths) {
    struct Case {
        const char* name;
        std::string data, output, colors;
        int text, background, border;
    };
    // A path that fills its record has no blank to mark its end, so the record counts as damaged.
    const std::string full(CFN_RECORD_LENGTH, 'X');
    // The last three numbers are the colours after loading, with 14, 0, 2 as defaults. Without a
    // second comma, " 9, 1" keeps text colour 9 but gets the default background; " 0, 1" would in
    // the same way end as black on black, so its text colour returns to 14 as well. Clashes are
    // judged apart from blinking: 17 is 16 + 1, blue on blue with background 1, and background 8
    // counts as black.
    const Case cases[] = {
        {"blank records of a new file", "", "", "", 14, 0, 2},
        {"data path without a blank", full, "D:\\", " 9, 1, 2", 14, 0, 2},
        {"no second comma", "A:\\", "B:\\", " 9, 1", 9, 0, 2},
        {"colour out of range", "A:\\", "B:\\", " 99, 1, 2", 14, 0, 2},
        {"black on black", "A:\\", "B:\\", " 0, 0, 0", 14, 0, 2},
        {"blinking blue on blue", "A:\\", "B:\\", " 17, 1, 0", 14, 0, 2},
        {"black on blinking black", "A:\\", "B:\\", " 0, 8, 0", 14, 0, 2},
        {"text that is not numbers", "A:\\", "B:\\", "red, blue, green", 14, 0, 2},
        {"a background that is not a number", "A:\\", "B:\\", " 9, x1, 2", 9, 0, 2},
        {"a colour followed by text", "A:\\", "B:\\", " 9, 1, 2 extra", 9, 0, 2},
        {"black text kept on the default black", "A:\\", "B:\\", " 0, 1", 14, 0, 2},
    };
    for (const Case& c : cases) {
        TestRig rig;
        rig.installDataFiles();
        // The folders and both answers must be ready before loading, because a damaged record
        // leads straight into the path questions.
        makePathFolders(rig);
        typeAnswer(rig, "c:paf");
        typeAnswer(rig, "c:out");
        storeSettings(rig, c.data, c.output, c.colors);
        loadConfiguration(rig.program);
        const Settings& s = rig.program.settings;
        // One beep is expected however many records are damaged; in the first case all three are
        // blank.
        EXPECT_EQ(rig.bell.count, 1) << c.name;
        EXPECT_EQ(rig.row(2), "Which DRIVE/PATH will contain the PAF data files?") << c.name;
        EXPECT_EQ(s.textColor, c.text) << c.name;
        EXPECT_EQ(s.backgroundColor, c.background) << c.name;
        EXPECT_EQ(s.borderColor, c.border) << c.name;
        EXPECT_EQ(s.dataPath, "C:PAF\\") << c.name;
        EXPECT_EQ(storedRecord(rig, 1), cfnRecord("C:PAF\\")) << c.name;
        EXPECT_EQ(storedRecord(rig, 2), cfnRecord("C:OUT\\")) << c.name;
    }
}

// The path confirmation and the pages after a pager stop are drawn on black; a text colour
// that would not show there is drawn on the chosen background instead.
TEST(Configuration, ScreensDrawnOnBlackShowEveryTextColour) {
    struct Case {
        const char* colors;  // record 3 as stored
        int onScreen;        // the attribute of the text on both screens
    } cases[] = {
        {" 14, 0, 2", 0x0E}, {" 14, 1, 2", 0x0E}, {" 8, 1, 0", 0x08},
        {" 0, 1, 0", 0x10},  {" 0, 7, 0", 0x70},  {" 16, 7, 0", 0xF0},
    };
    for (const Case& c : cases) {
        TestRig rig({"y", ENTER});
        rig.installDataFiles();
        storeSettings(rig, "C:\\PAF\\", "D:\\OUT\\", c.colors);
        rig.screen.setColors(14, 0, 1);  // as the welcome screens leave them
        loadConfiguration(rig.program);
        EXPECT_EQ(rig.row(11), "Your PAF (xxxxxxxx.DAT) files are located in C:\\PAF\\")
            << c.colors;
        EXPECT_EQ(rig.screen.cell(11, 1).attr, c.onScreen) << c.colors << ": confirmation";

        // A report line after the first stop (22 lines fill the first page).
        Program& p = rig.program;
        p.out.reportTitle = "Report";
        p.io.screen.setColors(p.settings.textColor, p.settings.backgroundColor, 0);
        for (int k = 0; k <= PAGER_LINES + 1; ++k) {
            p.out.outputLine = "line " + std::to_string(k);
            emitLine(p);
        }
        EXPECT_EQ(rig.row(2), "line 22") << c.colors;
        EXPECT_EQ(rig.screen.cell(2, 1).attr, c.onScreen) << c.colors << ": after a stop";
        EXPECT_EQ(rig.keyboard.remaining(), 0u) << c.colors;
    }
}

TEST(Configuration, PathWithBlankIsReadBackUpToTheBlank) {
    TestRig rig({"Y"});
    rig.installDataFiles();
    storeSettings(rig, "C:\\MY PAF\\", "D:\\", " 14, 0, 2");
    loadConfiguration(rig.program);
    // The first blank ends the path, so what comes back has lost its closing backslash too.
    EXPECT_EQ(rig.program.settings.dataPath, "C:\\MY");
}

TEST(Configuration, ConfirmationKeys) {
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        PathAnswer answer;
        int beeps;
    };
    // The last two cases queue a second, valid key, since a refused key leaves the question open.
    const Case cases[] = {
        {"Enter accepts", {ENTER}, PathAnswer::Accept, 0},
        {"y accepts", {"y"}, PathAnswer::Accept, 0},
        {"n changes", {"n"}, PathAnswer::Change, 0},
        {"q quits", {"q"}, PathAnswer::Quit, 0},
        {"x beeps and asks again", {"x", "Y"}, PathAnswer::Accept, 1},
        {"an arrow beeps", {extendedKey(scan::UP), "N"}, PathAnswer::Change, 1},
    };
    for (const Case& c : cases) {
        TestRig rig(c.keys);
        EXPECT_EQ(confirmPaths(rig.program), c.answer) << c.name;
        EXPECT_EQ(rig.bell.count, c.beeps) << c.name;
        EXPECT_EQ(rig.screen.rowText(13).substr(0, 34), "Is this what you want ( Y or n )? ")
            << c.name << ": the question is drawn again after a refused key";
    }
}

TEST(Configuration, PathDialogNormalisesAndStoresBothPaths) {
    TestRig rig;
    rig.installDataFiles();
    makePathFolders(rig);
    rig.dir.write("MY OUT/.keep", "");
    // Leading blanks and everything from the comma on are dropped from this answer; the quotes
    // around the next one let it keep its inner blank.
    rig.keyboard.pushText("  c:paf,ignored");
    rig.keyboard.push(ENTER);
    rig.keyboard.pushText("\"d:my out\"");
    rig.keyboard.push(ENTER);
    auto file = openConfiguration(rig.program);
    askPaths(rig.program, *file);
    EXPECT_EQ(rig.program.settings.dataPath, "C:PAF\\");
    EXPECT_EQ(rig.program.settings.outputPath, "D:MY OUT\\");
    // Lets go of the open file before its records are read back from the directory.
    file.reset();
    EXPECT_EQ(storedRecord(rig, 1), cfnRecord("C:PAF\\"));
    EXPECT_EQ(storedRecord(rig, 2), cfnRecord("D:MY OUT\\"));
    // The marker and the file size show that the paths were stored in place, without moving later
    // records.
    EXPECT_EQ(storedRecord(rig, 80).substr(0, 3), "***");
    EXPECT_EQ(rig.dir.read("KINSCOPE.CFN").size(), 160u * CFN_RECORD_LENGTH);
}

TEST(Configuration, PathThatWouldFillItsRecordIsAskedAgain) {
    TestRig rig;
    rig.installDataFiles();
    makePathFolders(rig);
    rig.dir.write(std::string(75, 'p') + "/INDIV2.DAT", "");
    // "C:", 76 letters and the backslash make 79 characters and leave no blank in the record. With
    // 75 letters the path has 78, and one blank remains to end it.
    typeAnswer(rig, "c:" + std::string(76, 'p'));  // 79 characters with the backslash
    typeAnswer(rig, "c:" + std::string(75, 'p'));
    typeAnswer(rig, "c:out");
    auto file = openConfiguration(rig.program);
    askPaths(rig.program, *file);
    // The single beep belongs to the refused first answer; the next two are accepted.
    EXPECT_EQ(rig.bell.count, 1);
    EXPECT_EQ(rig.program.settings.dataPath, "C:" + std::string(75, 'P') + "\\");
    file.reset();
    EXPECT_EQ(storedRecord(rig, 1).back(), ' ') << "read back whole at the next start";
}

}  // namespace
