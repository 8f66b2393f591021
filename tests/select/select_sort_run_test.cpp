// The whole Select/Sort run over a fixture database: the list on every output, further
// marriages and notes, the closing steps, the sort errors and a list abandoned at the pager.
#include "select/select_sort_run.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/control.h"
#include "output/headings.h"
#include "output/output_files.h"
#include "select/rin_limit.h"
#include "select/select_criteria.h"
#include "select/sort_store.h"
#include "tests/support/paf_fixture.h"

namespace {

const std::string ENTER = "\r";
constexpr std::size_t WIDE_RULE = 129;

// Offsets of the items of the default 130-column heading (ID, surname, RIN, birth, death,
// MRIN, marriage date, spouse) in a list line.
constexpr std::size_t ID_AT = 0, SURNAME_AT = 11, RIN_AT = 42, MRIN_AT = 78, MARRIED_AT = 84,
                      SPOUSE_AT = 99;

FixtureIndividual person(const std::string& surname, const std::string& given, char sex,
                         int ownMrin = 0) {
    FixtureIndividual i;
    i.surname = surname;
    i.given[0] = given;
    i.sex = sex;
    i.ownMrin = ownMrin;
    return i;
}

FixtureMarriage marriage(int husband, int wife, int husbandNext, StoredDate date = {}) {
    FixtureMarriage m;
    m.husbandRin = husband;
    m.wifeRin = wife;
    m.husbandNextMrin = husbandNext;
    m.marriage.date = date;
    return m;
}

// Brigham (RIN 5) married three times, the second time without a date; Ann (RIN 1) never.
PafFixture familyFixture(int lastHusbandNext = 0) {
    PafFixture f;
    f.submitterName = "Ann Archivist";
    FixtureIndividual ann = person("Archer", "Ann", 'F');
    ann.idNumber = "A-1";
    f.addIndividual(ann);
    FixtureIndividual mary = person("Kimball", "Mary", 'F', 1);
    mary.birth.date = storedPafDate(1805, 3, 4);
    f.addIndividual(mary);
    f.addIndividual(person("Lyman", "Lucy", 'F', 2));
    f.addIndividual(person("Snow", "Zina", 'F', 3));
    FixtureIndividual brigham = person("Young", "Brigham", 'M', 1);
    brigham.birth.date = storedPafDate(1801, 6, 1);
    brigham.notesRef = f.addNotes(noteLine("Born in a log cabin", true) + noteLine(""));
    f.addIndividual(brigham);
    f.addMarriage(marriage(5, 2, 2, storedPafDate(1830, 1, 10)));
    f.addMarriage(marriage(5, 3, 3));  // undated
    f.addMarriage(marriage(5, 4, lastHusbandNext, storedPafDate(1852, 7, 4)));
    return f;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
        out.push_back(text.substr(at, end - at));
    }
    return out;
}

// The lines of KINSCOPE.OUT after the rule under the list heading.
std::vector<std::string> listedLines(const TestRig& rig) {
    const std::vector<std::string> all = lines(rig.dir.read(ASCII_FILE_NAME));
    for (std::size_t k = 0; k < all.size(); ++k) {
        if (all[k] == std::string(WIDE_RULE, '-'))
            return {all.begin() + static_cast<std::ptrdiff_t>(k) + 1, all.end()};
    }
    ADD_FAILURE() << "no list heading in KINSCOPE.OUT";
    return {};
}

// A program over a fixture, ready to run a Select/Sort of everyone sorted by RIN.
struct RunHarness {
    void open(const PafFixture& fixture) {
        rig.installDataFiles();
        openFixture(rig, fixture);
        Program& p = rig.program;
        p.settings.outputPath = rig.dir.str() + "\\";
        initHeadingTables(p);
        buildHeadings(p);
        selectAllRins(p);
        SelectCriteria& s = p.select;
        s.selectChoice = SELECT_ALL;
        s.sortKey = SORT_BY_RIN;
        p.headings.selectDescription = "All (RINs" + s.rinListText + ")";
        p.headings.sortDescription = "RIN";
        p.out.reportKind = ReportKind::SelectSort;
    }

    void allOutputsOn() {
        Program& p = rig.program;
        p.settings.asciiFileMode = 2;
        openAsciiFile(p);
        p.settings.spreadsheetFileOn = 1;
        openSpreadsheetFile(p);
        p.settings.printerMode = 1;
    }

