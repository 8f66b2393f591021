#include "select/sort_store.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/fatal.h"

// The file system is held by reference and the destructor may still use it, so it must outlive the
// store.
SortStore::SortStore(FileSystem& files) : files_(files) {}

SortStore::~SortStore() {
    discardWorkFile();
}

int SortStore::prepare(long freeBytes, int length) {
    constexpr int SHORTEST_RECORD = 2;
    constexpr double LOW_MEMORY_SHARE = 3.0;
    long blockSize = SORT_BLOCK_BYTES;
    if (length < SHORTEST_RECORD) return SORT_ERROR_RECORD_LENGTH;
    recordLength = length;
    long free = freeBytes;
    // With 900 bytes free the block aims at 300, which holds 3 records of 79 characters.
    if (free < SORT_LOW_MEMORY)
        blockSize = std::lround(static_cast<double>(free) / LOW_MEMORY_SHARE);
    // At the full block size, 512 / 79 gives 6 records, so a block takes 474 bytes.
    recordsPerBlock = static_cast<int>(blockSize / recordLength);
    if (recordsPerBlock < 1) return SORT_ERROR_MEMORY;
    blockBytes = recordsPerBlock * recordLength;
    swapCopy_.assign(static_cast<std::size_t>(recordLength), ' ');
    if (free > SORT_MEMORY_CAP) free = SORT_MEMORY_CAP;
    // For 60000 bytes and blocks of 474, 126.6 rounds to 127: buffers 0 to 127 hold 768 records
    // before a work file is needed. The result is at least 2, so one buffer stays free to load
    // into while two blocks are kept.
    lastBuffer = static_cast<int>(std::lround((static_cast<double>(free) - 0.5) / blockBytes));
    buffers.assign(static_cast<std::size_t>(lastBuffer) + 1, SortBuffer{});
    bufferOfBlock.clear();
    currentBuffer = 0;
    currentBlock = 0;
    // Only the first buffer gets its text now; the others get theirs when addRecord begins their
    // block.
    buffers[0] = SortBuffer{std::string(static_cast<std::size_t>(blockBytes), ' '), -1, true};
    assignBlock(0, 0);
    nextPosition = 0;
    nextByte = 0;
    recordTotal = 0;
    readIndex = 0;
    return SORT_NO_ERROR;
}

void SortStore::addRecord(std::string_view record) {
    if (nextPosition > recordsPerBlock) {
        // The current block is full. The first lastBuffer blocks keep their buffers; the last
        // buffer serves every later block in turn, each written out when the next begins.
        if (currentBuffer == lastBuffer) {
            if (!workFileOpen) openWorkFile();
            // Must come before assignBlock below, because the block number to write under is still
            // the buffer's old one.
            writeBlock(buffers[static_cast<std::size_t>(currentBuffer)]);
        } else {
            ++currentBuffer;
        }
        ++currentBlock;
        SortBuffer& buffer = buffers[static_cast<std::size_t>(currentBuffer)];
        buffer.text.assign(static_cast<std::size_t>(blockBytes), ' ');
        buffer.modified = true;
        assignBlock(currentBuffer, currentBlock);
        nextPosition = 1;
        nextByte = 1;
    }
    // Zero marks an empty store. The first record takes position 1 and byte 1; at length 79 the
    // second starts at byte 80.
    if (nextPosition <= 0) {
        nextPosition = 1;
        nextByte = 1;
    }
    // The record's characters, cut or filled with blanks to the record length.
    const std::string_view text = record.substr(0, static_cast<std::size_t>(recordLength));
    char* place = buffers[static_cast<std::size_t>(currentBuffer)].text.data() + (nextByte - 1);
    std::fill(std::copy(text.begin(), text.end(), place), place + recordLength, ' ');
    ++recordTotal;
    ++nextPosition;
    nextByte += recordLength;
}

int SortStore::loadBlock(int n, int keep1, int keep2) {
    const int block = n / recordsPerBlock;
    // Every block is in a buffer or in the open work file, so this is an internal fault.
    if (!workFileOpen) throw FatalError("Can't find record", std::to_string(n));
    int chosen = lastBuffer;
    // Reading back passes the same number three times and so reuses the last buffer. Otherwise the
    // first buffer holding neither kept block is taken.
    if (n != keep1) {
        const int pinned1 = keep1 / recordsPerBlock;
        const int pinned2 = keep2 / recordsPerBlock;
        for (int b = 0; b <= lastBuffer; ++b) {
            const int held = buffers[static_cast<std::size_t>(b)].block;
            if (held != pinned1 && held != pinned2) {
                chosen = b;
                break;
            }
        }
    }
    SortBuffer& buffer = buffers[static_cast<std::size_t>(chosen)];
    // A block changed by a swap, or never yet written, exists only here, so it is saved before the
    // read replaces it.
    if (buffer.modified && buffer.block >= 0) writeBlock(buffer);
    readBlock(buffer, block);
    return chosen;
}

