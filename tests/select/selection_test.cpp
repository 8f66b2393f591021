// The selection criteria, the state table, the record the selection pass stores, and the pass
// itself over a fixture database.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/screen.h"
#include "select/rin_limit.h"
#include "select/select_criteria.h"
#include "select/selected_record.h"
#include "select/selection_pass.h"
#include "select/sort_store.h"
#include "select/state_table.h"
#include "tests/support/paf_fixture.h"

namespace {

constexpr int BLINKING = 16;  // added to a foreground colour

// The name and place are brought to their full field widths, which also cuts a longer text. The
// padding matters to the place tests: "Salt Lake, UT" contains "UT " only because blanks follow
// it.
SelectionCandidate candidate(const std::string& name, char sex, const std::string& birth,
                             const std::string& death, const std::string& place = "") {
    std::string nameField = name, placeField = place;
    nameField.resize(NAME_WIDTH, ' ');
    placeField.resize(PLACE_WIDTH, ' ');
    return {nameField, sex, birth, death, placeField};
}

TEST(SelectCriterion, DecidesByTheChoice) {
    struct Case {
        int choice;
        SelectionCandidate who;
        bool selected;
    };
    // Date texts are 14 characters wide with the year from the eighth character on, so one without
    // day and month starts with seven blanks. The births lie on either side of the living limit:
    // 1891 is after 1890, 1890 itself is not.
    const std::string born1891 = " 5 JUN 1891   ", born1890 = " 5 JUN 1890   ";
    const std::string chr1895 = " 1 MAY 1895*  ", died = "       1950 AB";
    const Case cases[] = {
        {SELECT_ALL, candidate("", 0, "", ""), true},
        {SELECT_BY_RINS, candidate("", 0, "", ""), true},
        {SELECT_MALES, candidate("DOE, John", 'M', "", ""), true},
        {SELECT_MALES, candidate("DOE, Jane", 'F', "", ""), false},
        {SELECT_FEMALES, candidate("DOE, Jane", 'F', "", ""), true},
        {SELECT_FEMALES, candidate("DOE, Pat", 'f', "", ""), false},
        // Living: a known birth (or christening) year after 1890 and no death or burial.
        {SELECT_LIVING_ALL, candidate("", 'M', born1891, ""), true},
        {SELECT_LIVING_ALL, candidate("", 'M', chr1895, ""), true},
        {SELECT_LIVING_ALL, candidate("", 'M', born1890, ""), false},
        {SELECT_LIVING_ALL, candidate("", 'M', "", ""), false},
        {SELECT_LIVING_ALL, candidate("", 'M', born1891, died), false},
        {SELECT_LIVING_MALES, candidate("", 'M', born1891, ""), true},
        {SELECT_LIVING_MALES, candidate("", 'F', born1891, ""), false},
        {SELECT_LIVING_FEMALES, candidate("", 'F', born1891, ""), true},
        {SELECT_LIVING_FEMALES, candidate("", 'M', born1891, ""), false},
        // Year range 1850 to 1900, both ends included.
        {SELECT_BIRTH_YEAR, candidate("", 'M', "12 OCT 1850   ", ""), true},
        {SELECT_BIRTH_YEAR, candidate("", 'M', "       1900 AB", ""), true},
        {SELECT_BIRTH_YEAR, candidate("", 'M', "31 DEC 1849   ", ""), false},
        {SELECT_BIRTH_YEAR, candidate("", 'M', " 1 JAN 1901   ", ""), false},
        {SELECT_BIRTH_YEAR, candidate("", 'M', "", ""), false},
    };
    // One criteria object serves every row, and only the choice changes between rows. The year
    // range stays set throughout, so it must not influence the choices that do not ask for it:
    // John and Jane have no birth text and are still selected by their sex.
    SelectCriteria criteria;
    criteria.birthYearFrom = 1850;
    criteria.birthYearTo = 1900;
    for (const Case& c : cases) {
        criteria.selectChoice = c.choice;
        SCOPED_TRACE(std::to_string(c.choice) + " " + c.who.nameField + "|" + c.who.birthText);
        EXPECT_EQ(meetsCriterion(criteria, c.who), c.selected);
    }
}

TEST(SelectCriterion, SearchStringsMatchTheUpperCasedNameOrPlace) {
    SelectCriteria names;
    names.selectChoice = SELECT_BY_NAME_STRINGS;
    EXPECT_FALSE(meetsCriterion(names, candidate("Smith, John", 'M', "", "")))
        << "no strings select nobody";
    // The strings are numbered from 1, so a count of 2 covers entries 1 and 2. JONES matches
    // neither name, which leaves the second entry to decide: one matching string is enough.
    names.nameStrings[1] = "JONES";
    names.nameStrings[2] = "SMITH";
    names.nameStringCount = 2;
    EXPECT_TRUE(meetsCriterion(names, candidate("Smith, John", 'M', "", "")));
    EXPECT_FALSE(meetsCriterion(names, candidate("Smyth, John", 'M', "", "")));

    SelectCriteria places;
    places.selectChoice = SELECT_BY_PLACE;
    places.placeStrings[1] = "NORWAY";
    places.placeStrings[2] = "UT ";  // typed "ut": two letters get a blank
    places.placeStringCount = 2;
    struct Case {
        const char* place;
        bool selected;
    };
    // A two-letter string can match in two ways: as text in the upper-cased, padded place, or
    // through the state table. "Uttar Pradesh, India" fails both, since its UT is followed by
    // another T, not by a blank or a comma, and it does not start with "Utah".
    const Case cases[] = {
        {"Hordaland, Norway", true},  // upper-cased place text
        {"UT, USA", true},            // the state table's "UT,"
        {"Utah Territory", true},     // the state table's "Utah"
        {"Salt Lake, UT", true},      // the padded field ends in "UT "
        {"Uttar Pradesh, India", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        EXPECT_EQ(meetsCriterion(places, candidate("", 'M', "", "", c.place)), c.selected);
    }
}

TEST(StateTable, MatchesTheCodeOrTheStartOfTheStateName) {
    struct Case {
        const char* place;
        const char* typed;
        bool match;
    };
    // The typed code picks one table entry, and the place is tested against that entry alone. So
    // "Ohio" matches "OH " but not "OK ", and "BE " finds nothing although Bern begins with those
    // letters.
    const Case cases[] = {
        {"Provo, UT, USA", "UT ", true},
        {"provo, ut, usa", "UT ", true},  // the comma test is also tried upper-cased
        {"Utah", "UT ", true},
        {"UTAH", "UT ", false},  // the name tests keep their small letters
        {"Anchorage, Alaska", "AK ", true},
        {"Washington, D.C.", "DC ", true},
        {"Washington DC", "DC ", true},
        {"District of Columbia", "DC ", true},
        {"Wash. County", "WA ", true},
        {"Provo, UT, USA", "UT", false},  // no entry without the trailing blank
        {"Bern, Switzerland", "BE ", false},
        {"Ohio", "OH ", true},
        {"Ohio", "OK ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.place) + " / " + c.typed);
        EXPECT_EQ(stateTableMatch(c.place, c.typed), c.match);
    }
    // Fifty states and the District of Columbia.
    EXPECT_EQ(stateTable().size(), 51u);
}

EventDateParts dateOf(int year, int month, int day) {
    EventDateParts d;
    d.year = year;
    d.month = month;
    d.day = day;
    return d;
}

TEST(SelectedRecord, KeepsItsFieldsInPlace) {
    struct Case {
        EventDateParts date;
        bool present;
        const char* key;
    };
    // The key has eight characters: four for the year, two for the month and two for the day, each
    // right-aligned with blanks. A missing part of a present date prints as 0, so 1850 alone gives
    // "1850 0 0", while an absent date gives eight zeros. The fixed columns let a sort compare
    // keys byte by byte.
    const Case keys[] = {
        {dateOf(1850, 5, 3), true, "1850 5 3"},
        {dateOf(1850, 12, 25), true, "18501225"},
        {dateOf(1850, 0, 0), true, "1850 0 0"},
        {dateOf(0, 5, 3), true, "   0 5 3"},  // a month without a year
        {dateOf(85, 5, 3), true, "  85 5 3"},
        {dateOf(0, 0, 0), false, "00000000"},
    };
    // The same string is reused for each case, so assignBirthKey has to replace the previous key
    // completely.
    std::string key;
    for (const Case& c : keys) {
        assignBirthKey(key, c.date, c.present);
        EXPECT_EQ(key, c.key);
    }

    // A three-digit year is read correctly although it leaves one year column blank. Empty text
    // gives 0.
    EXPECT_EQ(dateTextYear(" 5 JUN 1850   "), 1850);
    EXPECT_EQ(dateTextYear("25 DEC 852 AB"), 852);
    EXPECT_EQ(dateTextYear(""), 0);

    SelectedRecordFields f;
    f.nameField = "A very long surname, and given names beyond thirty";
    f.rin = 1234;
    f.birthKey = "1850 5 3";
    f.ownMrin = 0;
    f.placeField = "UT, USA";
    f.birthSource = 2;
    f.deathSource = 1;
    const std::string record = makeSelectedRecord(f);
    // The widths add up to the record length: 30 for the name, 5 for the RIN, 8 for the birth key,
    // 5 for the MRIN, 29 for the place and one digit for each source make 79.
    ASSERT_EQ(record.size(), static_cast<std::size_t>(SELECTED_RECORD_LENGTH));
    EXPECT_EQ(record.substr(NAME_FIELD, NAME_WIDTH), "A very long surname, and given");
    EXPECT_EQ(record.substr(RIN_FIELD, RIN_WIDTH), " 1234");
    EXPECT_EQ(record.substr(BIRTH_KEY_FIELD, BIRTH_KEY_WIDTH), "1850 5 3");
    EXPECT_EQ(record.substr(MRIN_FIELD, MRIN_WIDTH), "    0");
    EXPECT_EQ(record.substr(PLACE_FIELD, PLACE_WIDTH), "UT, USA" + std::string(22, ' '));
    // Taking the rest of the record from here also shows that nothing follows the birth and death
    // source digits.
    EXPECT_EQ(record.substr(BIRTH_SOURCE_FIELD), "21");

    // An empty name still fills its 30 columns; otherwise the fields after it would move to the
    // left.
    f.nameField.clear();
    EXPECT_EQ(makeSelectedRecord(f).substr(NAME_FIELD, NAME_WIDTH), std::string(30, ' '));
}

FixtureIndividual person(const std::string& surname, const std::string& given, char sex) {
    FixtureIndividual i;
    i.surname = surname;
    i.given[0] = given;
    i.sex = sex;
    return i;
}

FixtureEvent event(int year, int month, int day, std::array<std::string, 4> place = {}) {
    FixtureEvent e;
    e.date = storedPafDate(year, month, day);
    e.place = std::move(place);
    return e;
}

// Seven people who tell the criteria apart.
PafFixture criteriaFixture() {
    PafFixture f;
    FixtureIndividual p1 = person("Smith", "Abel", 'M');
    p1.birth = event(1891, 6, 5);
    FixtureIndividual p2 = person("Jones", "Bethia", 'F');
    p2.birth = event(1890, 12, 31);
    FixtureIndividual p3 = person("Smith", "Cyrus", 'M');
    p3.christening = event(1895, 3, 1);
    FixtureIndividual p4 = person("Brown", "Delia", 'F');
    p4.birth = event(1900, 1, 1);
    p4.death = event(1950, 2, 2);
    FixtureIndividual p5 = person("Doe", "Elias", 'M');
    FixtureIndividual p6 = person("Young", "Fanny", 'F');
    p6.birth = event(1850, 7, 4, {"Provo", "Utah Co.", "UT", "USA"});
    // Birth and christening name different places, so a place search shows which event was chosen:
    // Alaska means the birth, Norway the christening.
    FixtureIndividual p7 = person("Berg", "Gideon", 'M');
    p7.birth = event(0, 4, 0, {"Anchorage", "", "Alaska", ""});  // a month, no year
    p7.christening = event(1849, 4, 9, {"Bergen", "", "Hordaland", "Norway"});
    // RINs follow the order of adding, starting at 1, and the lists the tests expect depend on it.
    for (const FixtureIndividual* i : {&p1, &p2, &p3, &p4, &p5, &p6, &p7}) f.addIndividual(*i);
    return f;
}

// Runs the pass and returns the stored records in RIN order, since nothing sorts them here. The
// database and the criteria must be set up in the rig before the call. The key is queued first
// because the pass throws KeyScriptEnded if the script is empty at the pause.
std::vector<std::string> selectedRecords(TestRig& rig) {
    SortStore store(rig.files);
    EXPECT_EQ(store.prepare(FREE_MEMORY_BYTES, SELECTED_RECORD_LENGTH), SORT_NO_ERROR);
    rig.keyboard.push(" ");  // the summary's pause
    selectionPass(rig.program, store);
    std::vector<std::string> records;
    std::string record;
    while (store.readNextRecord(record)) records.push_back(record);
    return records;
}

std::vector<int> rinsOf(const std::vector<std::string>& records) {
    std::vector<int> rins;
    rins.reserve(records.size());
    for (const std::string& r : records) rins.push_back(std::stoi(r.substr(RIN_FIELD, RIN_WIDTH)));
    return rins;
}

TEST(SelectionPass, AppliesTheCriterionToEveryRinOfTheList) {
    struct Case {
        const char* what;
        int choice;
        std::vector<const char*> strings;
        std::vector<int> rins;
    };
    // Living females is empty for three reasons: RIN 2 was born in 1890 and not after it, RIN 4
    // has a death, and RIN 6 was born in 1850. The year range takes RINs 1 to 4 and 6; RIN 5 has
    // no date, and RIN 7 has no birth year and a christening in 1849.
    const Case cases[] = {
        {"all", SELECT_ALL, {}, {1, 2, 3, 4, 5, 6, 7}},
        {"males", SELECT_MALES, {}, {1, 3, 5, 7}},
        {"living", SELECT_LIVING_ALL, {}, {1, 3}},
        {"living females", SELECT_LIVING_FEMALES, {}, {}},
        {"born 1850 to 1900", SELECT_BIRTH_YEAR, {}, {1, 2, 3, 4, 6}},
        {"Smith", SELECT_BY_NAME_STRINGS, {"SMITH"}, {1, 3}},
        {"UT", SELECT_BY_PLACE, {"UT "}, {6}},
        // The month-only birth counts as the chosen event, so its place is the one tested.
        {"AK", SELECT_BY_PLACE, {"AK "}, {7}},
        {"Norway", SELECT_BY_PLACE, {"NORWAY"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestRig rig;
        rig.installDataFiles();
        openFixture(rig, criteriaFixture());
        SelectCriteria& s = rig.program.select;
        selectAllRins(rig.program);
        s.selectChoice = c.choice;
        s.birthYearFrom = 1850;
        s.birthYearTo = 1900;
        for (const char* text : c.strings) {
            SelectStrings& strings = c.choice == SELECT_BY_PLACE ? s.placeStrings : s.nameStrings;
            int& count = c.choice == SELECT_BY_PLACE ? s.placeStringCount : s.nameStringCount;
            // Entries start at 1, so the count is raised first and then serves as the index.
            strings[++count] = text;
        }
        EXPECT_EQ(rinsOf(selectedRecords(rig)), c.rins);
    }
}

TEST(SelectionPass, StoresTheKeysAndShowsProgressAndSummary) {
    TestRig rig;
    rig.installDataFiles();
    openFixture(rig, criteriaFixture());
    SelectCriteria& s = rig.program.select;
    selectAllRins(rig.program);
    s.selectChoice = SELECT_BY_PLACE;
    s.placeStrings[1] = "USA";
    s.placeStringCount = 1;
    rig.program.headings.selectDescription = "by State/or/Country USA (RINs1- 7)";
    rig.program.headings.sortDescription = "RIN";
    rig.keyboard.push(" ");
    SortStore store(rig.files);
    ASSERT_EQ(store.prepare(FREE_MEMORY_BYTES, SELECTED_RECORD_LENGTH), SORT_NO_ERROR);
    selectionPass(rig.program, store);
    std::string record;
    ASSERT_TRUE(store.readNextRecord(record));
    EXPECT_EQ(record, "Young Fanny" + std::string(19, ' ') + "    6" + "1850 7 4" + "    0" +
                          "UT, USA" + std::string(22, ' ') + "10");
    EXPECT_EQ(rig.row(1), "  Please WAIT while I sort!");
    const Settings& colors = rig.program.settings;
    const auto attributeAt = [&](int column) { return rig.screen.cell(1, column).attr; };
    EXPECT_EQ(attributeAt(3), colorAttribute(colors.textColor, colors.backgroundColor));
    EXPECT_EQ(attributeAt(10), colorAttribute(colors.textColor + BLINKING, colors.backgroundColor))
        << "WAIT blinks";
    EXPECT_EQ(attributeAt(15), colorAttribute(colors.textColor, colors.backgroundColor));
}

TEST(SelectionPass, ScaleProgressAndSummaryOnTheScreen) {
    TestRig rig;
    rig.installDataFiles();
    openFixture(rig, criteriaFixture());
    SelectCriteria& s = rig.program.select;
    selectAllRins(rig.program);
    s.selectChoice = SELECT_MALES;
    rig.program.headings.selectDescription = "Males only (RINs1- 7)";
    rig.program.headings.sortDescription = "RIN";
    SortStore store(rig.files);
    ASSERT_EQ(store.prepare(FREE_MEMORY_BYTES, SELECTED_RECORD_LENGTH), SORT_NO_ERROR);
    // No key: the script ends at the summary's pause, with the summary on the screen.
    EXPECT_THROW(selectionPass(rig.program, store), KeyScriptEnded);
    EXPECT_EQ(rig.row(1), "SELECTING DATA");
    EXPECT_EQ(rig.row(2), "        10        20        30        40        50        60        70");
    EXPECT_EQ(rig.row(3), "         |         |         |         |         |         |         |");
    EXPECT_EQ(rig.row(4), "+.+.+.+");
    EXPECT_EQ(rig.row(5), "This was the input data from RIN  1  to  7");
    EXPECT_EQ(rig.row(6), "Total selected using Males only (RINs1- 7) is  4 .");
    EXPECT_EQ(rig.row(7), "Now we sort by RIN.");
    // The count and the sort description stand out in the input colour.
    const Settings& colors = rig.program.settings;
    const struct {
        int row, column, foreground;
    } colored[] = {{6, 47, colors.inputColor},
                   {6, 50, colors.inputColor},
                   {7, 1, colors.textColor},
                   {7, 16, colors.inputColor},
                   {7, 19, colors.inputColor}};
    for (const auto& c : colored) {
        EXPECT_EQ(rig.screen.cell(c.row, c.column).attr,
                  colorAttribute(c.foreground, colors.backgroundColor))
            << "row " << c.row << ", column " << c.column;
    }
    EXPECT_EQ(store.recordTotal, 4);
}

}  // namespace
