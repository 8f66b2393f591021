/*
 * Checks the reading of the PAF files from the bytes up: counts and integers, whole records, then
 * opening a database and fetching records by number. A fixture writes small files, the open step
 * takes the counts, submitter and title from them, and each read fills one of the database's
 * buffers. Record numbers start at 1, because a header occupies the place before them. Damaged
 * input is the main concern: a number outside the file or a record cut short must give NULs and
 * zeros, never an error or data from the previous read.
 */
#include "paf/database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "frame/database_open.h"
#include "tests/support/paf_fixture.h"

namespace {

// Leading blanks and a sign are accepted, and reading stops at the first character that is not a
// digit, so " 12 34" is 12. Text without a leading number gives 0, and a number too large for an
// int is held at 2147483647.
TEST(RecordLayout, HeaderCountReadsDecimalText) {
    struct Case {
        std::string header;
        int count;
    };
    // In the last row four blanks leave room for seven digits within the 11 bytes, hence 2567890.
    const Case cases[] = {
        {std::string("   25") + std::string(6, '\0'), 25},
        {"1600       ", 1600},
        {"  +7 ", 7},
        {"  -3", -3},
        {" 12 34", 12},
        {"", 0},
        {"   x12", 0},
        {std::string(11, '9'), 2147483647},
        {"    25678901234", 2567890},  // only the first 11 bytes are the count
    };
    for (const Case& c : cases) EXPECT_EQ(headerCount(c.header), c.count) << c.header;
}

TEST(RecordLayout, IntegersAreSignedLittleEndian) {
    // The explicit lengths matter where a byte is zero: a plain literal would end at the NUL and
    // hand over a shorter string.
    EXPECT_EQ(readInt16(std::string("\x34\x12", 2), 0), 0x1234);
    EXPECT_EQ(readInt16(std::string("\xFF\xFF", 2), 0), -1);
    EXPECT_EQ(readInt16(std::string("\x00\x80", 2), 0), -32768);
    EXPECT_EQ(readInt16(std::string("\x01", 1), 0), 1);  // cut short: the high byte reads as NUL
    EXPECT_EQ(readInt16("", 0), 0);
    // A text field ends at its first NUL or at its full width, whichever comes first.
    EXPECT_EQ(fieldText(std::string("ab\0cd", 5), 0, 5), "ab");
    EXPECT_EQ(fieldText("abcde", 1, 3), "bcd");
}

TEST(RecordLayout, ShortRecordsDecodeAsNulFilled) {
    // A truncated file leaves a partial last record: what is missing reads as zero.
    const IndividualRecord r = decodeIndividual(std::string("\x05\x00\x06", 3));
    EXPECT_EQ(r.surnameRef, 5);
    EXPECT_EQ(r.givenRef1, 6);  // its high byte is missing
    EXPECT_EQ(r.givenRef2, 0);
    EXPECT_EQ(r.notesRef, 0);
    // Text fields keep their full width even when nothing was stored, so code that takes them
    // apart by position finds every byte.
    EXPECT_EQ(r.idNumber, std::string(10, '\0'));
    EXPECT_EQ(decodeMarriage("").wifeNextMrin, 0);
    EXPECT_EQ(decodeNotes("").notesText, std::string(254, '\0'));
    EXPECT_EQ(decodeName("").pieceText, std::string(17, '\0'));
}

TEST(RecordLayout, RecordsAreFoundByNumberWithinTheFile) {
    // Ten bytes with four to a record give two whole records and one of two bytes, so 3 is the
    // highest valid number.
    const PafFile file(std::string("aaaabbbbcc"), 4);
    EXPECT_EQ(file.recordView(1), "aaaa");
    EXPECT_EQ(file.recordView(3), "cc");  // the partial last record
    // 2^62 + 1 would wrap round to record 1 if its place were reckoned first.
    for (const long n : {0L, -1L, 4L, (1L << 62) + 1, LONG_MAX}) {
        EXPECT_TRUE(file.recordView(n).empty()) << n;
    }
    // The view showed just the two bytes that exist; record fills the copy up to the full record
    // size.
    EXPECT_EQ(file.record(3), std::string("cc\0\0", 4));
}

TEST(OpenDatabase, ReadsCountsSubmitterAndTitle) {
    PafFixture f;
    for (int k = 0; k < 3; ++k) f.addIndividual({.surname = "Kin"});
    f.addMarriage({.husbandRin = 1, .wifeRin = 2});
    f.addNotes("x");
    // The count is taken from the header text, not from the file's size: 25 is reported although
    // three records were added.
    f.individualHeader = std::string("   25") + std::string(6, '\0');
    // A field filled to its last byte has no NUL to end it, and the reader must not run on into
    // the next field.
    f.submitterName = std::string(41, 'S');  // the whole field, no NUL
    f.databaseTitle = "The Kin Family";
    TestRig rig;
    openFixture(rig, f);
    const PafDatabase& db = rig.program.db;
    EXPECT_EQ(db.individualCount, 25);
    EXPECT_EQ(db.marriageCount, 1);
    EXPECT_EQ(db.noteRecordCount, 1);
    EXPECT_EQ(db.submitterName, std::string(41, 'S'));
    EXPECT_EQ(db.submitterAddress1, "");
    EXPECT_EQ(db.databaseTitle, "The Kin Family");
}

// The library alone: the outcome comes back, nothing is shown, and a refused count reads no
// marriages or notes.
TEST(OpenDatabase, ReturnsTheOutcomeWithoutTheScreen) {
    struct Case {
        const char* header;
        DatabaseOpen outcome;
    };
    // The accepted range is 1 to 1600, and the refused values lie just outside it or below zero.
    const Case cases[] = {
        {"2", DatabaseOpen::Opened},
        {"0", DatabaseOpen::NoIndividuals},
        {"-5", DatabaseOpen::NoIndividuals},
        {"1601", DatabaseOpen::TooManyIndividuals},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        PafFixture f;
        f.addIndividual({.surname = "Kin"});
        f.addMarriage({.husbandRin = 1});
        f.individualHeader = c.header;
        TempDir dir;
        f.write(dir);
        HostFileSystem files;
        PafDatabase db;
        EXPECT_EQ(openDatabase(db, files, dir.str() + "/"), c.outcome);
        // The fixture holds one marriage, so a count of 0 shows that a refused database was left
        // before that file was read.
        EXPECT_EQ(db.marriageCount, c.outcome == DatabaseOpen::Opened ? 1 : 0);
    }
}

// The limit itself is allowed and must not sound the bell. The header alone is enough, since
// opening does not need the records to be there.
TEST(OpenDatabase, AcceptsSixteenHundredIndividuals) {
    PafFixture f;
    f.individualHeader = "1600";
    TestRig rig;
    openFixture(rig, f);
    EXPECT_EQ(rig.program.db.individualCount, MAX_INDIVIDUALS);
    EXPECT_EQ(rig.bell.count, 0);
}

TEST(OpenDatabase, NeverChangesTheFiles) {
    PafFixture f;
    f.addIndividual({.surname = "Kin", .notesRef = 1});
    f.addNotes(noteLine("text"));
    TestRig rig;
    f.write(rig.dir);
    // The content is taken before opening and compared after the close, so a write delayed until
    // closing would show as well.
    const std::string before = rig.dir.read(INDIVIDUAL_FILE_NAME) + rig.dir.read(NOTES_FILE_NAME);
    rig.program.settings.dataPath = rig.dir.str() + "\\";
    openDatabaseOrQuit(rig.program);
    readIndividual(rig.program.db, 1);
    readNotesRecord(rig.program.db, 1);
    closeDatabase(rig.program.db);
    EXPECT_EQ(rig.dir.read(INDIVIDUAL_FILE_NAME) + rig.dir.read(NOTES_FILE_NAME), before);
}

TEST(RecordReads, ReferencesOutsideTheFileReadNuls) {
    PafFixture f;
    const int rin = f.addIndividual({.surname = "Kin", .sex = 'F', .ownMrin = 1});
    f.addMarriage({.husbandRin = 7, .wifeRin = rin});
    // The header claims nine individuals but the file holds one, so a number can pass the count
    // and still lie beyond the data.
    f.individualHeader = "9";  // larger than the file
    TestRig rig;
    openFixture(rig, f);
    Program& p = rig.program;
    // A real record is read first; without it, zeros in the buffers could simply be left from the
    // start.
    readIndividual(p.db, rin);
    EXPECT_EQ(p.db.individual.sex, 'F');
    EXPECT_EQ(p.db.individual.ownMrin, 1);
    // 2 and 9 are within the header's count but past the file. The others include both ends of a
    // signed 16-bit reference, which is what a damaged link can hold.
    for (int ref : {2, 9, 32767, -1, -32768}) {
        SCOPED_TRACE(ref);
        readIndividual(p.db, ref);
        EXPECT_EQ(p.db.individual.sex, '\0');
        EXPECT_EQ(p.db.individual.ownMrin, 0);
        EXPECT_EQ(p.db.individual.idNumber, std::string(10, '\0'));
        readMarriage(p.db, ref);
        EXPECT_EQ(p.db.marriage.husbandRin, 0);
        readNotesRecord(p.db, ref);
        EXPECT_EQ(p.db.notes.nextNotesRef, 0);
        readNamePiece(p.db, ref);
        EXPECT_EQ(p.db.name.pieceText, std::string(17, '\0'));
    }
    // The misses must not spoil the open file: a valid number still reads correctly afterwards.
    readMarriage(p.db, 1);
    EXPECT_EQ(p.db.marriage.husbandRin, 7);
}

TEST(RecordReads, TruncatedLastRecordIsNulFilled) {
    PafFixture f;
    const int rin = f.addIndividual({.surname = "Kin", .ownMrin = 3, .notesRef = 4});
    TestRig rig;
    f.write(rig.dir);
    // Cut INDIV2.DAT inside the record: ownMrin survives, notesRef is lost.
    const std::string bytes = rig.dir.read(INDIVIDUAL_FILE_NAME);
    // The header takes the first 92 bytes, so the file ends 80 bytes into record 1. Decoding fills
    // the rest with NULs and notesRef, stored as 4, reads as 0.
    rig.dir.write(INDIVIDUAL_FILE_NAME, bytes.substr(0, 92 + 80));
    rig.program.settings.dataPath = rig.dir.str() + "\\";
    openDatabaseOrQuit(rig.program);
    readIndividual(rig.program.db, rin);
    EXPECT_EQ(rig.program.db.individual.ownMrin, 3);
    EXPECT_EQ(rig.program.db.individual.notesRef, 0);
}

}  // namespace
