#include "platform/files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include "platform/fatal.h"
#include "platform/held_back_bytes.h"
#include "tests/support/test_program.h"

namespace fs = std::filesystem;

namespace {

// files is rooted at dir, so dir must be declared first. at() merely joins the names and folds no
// case, which lets it state the exact host spelling expected.
struct HostFiles : ::testing::Test {
    TempDir dir;
    HostFileSystem files{dir.str()};
    std::string at(const std::string& relative) const { return dir.str() + "/" + relative; }
};

TEST_F(HostFiles, DosPathsMapOntoTheHost) {
    fs::create_directories(dir.path() / "home/ann/paf");
    fs::create_directories(dir.path() / "Data/Data");
    fs::create_directories(dir.path() / "Data/DATA");
    dir.write("home/ann/paf/name2.dat", "n");
    dir.write("M\xC3\xBCller.txt", "u");  // UTF-8 on the host
    // Each part of a path is matched in turn against the names at that level. In "DATA\\DATA" the
    // first part finds just Data, and the second finds both Data and DATA and takes the exact one.
    // In "HOME\\NEW\\KINSCOPE.OUT" home is found, NEW is not, and from there on the given spelling
    // stays. Runs of separators count as one, and a trailing one is dropped.
    struct Case {
        std::string dos;
        std::string host;
    } cases[] = {
        {"C:HOME\\ANN\\PAF\\NAME2.DAT", "home/ann/paf/name2.dat"},
        {"home/ann/PAF\\Name2.dat", "home/ann/paf/name2.dat"},
        {"c:HOME\\ANN\\", "home/ann"},
        {"C:", ""},
        {"", ""},
        {"DATA\\DATA", "Data/DATA"},  // an exact-case match wins
        {"data\\Data", "Data/Data"},
        {"HOME\\\\ANN//PAF", "home/ann/paf"},
        {"HOME\\NEW\\KINSCOPE.OUT", "home/NEW/KINSCOPE.OUT"},  // missing names stay as given
        {"M\x9ALLER.TXT", "M\xC3\xBCller.txt"},                // code-page letters fold too
    };
    for (const Case& c : cases) {
        std::string expected = c.host.empty() ? dir.str() : at(c.host);
        EXPECT_EQ(files.hostPath(c.dos), expected) << c.dos;
    }
    // With a separator right after "C:" the path starts at the host's root. "C:HOME" in the table
    // has none and is taken relative to dir.
    std::string absolute = "C:" + dir.str() + "/HOME/ANN/PAF/NAME2.DAT";
    for (char& ch : absolute) {
        if (ch == '/') ch = '\\';
    }
    EXPECT_EQ(files.hostPath(absolute), at("home/ann/paf/name2.dat"));
    EXPECT_TRUE(files.exists("HOME\\ANN\\PAF\\NAME2.DAT"));
    EXPECT_FALSE(files.exists("HOME\\ANN\\PAF\\INDIV2.DAT"));
    // Two case variants and no exact match: nothing is guessed.
    try {
        files.hostPath("DATA\\data");
        FAIL() << "two case variants were guessed between";
    } catch (const FatalError& e) {
        // The place shows how far the search came: Data is already in its host spelling, while the
        // undecided part stays as given.
        EXPECT_EQ(e.place(), at("Data/data"));
        EXPECT_NE(e.detail().find("(DATA, Data)"), std::string::npos) << e.detail();
    }
}

TEST_F(HostFiles, LinuxPathsAreMadeAbsoluteAsTyped) {
    HostFileSystem withHome(dir.str(), "/home/J\xC3\xBCrgen");
    // The result ends in one slash. Dots are resolved in the text, so "/srv//a/./b/../Fam" becomes
    // "/srv/a/Fam/" without those folders existing. A tilde stands for the home folder when alone
    // or before a slash; "~other" is an ordinary name.
    struct Case {
        std::string typed, folder;
    } cases[] = {
        {"~", "/home/J\x81rgen/"},  // the home folder in code page 437, as paths are kept
        {"~/My Family", "/home/J\x81rgen/My Family/"},
        {"/srv/Fam/", "/srv/Fam/"},
        {"/srv//a/./b/../Fam", "/srv/a/Fam/"},
        {"Fam", dir.str() + "/Fam/"},
        {"../Fam", dir.path().parent_path().string() + "/Fam/"},
        {"~other", dir.str() + "/~other/"},
    };
    for (const Case& c : cases) EXPECT_EQ(withHome.absoluteFolder(c.typed), c.folder) << c.typed;
}

TEST_F(HostFiles, FolderStates) {
    fs::create_directories(dir.path() / "Fam");
    fs::create_directories(dir.path() / "FAM");
    fs::create_directories(dir.path() / "Solo");
    dir.write("file.txt", "");
    // Fam and FAM exist side by side, so "fam/" matches both and neither exactly. The ambiguity of
    // a parent carries over to "fam/sub/" and is not reported as Missing. SOLO has a single
    // variant and is found.
    struct Case {
        std::string folder;
        FolderState state;
    } cases[] = {
        {"Fam/", FolderState::Present},       {"FAM\\", FolderState::Present},
        {"fam/", FolderState::Ambiguous},     {"SOLO\\", FolderState::Present},
        {"none/", FolderState::Missing},      {"file.txt/", FolderState::NotAFolder},
        {"fam/sub/", FolderState::Ambiguous},
    };
    for (const Case& c : cases) EXPECT_EQ(files.folderState(c.folder), c.state) << c.folder;
    EXPECT_EQ(files.writeProblem("Fam/"), "");
    // Missing parents are created too, so one call makes both levels. A plain file in the way
    // gives a problem text.
    EXPECT_EQ(files.makeFolder("new/deeper/"), "");
    EXPECT_TRUE(fs::is_directory(dir.path() / "new/deeper"));
    EXPECT_NE(files.makeFolder("file.txt/sub/"), "");
}

TEST_F(HostFiles, ReadOnlyRecordsReadBeyondTheEndAsNulsAndNeverWrite) {
    dir.write("INDIV2.DAT",
              "abcdefgh"
              "ij");
    // Records count from 1, so with length 4 record 3 covers bytes 8 to 11. The file has 10 bytes,
    // which leaves "ij" and two NULs. Record 0 also reads as NULs.
    auto file = files.openRecords("indiv2.dat", 4, RecordAccess::ReadOnly);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->read(1), "abcd");
    EXPECT_EQ(file->read(2), "efgh");
    EXPECT_EQ(file->read(3), std::string("ij\0\0", 4));
    EXPECT_EQ(file->read(9), std::string(4, '\0'));
    EXPECT_EQ(file->read(0), std::string(4, '\0'));
    EXPECT_THROW(file->write(1, "zzzz"), FatalError);
    EXPECT_EQ(dir.read("INDIV2.DAT"), "abcdefghij");

