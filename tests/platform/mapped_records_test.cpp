#include "platform/mapped_records.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/fatal.h"
#include "tests/support/test_program.h"

namespace {

constexpr int LENGTH = 500;  // a work-file block, so a few records cross a reservation chunk

int reserveNothing(int, off_t, off_t) {
    return EOPNOTSUPP;
}

// The first chunk only, as on a disk that is then full.
int reserveFirstChunkOnly(int fd, off_t offset, off_t length) {
    return offset == 0 ? reserveFileRoom(fd, offset, length) : ENOSPC;
}

struct MappedRecords : ::testing::Test {
    TempDir dir;
    std::string path = dir.str() + "/SORTWK.WRK";

    // The mapped file over path (emptied unless kept); skips where the temporary folder's file
    // system gives no mapping.
    std::unique_ptr<RecordFile> open(ReserveRoom reserve = reserveFileRoom, bool keep = false) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | (keep ? 0 : O_TRUNC), 0644);
        EXPECT_GE(fd, 0);
        auto file = openMappedRecords(fd, path, LENGTH, reserve);
        if (file == nullptr) ::close(fd);
        return file;
    }
    bool mapped() const {
        std::ifstream maps("/proc/self/maps");
        std::ostringstream text;
        text << maps.rdbuf();
        return text.str().find(path) != std::string::npos;
    }
};

#define OPEN_OR_SKIP(file, ...)                                                                 \
    auto file = open(__VA_ARGS__);                                                              \
    if (file == nullptr)                                                                        \
    GTEST_SKIP() << "the temporary folder's file system keeps no reserved room; set TMPDIR to " \
                    "an ext4, xfs or tmpfs folder"

// After every write the file holds what writing the record at its place gives, and every
// record reads back from the mapping as the file holds it, across several reservation chunks.
TEST_F(MappedRecords, RecordsReadBackAsWrittenAcrossReservationChunks) {
    OPEN_OR_SKIP(file);
    EXPECT_TRUE(mapped());
    const long chunkRecords = MAPPED_RESERVE_CHUNK / LENGTH;
    struct Case {
        long record;
        std::string bytes;
    } cases[] = {
        {3, std::string(LENGTH, 'c')},
        {1, "short"},                         // NUL-filled
        {2, std::string(LENGTH + 9, 'b')},    // cut
        {chunkRecords + 2, "second chunk"},   // the file grows past the first chunk
        {3, std::string(LENGTH, 'C')},        // an overwrite through the mapping
        {3 * chunkRecords, "two chunks on"},  // a gap of NULs, two chunks reserved at once
        {chunkRecords + 2, std::string(LENGTH, 'S')},
    };
    std::string expected;
    for (const Case& c : cases) {
        file->write(c.record, c.bytes);
        std::string record = c.bytes.substr(0, LENGTH);
        record.resize(LENGTH, '\0');
        const auto offset = static_cast<std::size_t>((c.record - 1) * LENGTH);
        if (expected.size() < offset + LENGTH) expected.resize(offset + LENGTH, '\0');
        expected.replace(offset, LENGTH, record);
        ASSERT_EQ(dir.read("SORTWK.WRK"), expected) << "after record " << c.record;
        const long records = static_cast<long>(expected.size()) / LENGTH;
        std::string read;
        for (long n = 1; n <= records + 1; ++n) {
            file->readInto(n, read);
            const std::string held = n <= records ? expected.substr((n - 1) * LENGTH, LENGTH)
                                                  : std::string(LENGTH, '\0');
            ASSERT_EQ(read, held) << "record " << n << " after record " << c.record;
        }
    }
    EXPECT_EQ(file->read(0), std::string(LENGTH, '\0'));
    EXPECT_THROW(file->write(0, "x"), FatalError);
}

TEST_F(MappedRecords, AShortLastRecordReadsNulFilled) {
    dir.write("SORTWK.WRK", std::string(LENGTH, 'a') + "bcd");
    OPEN_OR_SKIP(file, reserveFileRoom, true);
    EXPECT_EQ(file->read(1), std::string(LENGTH, 'a'));
    EXPECT_EQ(file->read(2), "bcd" + std::string(LENGTH - 3, '\0'));
    file->write(2, "xy");
    EXPECT_EQ(dir.read("SORTWK.WRK"),
              std::string(LENGTH, 'a') + "xy" + std::string(LENGTH - 2, '\0'));
}

// Where no room can be reserved at all the caller keeps its descriptor for reads and writes of
// the file; room refused later, or a length beyond the file size limit, fails the write.
TEST_F(MappedRecords, RoomThatCannotBeHadIsAFatalWriteError) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(openMappedRecords(fd, path, LENGTH, reserveNothing), nullptr);
    EXPECT_NE(::fcntl(fd, F_GETFD), -1) << "the descriptor stays open";
    ::close(fd);

    OPEN_OR_SKIP(file, reserveFirstChunkOnly);
    file->write(1, "kept");
    try {
        file->write(MAPPED_RESERVE_CHUNK / LENGTH + 1, "no room");
        FAIL() << "a write without reserved room succeeded";
    } catch (const FatalError& e) {
        EXPECT_EQ(e.operation(), "write");
        EXPECT_EQ(e.place(), path);
        EXPECT_EQ(e.detail(), std::strerror(ENOSPC));
    }
    EXPECT_EQ(dir.read("SORTWK.WRK"), "kept" + std::string(LENGTH - 4, '\0'));

    EXPECT_EXIT(
        {
            ::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            limit.rlim_cur = limit.rlim_max = 3 * LENGTH;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            try {
                for (long n = 2; n <= 4; ++n) file->write(n, "over the limit");
            } catch (const FatalError& e) {
                ::_exit(e.operation() == "write" && e.detail() == std::strerror(EFBIG) ? 0 : 2);
            }
            ::_exit(1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Somebody else cuts the file short: the next read or write through the mapping is a fatal
// error, not the end of the program by SIGBUS.
TEST_F(MappedRecords, AFileCutShortUnderTheMappingIsAFatalError) {
    OPEN_OR_SKIP(file);
    for (long n = 1; n <= 3; ++n) file->write(n, "record");
    ASSERT_EQ(::truncate(path.c_str(), 0), 0);
    const auto failsAs = [&](const char* operation, auto transfer) {
        try {
            transfer();
        } catch (const FatalError& e) {
            return e.operation() == operation && e.place() == path;
        }
        return false;
    };
    EXPECT_EXIT(
        {
            const bool read = failsAs("read", [&] { file->read(2); });
            const bool written = failsAs("write", [&] { file->write(2, "again"); });
            ::_exit(read && written ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
