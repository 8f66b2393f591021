#include "identify/identify_menu.h"

#include <gtest/gtest.h>

#include "core/control.h"
#include "tests/identify/identify_fixture.h"

namespace {

const std::string ENTER = "\r";
const std::string ESC = "\x1b";
const std::string MENU_PROMPT = "Select your choice by Number or Letter: ";
const std::string NOTES_WARNING = "WARNING ...You have not turned ON option to display Notes!";
const std::string PRINTER_WARNING = "WARNING ...You have not turned ON option for Printer!";

// Runs the menu until the keys run out; true when it went on to the output options.
bool runMenu(IdentifyRig& r) {
    // A script without a quit key ends in KeyScriptEnded, which is expected here. ReturnToTopMenu
    // is not caught, so a quit key passed through this helper fails its test.
    try {
        identifyMenu(r.p);
    } catch (const KeyScriptEnded&) {
    }
    return r.everything().find("OUTPUT OPTIONS") != std::string::npos;
}

TEST(IdentifyMenu, QuitKeysGoToTheTopMenuWithoutAnEcho) {
    for (const std::string& key : {std::string("Q"), std::string("q"), std::string("0"), ESC}) {
        IdentifyRig r;
        r.keys.push(key);
        EXPECT_THROW(identifyMenu(r.p), ReturnToTopMenu);
        // The prompt itself may still be on the screen; only the key right after it must be
        // missing.
        EXPECT_EQ(r.screenNow().find(MENU_PROMPT + key), std::string::npos);
    }
}

TEST(IdentifyMenu, DigitsAreEchoedAsTheirLetters) {
    struct Case {
        std::vector<std::string> keys;
        const char* echo;
    } cases[] = {
        {{"1"}, "N"},  // the name search asks for its string
        {{"2"}, "D"},  // the date search asks for the kind
    };
    for (const Case& c : cases) {
        IdentifyRig r;
        r.keys.pushAll(c.keys);
        runMenu(r);
        EXPECT_NE(r.everything().find(MENU_PROMPT + c.echo + "\n"), std::string::npos) << c.echo;
        EXPECT_EQ(r.p.out.reportKind, ReportKind::Identify);
    }
}

TEST(IdentifyMenu, HelpShowsItsPageAndBringsTheMenuBack) {
    IdentifyRig r;
    r.keys.pushAll({"6", "x", "h", "x"});
    runMenu(r);
    // Screens by key read: 0 menu (gets 6), 1 help page (x), 2 menu (h), 3 help page (x), 4 menu.
    // The fifth exists because the keyboard records the screen before it finds its script empty.
    ASSERT_EQ(r.keys.screens.size(), 5u);
    for (std::size_t k : {1u, 3u}) {
        EXPECT_NE(r.keys.screens[k].find("\n IDENTIFY\n"), std::string::npos) << k;
    }
    for (std::size_t k : {2u, 4u}) {
        EXPECT_NE(r.keys.screens[k].find(MENU_PROMPT + "\x16"), std::string::npos) << k;
    }
}

TEST(IdentifyMenu, AKeyThatIsNoChoiceBringsTheMenuBack) {
    IdentifyRig r;
    r.keys.push("x");
    runMenu(r);
    ASSERT_EQ(r.keys.screens.size(), 2u);
    EXPECT_NE(r.keys.screens[1].find(MENU_PROMPT), std::string::npos);
    // Unlike matchActionMenu and rinLookupMenu, this menu passes over an unknown key without a
    // beep.
    EXPECT_EQ(r.rig.bell.count, 0);
}

TEST(IdentifyMenu, IdentifyByRinAcceptsTheLastRinAndRefusesOthers) {
    IdentifyRig r;
    r.turnOnAsciiFile();
    r.keys.push("3");
    r.keys.type("6");
    r.keys.push(ENTER);  // continue at the match-action menu
    // Six is the last RIN, so 7 and -3 are refused with one beep each and the question is asked
    // again; that is why the 1 is still read as a RIN.
    r.keys.type("7");
    r.keys.type("-3");
    r.keys.type("1");
    r.keys.push("3");  // print and quit
    runMenu(r);

    EXPECT_EQ(r.rig.bell.count, 2);
    const std::string file = r.asciiFile();
    EXPECT_NE(file.find(" Identify-RIN    "), std::string::npos) << file;
    const std::size_t hans = file.find(" 6 Hans M\x81ller /b/ 2 MAY 1860");
    const std::size_t john = file.find(" 1 John Smith /b/12 MAR 1850 /d/ 3 APR 1910  (MRIN 1)");
    ASSERT_NE(hans, std::string::npos) << file;
    ASSERT_NE(john, std::string::npos) << file;
    EXPECT_LT(hans, john);
    // "3" printed John to the file as well, then the search ended: the menu came back.
    EXPECT_NE(file.find(" 1 John Smith 12 MAR 1850   \r\n"), std::string::npos);
    EXPECT_NE(r.screenNow().find(MENU_PROMPT), std::string::npos);
}

TEST(IdentifyMenu, NotesOnlyWithoutNotesGoesToTheOutputOptions) {
    IdentifyRig r;
    r.keys.pushAll({"5", "x"});
    EXPECT_TRUE(runMenu(r));
    const std::string all = r.everything();
    EXPECT_NE(all.find(NOTES_WARNING), std::string::npos);
    EXPECT_NE(all.find(" We must go to Output Options to set Notes option on!"), std::string::npos);
    EXPECT_EQ(all.find(PRINTER_WARNING), std::string::npos);
    EXPECT_EQ(r.p.out.statusFlag, StatusFlag::None);
}

TEST(IdentifyMenu, NotesOnlyWithoutPrinterAsks) {
    IdentifyRig toOptions;
    // With notes on and the printer off, the printer warning is the one reached. There q goes to
    // the output options, while Enter goes on to ask for the first RIN.
    toOptions.p.settings.notesMode = 2;
    toOptions.keys.pushAll({"P", "q"});
    EXPECT_TRUE(runMenu(toOptions));
    EXPECT_NE(toOptions.everything().find(PRINTER_WARNING), std::string::npos);

    IdentifyRig onScreen;
    onScreen.p.settings.notesMode = 2;
    onScreen.keys.pushAll({"P", ENTER});
    EXPECT_FALSE(runMenu(onScreen));
    EXPECT_NE(onScreen.everything().find("Which RIN do you want to start at "), std::string::npos);
    EXPECT_EQ(onScreen.p.out.reportTitle, "Notes only");
}

TEST(IdentifyMenu, RinListShowsTheFormatsFirst) {
    IdentifyRig r;
    r.p.settings.includeRin = 1;
    r.keys.push("L");
    r.keys.type("q");
    runMenu(r);
    const std::string all = r.everything();
    EXPECT_NE(all.find("The output Formats are set for:\n"), std::string::npos);
    EXPECT_NE(all.find("    RIN will be printed.\n    ID NUM will not be printed.\n"),
              std::string::npos);
    EXPECT_EQ(r.p.out.reportTitle, "Identify-RIN List");
    EXPECT_EQ(r.p.out.statusFlag, StatusFlag::None);
}

}  // namespace
