// A tool's output file: what each kind of name gets written, what is left when it fails or is
// dropped, and that nothing else is touched.
#include "platform/output_target.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <thread>

#include "tests/support/test_program.h"

namespace fs = std::filesystem;

namespace {

// Everything a reader gets from fd until its writer closes.
std::string readAll(int fd) {
    std::string all;
    char chunk[4096];
    for (ssize_t n; (n = read(fd, chunk, sizeof chunk)) > 0;) all.append(chunk, n);
    return all;
}

// The names in a folder, to see that no temporary file is left behind.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> all;
    for (const auto& entry : fs::directory_iterator(folder)) {
        all.push_back(entry.path().filename().string());
    }
    std::sort(all.begin(), all.end());
    return all;
}

struct OutputTargets : ::testing::Test {
    TempDir dir;

    std::string at(const std::string& name) const { return dir.str() + "/" + name; }
    std::vector<std::string> names() const { return namesIn(dir.path()); }

    // The message of what the call throws; empty when it throws nothing.
    static std::string failure(const std::function<void()>& call) {
        try {
            call();
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    }

    void writeAndCommit(const std::string& name, const std::string& bytes,
                        ExistingFile existing = ExistingFile::Replace) const {
        OutputTarget out(name, existing);
        out.write(bytes);
        out.commit();
    }
};

TEST_F(OutputTargets, FilesAndLinksAreWrittenWholeAtCommit) {
    using Names = std::vector<std::string>;
    struct Case {
        const char* name;
        std::function<void(const TempDir&)> setUp;
        std::string written;  // the file that holds the output afterwards
        Names sub;            // the names in the folder sub afterwards, when there is one
    } cases[] = {
        {"a new name", [](const TempDir&) {}, "out", {}},
        {"a regular file", [](const TempDir& d) { d.write("out", "an older file"); }, "out", {}},
        {"a link to a file",
         [](const TempDir& d) {
             d.write("sub/real", "old");
             fs::create_symlink("sub/real", d.path() / "out");
         },
         "sub/real",
         {"real"}},
        {"a chain of links, the second relative to its own folder",
         [](const TempDir& d) {
             d.write("sub/real", "old");
             fs::create_symlink("real", d.path() / "sub/link");
             fs::create_symlink(d.path() / "sub/link", d.path() / "out");
         },
         "sub/real",
         {"link", "real"}},
        {"a link to a name not there yet",
         [](const TempDir& d) {
             fs::create_directory(d.path() / "sub");
             fs::create_symlink("sub/new", d.path() / "out");
         },
         "sub/new",
         {"new"}},
    };
    const std::string bytes = "x" + std::string(OutputTarget::BUFFER_SIZE + 7, 'b') + "yz";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir fresh;
        c.setUp(fresh);
        const fs::path out = fresh.path() / "out";
        const bool link = fs::is_symlink(out);
        {
            OutputTarget target(out.string(), ExistingFile::Replace);
            EXPECT_FALSE(target.sharesStandardOutput());
            EXPECT_EQ(fs::weakly_canonical(target.file()),
                      fs::weakly_canonical(fresh.path() / c.written));
            // Written in pieces below, above and across the buffer's size.
            target.write(bytes.substr(0, 1));
            target.write(bytes.substr(1, OutputTarget::BUFFER_SIZE + 7));
            EXPECT_TRUE(target.tryWrite(bytes.substr(OutputTarget::BUFFER_SIZE + 8)));
            EXPECT_NE(fresh.read(c.written), bytes);  // nothing in place before commit()
            target.commit();
        }
        EXPECT_EQ(fresh.read(c.written), bytes);
        EXPECT_EQ(fs::is_symlink(out), link);
        const Names top = c.sub.empty() ? Names{"out"} : Names{"out", "sub"};
        EXPECT_EQ(namesIn(fresh.path()), top);
        if (!c.sub.empty()) {
            EXPECT_EQ(namesIn(fresh.path() / "sub"), c.sub);
        }
    }
}