    // Opening a missing file for reading is no failure: the result is not null, reads as NULs and
    // leaves no file behind.
    auto missing = files.openRecords("NOTES2.DAT", 4, RecordAccess::ReadOnly);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->read(1), std::string(4, '\0'));
    EXPECT_FALSE(dir.exists("NOTES2.DAT"));
}

TEST_F(HostFiles, ReadWriteRecordsOnExistingAndCreatedFiles) {
    EXPECT_EQ(files.openRecords("KINSCOPE.CFN", 5, RecordAccess::ReadWriteExisting), nullptr);
    EXPECT_FALSE(dir.exists("KINSCOPE.CFN"));
    dir.write("kinscope.cfn", "11111222223333344444");
    auto cfn = files.openRecords("KINSCOPE.CFN", 5, RecordAccess::ReadWriteExisting);
    ASSERT_NE(cfn, nullptr);
    // A short text is filled up with NULs to the record length, and a long one is cut to it. The 8
    // bytes for record 3 are stored as "cdefg", so record 4 keeps its "44444". The file is read
    // back while cfn is still open, so record writes do not wait for closing.
    cfn->write(2, "ab");
    cfn->write(3, "cdefghij");
    EXPECT_EQ(dir.read("kinscope.cfn"), std::string("11111ab\0\0\0cdefg44444", 20));

    dir.write("SORTWK.WRK", "old contents");
    // An existing file is emptied and keeps its spelling on the host. Record 3 of length 3 starts
    // at byte 6, so writing it first leaves six NULs where records 1 and 2 belong.
    auto work = files.createRecords("sortwk.wrk", 3);
    work->write(3, "xyz");
    EXPECT_EQ(work->read(1), std::string(3, '\0'));
    EXPECT_EQ(work->read(3), "xyz");
    EXPECT_EQ(dir.read("SORTWK.WRK"), std::string(6, '\0') + "xyz");
    files.remove("SortWk.Wrk");
    EXPECT_FALSE(dir.exists("SORTWK.WRK"));
    files.remove("SORTWK.WRK");  // removing a missing file is no failure
}

TEST_F(HostFiles, AppendContinuesAtAnEndMarkNearTheEnd) {
    struct Case {
        const char* name;
        std::string existing;
        std::string expected;
    } cases[] = {
        {"no file", "", "new"},
        {"no mark", "old\r\n", "old\r\nnew"},
        {"mark at the end", "old\x1A", "oldnew"},
        {"first of several marks",
         "ab\x1A"
         "cd\x1A",
         "abnew"},
        {"mark too far from the end", "x\x1A" + std::string(300, 'y'),
         "x\x1A" + std::string(300, 'y') + "new"},
        {"mark within the last 256 bytes", std::string(300, 'y') + "\x1A" + std::string(255, 'z'),
         std::string(300, 'y') + "new"},
    };
    for (const Case& c : cases) {
        if (!c.existing.empty()) dir.write("KINSCOPE.OUT", c.existing);
        {
            auto out = files.openAppend("KINSCOPE.OUT", ReportEncoding::Cp437);
            out->write("ne");
            out->write("w");
        }
        EXPECT_EQ(dir.read("KINSCOPE.OUT"), c.expected) << c.name;
        fs::remove(dir.path() / "KINSCOPE.OUT");
    }
}

