// The five sort keys on crafted records, sorted through the store as a run sorts them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "select/select_criteria.h"
#include "select/selected_record.h"
#include "select/sort_records.h"
#include "select/sort_store.h"
#include "tests/support/test_program.h"

namespace {

struct Crafted {
    const char* name;
    int rin;
    const char* birthKey;
    int mrin;
};

std::vector<int> sortedRins(const std::vector<Crafted>& input, int sortKey) {
    TestRig rig;
    SortStore store(rig.files);
    EXPECT_EQ(store.prepare(FREE_MEMORY_BYTES, SELECTED_RECORD_LENGTH), SORT_NO_ERROR);
    for (const Crafted& c : input) {
        SelectedRecordFields f;
        f.nameField = c.name;
        f.rin = c.rin;
        f.birthKey = c.birthKey;
        f.ownMrin = c.mrin;
        store.addRecord(makeSelectedRecord(f));
    }
    sortRecords(store, sortKey);
    std::vector<int> rins;
    std::string record;
    while (store.readNextRecord(record)) {
        rins.push_back(std::stoi(record.substr(RIN_FIELD, RIN_WIDTH)));
    }
    return rins;
}

TEST(SortKeys, OrderTheRecordsByTheirPartOfTheRecord) {
    // Birth keys: 1 October 1850, none, 30 September 1900, 25 December 1700, 5 January 1800.
    const std::vector<Crafted> births = {{"Ann", 1, "185010 1", 4},
                                         {"Ann", 2, "00000000", 30},
                                         {"Ann", 3, "1900 930", 0},
                                         {"Ann", 4, "17001225", 120},
                                         {"Ann", 5, "1800 1 5", 7}};
    struct Case {
        const char* what;
        int sortKey;
        std::vector<Crafted> input;
        std::vector<int> rins;
    };
    const Case cases[] = {
        // Equal names: the RIN after the name decides, lower RIN first.
        {"names",
         SORT_BY_NAME,
         {{"Doe Jane", 12, "00000000", 0},
          {"Able Zed", 40, "00000000", 0},
          {"Doe Jane", 3, "00000000", 0},
          {"Doe Jan", 1600, "00000000", 0}},
         {40, 1600, 3, 12}},
        {"RINs",
         SORT_BY_RIN,
         {{"B", 40, "00000000", 0}, {"A", 5, "00000000", 0}, {"C", 1600, "00000000", 0}},
         {5, 40, 1600}},
        // No birth date sorts first by year-month-day.
        {"birth dates", SORT_BY_BIRTH_DATE, births, {2, 4, 5, 1, 3}},
        // Months below 10 have a leading blank, so "0000" falls after September and
        // before October.
        {"month and day", SORT_BY_BIRTH_MONTH_DAY, births, {5, 3, 2, 1, 4}},
        {"MRINs", SORT_BY_MRIN, births, {3, 1, 5, 2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sortedRins(c.input, c.sortKey), c.rins);
    }
}

TEST(SortKeys, CompareBytesUnsigned) {
    // An accented capital of code page 437 (0x8E) sorts after every ASCII letter.
    std::string plain = makeSelectedRecord({"Zeller Ann", 1, "00000000", 0, "", 0, 0});
    std::string accented = makeSelectedRecord({"\x8Elund Ann", 2, "00000000", 0, "", 0, 0});
    EXPECT_TRUE(recordLess(plain, accented, SORT_BY_NAME));
    EXPECT_FALSE(recordLess(accented, plain, SORT_BY_NAME));
    EXPECT_FALSE(recordLess(plain, plain, SORT_BY_NAME));
}

}  // namespace
