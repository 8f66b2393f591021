#include "platform/bus_fault_guard.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string>

#include "tests/support/test_program.h"

namespace {

// Two pages of a file one page long: the second lies beyond the end and raises SIGBUS.
struct PastTheEnd : ::testing::Test {
    void SetUp() override {
        page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        const std::string path = dir.str() + "/short";
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(page)), 0);
        void* mapped = ::mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        ASSERT_NE(mapped, MAP_FAILED);
        map = static_cast<char*>(mapped);
    }
    void TearDown() override {
        if (map != nullptr) ::munmap(map, 2 * page);
        if (fd >= 0) ::close(fd);
    }
    TempDir dir;
    std::size_t page = 0;
    int fd = -1;
    char* map = nullptr;
};

// Each fault, also a second one after the first, fails its copy and the program goes on.
TEST_F(PastTheEnd, ACopyThatMeetsABusFaultFailsAndTheNextOneWorks) {
    EXPECT_EXIT(
        {
            BusFaultGuard guard;
            char bytes[8] = "abcdefg";
            const bool inside = guard.copy(map, bytes, sizeof bytes);
            const bool beyondRead = guard.copy(bytes, map + page, sizeof bytes);
            const bool beyondWrite = guard.copy(map + page, bytes, sizeof bytes);
            const bool back = guard.copy(bytes, map, sizeof bytes);
            ::_exit(inside && !beyondRead && !beyondWrite && back ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Only a guarded copy is caught: any other bus fault still ends the program by its signal.
TEST_F(PastTheEnd, ABusFaultOutsideACopyStillEndsTheProgram) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's own handler reports the fault and exits instead";
#else
    EXPECT_EXIT(
        {
            BusFaultGuard guard;
            *static_cast<volatile char*>(map + page) = 'x';
            ::_exit(0);
        },
        ::testing::KilledBySignal(SIGBUS), "");
    EXPECT_EXIT(
        {
            BusFaultGuard guard;
            ::raise(SIGBUS);
            ::_exit(0);
        },
        ::testing::KilledBySignal(SIGBUS), "");
#endif
}

}  // namespace
