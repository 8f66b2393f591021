#include "select/sort_records.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "platform/fatal.h"
#include "select/select_criteria.h"
#include "select/selected_record.h"
#include "select/sort_store.h"

namespace {

struct KeyPart {
    std::size_t offset;
    std::size_t width;
};

KeyPart keyPart(int sortKey) {
    switch (sortKey) {
        case SORT_BY_RIN:
            return {RIN_FIELD, RIN_WIDTH};
        case SORT_BY_BIRTH_DATE:
            return {BIRTH_KEY_FIELD, BIRTH_KEY_WIDTH};
        // These are the last four characters of the birth key, so the year plays no part.
        case SORT_BY_BIRTH_MONTH_DAY:
            return {MONTH_DAY_FIELD, MONTH_DAY_WIDTH};
        case SORT_BY_MRIN:
            return {MRIN_FIELD, MRIN_WIDTH};
        default:  // by name: the whole record, so equal names fall back on the RIN after them
            return {0, std::string_view::npos};
    }
}

// recordLess for records that all have the store's record length: the compared part is
// fixed once for a whole sort, so the comparisons need no checks of their own.
class KeyComparison {
  public:
    KeyComparison(int sortKey, int recordLength) {
        const KeyPart part = keyPart(sortKey);
        const auto length = static_cast<std::size_t>(recordLength);
        // Clamping keeps the comparison inside the record: for the name key at length 79, the
        // unlimited width becomes 79.
        offset_ = std::min(part.offset, length);
        width_ = std::min(part.width, length - offset_);
    }
    // Byte order matches number order because numbers are right-aligned in fixed widths. A missing
    // birth, "00000000", sorts before a year such as 1895.
    bool less(std::string_view a, std::string_view b) const {
        return std::memcmp(a.data() + offset_, b.data() + offset_, width_) < 0;
    }

  private:
    std::size_t offset_;
    std::size_t width_;
};

struct Partition {
    int first;
    int last;
};

class PartitionStack {
  public:
    void push(int first, int last) {
        // Pushing the larger part keeps the depth near log2 of the record count.
        if (size_ == SORT_STACK_SIZE)
            throw FatalError("sort", SORT_WORK_FILE, "partition stack full");
        entries_[static_cast<std::size_t>(size_++)] = {first, last};
    }
    // Call only when empty() is false, or the index becomes -1.
    Partition pop() { return entries_[static_cast<std::size_t>(--size_)]; }
    bool empty() const { return size_ == 0; }

  private:
    std::array<Partition, SORT_STACK_SIZE> entries_{};
    int size_ = 0;
};

}  // namespace

bool recordLess(std::string_view a, std::string_view b, int sortKey) {
    const KeyPart part = keyPart(sortKey);
    // substr throws when the start lies past the end, hence the limit; a record too short for the
    // key gives an empty part, which sorts before a filled one.
    const std::string_view x = a.substr(std::min(part.offset, a.size()), part.width);
    const std::string_view y = b.substr(std::min(part.offset, b.size()), part.width);
    const int order = std::memcmp(x.data(), y.data(), std::min(x.size(), y.size()));
    return order < 0 || (order == 0 && x.size() < y.size());
}

void sortRecords(SortStore& store, int sortKey) {
    const KeyComparison key(sortKey, store.recordLength);
    PartitionStack stack;
    // One copy of the pivot record at a time, kept in the same text.
    std::string pivot;
    pivot.reserve(static_cast<std::size_t>(store.recordLength));
    if (store.recordTotal > 0) stack.push(0, store.recordTotal - 1);
    while (!stack.empty()) {
        auto [first, last] = stack.pop();
        do {
            int i = first;
            int j = last;
            const int mid = (first + last) / 2;
            // Copied rather than viewed, because a swap can move the pivot record and a load can
            // replace its buffer during the scans.
            pivot.assign(store.getRecord(mid, store.locateBlock(mid, i, j)));
            do {
                int bufferI = store.locateBlock(i, j, mid);
                // No end test is needed: the pivot record, and later the records already swapped,
                // stop each scan. Equal keys stop it too, so records with equal keys may change
                // their order.
                while (key.less(store.getRecord(i, bufferI), pivot)) {
                    ++i;
                    bufferI = store.locateBlock(i, j, mid);
                }
                // Naming i as a record to keep holds its block in place, so bufferI is still right
                // for the swap.
                int bufferJ = store.locateBlock(j, i, mid);
                while (key.less(pivot, store.getRecord(j, bufferJ))) {
                    --j;
                    bufferJ = store.locateBlock(j, i, mid);
                }
                if (j >= i) {
                    if (j != i) store.swapRecords(i, bufferI, j, bufferJ);
                    ++i;
                    --j;
                }
            } while (j >= i);
            // The larger part waits while the smaller goes on, so 1,000 records need about ten
            // entries. Keys 5, 3, 4 with pivot 3 become 3, 5, 4 with i = 1 and j = 0: records 1 to
            // 2 are pushed and the left part is done.
            if (last - i > j - first) {
                if (last > i) stack.push(i, last);
                last = j;
            } else {
                if (j > first) stack.push(first, j);
                first = i;
            }
        } while (last > first);
    }
}
