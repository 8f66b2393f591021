// The files a run holds: report files appended at their true end and judged by their last part,
// the lock that keeps a second run out until the first lets go however it ends, and the work
// file that only reads back what it wrote.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "platform/files.h"
#include "tests/support/test_program.h"

namespace fs = std::filesystem;

namespace {

struct HeldFiles : ::testing::Test {
    TempDir dir;
    HostFileSystem files{dir.str()};
};

// Whatever another writer appended while the file was open stays: every write goes to the end.
TEST_F(HeldFiles, AnotherWritersLinesAreNeverOverwritten) {
    auto out = files.openAppend("KINSCOPE.OUT", ReportEncoding::Cp437);
    out->write("ours 1\r\n");
    out->flush();
    std::ofstream(dir.path() / "KINSCOPE.OUT", std::ios::app | std::ios::binary) << "theirs\r\n";
    out->write("ours 2\r\n");
    out->flush();
    EXPECT_EQ(dir.read("KINSCOPE.OUT"), "ours 1\r\ntheirs\r\nours 2\r\n");
}

// The end is judged from the last part of the file only, and what it says is done to the file.
TEST_F(HeldFiles, AnExistingEndIsCutOrRefusedAsItsLastPartSays) {
    const std::string big(3 * END_CHECK_BYTES, 'x');
    const std::string cp437Start = "M\x9ALLER\r\n";  // not UTF-8, but far before the last part
    struct Case {
        const char* what;
        ReportEncoding encoding;
        std::string existing;
        std::string after;  // the file after "new" was appended; empty: refused, left as it was
        bool partialCut;
    };
    const Case cases[] = {
        {"code page 437 mark near the end of a big file", ReportEncoding::Cp437,
         big + "\r\n\x1Agarbage", big + "\r\nnew", false},
        {"UTF-8 keeps byte 26", ReportEncoding::Utf8, "a\x1A\n", "a\x1A\nnew", false},
        {"UTF-8 that ends inside a character", ReportEncoding::Utf8, "M\xC3\x9C\nJ\xC3",
         "M\xC3\x9C\nJnew", true},
        {"UTF-8 judged by its last part only", ReportEncoding::Utf8,
         cp437Start + std::string(END_CHECK_BYTES, 'y') + "\n",
         cp437Start + std::string(END_CHECK_BYTES, 'y') + "\nnew", false},
        {"UTF-8 refused", ReportEncoding::Utf8, "M\x9ALLER\n", "", false},
        {"code page 437 refused, its end mark not cut", ReportEncoding::Cp437, "M\xC3\x9C\n\x1A",
         "", false},
    };
    for (const Case& c : cases) {
        dir.write("KINSCOPE.OUT", c.existing);
        if (c.after.empty()) {
            try {
                files.openAppend("KINSCOPE.OUT", c.encoding);
                ADD_FAILURE() << c.what << ": appended to";
            } catch (const FatalError& e) {
                EXPECT_EQ(e.operation(), "append to") << c.what;
                EXPECT_EQ(e.detail(),
                          std::string("it holds text that is not ") + encodingName(c.encoding))
                    << c.what;
            }
            EXPECT_EQ(dir.read("KINSCOPE.OUT"), c.existing) << c.what;
            continue;
        }
        {
            auto out = files.openAppend("KINSCOPE.OUT", c.encoding);
            EXPECT_EQ(out->partialCharacterCut(), c.partialCut) << c.what;
            out->write("new");
        }
        const std::string after = dir.read("KINSCOPE.OUT");
        EXPECT_EQ(after.size(), c.after.size()) << c.what;
        EXPECT_TRUE(after == c.after) << c.what;
    }
}

// One run at a time holds a report file or the work file; the kernel lets go of the lock
// however the holder ends, SIGKILL included.
TEST_F(HeldFiles, AFileHeldByAnotherRunIsLeftAloneUntilThatRunEnds) {
    struct Case {
        const char* name;
        std::shared_ptr<void> (*open)(FileSystem&);
    };
    const Case cases[] = {
        {"KINSCOPE.OUT",
         [](FileSystem& f) -> std::shared_ptr<void> {
             return f.openAppend("KINSCOPE.OUT", ReportEncoding::Cp437);
         }},
        {"SORTWK.WRK",
         [](FileSystem& f) -> std::shared_ptr<void> { return f.createRecords("SORTWK.WRK", 4); }},
    };
    for (const Case& c : cases) {
        dir.write(c.name, "abcd");
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t other = ::fork();
        ASSERT_GE(other, 0);
        if (other == 0) {
            HostFileSystem own(dir.str());
            const std::shared_ptr<void> held = c.open(own);
            if (::write(ready[1], "h", 1) != 1) ::_exit(1);
            ::pause();
            ::_exit(0);
        }
        ::close(ready[1]);
        char signal = 0;
        ASSERT_EQ(::read(ready[0], &signal, 1), 1) << c.name << ": the other run could not open";
        ::close(ready[0]);

        try {
            c.open(files);
            ADD_FAILURE() << c.name << ": opened while held";
        } catch (const FileInUse& e) {
            EXPECT_EQ(e.detail(), "in use by another KINSCOPE run") << c.name;
        }
        EXPECT_EQ(dir.read(c.name), c.name == std::string("SORTWK.WRK") ? "" : "abcd")
            << c.name << ": the holder's own file";

        ::kill(other, SIGKILL);
        ::waitpid(other, nullptr, 0);
        EXPECT_NO_THROW(c.open(files)) << c.name;
    }
}

// The same in one process: a second open of a file this program holds is refused too, and once
// the first lets go the next open works; a held work file is not emptied by the refused one.
TEST_F(HeldFiles, ASecondHolderInOneProcessIsRefusedUntilTheFirstLetsGo) {
    auto first = files.createRecords("SORTWK.WRK", 4);
    first->write(1, "abcd");
    EXPECT_THROW(files.createRecords("SORTWK.WRK", 4), FileInUse);
    EXPECT_EQ(first->read(1), "abcd");
    first.reset();
    EXPECT_NO_THROW(files.createRecords("SORTWK.WRK", 4));

    auto report = files.openAppend("KINSCOPE.DTA", ReportEncoding::Utf8);
    EXPECT_THROW(files.openAppend("KINSCOPE.DTA", ReportEncoding::Utf8), FileInUse);
    report.reset();
    EXPECT_NO_THROW(files.openAppend("KINSCOPE.DTA", ReportEncoding::Utf8));
}

// The work file reads back only what this run wrote: a file cut short, lengthened, removed or
// replaced meanwhile fails the next read or write with the reason, never reads as NULs; one
// overwritten in place fails the read of what was overwritten.
TEST_F(HeldFiles, AWorkFileChangedUnderTheRunFailsItsNextTransfer) {
    const fs::path path = dir.path() / "SORTWK.WRK";
    struct Case {
        const char* what;
        void (*change)(const fs::path&);
        const char* detail;
        bool writeTells = true;
    };
    const Case cases[] = {
        {"cut by a byte", [](const fs::path& f) { fs::resize_file(f, 11); },
         "the file was cut short while in use"},
        {"cut to nothing", [](const fs::path& f) { fs::resize_file(f, 0); },
         "the file was cut short while in use"},
        {"lengthened", [](const fs::path& f) { fs::resize_file(f, 13); },
         "the file was changed while in use"},
        {"removed", [](const fs::path& f) { fs::remove(f); }, "the file was removed while in use"},
        {"replaced",
         [](const fs::path& f) {
             std::ofstream(f.string() + ".new") << "aaaabbbbcccc";
             fs::rename(f.string() + ".new", f);
         },
         "the file was removed while in use"},
        {"overwritten in place",
         [](const fs::path& f) {
             std::fstream(f, std::ios::in | std::ios::out | std::ios::binary) << "reX1";
         },
         "the file was changed while in use", false},
    };
    for (const Case& c : cases) {
        for (const bool reading : {true, false}) {
            if (!reading && !c.writeTells) continue;
            auto work = files.createRecords("SORTWK.WRK", 4);
            for (long n = 1; n <= 3; ++n) work->write(n, "rec" + std::to_string(n));
            EXPECT_EQ(work->read(2), "rec2");
            c.change(path);
            try {
                if (reading) {
                    work->read(1);
                } else {
                    work->write(4, "rec4");
                }
                ADD_FAILURE() << c.what << (reading ? ": read" : ": written");
            } catch (const FatalError& e) {
                EXPECT_EQ(e.detail(), c.detail) << c.what;
                EXPECT_EQ(e.operation(), reading ? "read" : "write") << c.what;
            }
            work.reset();
            fs::remove(path);
        }
    }
}

// A size limit on the process's files: the write that meets it fails as a write to a full disk
// does, and the program is not ended by the signal. Run in a child, which the limit binds.
[[noreturn]] void writePastASizeLimit(FileSystem& files, rlim_t bytes) {
    ignoreFileSizeSignal();
    const struct rlimit limit = {bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    auto out = files.openAppend("KINSCOPE.OUT", ReportEncoding::Cp437);
    out->write(std::string(4 * bytes, 'x'));
    try {
        out->flush();
    } catch (const FatalError& e) {
        ::_exit(e.detail() == "File too large" ? 0 : 2);
    }
    ::_exit(1);
}

TEST_F(HeldFiles, AFileSizeLimitIsAFailedWrite) {
    constexpr rlim_t LIMIT = 1024;
    EXPECT_EXIT(writePastASizeLimit(files, LIMIT), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(dir.read("KINSCOPE.OUT"), std::string(LIMIT, 'x'));
}

}  // namespace
