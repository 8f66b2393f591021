// The sort store: sizing from the free memory, the work file beyond the memory buffers, the
// block cache under the quicksort, and the clean-up of SORTWK.WRK on every way out.
#include "select/sort_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/fatal.h"
#include "select/select_criteria.h"
#include "select/selected_record.h"
#include "select/sort_records.h"
#include "tests/support/test_program.h"

namespace {

constexpr long AMPLE_MEMORY = 412000;
constexpr int IN_MEMORY_RECORDS = 768;  // 128 buffers of 6 records with ample memory

// A record with varied, repeating keys: names from a short list, scattered RINs, birth keys
// with missing parts and MRINs with many equal values.
std::string craftedRecord(int k) {
    static const char* const NAMES[] = {"SMITH, John", "ADAMS, Mary", "YOUNG, Brigham", "",
                                        "ADAMS, Mary", "BROWN, Ann"};
    SelectedRecordFields f;
    f.nameField = NAMES[k % 6];
    // 1601 is prime and does not divide 7919, so k from 0 to 1600 gives RINs that are all
    // different and lie between 1 and 1601: k = 0 gives 1, k = 1 gives 1516.
    f.rin = (k * 7919) % 1601 + 1;
    const int year = k % 5 == 0 ? 0 : 1700 + (k * 37) % 250;
    // These are not real dates, only bytes to compare. k = 1 has the year 1737 and gives " 17311
    // 1"; k = 5 has the year 0 and gives " 055 5", six characters, which the resize below fills up
    // to eight.
    f.birthKey = k % 9 == 0 ? "00000000"
                            : std::string(" ") + std::to_string(year).substr(0, 3) +
                                  std::to_string(k % 10) + std::to_string(10 + k % 12).substr(1) +
                                  " " + std::to_string(k % 10);
    f.birthKey.resize(8, ' ');
    f.ownMrin = k % 13;
    f.birthSource = k % 3;
    f.deathSource = (k + 1) % 3;
    return makeSelectedRecord(f);
}

std::vector<std::string> readAll(SortStore& store) {
    std::vector<std::string> out;
    std::string record;
    while (store.readNextRecord(record)) out.push_back(record);
    return out;
}

// The part of a record a sort key compares.
std::string keyOf(const std::string& record, int sortKey) {
    // A sort by name goes on to the RIN when names are equal, so the default case returns the
    // whole record and not just the name field.
    switch (sortKey) {
        case SORT_BY_RIN:
            return record.substr(RIN_FIELD, RIN_WIDTH);
        case SORT_BY_BIRTH_DATE:
            return record.substr(BIRTH_KEY_FIELD, BIRTH_KEY_WIDTH);
        case SORT_BY_BIRTH_MONTH_DAY:
            return record.substr(MONTH_DAY_FIELD, MONTH_DAY_WIDTH);
        case SORT_BY_MRIN:
            return record.substr(MRIN_FIELD, MRIN_WIDTH);
        default:
            return record;
    }
}

TEST(SortStoreSizing, FollowsTheFreeMemory) {
    struct Case {
        long freeBytes;
        int length;
        int error;
        int recordsPerBlock;
        int blockBytes;
        int lastBuffer;
    };
    // A block takes as many whole records as fit in a third of the memory, but no more than 6 in
    // these rows: 1000 / 3 is 333, which holds 4 records of 79 bytes, or 316. The last buffer
    // agrees with memory over block size, rounded: 1000 / 316 gives 3, and 60000 / 474 gives 127.
    const Case cases[] = {
        {AMPLE_MEMORY, 79, SORT_NO_ERROR, 6, 474, 127},  // capped at SORT_MEMORY_CAP
        {60000, 79, SORT_NO_ERROR, 6, 474, 127},
        {2000, 79, SORT_NO_ERROR, 6, 474, 4},
        {1535, 79, SORT_NO_ERROR, 6, 474, 3},  // a third of 1535 is 512 (rounded)
        {1000, 79, SORT_NO_ERROR, 4, 316, 3},  // a third: 333 bytes a block
        {236, 79, SORT_NO_ERROR, 1, 79, 3},    // a third rounds up to one record
        {235, 79, SORT_ERROR_MEMORY, 0, 0, 0},
        {0, 79, SORT_ERROR_MEMORY, 0, 0, 0},
        {-50, 79, SORT_ERROR_MEMORY, 0, 0, 0},
        {AMPLE_MEMORY, 1, SORT_ERROR_RECORD_LENGTH, 0, 0, 0},
    };
    for (const Case& c : cases) {
        TestRig rig;
        SortStore store(rig.files);
        SCOPED_TRACE(std::to_string(c.freeBytes) + " bytes, length " + std::to_string(c.length));
        ASSERT_EQ(store.prepare(c.freeBytes, c.length), c.error);
        if (c.error != SORT_NO_ERROR) continue;
        EXPECT_EQ(store.recordsPerBlock, c.recordsPerBlock);
        EXPECT_EQ(store.blockBytes, c.blockBytes);
        EXPECT_EQ(store.lastBuffer, c.lastBuffer);
        // lastBuffer is an index counted from 0, so 127 means 128 buffers.
        EXPECT_EQ(store.buffers.size(), static_cast<std::size_t>(c.lastBuffer) + 1);
    }
}

// Every sort key, with and without the work file, and with so few buffers that nearly every
// record access loads a block: the order equals a sort in memory, no record is lost, and the
// work file exists exactly while the records do not fit in the buffers.
TEST(SortStore, SortsLikeAnInMemorySortAndRemovesItsWorkFile) {
    struct Case {
        long freeBytes;
        int records;
        bool spills;
    };
    // Memory holds the number of buffers times the records in a block. Ample memory takes 768
    // records, and the 769th spills. With 1000 bytes it is 4 times 4, or 16 records, and with 236
    // bytes 4 times 1, so the small cases keep reloading blocks.
    const Case cases[] = {
        {AMPLE_MEMORY, IN_MEMORY_RECORDS, false},
        {AMPLE_MEMORY, IN_MEMORY_RECORDS + 1, true},
        {AMPLE_MEMORY, 1600, true},
        {1000, 150, true},
        {236, 40, true},
    };
    for (const Case& c : cases) {
        // This relies on the sort key constants being consecutive from SORT_BY_NAME to
        // SORT_BY_MRIN.
        for (int sortKey = SORT_BY_NAME; sortKey <= SORT_BY_MRIN; ++sortKey) {
            SCOPED_TRACE(std::to_string(c.records) + " records in " + std::to_string(c.freeBytes) +
                         " bytes, key " + std::to_string(sortKey));
            TestRig rig;
            SortStore store(rig.files);
            ASSERT_EQ(store.prepare(c.freeBytes, SELECTED_RECORD_LENGTH), SORT_NO_ERROR);
            std::vector<std::string> reference;
            for (int k = 0; k < c.records; ++k) {
                reference.push_back(craftedRecord(k));
                store.addRecord(reference.back());
            }
            // The file appears while records are being added, before any sorting.
            EXPECT_EQ(rig.dir.exists(SORT_WORK_FILE), c.spills);
            EXPECT_EQ(store.workFileOpen, c.spills);

            sortRecords(store, sortKey);
            const std::vector<std::string> sorted = readAll(store);
            // Once the records have been read to the end the work file is gone, without a call to
            // clear.
            EXPECT_FALSE(rig.dir.exists(SORT_WORK_FILE));
            EXPECT_FALSE(store.workFileOpen);

            std::sort(reference.begin(), reference.end(),
                      [&](const auto& a, const auto& b) { return recordLess(a, b, sortKey); });
            ASSERT_EQ(sorted.size(), reference.size());
            for (std::size_t k = 0; k < sorted.size(); ++k) {
                // Records with equal keys can come out of the two sorts in different orders, so
                // position by position only the key is compared.
                ASSERT_EQ(keyOf(sorted[k], sortKey), keyOf(reference[k], sortKey)) << "at " << k;
            }
            // With both lists in full byte order, equality shows that no record was lost, doubled
            // or altered, whatever order the ties came out in.
            std::vector<std::string> sameRecords = sorted;
            std::sort(sameRecords.begin(), sameRecords.end());
            std::sort(reference.begin(), reference.end());
            EXPECT_EQ(sameRecords, reference);
        }
    }
}

// The block index answers as a scan of the buffers would: the buffer returned holds the
// record's block, no block is in two buffers, and the record read there is the one stored.
TEST(SortStore, TheBlockIndexFindsWhatAScanOfTheBuffersFinds) {
    TestRig rig;
    SortStore store(rig.files);
    ASSERT_EQ(store.prepare(1000, SELECTED_RECORD_LENGTH), SORT_NO_ERROR);  // 3 buffers
    constexpr int RECORDS = 200;
    for (int k = 0; k < RECORDS; ++k) store.addRecord(craftedRecord(k));
    ASSERT_TRUE(store.workFileOpen);
    // The fixed seed repeats the same accesses in each run, so a failing step can be reproduced.
    // The shift by 8 drops the low bits, which vary least in such a generator, and leaves a value
    // that fits a non-negative int, so the remainder lies between 0 and 199.
    unsigned state = 12345;
    const auto next = [&state] {
        return static_cast<int>((state = state * 1103515245u + 12345u) >> 8) % RECORDS;
    };
    for (int step = 0; step < 2000; ++step) {
        const int n = next(), keep1 = next(), keep2 = next();
        // getRecord reads from the buffer found here, so locateBlock has to come first. With 4
        // records to a block, record 13 belongs to block 3, and the 200 records make 50 blocks.
        const int buffer = store.locateBlock(n, keep1, keep2);
        ASSERT_EQ(store.buffers[static_cast<std::size_t>(buffer)].block, n / store.recordsPerBlock);
        ASSERT_EQ(store.getRecord(n, buffer), craftedRecord(n)) << "step " << step;
        std::vector<int> held;
        for (int b = 0; b <= store.lastBuffer; ++b) {
            const int block = store.buffers[static_cast<std::size_t>(b)].block;
            // A negative number marks a buffer that holds no block.
            if (block < 0) continue;
            held.push_back(block);
            ASSERT_EQ(store.bufferOfBlock[static_cast<std::size_t>(block)], b);
        }
        std::sort(held.begin(), held.end());
        ASSERT_EQ(std::adjacent_find(held.begin(), held.end()), held.end()) << "step " << step;
        // The loop above found each held block indexed under its own buffer. Equal counts then
        // rule out entries left behind for blocks that have been replaced.
        const auto indexed = std::count_if(store.bufferOfBlock.begin(), store.bufferOfBlock.end(),
                                           [](int b) { return b >= 0; });
        ASSERT_EQ(static_cast<std::size_t>(indexed), held.size());
    }
}

// The partition stack holds SORT_STACK_SIZE entries: the shapes that make a quicksort go deep
// must stay within it.
TEST(SortStore, DeepInputsStayWithinThePartitionStack) {
    struct Case {
        const char* shape;
        int (*rinAt)(int k);
    };
    // The organ pipe rises from 1 to 800 and falls back to 1, so each RIN occurs twice. The 1600
    // records are more than the 768 that fit in memory, so these sorts also use the work file.
    const Case cases[] = {
        {"equal keys", [](int) { return 7; }},
        {"ascending", [](int k) { return k + 1; }},
        {"descending", [](int k) { return 1600 - k; }},
        {"organ pipe", [](int k) { return k < 800 ? k + 1 : 1600 - k; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        TestRig rig;
        SortStore store(rig.files);
        ASSERT_EQ(store.prepare(AMPLE_MEMORY, SELECTED_RECORD_LENGTH), SORT_NO_ERROR);
        for (int k = 0; k < 1600; ++k) {
            SelectedRecordFields f;
            f.nameField = "SAME, Name";
            f.rin = c.rinAt(k);
            f.birthKey = "00000000";
            store.addRecord(makeSelectedRecord(f));
        }
        ASSERT_NO_THROW(sortRecords(store, SORT_BY_RIN));
        const std::vector<std::string> sorted = readAll(store);
        ASSERT_EQ(sorted.size(), 1600u);
        EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
            return recordLess(a, b, SORT_BY_RIN);
        }));
    }
}

