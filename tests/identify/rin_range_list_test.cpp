#include "identify/rin_range_list.h"

#include <gtest/gtest.h>

#include "paf/records.h"
#include "tests/identify/identify_fixture.h"

namespace {

TEST(RinRangeList, TheEndMustLieAfterTheStartAndEnterTakesTheWholeFile) {
    IdentifyRig r;
    r.p.out.reportTitle = "Identify-RIN List";
    r.keys.type("3");
    r.keys.type("3");  // refused: the list needs at least two RINs
    r.keys.type("");
    r.keys.type("");
    EXPECT_EQ(rinRangeList(r.p), StatusFlag::None);

    EXPECT_EQ(r.rig.bell.count, 1);
    EXPECT_EQ(r.p.identify.rangeFirstRin, 1);
    EXPECT_EQ(r.p.identify.rangeLastRin, FAMILY_INDIVIDUALS);
    const std::string all = r.screenNow();
    std::size_t at = 0;
    for (const char* line : {" 1 John Smith", " 2 Mary Smithson", " 3 Ada Marie Fenwright",
                             " 4 Ann Brown", " 5 Eve Green", " 6 Hans M\x81ller"}) {
        const std::size_t found = all.find(std::string("\n") + line, at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << all;
        at = found + 1;
    }
    EXPECT_NE(all.find("There are  6  people (RINs) in the individual file."), std::string::npos);
    EXPECT_NE(all.find("Your starting RIN is  1\n"), std::string::npos);
}

TEST(RinRangeList, StartAnswersThatLeaveOrAreRefused) {
    struct Case {
        std::vector<std::string> starts;
        StatusFlag flag;
        int beeps;
    } cases[] = {
        {{"q"}, StatusFlag::Abandon, 0},
        {{"Q"}, StatusFlag::Abandon, 0},
        {{"o"}, StatusFlag::ToFormats, 0},
        {{"0"}, StatusFlag::ToFormats, 0},
        // Start RINs outside the individual file are refused before anything is read.
        {{"00", "-2", "7", "q"}, StatusFlag::Abandon, 3},
    };
    for (const Case& c : cases) {
        IdentifyRig r;
        r.p.out.reportTitle = "Identify-RIN List";
        for (const std::string& s : c.starts) r.keys.type(s);
        EXPECT_EQ(rinRangeList(r.p), c.flag) << c.starts.front();
        EXPECT_EQ(r.rig.bell.count, c.beeps) << c.starts.front();
    }
}

TEST(RinRangeList, AFileShorterThanItsHeaderEndsTheListAtItsEnd) {
    constexpr int INDIV2_INDEX = 1;       // position of INDIV2.DAT in the image
    constexpr std::size_t KEPT_RINS = 3;  // records held after the header
    IdentifyRig r([](PafImage& image) {
        image[INDIV2_INDEX].resize((KEPT_RINS + 1) * INDIVIDUAL_RECORD_LENGTH);
    });
    r.p.out.reportTitle = "Identify-RIN List";
    r.keys.type("");
    r.keys.type("");
    EXPECT_EQ(rinRangeList(r.p), StatusFlag::None);

    const std::string all = r.screenNow();
    EXPECT_NE(all.find("\n 3 Ada Marie Fenwright"), std::string::npos) << all;
    EXPECT_NE(all.find("\n 4\n"), std::string::npos) << all;  // the read that met the end
    EXPECT_EQ(all.find("\n 5"), std::string::npos) << all;
}

TEST(RinRangeList, AReportLookupListGoesToTheScreenOnly) {
    IdentifyRig r;
    r.p.settings.printerMode = 1;
    r.turnOnAsciiFile();
    r.p.out.reportTitle = " Ahnentafel";
    r.p.out.reportKind = ReportKind::Ahnentafel;
    r.keys.type("2");
    r.keys.type("3");
    rinRangeList(r.p);

    const std::string all = r.screenNow();
    EXPECT_NE(all.find("\n 2  Mary Smithson  /c/ 1 JAN 1852*"), std::string::npos) << all;
    EXPECT_NE(all.find("\n 3  Ada Marie Fenwright\n"), std::string::npos);
    EXPECT_TRUE(r.printed().empty());
    EXPECT_TRUE(r.asciiFile().empty());
}

TEST(RinRangeList, IdentifyListsGoToPrinterAndFileUnderTheirTitles) {
    IdentifyRig r;
    r.p.settings.printerMode = 1;
    r.p.out.echoToPrinter = 1;
    r.turnOnAsciiFile();
    r.p.out.reportTitle = "Notes only";
    r.keys.type("4");
    // Enter for the end takes the last RIN, and the range 4 to 6 is added to the title.
    r.keys.type("");
    rinRangeList(r.p);
    EXPECT_EQ(r.p.out.reportTitle, "Notes only for RIN  4 to RIN  6");
    const std::string file = r.asciiFile();
    EXPECT_NE(file.find(" Notes only for RIN  4 to RIN  6"), std::string::npos) << file;
    // RINs 4 to 6 have no notes in the family, yet each still gets its RIN line.
    EXPECT_NE(file.find("RIN  4\r\n"), std::string::npos);
    EXPECT_NE(file.find("RIN  6\r\n"), std::string::npos);
    EXPECT_EQ(file.find("RIN  3\r\n"), std::string::npos);
    EXPECT_NE(r.printed().find("RIN  5\r\n"), std::string::npos);
}

}  // namespace