    // Runs with the keys typed; the run always ends at the top menu.
    void run(const std::vector<std::string>& keys) {
        for (const std::string& k : keys) rig.keyboard.push(k);
        EXPECT_THROW(selectSortRun(rig.program), ReturnToTopMenu);
        EXPECT_EQ(rig.keyboard.remaining(), 0u);
        EXPECT_FALSE(rig.dir.exists(SORT_WORK_FILE));
        closeOutputFiles(rig.program);
    }

    TestRig rig;
};

class SelectSortRun : public ::testing::Test, protected RunHarness {};

TEST_F(SelectSortRun, ListsEveryoneWithFurtherMarriagesAndNotes) {
    open(familyFixture());
    allOutputsOn();
    rig.program.settings.notesMode = 2;
    run({" " /* file heading notice */, " " /* summary */, ENTER /* last pager stop */});

    // Each person's line is followed by the notes (an individual without notes gives one
    // empty note line); further marriages come after the notes.
    const std::vector<std::string> listed = listedLines(rig);
    ASSERT_EQ(listed.size(), 13u);
    EXPECT_EQ(listed[0].substr(ID_AT, 11), " A-1       ");
    EXPECT_EQ(listed[0].substr(SURNAME_AT, 12), " Archer Ann ");
    EXPECT_EQ(listed[0].substr(MRIN_AT, 6), "     0");
    EXPECT_EQ(listed[0].substr(MARRIED_AT, 15), std::string(15, ' '));
    EXPECT_EQ(listed[0].substr(SPOUSE_AT), std::string(31, ' '));
    EXPECT_EQ(listed[1], "  ");

    EXPECT_EQ(listed[8].substr(RIN_AT, 6), "     5");
    EXPECT_EQ(listed[8].substr(MRIN_AT, 6), "     1");
    EXPECT_EQ(listed[8].substr(MARRIED_AT, 15), " 10 JAN 1830   ");
    EXPECT_NE(listed[8].find("Kimball Mary", SPOUSE_AT), std::string::npos);
    EXPECT_EQ(listed[9], "  Born in a log cabin");
    EXPECT_EQ(listed[10], "  ");
    // Further marriages: only MRIN, marriage date and spouse; an undated marriage keeps a
    // date column of 14 blanks.
    EXPECT_EQ(listed[11].substr(0, MRIN_AT), std::string(MRIN_AT, ' '));
    EXPECT_EQ(listed[11].substr(MRIN_AT, 21), "     2" + std::string(15, ' '));
    EXPECT_NE(listed[11].find("Lyman Lucy", SPOUSE_AT), std::string::npos);
    EXPECT_EQ(listed[12].substr(MRIN_AT, 21), "     3  4 JUL 1852   ");
    EXPECT_NE(listed[12].find("Snow Zina", SPOUSE_AT), std::string::npos);

    // The spreadsheet file gets the list lines only, never notes.
    const std::vector<std::string> records = lines(rig.dir.read(SPREADSHEET_FILE_NAME));
    ASSERT_EQ(records.size(), 7u);
    EXPECT_EQ(records[0].substr(0, 12), " A-1       ,");
    EXPECT_EQ(records[5].substr(0, 12), std::string(11, ' ') + ",");
    EXPECT_NE(records[5].find(",     2," + std::string(15, ' ') + ", Lyman Lucy"),
              std::string::npos);

    const std::string& printed = rig.printer.bytes();
    EXPECT_EQ(printed.substr(0, 4), "\r\n\r\n");
    EXPECT_NE(printed.find("Select All (RINs1- 5)"), std::string::npos);
    EXPECT_EQ(printed.substr(printed.size() - 3), "\f\r\n");
    EXPECT_EQ(rig.program.out.recordCount, 5);
    EXPECT_EQ(rig.row(25).find("RIN       Sort sucessfully completed."), 5u);
}

