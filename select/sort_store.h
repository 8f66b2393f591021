#pragma once
// The sort store: fixed-length records kept in blocks. As many blocks as the free memory allows
// stay in buffers; the rest live in the work file SORTWK.WRK (one file record per block), reached
// through a small block cache. The work file exists only while it is needed and is removed
// when the records have been read back, when the store is cleared, or when the store goes away
// because the run was abandoned or failed. The run holds it while it is open: a work file that
// another run holds is left alone (FileInUse from addRecord), and one that somebody else cut
// short, lengthened or removed ends the run with the fatal error naming SORTWK.WRK.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

inline constexpr int SORT_BLOCK_BYTES = 512;    // block size aimed at
inline constexpr long SORT_LOW_MEMORY = 1536;   // below this the block is a third of the memory
inline constexpr long SORT_MEMORY_CAP = 60000;  // at most this much memory is used for buffers
inline constexpr int SORT_STACK_SIZE = 20;      // pending partitions of the quicksort
inline constexpr const char* SORT_WORK_FILE = "SORTWK.WRK";

// Sort errors.
inline constexpr int SORT_NO_ERROR = 0;
inline constexpr int SORT_ERROR_MEMORY = 3;         // not even one record fits in a block
inline constexpr int SORT_ERROR_RECORD_LENGTH = 8;  // record length below 2

struct SortBuffer {
    std::string text;  // blockBytes characters; blanks where no record has been stored
    int block = -1;    // the block held, from 0; -1 none yet
    bool modified = false;
};

class SortStore {
  public:
    explicit SortStore(FileSystem& files);
    ~SortStore();
    SortStore(const SortStore&) = delete;
    SortStore& operator=(const SortStore&) = delete;

    // Sizes the buffers from the free memory; returns the sort error.
    int prepare(long freeBytes, int length);
    void addRecord(std::string_view record);
    // The buffer holding the block of record n, loaded if needed without giving up the blocks
    // of records keep1 and keep2. The index lookup stands here so the sort's scans inline it.
    int locateBlock(int n, int keep1, int keep2) {
        const int block = n / recordsPerBlock;
        if (block >= 0 && block < static_cast<int>(bufferOfBlock.size())) {
            const int held = bufferOfBlock[static_cast<std::size_t>(block)];
            if (held >= 0) return held;
        }
        return loadBlock(n, keep1, keep2);
    }
    // Record n from the buffer locateBlock gave for it. Inline too: the sort reads a record at
    // every comparison. The buffer holds n's whole block, so the view needs no bounds check,
    // and n's place in it follows from the block's first record without a second division.
    std::string_view getRecord(int n, int buffer) const {
        const SortBuffer& held = buffers[static_cast<std::size_t>(buffer)];
        const auto start =
            static_cast<std::size_t>((n - held.block * recordsPerBlock) * recordLength);
        return {held.text.data() + start, static_cast<std::size_t>(recordLength)};
    }
    void swapRecords(int nA, int bufferA, int nB, int bufferB);
    // The next record in index order; false after the last one, when the work file is removed.
    bool readNextRecord(std::string& record);
    // Frees the buffers, removes the work file and empties the store for the next run.
    void clear();

    int recordLength = 0;
    int recordsPerBlock = 0;
    int blockBytes = 0;
    int lastBuffer = 0;
    std::vector<SortBuffer> buffers;
    int currentBuffer = 0;
    int currentBlock = 0;
    int nextPosition = 0;  // 1-based record position in the current block; 0 nothing stored
    int nextByte = 0;      // 1-based character position of that record
    int recordTotal = 0;
    int readIndex = 0;
    bool workFileOpen = false;
    // For each block (from 0) the buffer holding it, -1 when it is only in the work file. A
    // block is in one buffer at most, so this finds what a scan of the buffers would.
    std::vector<int> bufferOfBlock;

    // Whole-block transfers to and from the work file, for the benchmarks.
    long blockReads = 0;
    long blockWrites = 0;

  private:
    // locateBlock for a block that is in no buffer: reuses one and reads the block there.
    int loadBlock(int n, int keep1, int keep2);
    // Puts block into the buffer (its text is the caller's), taking the buffer's old block out
    // of the index.
    void assignBlock(int buffer, int block);
    void openWorkFile();
    void writeBlock(SortBuffer& buffer);
    void readBlock(SortBuffer& buffer, int block);
    // Closes and removes the work file; never throws.
    void discardWorkFile() noexcept;
    [[noreturn]] void failWorkFile(const char* operation, const std::exception& cause);

    FileSystem& files_;
    std::unique_ptr<RecordFile> workFile_;
    std::string swapCopy_;  // the copy swapRecords takes, kept so a swap allocates nothing
};