TEST(SortStore, ClearingEmptiesTheStoreForTheNextRun) {
    TestRig rig;
    SortStore store(rig.files);
    ASSERT_EQ(store.prepare(AMPLE_MEMORY, SELECTED_RECORD_LENGTH), SORT_NO_ERROR);
    // 900 records exceed the 768 that fit, so the work file is open, and the single read below
    // leaves the store partway through its records. clear has to undo both.
    for (int k = 0; k < 900; ++k) store.addRecord(craftedRecord(k));
    std::string record;
    ASSERT_TRUE(store.readNextRecord(record));
    store.clear();
    EXPECT_FALSE(rig.dir.exists(SORT_WORK_FILE));
    EXPECT_EQ(store.recordTotal, 0);

    ASSERT_EQ(store.prepare(AMPLE_MEMORY, SELECTED_RECORD_LENGTH), SORT_NO_ERROR);
    store.addRecord(craftedRecord(1));
    // The first read must return the new record, so neither the old read position nor the old
    // records may survive the clear.
    ASSERT_TRUE(store.readNextRecord(record));
    EXPECT_EQ(record, craftedRecord(1));
    EXPECT_FALSE(store.readNextRecord(record));
}

TEST(SortStore, AStoreGivenUpMidRunTakesItsWorkFileAlong) {
    TestRig rig;
    {
        // The inner block ends the store's life while the rig and its directory live on, so the
        // removal checked below is the work of the destructor.
        SortStore store(rig.files);
        ASSERT_EQ(store.prepare(AMPLE_MEMORY, SELECTED_RECORD_LENGTH), SORT_NO_ERROR);
        for (int k = 0; k < 1000; ++k) store.addRecord(craftedRecord(k));
        ASSERT_TRUE(rig.dir.exists(SORT_WORK_FILE));
    }
    EXPECT_FALSE(rig.dir.exists(SORT_WORK_FILE));
}

