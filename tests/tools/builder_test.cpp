// The builder end to end: a GEDCOM fixture becomes a PAF database that the program's own
// loaders read back, and the refusals that leave a directory as it was.
#include "tools/gedcom2paf/builder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include "frame/database_open.h"
#include "output/notes_printer.h"
#include "output/output_files.h"
#include "paf/database.h"
#include "paf/loaders.h"
#include "paf/names.h"
#include "paf/records.h"
#include "tests/support/test_program.h"
#include "tools/gedcom2paf/large_family.h"
#include "tools/gedcom2paf/paf_encoder.h"

namespace fs = std::filesystem;

namespace {

// Read in binary, so the builder gets the line ends exactly as the file has them.
std::string fixtureText() {
    std::ifstream in(sourcePath("tests/tools/round_trip.ged"), std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// A missing directory counts as empty, because directory_iterator would throw on it. The names
// come in no fixed order, so the tests compare just their number.
std::vector<std::string> filesIn(const fs::path& dir) {
    std::vector<std::string> names;
    if (!fs::exists(dir)) return names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

std::string allNotices(const BuildReport& report) {
    std::string all;
    for (const std::string& n : report.notCarriedOver) all += n + "\n";
    return all;
}

// The fixture built into TempDir/PAF and opened by the program.
class BuiltFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // The build goes into a subdirectory that does not exist yet, so the builder has to create
        // it.
        report = buildPafDatabase(fixtureText(), rig.dir.path() / "PAF", {});
        // A failed build stops here, and the test body does not run, so the open below does not
        // meet a missing database.
        ASSERT_TRUE(report.built) << report.error;
        p.settings.dataPath = "PAF\\";
        openDatabaseOrQuit(p);
    }

    // currentRin selects the person. loadIndividual then fills the display fields in p.person and
    // leaves the raw record in p.db.individual, which the tests also read.
    void load(int rin) {
        p.person.currentRin = rin;
        loadIndividual(p.paf());
    }

    TestRig rig;
    // Declared after rig because it refers to a member of it.
    Program& p = rig.program;
    BuildReport report;
};

TEST_F(BuiltFixture, CountsWhatItBuilt) {
    EXPECT_EQ(report.individuals, 6);
    EXPECT_EQ(report.families, 2);
    EXPECT_EQ(report.notesRecords, 1);
    // The report says what the builder counted; these say what the program found on opening the
    // files, so the two sides are checked apart.
    EXPECT_EQ(p.db.individualCount, 6);
    EXPECT_EQ(p.db.marriageCount, 2);
    EXPECT_EQ(p.db.noteRecordCount, 1);
    EXPECT_EQ(rig.dir.read("PAF/INDIV2.DAT").substr(0, HEADER_COUNT_LENGTH), "          6");
    for (const char* name : {"NAME2.DAT", "INDIV2.DAT", "MARR2.DAT", "NOTES2.DAT"}) {
        EXPECT_TRUE(rig.dir.exists(std::string("PAF/") + name)) << name;
    }
    // The four files above plus one each for submitter and title.
    EXPECT_EQ(filesIn(rig.dir.path() / "PAF").size(), 6u);  // no temporary file left
}

TEST_F(BuiltFixture, GivesBackNamesDatesAndPlaces) {
    load(1);
    EXPECT_EQ(p.person.currentNameGivenFirst, "John Henry Amos Fenwright");
    EXPECT_EQ(p.person.currentSex, 'M');
    // The field is ten bytes wide, so the eight characters come back with two blanks.
    EXPECT_EQ(p.person.currentIdNumber, "AB-12345  ");
    // A date text has 14 columns: day, month and year in the first 11, then a star or blank, then
    // a two-letter qualifier or blanks. Missing parts stay blank, as in the death date below.
    EXPECT_EQ(p.person.birthText, " 5 JUN 1850   ");
    EXPECT_EQ(p.person.birthPlace1, "Provo, Utah Co.");
    EXPECT_EQ(p.person.birthPlace2, "UT, USA");
    EXPECT_EQ(p.person.deathText, "       1910 AB");
    EXPECT_EQ(p.person.deathPlace2, "Utah, USA, North Ameri");  // level 4 cut to 16
    load(2);
    // Byte 81 hex is the u with two dots in code page 437. The escape ends at the "l", which is
    // not a hex digit.
    EXPECT_EQ(p.person.currentNameGivenFirst, "Mary M\x81ller");
    EXPECT_EQ(p.person.christeningText, "14 FEB 1750*  ");
    // The star in the text above stands for this second year: 1750 with an offset of one.
    EXPECT_EQ(p.person.christening.secondYear, 1751);
    EXPECT_EQ(p.person.christeningPlace1, "Z\x81rich, Switzerland");
    // An event without a date gives an empty text, not 14 blanks.
    EXPECT_TRUE(p.person.birthText.empty());
    load(3);
    EXPECT_EQ(p.person.burialText, "12 OCT 1850*AF");
    load(4);
    EXPECT_EQ(p.person.birthText, "   JAN 1880 BE");
    load(5);
    EXPECT_TRUE(p.person.birthText.empty());  // its date could not be read
    load(6);
    // A person without a name keeps reference 0 in the name fields instead of pointing at an empty
    // piece.
    EXPECT_EQ(p.db.individual.surnameRef, 0);
    EXPECT_EQ(p.db.individual.givenRef1, 0);
}

TEST_F(BuiltFixture, ReportsWhatItLeftOutWithLineNumbers) {
    const std::string notices = allNotices(report);
    // The numbers are line positions in round_trip.ged. A line added or removed above them there
    // changes what is expected here and in the command tests.
    EXPECT_NE(notices.find("line 55: date \"sometime in spring\""), std::string::npos) << notices;
    EXPECT_NE(notices.find("line 26: place level \"USA, North America\" cut"), std::string::npos)
        << notices;
    EXPECT_NE(summaryText(report).find("individuals:   6"), std::string::npos);
}

TEST_F(BuiltFixture, ChainsChildrenAndMarriages) {
    // RIN 1 is the husband of both families. MRIN 1 has wife 2 and children 5 and 4; MRIN 2 has
    // wife 3 and child 6. A link of 0 ends a chain.
    load(1);
    EXPECT_EQ(p.person.currentMrin, 1);
    readMarriage(p.db, 1);
    // readMarriage fills the same p.db.marriage on each call, so this copy keeps MRIN 1 whatever
    // is read later.
    const MarriageRecord first = p.db.marriage;
    EXPECT_EQ(first.husbandRin, 1);
    EXPECT_EQ(first.wifeRin, 2);
    EXPECT_EQ(first.firstChildRin, 5);  // CHIL order, not file order
    EXPECT_EQ(first.husbandNextMrin, 2);
    EXPECT_EQ(first.wifeNextMrin, 0);
    readIndividual(p.db, 5);
    // The marriage names just its first child; the others hang on one another through
    // nextSiblingRin, here 5 to 4 to 0.
    EXPECT_EQ(p.db.individual.nextSiblingRin, 4);
    readIndividual(p.db, 4);
    EXPECT_EQ(p.db.individual.nextSiblingRin, 0);
    EXPECT_EQ(p.db.individual.parentsMrin, 1);
    readMarriage(p.db, 2);
    EXPECT_EQ(p.db.marriage.wifeRin, 3);
    EXPECT_EQ(p.db.marriage.firstChildRin, 6);
    EXPECT_EQ(p.db.marriage.husbandNextMrin, 0);

    // The last marriage read was MRIN 2, with wife 3. RIN 4 belongs to MRIN 1, so the mother's
    // name below shows that the parents do not come from what was read last.
    p.person.currentRin = 4;
    loadParents(p.paf());
    EXPECT_EQ(p.family.fatherName, "John Henry Amos Fenwright");
    EXPECT_EQ(p.family.motherName, "Mary M\x81ller");
    EXPECT_EQ(p.family.marriageText, " 3 MAR 1875   ");
    EXPECT_EQ(p.family.marriagePlace1, "Provo, Utah Co.");
}

TEST_F(BuiltFixture, StoresNotesAsParagraphLines) {
    readIndividual(p.db, 1);
    ASSERT_GT(p.db.individual.notesRef, 0);
    readNotesRecord(p.db, p.db.individual.notesRef);
    EXPECT_EQ(p.db.notes.nextNotesRef, 0);
    // A paragraph's first line leads with byte 1 and its next line with a blank; each ends in a
    // NUL. The lead byte is a literal of its own because "B" is a hex digit and would be taken
    // into the escape. The NULs are added as characters, since a literal would end at them.
    const std::string expected = std::string("\x01") + "Born in Provo in a log cabin" + '\0' +
                                 " that his father built. It stood until 1900." + '\0' + '\x01' +
                                 "!Second paragraph" + '\0';
    EXPECT_EQ(p.db.notes.notesText.substr(0, expected.size()), expected);
    // One more NUL straight after the last line's own shows that no further line follows.
    EXPECT_EQ(p.db.notes.notesText[expected.size()], '\0');
    readIndividual(p.db, 2);
    EXPECT_EQ(p.db.individual.notesRef, 0);
}

// The notes as the reports print them, into KINSCOPE.OUT.
TEST_F(BuiltFixture, NotesPrintAsTheGedcomWroteThem) {
    p.settings.outputPath = rig.dir.str() + "\\";
    p.settings.asciiFileMode = 1;
    p.out.reportKind = ReportKind::Ahnentafel;
    auto printed = [&](int mode) {
        closeAsciiFile(p);
        rig.dir.write(ASCII_FILE_NAME, "");
        p.settings.notesMode = mode;
        load(1);
        printNotes(p, 0, p.out.screenLine, p.out.printerLine);
        closeAsciiFile(p);
        return rig.dir.read(ASCII_FILE_NAME);
    };
    EXPECT_EQ(printed(2),
              "  Born in Provo in a log cabin\r\n"
              "  that his father built. It stood until 1900.\r\n"
              "    \r\n"
              "  Second paragraph\r\n"
              "  \r\n");
    p.settings.noteSearchStrings.fill(NO_SEARCH_STRING);
    p.settings.noteSearchStrings[1] = "Born";
    EXPECT_EQ(printed(1),
              "  Born in Provo in a log cabin\r\n"
              "  that his father built. It stood until 1900.\r\n");
}

TEST_F(BuiltFixture, StoresEveryPieceOnceAndSubmitterAndTitle) {
    std::set<std::string> seen;
    const int pieces = headerCount(rig.dir.read("PAF/NAME2.DAT"));
    EXPECT_EQ(pieces, report.namePieces);
    for (int ref = 1; ref <= pieces; ++ref) {
        readNamePiece(p.db, ref);
        std::string text = fieldText(p.db.name.pieceText, 0, NAME_PIECE_LENGTH);
        EXPECT_FALSE(text.empty()) << ref;
        // insert reports false for a text already in the set, so a piece stored under two
        // references fails here. Provo, for one, is used by a birth and a marriage but needs one
        // record.
        EXPECT_TRUE(seen.insert(text).second) << "twice: " << text;
    }
    EXPECT_TRUE(seen.count("Provo") && seen.count("Fenwright") && seen.count("UT"));
    // Reference 0 (an empty piece) addresses the header record: read as a piece, it holds no
    // NUL, so a reader that does not special-case 0 still finds an empty text.
    readNamePiece(p.db, 0);
    EXPECT_EQ(p.db.name.pieceText.size(), static_cast<std::size_t>(NAME_PIECE_LENGTH));
    EXPECT_EQ(p.db.name.pieceText.find('\0'), std::string::npos);
    // No call in this test reads the submitter or the title; opening the database in SetUp has to
    // have filled these fields.
    EXPECT_EQ(p.db.submitterName, "Ada Recorder");
    EXPECT_EQ(p.db.submitterAddress1, "12 Archive Row");
    EXPECT_EQ(p.db.submitterAddress2, "Provo, UT 84601");
    EXPECT_EQ(p.db.submitterAddress3, "USA");
    EXPECT_EQ(p.db.databaseTitle, "Fenwright and M\x81ller Families");
}

// Every text cut to its field ends in a letter, not in the blank or comma where it was cut.
TEST(BuilderCuts, LeaveNoBlankAtTheEndOfACutText) {
    std::ifstream in(sourcePath("tests/tools/cut_texts.ged"), std::ios::binary);
    std::ostringstream gedcom;
    gedcom << in.rdbuf();
    TestRig rig;
    const BuildReport report = buildPafDatabase(gedcom.str(), rig.dir.path() / "PAF", {});
    ASSERT_TRUE(report.built) << report.error;
    Program& p = rig.program;
    p.settings.dataPath = "PAF\\";
    openDatabaseOrQuit(p);
    readIndividual(p.db, 1);
    const IndividualRecord john = p.db.individual;
    struct Case {
        const char* field;
        std::string stored;
        const char* expected;
    };
    const Case cases[] = {
        {"surname", namePieceText(p.db, john.surnameRef), "Kinney National"},
        {"third given name", namePieceText(p.db, john.givenRef3), "Kinney National"},
        {"birth place level 1", namePieceText(p.db, john.birthPlaceRefs[0]), "Kinney National"},
        {"birth place level 4", namePieceText(p.db, john.birthPlaceRefs[3]), "North Americas"},
        {"death place level 1", namePieceText(p.db, john.deathPlaceRefs[0]), "Bora-Bora"},
        {"burial place level 3", namePieceText(p.db, john.burialPlaceRefs[2]), "Utah"},
        {"ID number", john.idNumber.substr(0, john.idNumber.find('\0')), "AB-123456"},
        {"submitter name", p.db.submitterName, "Ada Recorder, Keeper of the Kinney Clans"},
        {"address line 1", p.db.submitterAddress1, "12 Archive Row, at the Kinney Nationals,"},
        {"address line 2", p.db.submitterAddress2, "Provo, UT 84601"},
        {"address line 4", p.db.submitterAddress4, "North America or the West"},
        {"title", p.db.databaseTitle,
         "The Kinney National Company and the Fenwright and Ashby Families of Provo, Utah"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.stored, c.expected) << c.field;
    EXPECT_EQ(john.deathPlaceRefs[1] + john.deathPlaceRefs[2] + john.deathPlaceRefs[3], 0);
    readNotesRecord(p.db, john.notesRef);
    const std::string& notes = p.db.notes.notesText;
    EXPECT_EQ(notes.substr(0, notes.find(std::string(2, '\0'))),
              std::string("\x01He kept the books of the Kinney National Company in Provo for "
                          "forty-three") +
                  '\0' + " years and then more" + '\0' + " and wrote it down    day by day.");
}

TEST(BuilderNotes, ChainLongNotesOverRecords) {
    std::string gedcom = "0 HEAD\n0 @I1@ INDI\n1 NOTE Opening line\n";
    for (int i = 0; i < 12; ++i)
        gedcom += "2 CONT " + std::string(60, static_cast<char>('a' + i)) + "\n";
    gedcom += "0 @I2@ INDI\n1 NOTE Short\n0 TRLR\n";
    TestRig rig;
    BuildReport report = buildPafDatabase(gedcom, rig.dir.path() / "PAF", {});
    ASSERT_TRUE(report.built) << report.error;
    EXPECT_EQ(report.notesRecords, 4);  // 3 for the long note, 1 for the short one
    Program& p = rig.program;
    p.settings.dataPath = "PAF\\";
    openDatabaseOrQuit(p);
    readIndividual(p.db, 1);
    std::string text;
    std::vector<int> refs;
    for (int ref = p.db.individual.notesRef; ref > 0; ref = p.db.notes.nextNotesRef) {
        ASSERT_LT(refs.size(), 5u);
        refs.push_back(ref);
        readNotesRecord(p.db, ref);
        text += p.db.notes.notesText;
    }
    EXPECT_EQ(refs, (std::vector<int>{1, 2, 3}));
    std::vector<std::string> lines = {"Opening line"};
    for (int i = 0; i < 12; ++i) lines.push_back(std::string(60, static_cast<char>('a' + i)));
    const std::string expected = encodeNotesText({lines});
    EXPECT_EQ(text.substr(0, expected.size()), expected);
    readIndividual(p.db, 2);
    EXPECT_EQ(p.db.individual.notesRef, 4);
}

// A note larger than the notes file can refer to is cut at a whole line, not refused.
TEST(BuilderNotes, StopAtAWholeLineWhenTheNotesFileIsFull) {
    const std::string word = "word ";
    std::string gedcom = "0 HEAD\n0 @I1@ INDI\n1 NOTE ";
    for (int i = 0; i < 2000000; ++i) gedcom += word;  // one line of 10 MB
    gedcom += "\n0 @I2@ INDI\n1 NAME Bo /Ek/\n1 NOTE Short\n0 TRLR\n";
    TestRig rig;
    BuildReport report = buildPafDatabase(gedcom, rig.dir.path() / "PAF", {});
    ASSERT_TRUE(report.built) << report.error;
    // References are signed 16-bit numbers, so 32767 is the last one. At 254 bytes each, that many
    // records hold 8322818 bytes, less than the 10 MB line.
    EXPECT_EQ(report.notesRecords, std::numeric_limits<std::int16_t>::max());
    EXPECT_EQ(
        report.notCarriedOver,
        (std::vector<std::string>{"line 3: notes cut: the notes file can hold no more (@I1@)",
                                  "line 6: notes cut: the notes file can hold no more (Bo Ek)"}));
    Program& p = rig.program;
    p.settings.dataPath = "PAF\\";
    openDatabaseOrQuit(p);
    readIndividual(p.db, 2);
    // The first note used up the file, so the second person gets no reference at all rather than
    // one to a missing record.
    EXPECT_EQ(p.db.individual.notesRef, 0);
    readNotesRecord(p.db, report.notesRecords);
    // The last record must end the chain: a link to 32768 would not fit the field.
    EXPECT_EQ(p.db.notes.nextNotesRef, 0);
}

TEST(BuilderRefusals, LeaveTheDirectoryAsItWas) {
    TestRig rig;
    const fs::path dir = rig.dir.path() / "PAF";
    // A file the program would open as NAME2.DAT, in another case.
    rig.dir.write("PAF/name2.dat", "keep me");
    BuildReport kept = buildPafDatabase(fixtureText(), dir, {});
    EXPECT_FALSE(kept.built);
    // The refusal has to tell the user which option allows replacing.
    EXPECT_NE(kept.error.find("--force"), std::string::npos) << kept.error;
    EXPECT_EQ(rig.dir.read("PAF/name2.dat"), "keep me");
    EXPECT_EQ(filesIn(dir).size(), 1u);

    BuildOptions force;
    force.force = true;
    EXPECT_TRUE(buildPafDatabase(fixtureText(), dir, force).built);
    EXPECT_EQ(headerCount(rig.dir.read("PAF/INDIV2.DAT")), 6);
    EXPECT_FALSE(rig.dir.exists("PAF/name2.dat"));  // replaced, not left beside the new one

    // A broken file with --force: the database built before stays whole.
    const std::string before = rig.dir.read("PAF/INDIV2.DAT");
    std::string cutShort = fixtureText();
    // Cutting before the first family also removes the closing TRLR, which is what the builder
    // must complain about.
    cutShort.resize(cutShort.find("0 @F1@ FAM"));
    BuildReport broken = buildPafDatabase(cutShort, dir, force);
    EXPECT_FALSE(broken.built);
    EXPECT_NE(broken.error.find("TRLR"), std::string::npos) << broken.error;
    EXPECT_EQ(rig.dir.read("PAF/INDIV2.DAT"), before);
    EXPECT_EQ(filesIn(dir).size(), 6u);  // no temporary file
}

TEST(BuilderRefusals, BrokenGedcomWritesNothing) {
    TestRig rig;
    const fs::path dir = rig.dir.path() / "NEW";
    for (const char* text : {"Ann /Ash/, 1850\n0 @I1@ INDI\n0 TRLR\n",
                             "0 HEAD\n0 @I1@ INDI\n1 NAME Ann\n", "0 HEAD\n0 TRLR\n"}) {
        BuildReport report = buildPafDatabase(text, dir, {});
        EXPECT_FALSE(report.built) << text;
        EXPECT_FALSE(report.error.empty());
        EXPECT_TRUE(filesIn(dir).empty()) << text;
    }
}

TEST(BuilderSize, TakesExactly1600AndRefusesMoreWithoutKeep) {
    TestRig rig;
    BuildReport full =
        buildPafDatabase(largeFamilyGedcom(LARGE_FAMILY_SIZE), rig.dir.path() / "A", {});
    ASSERT_TRUE(full.built) << full.error;
    EXPECT_EQ(full.individuals, LARGE_FAMILY_SIZE);

    const std::string tooMany = largeFamilyGedcom(LARGE_FAMILY_SIZE + 1);
    BuildOptions named;
    named.gedcomName = "big family.ged";
    BuildReport refused = buildPafDatabase(tooMany, rig.dir.path() / "B", named);
    EXPECT_FALSE(refused.built);
    EXPECT_NE(refused.error.find("1601 individuals"), std::string::npos) << refused.error;
    // The message names the first person (who has no NAME here) and the command that keeps the
    // people around him.
    EXPECT_NE(refused.error.find("such as its first, @I1@:\n"
                                 "  gedcom2paf --keep 1600 --around @I1@ 'big family.ged' " +
                                 (rig.dir.path() / "B").string() + "\n"),
              std::string::npos)
        << refused.error;
    EXPECT_FALSE(fs::exists(rig.dir.path() / "B" / "INDIV2.DAT"));

    BuildOptions bad;
    bad.keep = LARGE_FAMILY_SIZE + 1;
    bad.around = "@I1@";
    EXPECT_FALSE(buildPafDatabase(tooMany, rig.dir.path() / "B", bad).built);
    bad.keep = 10;
    bad.around = "@I99999@";
    EXPECT_FALSE(buildPafDatabase(tooMany, rig.dir.path() / "B", bad).built);
    EXPECT_TRUE(filesIn(rig.dir.path() / "B").empty());
}

// Every link of the kept part points at a kept record and goes both ways.
TEST(BuilderSize, KeepsAConnectedPartAroundAPerson) {
    TestRig rig;
    BuildOptions options;
    options.keep = 300;
    options.around = "@I40@";
    // 2000 people are more than a database takes, so the build depends on keep.
    BuildReport report = buildPafDatabase(largeFamilyGedcom(2000), rig.dir.path() / "PAF", options);
    ASSERT_TRUE(report.built) << report.error;
    EXPECT_EQ(report.individuals, 300);
    Program& p = rig.program;
    p.settings.dataPath = "PAF\\";
    openDatabaseOrQuit(p);
    const int people = p.db.individualCount, families = p.db.marriageCount;
    EXPECT_EQ(people, 300);
    // One slot more than there are families, so that an MRIN is the index and slot 0 stays unused.
    std::vector<int> childCount(families + 1, 0);
    for (int mrin = 1; mrin <= families; ++mrin) {
        readMarriage(p.db, mrin);
        const MarriageRecord m = p.db.marriage;
        EXPECT_TRUE(m.husbandRin > 0 || m.wifeRin > 0 || m.firstChildRin > 0) << mrin;
        // Just the upper end is checked, since 0 is a valid link meaning nobody.
        EXPECT_LE(m.husbandRin, people);
        EXPECT_LE(m.wifeRin, people);
        int steps = 0;
        // The step takes nextSiblingRin from the record that the body has just read, so the body
        // must read c on every pass. The range check comes before that read.
        for (int c = m.firstChildRin; c > 0; c = p.db.individual.nextSiblingRin) {
            ASSERT_LE(c, people);
            ASSERT_LT(++steps, people) << "sibling chain loops in " << mrin;
            readIndividual(p.db, c);
            // The chain leads from the marriage to the child; this is the way back.
            EXPECT_EQ(p.db.individual.parentsMrin, mrin);
            ++childCount[mrin];
        }
    }
    for (int rin = 1; rin <= people; ++rin) {
        readIndividual(p.db, rin);
        const IndividualRecord person = p.db.individual;
        EXPECT_LE(person.parentsMrin, families);
        EXPECT_LE(person.ownMrin, families);
        if (person.parentsMrin > 0) {
            // Uses the counts from the loop above: a marriage named as someone's parents must have
            // a child in its chain.
            EXPECT_GT(childCount[person.parentsMrin], 0);
        }
        int steps = 0;
        // Follows one person's marriages. Each record has a next link for the husband and one for
        // the wife, and rin decides which applies; in the round-trip fixture RIN 1 goes from 1 to
        // 2 to 0.
        for (int mrin = person.ownMrin; mrin > 0;) {
            ASSERT_LT(++steps, families + 1) << "marriage chain loops for " << rin;
            readMarriage(p.db, mrin);
            const bool husband = p.db.marriage.husbandRin == rin;
            // If rin were neither spouse, the link taken below would belong to somebody else's
            // chain.
            ASSERT_TRUE(husband || p.db.marriage.wifeRin == rin) << rin << " in " << mrin;
            mrin = husband ? p.db.marriage.husbandNextMrin : p.db.marriage.wifeNextMrin;
        }
    }
}

int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    // The search resumes one character after the last match, so overlapping matches count too:
    // "aa" is found twice in "aaa".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(LargeFamily, IsTheSameEveryTimeAndVaried) {
    const std::string text = largeFamilyGedcom(LARGE_FAMILY_SIZE);
    // A second call must give the same bytes, so tests and demo data can rely on fixed content.
    EXPECT_EQ(text, largeFamilyGedcom(LARGE_FAMILY_SIZE));
    EXPECT_EQ(occurrences(text, " INDI\n"), LARGE_FAMILY_SIZE);
    std::set<std::string> surnames;
    int secondMarriages = 0;
    std::istringstream lines(text);
    std::string previous;
    for (std::string line; std::getline(lines, line); previous = line) {
        std::size_t slash = line.find('/');
        if (line.starts_with("1 NAME") && slash != std::string::npos) {
            // The key runs from the first slash to the end of the line, so given names do not make
            // one surname count twice.
            surnames.insert(line.substr(slash));
        }
        // Two FAMS lines in a row mean one person with two marriages; the condition adds 1 or 0.
        // previous is updated in the loop header, after this line has used it.
        secondMarriages += line.starts_with("1 FAMS") && previous.starts_with("1 FAMS");
    }
    EXPECT_GE(surnames.size(), 30u);
    EXPECT_LT(occurrences(text, "1 BIRT\n"), LARGE_FAMILY_SIZE);  // some births unrecorded
    EXPECT_GT(occurrences(text, "1 DEAT\n2 PLAC"), 0);            // deaths without a date
    EXPECT_GT(occurrences(text, "2 DATE ABT "), 0);
    EXPECT_GT(secondMarriages, 0);
}

}  // namespace

namespace {

// The title heads every report: the HEAD's NOTE, else the name of its FILE without the folders
// some programs write before it, else the one given on the command line.
TEST(DatabaseTitle, IsTheNoteOrTheFileNameOrTheOneGiven) {
    struct Case {
        const char* head;  // the HEAD's lines after its first
        const char* given;
        const char* title;
    };
    const Case cases[] = {
        {"1 NOTE Our Family\n2 CONT the second line\n1 FILE x.ged\n", "", "Our Family"},
        {"1 FILE /home/ann/exports/family.ged\n", "", "family.ged"},
        {"1 FILE C:\\Users\\ann\\My Family.GED\n", "", "My Family.GED"},
        {"1 FILE family.ged\n", "", "family.ged"},
        {"", "", ""},
        {"1 NOTE Our Family\n", "Die M\xC3\xBCllers", "Die M\x81llers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head);
        TestRig rig;
        BuildOptions options;
        options.title = c.given;
        const std::string text =
            std::string("0 HEAD\n") + c.head + "0 @I1@ INDI\n1 NAME Ann /Lee/\n0 TRLR\n";
        ASSERT_TRUE(buildPafDatabase(text, rig.dir.path() / "PAF", options).built);
        Program& p = rig.program;
        p.settings.dataPath = "PAF\\";
        openDatabaseOrQuit(p);
        EXPECT_EQ(p.db.databaseTitle, c.title);
    }
}

}  // namespace
