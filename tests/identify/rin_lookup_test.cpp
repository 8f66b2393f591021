#include "identify/rin_lookup.h"

#include <gtest/gtest.h>

#include "core/control.h"
#include "tests/identify/identify_fixture.h"

namespace {

const std::string ENTER = "\r";
const std::string ESC = "\x1b";

TEST(RinLookupMenu, KeysGiveTheirChoice) {
    struct Case {
        std::vector<std::string> keys;
        StartChoice choice;
        int beeps;
    } cases[] = {
        {{"0"}, StartChoice::Quit, 0},
        {{"q"}, StartChoice::Quit, 0},
        {{ESC}, StartChoice::Quit, 0},
        {{"1"}, StartChoice::Known, 0},
        {{"k"}, StartChoice::Known, 0},
        {{"B"}, StartChoice::Known, 0},
        {{"4"}, StartChoice::Formats, 0},
        {{"f"}, StartChoice::Formats, 0},
        {{"5"}, StartChoice::Help, 0},
        {{"H"}, StartChoice::Help, 0},
        // A key outside the list beeps and shows the menu again; it starts no search.
        {{"X", "1"}, StartChoice::Known, 1},
        {{"7", "x", "Q"}, StartChoice::Quit, 2},
    };
    for (const Case& c : cases) {
        IdentifyRig r;
        r.p.out.reportTitle = " Ahnentafel";
        r.keys.pushAll(c.keys);
        EXPECT_EQ(rinLookupMenu(r.p).choice, c.choice) << c.keys.front();
        EXPECT_EQ(r.p.identify.startChoice, c.choice);
        EXPECT_EQ(r.rig.bell.count, c.beeps) << c.keys.front();
        EXPECT_EQ(r.keys.remaining(), 0u);
        EXPECT_EQ(r.everything().find("You may find the RIN"), std::string::npos);
    }
}

TEST(RinLookupMenu, ListAndSearchRunBeforeReturning) {
    IdentifyRig list;
    list.p.out.reportTitle = " Children";
    list.keys.push("L");
    list.keys.type("q");
    const StartLookup listed = rinLookupMenu(list.p);
    EXPECT_EQ(listed.choice, StartChoice::List);
    EXPECT_EQ(listed.listEnd, StatusFlag::Abandon);
    EXPECT_NE(list.screenNow().find(" Children requires the input of a RIN"), std::string::npos);

    IdentifyRig search;
    search.p.out.reportTitle = " Children";
    search.keys.push("s");
    search.keys.type("q");
    EXPECT_EQ(rinLookupMenu(search.p).choice, StartChoice::Search);
    EXPECT_NE(search.everything().find("You may find the RIN by locating a name search string."),
              std::string::npos);
}

TEST(AskStartRin, RefusesRinsOutsideTheFileAndConfirmsTheIndividual) {
    IdentifyRig r;
    r.turnOnAsciiFile();
    r.p.out.reportTitle = " Ahnentafel";
    // The beeps come from 7 and -1 alone. Rejecting RIN 2 is a normal answer: no beep, and the
    // question comes again.
    r.keys.type("7");   // beyond the last individual
    r.keys.type("-1");  // no individual at all
    r.keys.type("2");
    r.keys.push("x");  // anything but Y rejects
    r.keys.type("1");
    r.keys.push(ENTER);  // Enter accepts
    EXPECT_EQ(askStartRin(r.p), 1);

    EXPECT_EQ(r.rig.bell.count, 2);
    EXPECT_EQ(r.p.identify.startRin, 1);
    EXPECT_EQ(r.p.person.currentRin, 1);
    EXPECT_EQ(r.p.out.subjectName, "John Smith");
    const std::string all = r.everything();
    // The title starts with a blank of its own, hence the two blanks after "for".
    EXPECT_NE(all.find("Enter the starting RIN for  Ahnentafel (0 to Quit): ? 7"),
              std::string::npos);
    // The x is shown as N, the answer it stands for. Mary has no birth date, so her christening
    // appears, marked /c/.
    EXPECT_NE(all.find("\n 2  Mary Smithson  /c/  1 JAN 1852*\n"
                       "Is this the individual you want (Y or n)? N\n"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("\n 1  John Smith 12 MAR 1850\n"
                       "Is this the individual you want (Y or n)? "),
              std::string::npos);
    // Accepted: a fresh screen and the report header.
    EXPECT_EQ(r.rig.row(1), "");
    EXPECT_NE(r.asciiFile().find(" Ahnentafel    "), std::string::npos);
    EXPECT_NE(r.asciiFile().find("John Smith"), std::string::npos);
}

TEST(AskStartRin, ZeroLeavesForTheTopMenu) {
    IdentifyRig r;
    r.p.out.reportTitle = " Parents";
    r.keys.type("0");
    // Zero is no return value here: the exception leaves askStartRin, so code after the call does
    // not run.
    EXPECT_THROW(askStartRin(r.p), ReturnToTopMenu);
}

}  // namespace