TEST_F(OutputTargets, NewFilesGetTheUsualPermissionsAndReplacedOnesKeepTheirs) {
    const mode_t mask = umask(022);
    writeAndCommit(at("new"), "n");
    dir.write("private", "p");
    fs::permissions(dir.path() / "private", fs::perms::owner_read | fs::perms::owner_write);
    writeAndCommit(at("private"), "q");
    umask(mask);
    EXPECT_EQ(fs::status(dir.path() / "new").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
    EXPECT_EQ(fs::status(dir.path() / "private").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(dir.read("private"), "q");
}

TEST_F(OutputTargets, DroppedOrFailedLeavesEverythingAsItWas) {
    dir.write("old", "kept");
    fs::create_directory(dir.path() / "folder");
    fs::create_symlink("old", dir.path() / "link");
    {
        OutputTarget dropped(at("old"), ExistingFile::Replace);
        dropped.write("new");
        OutputTarget neverCommitted(at("fresh"), ExistingFile::Replace);
        neverCommitted.write("new");
    }
    struct Case {
        std::string name;
        ExistingFile existing;
        std::string message;
    } cases[] = {
        {at("folder"), ExistingFile::Replace, "cannot write " + at("folder") + ": Is a directory"},
        {at("folder/"), ExistingFile::Replace,
         "cannot write " + at("folder/") + ": Is a directory"},
        {at("no/such/out"), ExistingFile::Replace,
         "cannot write " + at("no/such/out") + ": No such file or directory"},
        {at("old/out"), ExistingFile::Replace,
         "cannot write " + at("old/out") + ": Not a directory"},
        {at("old"), ExistingFile::Keep, at("old") + " already exists"},
        {at("link"), ExistingFile::Keep, at("link") + " already exists"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(failure([&] { writeAndCommit(c.name, "new", c.existing); }), c.message);
    }
    EXPECT_EQ(names(), (std::vector<std::string>{"folder", "link", "old"}));
    EXPECT_TRUE(fs::is_empty(dir.path() / "folder"));
    EXPECT_EQ(dir.read("old"), "kept");
}

TEST_F(OutputTargets, AFileThatAppearsBeforeCommitIsKeptWhenAsked) {
    OutputTarget target(at("out"), ExistingFile::Keep);
    target.write("mine");
    dir.write("out", "theirs");
    try {
        target.commit();
        FAIL() << "the file that appeared was replaced";
    } catch (const OutputFileExists& e) {
        EXPECT_EQ(std::string(e.what()), at("out") + " already exists");
    }
    EXPECT_EQ(dir.read("out"), "theirs");
    EXPECT_EQ(names(), std::vector<std::string>{"out"});
}

// A write that fails (a file-size limit, in a child process of its own) is reported with the
// file's name and the system's reason, and leaves no temporary file.
TEST_F(OutputTargets, AFailedWriteNamesTheFileAndLeavesNothing) {
    dir.write("out", "kept");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        OutputTarget target(at("out"), ExistingFile::Replace);
        const bool tried = target.tryWrite(std::string(OutputTarget::BUFFER_SIZE, 'x'));
        const std::string first = failure([&] { target.write("more"); });
        const std::string last = failure([&] { target.commit(); });
        const bool told =
            !tried && first == "cannot write " + at("out") + ": File too large" && last == first;
        _exit(told ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(names(), std::vector<std::string>{"out"});
    EXPECT_EQ(dir.read("out"), "kept");
}

TEST_F(OutputTargets, DevicesPipesAndSocketsAreWrittenStraightInto) {
    const std::string bytes(3 * OutputTarget::BUFFER_SIZE + 11, 'p');
    ASSERT_EQ(mkfifo(at("fifo").c_str(), 0600), 0);
    std::string received;
    std::thread reader([&] {
        const int fd = open(at("fifo").c_str(), O_RDONLY);
        received = readAll(fd);
        close(fd);
    });
    writeAndCommit(at("fifo"), bytes);
    reader.join();
    EXPECT_EQ(received, bytes);
    EXPECT_EQ(fs::status(dir.path() / "fifo").type(), fs::file_type::fifo);

    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketName = at("sock");
    ASSERT_LT(socketName.size(), sizeof address.sun_path);
    std::copy(socketName.begin(), socketName.end(), address.sun_path);
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    received.clear();
    std::thread server([&] {
        const int fd = accept(listener, nullptr, nullptr);
        received = readAll(fd);
        close(fd);
    });
    writeAndCommit(socketName, bytes);
    server.join();
    close(listener);
    EXPECT_EQ(received, bytes);
    EXPECT_EQ(fs::status(dir.path() / "sock").type(), fs::file_type::socket);

    // The system's full device takes no byte: the write fails and says why.
    EXPECT_EQ(failure([&] { writeAndCommit("/dev/full", bytes); }),
              "cannot write /dev/full: No space left on device");
    EXPECT_EQ(fs::status("/dev/full").type(), fs::file_type::character);
    EXPECT_EQ(names(), (std::vector<std::string>{"fifo", "sock"}));
}

TEST_F(OutputTargets, APrivateDeviceNodeStaysADevice) {
    const dev_t null = makedev(1, 3);
    if (mknod(at("null").c_str(), S_IFCHR | 0600, null) != 0) {
        GTEST_SKIP() << "device nodes can be made only as root";
    }
    writeAndCommit(at("null"), "into the void");
    struct stat st {};
    ASSERT_EQ(stat(at("null").c_str(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_EQ(st.st_rdev, null);
    EXPECT_EQ(names(), std::vector<std::string>{"null"});
}

TEST_F(OutputTargets, DashIsStandardOutput) {
    const int file = open(at("stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    dup2(file, STDOUT_FILENO);
    bool shares = false;
    bool link = false;
    {
        OutputTarget dash("-", ExistingFile::Keep);
        shares = dash.sharesStandardOutput();
        dash.write("through standard output");
        dash.commit();
        // The same file by another name is known as standard output too.
        OutputTarget byName("/dev/stdout", ExistingFile::Replace);
        link = byName.sharesStandardOutput();
    }
    const int full = open("/dev/full", O_WRONLY);
    dup2(full, STDOUT_FILENO);
    const std::string fullFailure = failure([&] { writeAndCommit("-", "no room"); });
    dup2(saved, STDOUT_FILENO);
    close(full);
    close(saved);
    close(file);
    EXPECT_TRUE(shares);
    EXPECT_TRUE(link);
    EXPECT_EQ(fullFailure, "cannot write standard output: No space left on device");
    EXPECT_EQ(dir.read("stdout"), "through standard output");
    EXPECT_EQ(names(), std::vector<std::string>{"stdout"});
}

}  // namespace