// The host file system, except that SORTWK.WRK, once created, refuses every write.
class UnwritableWorkFile : public HostFileSystem {
  public:
    using HostFileSystem::HostFileSystem;
    // The real file is created first, so there is something on disk for the store to remove. The
    // wrapper owns it and passes reads on, but not writes.
    std::unique_ptr<RecordFile> createRecords(std::string_view dosPath, int recordLength) override {
        struct Refusing : RecordFile {
            std::unique_ptr<RecordFile> real;
            std::string read(long n) override { return real->read(n); }
            void write(long, std::string_view) override {
                throw FatalError("write", "/disk/full", "No space left on device");
            }
        };
        auto file = std::make_unique<Refusing>();
        file->real = HostFileSystem::createRecords(dosPath, recordLength);
        return file;
    }
};

TEST(SortStore, AWorkFileThatCannotBeWrittenIsFatalAndLeftNowhere) {
    TempDir dir;
    UnwritableWorkFile files(dir.str());
    SortStore store(files);
    ASSERT_EQ(store.prepare(AMPLE_MEMORY, SELECTED_RECORD_LENGTH), SORT_NO_ERROR);
    // This fills the buffers exactly, so no write has been needed up to here.
    for (int k = 0; k < IN_MEMORY_RECORDS; ++k) store.addRecord(craftedRecord(k));
    try {
        store.addRecord(craftedRecord(IN_MEMORY_RECORDS));
        FAIL() << "the 769th record needs the work file";
    } catch (const FatalError& e) {
        // The place is the work file's name and not the host path given in the thrown error, while
        // the operation and the system's message are kept.
        EXPECT_EQ(e.place(), SORT_WORK_FILE);
        EXPECT_EQ(e.operation(), "write");
        EXPECT_NE(std::string(e.what()).find("No space left"), std::string::npos);
    }
    // The store is still alive here, so the file was removed when the write failed and not by the
    // destructor.
    EXPECT_FALSE(dir.exists(SORT_WORK_FILE));
}

