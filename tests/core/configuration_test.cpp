/*
 * Checks the configuration file from three sides: refusal when it is absent or lacks its marker,
 * printing of record ranges, and conversion and saving of settings. Apart from the path table,
 * each test builds a TestRig, calls a function on its program and compares the rig's screen or the
 * bytes in its directory. Both refusal tests expect EndProgram, with the message on row 1.
 */
#include "core/configuration.h"

#include <gtest/gtest.h>

#include "core/control.h"
#include "tests/frame/frame_fixture.h"

namespace {

TEST(Configuration, MissingFileEndsTheProgramWithoutCreatingIt) {
    TestRig rig({"x"});
    EXPECT_THROW(showTextLines(rig.program, 11, 11), EndProgram);
    EXPECT_EQ(rig.row(1), "KINSCOPE.CFN MUST BE IN DEFAULT DIRECTORY!");
    EXPECT_EQ(rig.keyboard.remaining(), 0u) << "one key is read before the end";
    EXPECT_FALSE(rig.dir.exists("KINSCOPE.CFN"));
}

TEST(Configuration, FileWithoutMarkerIsRefusedAndLeftAsItWas) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The length is right and only the third marker character is wrong. Records count from 1, so
    // record 80 starts at offset 79 * CFN_RECORD_LENGTH.
    std::string wrongMarker(160 * CFN_RECORD_LENGTH, ' ');
    wrongMarker.replace(79 * CFN_RECORD_LENGTH, 3, "**-");
    const Case cases[] = {
        {"marker missing", wrongMarker},
        {"file ends before record 80", std::string(79 * CFN_RECORD_LENGTH, ' ')},
        {"empty file", ""},
    };
    for (const Case& c : cases) {
        TestRig rig({"x"});
        rig.dir.write("KINSCOPE.CFN", c.bytes);
        EXPECT_THROW(openConfiguration(rig.program), EndProgram) << c.name;
        EXPECT_EQ(rig.row(1), "KINSCOPE.CFN MUST BE IN DEFAULT DIRECTORY!") << c.name;
        EXPECT_EQ(rig.dir.read("KINSCOPE.CFN"), c.bytes) << c.name;
    }
}

TEST(Configuration, ShowTextLinesPrintsWholeRecords) {
    TestRig rig;
    rig.installDataFiles();
    rig.screen.setColors(12, 1, 0);
    // Record 79 takes row 1 and record 80 row 2, so the marker must open row 2 and the cursor rest
    // on row 3.
    showTextLines(rig.program, 79, 80);
    EXPECT_EQ(rig.screen.rowText(2).substr(0, 3), "***");
    EXPECT_EQ(rig.screen.cursorRow(), 3) << "79 characters and a line end take one row each";
    EXPECT_EQ(rig.screen.cell(2, 79).attr, colorAttribute(12, 1)) << "trailing blanks printed";
    showTextLines(rig.program, 5, 4);
    EXPECT_EQ(rig.screen.cursorRow(), 3) << "nothing when first > last";
}

TEST(Configuration, NormalisePath) {
    struct Case {
        std::string typed, stored;
    };
    // Letters are raised to capitals, including byte 0x81 beyond ASCII, and one closing backslash
    // is added unless present. A lone letter counts as a drive and gets its colon; forward slashes
    // stay as typed.
    const Case cases[] = {
        {"a", "A:\\"},
        {"c:", "C:\\"},
        {"c:\\paf", "C:\\PAF\\"},
        {"c:\\paf\\", "C:\\PAF\\"},
        {"", "\\"},
        {"/home/ann/paf", "/HOME/ANN/PAF\\"},
        {"paf", "PAF\\"},
        {".", ".\\"},
        {"\\", "\\"},
        {"\x81", "\x9A\\"},
    };
    for (const Case& c : cases) EXPECT_EQ(normalisePath(c.typed), c.stored) << c.typed;
}

TEST(Configuration, SavedColoursAreWrittenAsNumberText) {
    TestRig rig;
    rig.installDataFiles();
    const std::string before = rig.dir.read("KINSCOPE.CFN");
    rig.program.settings.textColor = 15;
    rig.program.settings.backgroundColor = 1;
    rig.program.settings.borderColor = 0;
    saveColors(rig.program);
    EXPECT_EQ(storedRecord(rig, 3), cfnRecord(" 15, 1, 0"));
    std::string after = rig.dir.read("KINSCOPE.CFN");
    // Puts the old bytes of record 3 back into the new contents. If the strings then match,
    // neither another record nor the file length has changed.
    after.replace(2 * CFN_RECORD_LENGTH, CFN_RECORD_LENGTH, before, 2 * CFN_RECORD_LENGTH,
                  CFN_RECORD_LENGTH);
    EXPECT_EQ(after, before) << "only record 3 changes";
}

}  // namespace
