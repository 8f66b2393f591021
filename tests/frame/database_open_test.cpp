#include "frame/database_open.h"

#include <gtest/gtest.h>

#include "core/configuration.h"
#include "core/control.h"
#include "tests/support/paf_fixture.h"

namespace {

constexpr const char* NO_DATA =
    " NO INDIVIDUAL DATA IS AVAILABLE IN THE INPUT DRIVE/DIRECTORY SPECIFIED!!";

std::string screenText(const TestRig& rig) {
    std::string text;
    for (int r = 1; r <= SCREEN_ROWS; ++r) text += rig.row(r) + "\n";
    return text;
}

TEST(OpenDatabase, RefusesMoreThanSixteenHundredAfterThePause) {
    PafFixture f;
    f.individualHeader = "1601";
    TestRig rig({"x"});
    rig.installDataFiles();
    EXPECT_THROW(openFixture(rig, f), QuitProgram);
    EXPECT_EQ(rig.bell.count, 1);
    EXPECT_EQ(rig.program.out.statusFlag, StatusFlag::Abandon);
    EXPECT_EQ(rig.keyboard.remaining(), 0u);
    const std::string shown = screenText(rig);
    // The explanation is KINSCOPE.CFN text record 151 onwards.
    std::string record151 =
        rig.dir.read(CFN_FILE_NAME).substr(150 * CFN_RECORD_LENGTH, CFN_RECORD_LENGTH);
    record151.erase(record151.find_last_not_of(' ') + 1);
    const std::size_t explanation = shown.find(record151);
    ASSERT_NE(explanation, std::string::npos) << shown;
    EXPECT_GT(shown.find("Press any key to continue...(Q to Quit)"), explanation);
    EXPECT_EQ(shown.find(NO_DATA), std::string::npos);
}

TEST(OpenDatabase, NoIndividualsQuitsWithTheMessage) {
    struct Case {
        const char* what;
        bool writeFiles;
        std::string header;
    };
    const Case cases[] = {
        {"an empty directory", false, ""},
        {"a count of 0", true, "0"},
        {"a negative count", true, "-5"},
        {"a header of NULs", true, std::string(11, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestRig rig({"Q"});
        rig.program.settings.dataPath = rig.dir.str() + "\\";
        if (c.writeFiles) {
            PafFixture f;
            f.addIndividual({.surname = "Kin"});
            f.individualHeader = c.header;
            f.write(rig.dir);
        }
        EXPECT_THROW(openDatabaseOrQuit(rig.program), QuitProgram);
        EXPECT_EQ(rig.program.out.statusFlag, StatusFlag::Abandon);
        EXPECT_EQ(rig.program.out.reply, Answer::Quit);
        const std::string shown = screenText(rig);
        const std::size_t message = shown.find(NO_DATA);
        ASSERT_NE(message, std::string::npos) << shown;
        EXPECT_GT(shown.find("Press any key to continue...(Q to Quit)"), message);
        // The message blinks in colour 13, after an empty line.
        const int row = 1 + static_cast<int>(std::count(
                                shown.begin(), shown.begin() + static_cast<long>(message), '\n'));
        EXPECT_EQ(rig.row(row - 1), "");
        const Screen& screen = rig.program.io.screen;
        EXPECT_EQ(screen.cell(row, 2).attr, colorAttribute(29, screen.background()));
    }
}

}  // namespace