// Bytes 10, 13, 12 and 26 in the database's names, places, notes and submitter reach
// the printer, KINSCOPE.OUT and KINSCOPE.DTA as blanks: they would end a line, start a page,
// or cut KINSCOPE.OUT at the next append.
TEST_F(SelectSortRun, LineEndsFormFeedsAndEndMarksOfTheDatabaseAreWrittenAsBlanks) {
    const std::string controls = "\n\r\f\x1A";
    PafFixture f;
    f.submitterName =
        "Ann\x1A"
        "Archivist";
    FixtureIndividual eve = person(
        "Ar\x1A"
        "cher",
        "E\rv\ne", 'F');
    eve.birth.date = storedPafDate(1850, 1, 2);
    eve.birth.place = {"Salt\rLake",
                       "Ut\x1A"
                       "ah"};
    eve.idNumber = "ID\f1";
    eve.notesRef = f.addNotes(noteLine("Page\fbreak and\x1A"
                                       "end",
                                       true) +
                              noteLine(""));
    f.addIndividual(eve);
    open(f);
    allOutputsOn();
    rig.program.settings.notesMode = 2;
    // ID, surname, place and given-first name in the 130-column list.
    rig.program.headings.listOrder130 = {0, 11, 2, 10, 1};
    run({" ", " ", ENTER});

    const std::string file = rig.dir.read(ASCII_FILE_NAME);
    const std::string records = rig.dir.read(SPREADSHEET_FILE_NAME);
    std::string printed = rig.printer.bytes();
    // The printer's own form feed after the list is the program's, not the database's.
    ASSERT_EQ(printed.substr(printed.size() - 3), "\f\r\n");
    printed.resize(printed.size() - 3);
    for (const std::string* bytes : {&file, &records, static_cast<const std::string*>(&printed)}) {
        std::string once = *bytes;
        for (std::size_t at; (at = once.find("\r\n")) != std::string::npos;) once.erase(at, 2);
        EXPECT_EQ(once.find_first_of(controls), std::string::npos) << *bytes;
    }
    EXPECT_NE(file.find("PAF data prepared by: Ann Archivist"), std::string::npos) << file;
    const std::vector<std::string> listed = listedLines(rig);
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_NE(listed[0].find("ID 1"), std::string::npos) << listed[0];
    EXPECT_NE(listed[0].find("Ar cher E v e"), std::string::npos) << listed[0];
    EXPECT_NE(listed[0].find("Salt Lake, Ut ah"), std::string::npos) << listed[0];
    EXPECT_EQ(listed[1], "  Page break and end");
    EXPECT_NE(records.find("Ar cher E v e"), std::string::npos) << records;
    EXPECT_NE(printed.find("  Page break and end\r\n"), std::string::npos) << printed;
}

TEST_F(SelectSortRun, AMarriageChainThatLoopsEndsAtItsFirstRepeat) {
    open(familyFixture(1));  // the third marriage leads back to the first
    allOutputsOn();
    run({" ", " ", ENTER});
    EXPECT_EQ(lines(rig.dir.read(SPREADSHEET_FILE_NAME)).size(), 7u);
}

TEST_F(SelectSortRun, APersonWithoutAFamilyGetsOneLineWhateverCameBefore) {
    PafFixture f = familyFixture();
    f.addIndividual(person("Lund", "Lars", 'M'));
    open(f);
    allOutputsOn();
    // By name Lars follows Mary, whose marriage record (read last) leads on to a husband's
    // second marriage: Lars has no family, so that link is not his.
    rig.program.select.sortKey = SORT_BY_NAME;
    run({" ", " ", ENTER});
    const std::vector<std::string> records = lines(rig.dir.read(SPREADSHEET_FILE_NAME));
    ASSERT_EQ(records.size(), 8u);
    EXPECT_EQ(records[2].substr(12, 11), " Lund Lars ");
    EXPECT_EQ(records[3].substr(12, 12), " Lyman Lucy ");
}

// The list's first pager stop comes after 21 lines; "Q" there ends the list, also when the
// stop falls in a person's notes, and skips the last pager stop (the script has no key for
// it). The store spills to the work file, which is gone afterwards all the same.
TEST(SelectSortRunQuit, QuitAtThePagerEndsTheListAndStillClearsUp) {
    struct Case {
        int notesMode;
        int listed;
    };
    const Case cases[] = {{0, 21}, {2, 7} /* a line, a note line and an empty line each */};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notesMode);
        PafFixture f;
        const int notes = f.addNotes(noteLine("Pioneer", true) + noteLine(""));
        for (int k = 0; k < 40; ++k) {
            FixtureIndividual i = person("Kin", "Person" + std::to_string(k), 'M');
            i.notesRef = notes;
            f.addIndividual(i);
        }
        RunHarness run;
        run.open(f);
        run.rig.memory.setFreeBytes(1000);  // 16 records in memory
        run.rig.program.settings.notesMode = c.notesMode;
        run.run({" ", " ", "Q"});
        EXPECT_EQ(run.rig.program.out.recordCount, c.listed);
        EXPECT_EQ(run.rig.row(25).find("RIN       Sort sucessfully completed."), 5u);
    }
}

TEST_F(SelectSortRun, SortErrorsAreReportedBeforeAnythingIsSelected) {
    open(familyFixture());
    rig.memory.setFreeBytes(235);
    run({" ", ENTER /* last pager stop */});
    bool reported = false;
    for (int r = 1; r <= 24; ++r) reported = reported || rig.row(r) == "Error  3  during sort.";
    EXPECT_TRUE(reported);
    EXPECT_EQ(rig.program.out.recordCount, 0);
}