TEST_F(HostFiles, AppendedBytesWaitInABufferUntilFlushedFullOrClosed) {
    auto out = files.openAppend("KINSCOPE.OUT", ReportEncoding::Cp437);
    out->write("one\r\n");
    EXPECT_EQ(dir.read("KINSCOPE.OUT"), "") << "held back";
    out->flush();
    EXPECT_EQ(dir.read("KINSCOPE.OUT"), "one\r\n");
    out->flush();
    EXPECT_EQ(dir.read("KINSCOPE.OUT"), "one\r\n") << "nothing twice";

    // A buffer's worth goes out as soon as the next bytes do not fit; a longer piece at once.
    const std::string full(HELD_BACK_BUFFER_BYTES, 'a');
    out->write(full);
    EXPECT_EQ(dir.read("KINSCOPE.OUT").size(), 5u);
    out->write("b");
    EXPECT_EQ(dir.read("KINSCOPE.OUT"), "one\r\n" + full);
    const std::string longer(2 * HELD_BACK_BUFFER_BYTES + 7, 'c');
    out->write(longer);
    out.reset();  // closing writes the rest
    EXPECT_EQ(dir.read("KINSCOPE.OUT"), "one\r\n" + full + "b" + longer);
}

// A handler of a signal that ends the program writes what the buffers hold, and only that.
TEST_F(HostFiles, ASignalThatEndsTheProgramStillWritesTheHeldBackBytes) {
    EXPECT_EXIT(
        {
            struct sigaction action {};
            action.sa_handler = [](int) {
                writeHeldBackBytes();
                ::_exit(0);
            };
            sigaction(SIGTERM, &action, nullptr);
            auto out = files.openAppend("KINSCOPE.OUT", ReportEncoding::Cp437);
            out->write("written\r\n");
            out->flush();
            out->write("held back\r\n");
            ::raise(SIGTERM);
            ::_exit(1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(dir.read("KINSCOPE.OUT"), "written\r\nheld back\r\n");
}

TEST_F(HostFiles, ReadWholeAndFailuresNameOperationAndFile) {
    EXPECT_EQ(files.readWhole("KINSCOPE.HLP"), std::nullopt);
    dir.write("kinscope.hlp", std::string("a\0b\x1A", 4));
    EXPECT_EQ(files.readWhole("KINSCOPE.HLP"), std::string("a\0b\x1A", 4));

    fs::create_directory(dir.path() / "INDIV2.DAT");
    try {
        files.openRecords("INDIV2.DAT", 92, RecordAccess::ReadOnly);
        FAIL() << "a directory opened as a record file";
    } catch (const FatalError& e) {
        EXPECT_EQ(e.operation(), "open");
        EXPECT_EQ(e.place(), at("INDIV2.DAT"));
    }
    EXPECT_THROW(files.readWhole("INDIV2.DAT"), FatalError);
    EXPECT_THROW(files.openAppend("NOWHERE\\KINSCOPE.OUT", ReportEncoding::Cp437), FatalError);
    EXPECT_THROW(files.createRecords("NOWHERE\\SORTWK.WRK", 79), FatalError);
}

// A stored path damaged by a NUL byte must not address the file or folder named by the part
// before it: the host calls would end the name there.
TEST_F(HostFiles, ANameHoldingANulNamesNoFile) {
    dir.write("NAME2.DAT", "names");
    fs::create_directory(dir.path() / "PAF");
    const std::string nul(1, '\0');
    const std::string afterName = "NAME2.DAT" + nul + "INDIV2.DAT";
    const std::string afterFolder = "PAF\\" + nul + "\\";
    for (const std::string& path : {afterName, afterFolder + "INDIV2.DAT"}) {
        EXPECT_FALSE(files.exists(path));
        EXPECT_EQ(files.readWhole(path), std::nullopt);
        auto readOnly = files.openRecords(path, 4, RecordAccess::ReadOnly);
        ASSERT_NE(readOnly, nullptr);
        EXPECT_EQ(readOnly->read(1), std::string(4, '\0'));
        EXPECT_EQ(files.openRecords(path, 4, RecordAccess::ReadWriteExisting), nullptr);
        EXPECT_THROW(files.openAppend(path, ReportEncoding::Cp437), FatalError);
        EXPECT_THROW(files.createRecords(path, 4), FatalError);
        files.remove(path);
    }
    EXPECT_EQ(files.folderState(afterFolder), FolderState::Missing);
    EXPECT_FALSE(files.writeProblem(afterFolder).empty());
    EXPECT_FALSE(files.makeFolder(afterFolder).empty());
    EXPECT_EQ(dir.read("NAME2.DAT"), "names");
}

}  // namespace