void SortStore::swapRecords(int nA, int bufferA, int nB, int bufferB) {
    SortBuffer& a = buffers[static_cast<std::size_t>(bufferA)];
    SortBuffer& b = buffers[static_cast<std::size_t>(bufferB)];
    // Whole records are copied at once: a copy of A, B over A, the copy over B.
    char* recordA = a.text.data() + (nA % recordsPerBlock) * recordLength;
    char* recordB = b.text.data() + (nB % recordsPerBlock) * recordLength;
    // memcpy does not allow overlapping ranges, so a record is not copied onto itself.
    if (recordA != recordB) {
        const auto length = static_cast<std::size_t>(recordLength);
        std::memcpy(swapCopy_.data(), recordA, length);
        std::memcpy(recordA, recordB, length);
        std::memcpy(recordB, swapCopy_.data(), length);
    }
    // Without these marks a later load would drop the swapped records instead of writing them out.
    a.modified = true;
    b.modified = true;
}

bool SortStore::readNextRecord(std::string& record) {
    if (recordTotal <= readIndex) {
        discardWorkFile();
        return false;
    }
    const int buffer = locateBlock(readIndex, readIndex, readIndex);
    // Copied out, since loading a later block may overwrite the buffer behind the view.
    record = getRecord(readIndex, buffer);
    ++readIndex;
    return true;
}

// No buffers remain afterwards, so prepare must run again before a record is added.
void SortStore::clear() {
    buffers.clear();
    bufferOfBlock.clear();
    readIndex = 0;
    discardWorkFile();
    nextPosition = 0;
    nextByte = 0;
    recordTotal = 0;
}

void SortStore::assignBlock(int buffer, int block) {
    SortBuffer& held = buffers[static_cast<std::size_t>(buffer)];
    // The old block leaves the index first; otherwise locateBlock would go on finding it in a
    // buffer that now holds another.
    if (held.block >= 0) bufferOfBlock[static_cast<std::size_t>(held.block)] = -1;
    if (block >= static_cast<int>(bufferOfBlock.size()))
        bufferOfBlock.resize(static_cast<std::size_t>(block) + 1, -1);
    bufferOfBlock[static_cast<std::size_t>(block)] = buffer;
    held.block = block;
}

void SortStore::openWorkFile() {
    try {
        workFile_ = files_.createRecords(SORT_WORK_FILE, blockBytes);
    } catch (const FileInUse&) {
        throw;  // another run's work file, left as it is
    } catch (const std::exception& e) {
        failWorkFile("create", e);
    }
    workFileOpen = true;
}

void SortStore::writeBlock(SortBuffer& buffer) {
    try {
        // Blocks count from 0 and file records from 1, so block 0 is record 1.
        workFile_->write(buffer.block + 1, buffer.text);
    } catch (const std::exception& e) {
        failWorkFile("write", e);
    }
    buffer.modified = false;
    ++blockWrites;
}

void SortStore::readBlock(SortBuffer& buffer, int block) {
    try {
        workFile_->readInto(block + 1, buffer.text);
    } catch (const std::exception& e) {
        failWorkFile("read", e);
    }
    buffer.text.resize(static_cast<std::size_t>(blockBytes), ' ');
    buffer.modified = false;
    // The buffer's number comes from its address, so the argument must be an element of buffers.
    assignBlock(static_cast<int>(&buffer - buffers.data()), block);
    ++blockReads;
}

void SortStore::discardWorkFile() noexcept {
    const bool created = workFileOpen || workFile_ != nullptr;
    workFileOpen = false;
    if (created) {
        // Removed while this run still holds it, so the name never points at another run's
        // file.
        try {
            files_.remove(SORT_WORK_FILE);
        } catch (...) {
            // The run is ending either way; a work file that cannot be removed is left behind.
        }
    }
    workFile_.reset();
}

void SortStore::failWorkFile(const char* operation, const std::exception& cause) {
    discardWorkFile();
    const auto* fatal = dynamic_cast<const FatalError*>(&cause);
    throw FatalError(operation, SORT_WORK_FILE,
                     fatal != nullptr ? failureReason(*fatal) : cause.what());
}