TEST_F(SelectSortRun, NobodySelectedStillEndsWithTheSuccessAndAPagerStop) {
    open(familyFixture());
    rig.program.select.rinList.assign(6, 0);
    rig.program.select.rinListLast = 0;
    run({" ", " ", ENTER});
    EXPECT_EQ(rig.program.out.recordCount, 0);
    EXPECT_EQ(rig.row(25).find("RIN       Sort sucessfully completed."), 5u);
    EXPECT_NE(rig.row(24).find("NO more! - "), std::string::npos);
}

// The fields of each record of an RFC 4180 text with LF line ends.
std::vector<std::vector<std::string>> csvRecords(const std::string& text) {
    std::vector<std::vector<std::string>> records(1);
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted && c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
            field += c;
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (quoted || (c != ',' && c != '\n')) {
            field += c;
        } else {
            records.back().push_back(std::move(field));
            field.clear();
            if (c == '\n') records.emplace_back();
        }
    }
    records.pop_back();
    return records;
}

// The --utf8 KINSCOPE.DTA is CSV by RFC 4180: names with commas and quotes are quoted, so every
// record has the fields of the heading (eight items and the empty one after the last comma)
// and each name stays in its column. The code-page-437 file stays unquoted.
TEST_F(SelectSortRun, TheUtf8SpreadsheetFileKeepsItsColumnsWhateverTheNames) {
    PafFixture f;
    f.addIndividual(person("Lusignan, Cts", "Alice", 'F'));
    f.addIndividual(person("O\"Brien", "Pat \"Red\"", 'M'));
    f.addIndividual(person("Plain", "Ann", 'F'));
    open(f);
    rig.program.options.utf8 = true;
    rig.program.settings.spreadsheetFileOn = 1;
    openSpreadsheetFile(rig.program);
    run({" ", " ", ENTER});

    constexpr std::size_t SURNAME_FIELD = 1, FIELDS = 9;
    const auto records = csvRecords(rig.dir.read(SPREADSHEET_FILE_NAME));
    ASSERT_EQ(records.size(), 3u);
    const char* const names[] = {" Lusignan, Cts Alice", " O\"Brien Pat \"Red\"", " Plain Ann"};
    for (std::size_t k = 0; k < records.size(); ++k) {
        std::string name = names[k];
        name.resize(31, ' ');  // the width of its column
        EXPECT_EQ(records[k].size(), FIELDS) << k;
        EXPECT_EQ(records[k][SURNAME_FIELD], name) << k;
        EXPECT_EQ(records[k][FIELDS - 1], "") << k;
    }

    RunHarness cp437;
    cp437.open(f);
    cp437.rig.program.settings.spreadsheetFileOn = 1;
    openSpreadsheetFile(cp437.rig.program);
    cp437.run({" ", " ", ENTER});
    const std::string unquoted = cp437.rig.dir.read(SPREADSHEET_FILE_NAME);
    EXPECT_NE(unquoted.find(", Lusignan, Cts Alice "), std::string::npos) << unquoted;
    EXPECT_NE(unquoted.find(", O\"Brien Pat \"Red\" "), std::string::npos) << unquoted;
}

// Another run in the same folder holds SORTWK.WRK: this Select/Sort is refused with the alert
// before any of its list goes out, the other run's file is left as it is, and this run goes
// on: once the other lets go, the same Select/Sort runs.
TEST_F(SelectSortRun, AWorkFileHeldByAnotherRunRefusesTheSortAndTheRunGoesOn) {
    open(familyFixture());
    rig.memory.setFreeBytes(236);  // one record a block in three buffers: the work file is needed
    allOutputsOn();
    HostFileSystem otherRun(rig.dir.str());
    auto held = otherRun.createRecords(SORT_WORK_FILE, 4);
    held->write(1, "list");

    rig.keyboard.push(" ");
    EXPECT_THROW(selectSortRun(rig.program), ReturnToTopMenu);
    EXPECT_EQ(rig.row(25).substr(4),
              "SORTWK.WRK is in use by another KINSCOPE run: Select/Sort not run");
    EXPECT_EQ(rig.dir.read(SORT_WORK_FILE), "list");
    flushReportFiles(rig.program);
    EXPECT_EQ(rig.dir.read(ASCII_FILE_NAME), "") << "nothing of the refused list";
    EXPECT_EQ(rig.printer.bytes(), "");

    held.reset();
    run({" ", " ", ENTER});
    EXPECT_EQ(listedLines(rig).size(), 7u);
}

}  // namespace
