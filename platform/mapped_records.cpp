#include "platform/mapped_records.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/bus_fault_guard.h"
#include "platform/fatal.h"

namespace {
constexpr const char* CUT_SHORT_TEXT = "the file was cut short while in use";

// File systems where room reserved ahead stays reserved until it is written (ext2 and ext3
// share the magic number of ext4; where their files refuse the reservation, nothing is mapped).
bool keepsReservedRoom(int fd) {
    struct statfs info;
    if (::fstatfs(fd, &info) != 0) return false;
    const auto type = static_cast<unsigned long>(info.f_type);
    return type == EXT4_SUPER_MAGIC || type == XFS_SUPER_MAGIC || type == TMPFS_MAGIC;
}

off_t roundUpToChunk(off_t bytes) {
    return (bytes + MAPPED_RESERVE_CHUNK - 1) / MAPPED_RESERVE_CHUNK * MAPPED_RESERVE_CHUNK;
}

class MappedRecordFile : public RecordFile {
  public:
    MappedRecordFile(int fd, std::string path, int recordLength, ReserveRoom reserve, char* map,
                     off_t reserved, off_t size)
        : fd_(fd),
          path_(std::move(path)),
          recordLength_(static_cast<std::size_t>(recordLength)),
          reserve_(reserve),
          map_(map),
          reserved_(reserved),
          size_(size) {}
    ~MappedRecordFile() override {
        ::munmap(map_, static_cast<std::size_t>(reserved_));
        ::close(fd_);
    }
    MappedRecordFile(const MappedRecordFile&) = delete;
    MappedRecordFile& operator=(const MappedRecordFile&) = delete;

    std::string read(long recordNumber) override {
        std::string record;
        readInto(recordNumber, record);
        return record;
    }

    // Beyond the end the record reads as NULs, a short last record NUL-filled.
    void readInto(long recordNumber, std::string& record) override {
        record.resize(recordLength_);
        std::size_t got = 0;
        const auto length = static_cast<off_t>(recordLength_);
        if (recordNumber >= 1 && recordNumber <= (size_ + length - 1) / length) {
            const off_t offset = offsetOf(recordNumber);
            got = std::min(recordLength_, static_cast<std::size_t>(size_ - offset));
            if (!guard_.copy(record.data(), map_ + offset, got))
                throw FatalError("read", path_, CUT_SHORT_TEXT);
        }
        std::fill(record.begin() + static_cast<long>(got), record.end(), '\0');
    }

    void write(long recordNumber, std::string_view bytes) override {
        if (recordNumber < 1) throw FatalError("write", path_);
        // A record of the right length goes out as it stands; others are cut or NUL-filled.
        std::string fitted;
        if (bytes.size() != recordLength_) {
            fitted.assign(bytes.substr(0, recordLength_));
            fitted.resize(recordLength_, '\0');
            bytes = fitted;
        }
        const off_t offset = offsetOf(recordNumber);
        const off_t end = offset + static_cast<off_t>(recordLength_);
        if (end <= size_) {
            if (!guard_.copy(map_ + offset, bytes.data(), recordLength_))
                throw FatalError("write", path_, CUT_SHORT_TEXT);
            return;
        }
        // A write that lengthens the file goes through the file, which sets the new length in
        // the same call; the mapping sees the same pages.
        reserveUpTo(end);
        std::size_t put = 0;
        while (put < recordLength_) {
            const ssize_t n = ::pwrite(fd_, bytes.data() + put, recordLength_ - put,
                                       offset + static_cast<off_t>(put));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) throw FatalError("write", path_, std::strerror(errno));
            put += static_cast<std::size_t>(n);
        }
        size_ = end;
    }

  private:
    off_t offsetOf(long recordNumber) const {
        return static_cast<off_t>(recordNumber - 1) * static_cast<off_t>(recordLength_);
    }

    // Reserves room up to end on disk and maps it, when that is not done yet.
    void reserveUpTo(off_t end) {
        if (end <= reserved_) return;
        const off_t reserved = roundUpToChunk(end);
        if (const int error = reserve_(fd_, reserved_, reserved - reserved_); error != 0)
            throw FatalError("write", path_, std::strerror(error));
        void* map = ::mremap(map_, static_cast<std::size_t>(reserved_),
                             static_cast<std::size_t>(reserved), MREMAP_MAYMOVE);
        if (map == MAP_FAILED) throw FatalError("write", path_, std::strerror(errno));
        map_ = static_cast<char*>(map);
        reserved_ = reserved;
    }

    BusFaultGuard guard_;
    int fd_;
    std::string path_;
    std::size_t recordLength_;
    ReserveRoom reserve_;
    char* map_;
    off_t reserved_;  // bytes reserved on disk and mapped, from the start of the file
    off_t size_;      // the file's length
};
}  // namespace

int reserveFileRoom(int fd, off_t offset, off_t length) {
    int result;
    do {
        result = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, offset, length);
    } while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

std::unique_ptr<RecordFile> openMappedRecords(int fd, const std::string& path, int recordLength,
                                              ReserveRoom reserve) {
    struct stat info;
    if (recordLength < 1 || !keepsReservedRoom(fd) || ::fstat(fd, &info) != 0) return nullptr;
    const off_t reserved = roundUpToChunk(std::max<off_t>(info.st_size, 1));
    if (reserve(fd, 0, reserved) != 0) return nullptr;
    void* map = ::mmap(nullptr, static_cast<std::size_t>(reserved), PROT_READ | PROT_WRITE,
                       MAP_SHARED, fd, 0);
    if (map == MAP_FAILED) return nullptr;
    return std::make_unique<MappedRecordFile>(fd, path, recordLength, reserve,
                                              static_cast<char*>(map), reserved, info.st_size);
}
