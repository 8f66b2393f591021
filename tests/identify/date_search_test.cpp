#include "identify/date_search.h"

#include <gtest/gtest.h>

#include "tests/identify/identify_fixture.h"

namespace {

const std::string ENTER = "\r";

// The RINs of the Identify lines written to KINSCOPE.OUT, in order.
std::vector<int> foundRins(const std::string& file) {
    std::vector<int> rins;
    const std::string rule(79, '-');
    std::size_t at = file.find(rule);
    for (at = file.find("\r\n", at); at != std::string::npos; at = file.find("\r\n", at + 2)) {
        const std::size_t start = at + 2;
        if (start + 2 < file.size() && file[start] == ' ' && file[start + 1] >= '1' &&
            file[start + 1] <= '9') {
            rins.push_back(file[start + 1] - '0');
        }
    }
    return rins;
}

// Runs a search for the kind and the three typed parts, continuing at every match.
void search(IdentifyRig& r, const std::string& kind, const std::string& year,
            const std::string& month, const std::string& day, int matches) {
    r.turnOnAsciiFile();
    r.keys.push(kind);
    r.keys.type(year);
    r.keys.type(month);
    r.keys.type(day);
    for (int k = 0; k < matches; ++k) r.keys.push(ENTER);
    r.keys.push("x");  // the key after "End of search!"
    dateSearch(r.p);
    EXPECT_EQ(r.keys.remaining(), 0u);
}

class DateSearch : public ::testing::Test {
  protected:
    void search(const std::string& kind, const std::string& year, const std::string& month,
                const std::string& day, int matches) {
        ::search(r, kind, year, month, day, matches);
    }
    IdentifyRig r;
};

TEST(DateSearchAll, NoDatePartShowsEveryoneAndBothKindsShowEveryoneTwice) {
    struct Case {
        const char* kind;
        std::vector<int> rins;
        const char* title;
    } cases[] = {
        {"1", {1, 2, 3, 4, 5, 6}, "Identify-DOB-( Year= * Month=* Day=*)"},
        {"2", {1, 2, 3, 4, 5, 6}, "Identify-DOD-( Year= * Month=* Day=*)"},
        {"3", {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6}, "Identify-DOB or DOD-( Year= * Month=* Day=*)"},
    };
    for (const Case& c : cases) {
        IdentifyRig r;
        search(r, c.kind, "0000", "00", "00", static_cast<int>(c.rins.size()));
        EXPECT_EQ(foundRins(r.asciiFile()), c.rins) << c.kind;
        EXPECT_EQ(r.p.out.reportTitle, c.title);
        EXPECT_EQ(r.rig.clock.waits, std::vector<int>{2});
    }
}

TEST_F(DateSearch, TheSearchCriteriaAreTheFirstLineOfTheReport) {
    search("1", "1850", "00", "00", 1);
    const std::string file = r.asciiFile();
    const std::string rule = std::string(79, '-') + "\r\n";
    EXPECT_NE(file.find(rule + "Locating DOB Year=1850 Month=* Day=*\r\n"), std::string::npos)
        << file;
    EXPECT_EQ(foundRins(file), (std::vector<int>{1}));
}

TEST_F(DateSearch, AnIndividualWithoutBirthOrChristeningCountsAsTheFirstOfJanuaryOfYearOne) {
    // Mary's christening is in January; Ada, Ann and Eve have no birth or christening date.
    search("1", "0000", "01", "00", 4);
    EXPECT_EQ(foundRins(r.asciiFile()), (std::vector<int>{2, 3, 4, 5}));
}

TEST_F(DateSearch, DeathSearchUsesTheBurialWhenThereIsNoDeath) {
    search("2", "1920", "05", "05", 1);
    EXPECT_EQ(foundRins(r.asciiFile()), (std::vector<int>{2}));
    EXPECT_EQ(r.p.out.reportTitle, "Identify-DOD-( Year= 1920 Month=05 Day=05)");
}

TEST_F(DateSearch, WrongEntriesBeepAndAskAgain) {
    r.turnOnAsciiFile();
    r.keys.push("5");  // not a kind
    r.keys.push("1");
    r.keys.type("850");  // three digits: the dialog starts again
    r.keys.push("1");
    r.keys.type("0850");  // below 1000: again
    r.keys.push("1");
    r.keys.type("1850");
    r.keys.type("3");   // one digit: the month is asked again
    r.keys.type("13");  // no such month
    r.keys.type("03");
    r.keys.type("32");  // no such day
    r.keys.type("12");
    r.keys.push("0");  // stop at John Smith, born 12 Mar 1850
    dateSearch(r.p);

    EXPECT_EQ(r.rig.bell.count, 6);
    EXPECT_EQ(r.keys.remaining(), 0u);
    EXPECT_EQ(r.p.out.reportTitle, "Identify-DOB-( Year= 1850 Month=03 Day=12)");
    EXPECT_EQ(foundRins(r.asciiFile()), (std::vector<int>{1}));
    EXPECT_EQ(r.p.identify.searchReply, Answer::Quit);
    EXPECT_TRUE(r.rig.clock.waits.empty());
}

TEST_F(DateSearch, ZeroQuitsBeforeAnythingIsWritten) {
    r.turnOnAsciiFile();
    r.keys.push("0");
    dateSearch(r.p);
    EXPECT_TRUE(r.asciiFile().empty());
}

}  // namespace
