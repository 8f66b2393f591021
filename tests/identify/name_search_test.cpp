#include "identify/name_search.h"

#include <gtest/gtest.h>

#include "tests/identify/identify_fixture.h"

namespace {

const std::string ENTER = "\r";
const std::string CONTINUE_PROMPT = "(C)ontinue search same string, (A)nother string, or (Q)uit? ";

TEST(NameSearch, FromIdentifyWritesOneHeaderAndKeepsTheFirstString) {
    IdentifyRig r;
    r.turnOnAsciiFile();
    r.p.out.reportTitle = "Identify-Name";
    r.keys.type("smith");
    r.keys.pushAll({ENTER, ENTER});  // continue after John Smith and after Mary Smithson
    r.keys.type("brown");
    r.keys.push("0");  // stop after Ann Brown
    nameSearch(r.p);

    EXPECT_EQ(r.p.out.reportTitle, "Identify-Name( SMITH )");
    const std::string file = r.asciiFile();
    EXPECT_EQ(occurrences(file, "Identify-Name"), 1) << file;
    EXPECT_NE(file.find(" Identify-Name( SMITH )"), std::string::npos);
    const std::size_t john = file.find(" 1 JOHN SMITH ");
    const std::size_t mary = file.find(" 2 MARY SMITHSON ");
    const std::size_t ann = file.find(" 4 ANN BROWN");
    ASSERT_NE(john, std::string::npos) << file;
    ASSERT_NE(mary, std::string::npos) << file;
    ASSERT_NE(ann, std::string::npos) << file;
    EXPECT_LT(john, mary);
    EXPECT_LT(mary, ann);
    // The end of the first scan shows "NOT FOUND!" for two seconds.
    EXPECT_EQ(r.rig.clock.waits, std::vector<int>{2});
    EXPECT_EQ(r.p.identify.searchReply, Answer::Quit);
    EXPECT_EQ(r.keys.remaining(), 0u);
}

TEST(NameSearch, FromAReportLookupAsksToContinue) {
    IdentifyRig r;
    r.turnOnAsciiFile();
    r.p.out.reportTitle = " Ahnentafel";
    r.p.out.reportKind = ReportKind::Ahnentafel;
    r.keys.type("smith");
    r.keys.pushAll({ENTER, "A"});
    r.keys.type("q");
    nameSearch(r.p);

    const std::string all = r.everything();
    EXPECT_NE(all.find("   1 JOHN SMITH\n" + CONTINUE_PROMPT + "C\n"), std::string::npos) << all;
    EXPECT_NE(all.find("   2 MARY SMITHSON\n" + CONTINUE_PROMPT + "A\n"), std::string::npos);
    EXPECT_EQ(r.p.out.reportTitle, " Ahnentafel");
    EXPECT_TRUE(r.asciiFile().find("Ahnentafel") == std::string::npos);
    EXPECT_TRUE(r.rig.clock.waits.empty());
}

TEST(NameSearch, TypedStringsAreTakenAsTheLineEntryGivesThem) {
    struct Case {
        std::string typed;
        const char* firstFound;
    } cases[] = {
        {"", "   1 JOHN SMITH"},                      // an empty string finds everyone, from RIN 1
        {"  ada,marie", "   3 ADA MARIE FENWRIGHT"},  // leading blanks dropped, cut at the comma
        {"m\x81ller", "   6 HANS M\x9aLLER"},         // code-page-437 letters upper-cased
        {"smith john", nullptr},                      // given names come first in the display name
    };
    for (const Case& c : cases) {
        IdentifyRig r;
        r.p.out.reportTitle = " Children";
        r.p.out.reportKind = ReportKind::Children;
        r.keys.type(c.typed);
        if (c.firstFound) {
            r.keys.push("Q");  // at the continue prompt
        } else {
            r.keys.type("q");  // at the next string entry, after "NOT FOUND!"
        }
        nameSearch(r.p);
        const std::string all = r.everything();
        if (c.firstFound) {
            EXPECT_NE(all.find(std::string(c.firstFound) + "\n" + CONTINUE_PROMPT + "Q"),
                      std::string::npos)
                << c.typed << "\n"
                << all;
        } else {
            EXPECT_EQ(all.find(CONTINUE_PROMPT), std::string::npos) << c.typed;
        }
    }
}

TEST(NameSearch, SurnameFirstNamesAreSearchedInThatOrder) {
    IdentifyRig r;
    r.p.settings.surnameFirst = 1;
    r.p.out.reportTitle = " Roots";
    r.p.out.reportKind = ReportKind::Roots;
    r.keys.type("smith j");
    r.keys.push("Q");
    r.keys.type("Q");
    nameSearch(r.p);
    const std::string all = r.everything();
    EXPECT_NE(all.find("the <Surname GivenName1 GivenName2 GivenName3> string of all"),
              std::string::npos);
    EXPECT_NE(all.find("to be in the name <Fenwright Ada Marie>."), std::string::npos);
    EXPECT_NE(all.find("SMITH JOHN"), std::string::npos) << all;
}

}  // namespace