// The host file system, with somebody else changing SORTWK.WRK just before its block read
// number atRead (from 1; 0 never).
class ChangedBeforeARead : public HostFileSystem {
  public:
    ChangedBeforeARead(const TempDir& dir, long atRead, void (*change)(const std::string& path))
        : HostFileSystem(dir.str()),
          path_(dir.str() + "/" + SORT_WORK_FILE),
          atRead_(atRead),
          change_(change) {}
    std::unique_ptr<RecordFile> createRecords(std::string_view dosPath, int recordLength) override {
        struct Watched : RecordFile {
            std::unique_ptr<RecordFile> real;
            ChangedBeforeARead* files = nullptr;
            std::string read(long n) override { return real->read(n); }
            void readInto(long n, std::string& record) override {
                if (++files->reads == files->atRead_) files->change_(files->path_);
                real->readInto(n, record);
            }
            void write(long n, std::string_view bytes) override { real->write(n, bytes); }
        };
        auto file = std::make_unique<Watched>();
        file->real = HostFileSystem::createRecords(dosPath, recordLength);
        file->files = this;
        return file;
    }
    long reads = 0;

  private:
    std::string path_;
    long atRead_;
    void (*change_)(const std::string& path);
};

// Fills, sorts and reads back a store that spills; the records as read.
std::vector<std::string> sortThroughTheWorkFile(FileSystem& files) {
    constexpr int RECORDS = 60;
    SortStore store(files);
    EXPECT_EQ(store.prepare(1000, SELECTED_RECORD_LENGTH), SORT_NO_ERROR);  // 3 buffers
    for (int k = 0; k < RECORDS; ++k) store.addRecord(craftedRecord(k));
    sortRecords(store, SORT_BY_NAME);
    return readAll(store);
}

// SORTWK.WRK cut short, or removed, by somebody else before any one of the sort's block reads:
// that read ends in the fatal error naming the file, never in a list read from a damaged file,
// and the work file is gone afterwards.
TEST(SortStore, AWorkFileChangedBeforeAnyBlockReadIsAFatalError) {
    TempDir clean;
    ChangedBeforeARead counting(clean, 0, nullptr);
    const std::vector<std::string> expected = sortThroughTheWorkFile(counting);
    const long reads = counting.reads;
    ASSERT_GT(reads, 20) << "the sort should reach the work file often";

    struct Case {
        const char* what;
        void (*change)(const std::string& path);
    };
    const Case cases[] = {
        {"cut to nothing", [](const std::string& f) { std::filesystem::resize_file(f, 0); }},
        {"cut by one block",
         [](const std::string& f) {
             std::filesystem::resize_file(f, std::filesystem::file_size(f) - 316);
         }},
        {"cut by one byte",
         [](const std::string& f) {
             std::filesystem::resize_file(f, std::filesystem::file_size(f) - 1);
         }},
        {"removed", [](const std::string& f) { std::filesystem::remove(f); }},
    };
    for (const Case& c : cases) {
        for (long atRead = 1; atRead <= reads; ++atRead) {
            TempDir dir;
            ChangedBeforeARead files(dir, atRead, c.change);
            try {
                const std::vector<std::string> listed = sortThroughTheWorkFile(files);
                ADD_FAILURE() << c.what << " before read " << atRead << ": a list of "
                              << listed.size() << " records, "
                              << (listed == expected ? "as expected" : "wrong");
            } catch (const FatalError& e) {
                EXPECT_EQ(e.place(), SORT_WORK_FILE) << c.what << " before read " << atRead;
                EXPECT_EQ(e.operation(), "read") << c.what << " before read " << atRead;
            }
            EXPECT_FALSE(dir.exists(SORT_WORK_FILE)) << c.what << " before read " << atRead;
        }
    }
}

}  // namespace
