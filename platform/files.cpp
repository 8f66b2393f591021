#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xxhash.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/cp437.h"
#include "platform/fatal.h"
#include "platform/held_back_bytes.h"

namespace fs = std::filesystem;

namespace {
constexpr mode_t NEW_FILE_MODE = 0644;
constexpr const char* FIND_OPERATION = "find";  // a name that two entries could be

// Case folding for name matching: ASCII letters and the accented letters of code page 437.
unsigned char foldCase(unsigned char c) {
    static constexpr unsigned char PAIRS[][2] = {{0x84, 0x8E}, {0x94, 0x99}, {0x81, 0x9A},
                                                 {0x82, 0x90}, {0xA4, 0xA5}, {0x86, 0x8F},
                                                 {0x87, 0x80}, {0x91, 0x92}};
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
    for (const auto& pair : PAIRS) {
        if (c == pair[0]) return pair[1];
    }
    return c;
}

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (foldCase(static_cast<unsigned char>(a[i])) !=
            foldCase(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The entry of the directory that the component names: an exact match first, else the one
// entry that differs only in letter case; the component itself (as host text) when nothing
// matches. Two entries that differ only in case are never guessed between.
std::string matchComponent(const std::string& directory, std::string_view component) {
    std::string wanted = cp437ToUtf8(component);
    std::error_code ec;
    if (fs::exists(fs::path(directory) / wanted, ec)) return wanted;
    std::string wantedCp437(component);
    std::string found;
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (!sameNameIgnoringCase(utf8ToCp437(name), wantedCp437)) continue;
        if (!found.empty())
            throw FatalError(FIND_OPERATION, (fs::path(directory) / wanted).string(),
                             "more than one name differs from it only in letter case (" +
                                 std::min(found, name) + ", " + std::max(found, name) + ")");
        found = name;
    }
    return found.empty() ? wanted : found;
}

std::string errorText() {
    return std::strerror(errno);
}

// The host's calls end a name at its first NUL byte, so a path holding one would address the
// file its first part names (a damaged stored path "C:\PAF\<NUL>" would read the folder
// C:\PAF\ as INDIV2.DAT). No file has such a name: it exists nowhere and is never made.
constexpr const char* NUL_NAME_TEXT = "a file name cannot hold a NUL byte";

bool holdsNul(std::string_view path) {
    return path.find('\0') != std::string_view::npos;
}

std::string hostHomeDirectory() {
    const char* home = std::getenv("HOME");
    return home != nullptr && *home != '\0' ? home : "/";
}

class FdHolder {
  public:
    FdHolder(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    ~FdHolder() {
        if (fd_ >= 0) ::close(fd_);
    }
    FdHolder(const FdHolder&) = delete;
    FdHolder& operator=(const FdHolder&) = delete;

  protected:
    int fd_;
    std::string path_;
};

// Reads up to size bytes from offset on; fewer only where the file ends. Fatal on failure.
std::size_t readAt(int fd, const std::string& path, char* into, std::size_t size, off_t offset) {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd, into + got, size - got, offset + static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw FatalError("read", path, errorText());
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

// Writes all the bytes from offset on; fatal on failure.
void writeAt(int fd, const std::string& path, std::string_view bytes, off_t offset) {
    std::size_t put = 0;
    while (put < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd, bytes.data() + put, bytes.size() - put, offset + static_cast<off_t>(put));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw FatalError("write", path, errorText());
        put += static_cast<std::size_t>(n);
    }
}

// A record of the right length goes out as it stands; others are cut or NUL-filled in room.
std::string_view fittedRecord(std::string_view bytes, std::size_t length, std::string& room) {
    if (bytes.size() == length) return bytes;
    room.assign(bytes.substr(0, length));
    room.resize(length, '\0');
    return room;
}

class HostRecordFile : public RecordFile, private FdHolder {
  public:
    HostRecordFile(int fd, std::string path, int recordLength, bool writable)
        : FdHolder(fd, std::move(path)), recordLength_(recordLength), writable_(writable) {}

    std::string read(long recordNumber) override {
        std::string record;
        readInto(recordNumber, record);
        return record;
    }

    void readInto(long recordNumber, std::string& record) override {
        record.assign(static_cast<std::size_t>(recordLength_), '\0');
        if (fd_ < 0 || recordNumber < 1) return;
        // Beyond the end the rest stays NUL.
        readAt(fd_, path_, record.data(), record.size(),
               static_cast<off_t>(recordNumber - 1) * recordLength_);
    }

    void write(long recordNumber, std::string_view bytes) override {
        if (!writable_ || recordNumber < 1) throw FatalError("write", path_);
        std::string room;
        writeAt(fd_, path_, fittedRecord(bytes, static_cast<std::size_t>(recordLength_), room),
                static_cast<off_t>(recordNumber - 1) * recordLength_);
    }

  private:
    int recordLength_;
    bool writable_;
};

struct FileLinksAndSize {
    std::uint64_t links;
    off_t size;
};

// The open file's link count and length. statx is asked for those two alone: fstat also asks
// for the change time, and a file whose change time was read gets a fine-grained time stamp,
// an inode update, at its next write, so fstat before each block would double a write's cost.
FileLinksAndSize linksAndSize(int fd, const char* operation, const std::string& path) {
    constexpr unsigned WANTED = STATX_NLINK | STATX_SIZE;
    struct statx info;
    if (::statx(fd, "", AT_EMPTY_PATH, WANTED, &info) != 0)
        throw FatalError(operation, path, errorText());
    if ((info.stx_mask & WANTED) == WANTED)
        return {info.stx_nlink, static_cast<off_t>(info.stx_size)};
    // A file system that leaves either figure out of statx still gives both to fstat.
    struct stat full;
    if (::fstat(fd, &full) != 0) throw FatalError(operation, path, errorText());
    return {full.st_nlink, full.st_size};
}

constexpr const char* CUT_SHORT_TEXT = "the file was cut short while in use";
constexpr const char* CHANGED_TEXT = "the file was changed while in use";
constexpr const char* REMOVED_TEXT = "the file was removed while in use";
constexpr const char* IN_USE_TEXT = "in use by another KINSCOPE run";

// A record file made by this run: it reads back only what it wrote, so before every transfer
// it checks the file against the length it wrote, and a read that comes short or brings other
// bytes than were written there is damage too. Somebody else cutting, lengthening, removing or
// overwriting the file ends the run with a fatal error instead of records of NULs or of another
// file read as if they were sound.
class HostWorkFile : public RecordFile, private FdHolder {
  public:
    HostWorkFile(int fd, std::string path, int recordLength)
        : FdHolder(fd, std::move(path)), recordLength_(static_cast<std::size_t>(recordLength)) {}

    std::string read(long recordNumber) override {
        std::string record;
        readInto(recordNumber, record);
        return record;
    }

    // A record that was never written, beyond the length written, reads as NULs.
    void readInto(long recordNumber, std::string& record) override {
        checkUnchanged("read");
        record.assign(recordLength_, '\0');
        if (recordNumber < 1) return;
        const off_t offset = offsetOf(recordNumber);
        if (offset >= length_) return;
        const auto wanted = std::min(recordLength_, static_cast<std::size_t>(length_ - offset));
        if (readAt(fd_, path_, record.data(), wanted, offset) < wanted)
            throw FatalError("read", path_, CUT_SHORT_TEXT);
        const auto index = static_cast<std::size_t>(recordNumber - 1);
        if (index < writtenSums_.size() && writtenSums_[index] &&
            *writtenSums_[index] != contentSum(record))
            throw FatalError("read", path_, CHANGED_TEXT);
    }

    void write(long recordNumber, std::string_view bytes) override {
        checkUnchanged("write");
        if (recordNumber < 1) throw FatalError("write", path_);
        std::string room;
        const std::string_view record = fittedRecord(bytes, recordLength_, room);
        const off_t offset = offsetOf(recordNumber);
        writeAt(fd_, path_, record, offset);
        length_ = std::max(length_, offset + static_cast<off_t>(record.size()));
        const auto index = static_cast<std::size_t>(recordNumber - 1);
        if (index >= writtenSums_.size()) writtenSums_.resize(index + 1);
        writtenSums_[index] = contentSum(record);
    }

  private:
    off_t offsetOf(long recordNumber) const {
        return static_cast<off_t>(recordNumber - 1) * static_cast<off_t>(recordLength_);
    }

    void checkUnchanged(const char* operation) const {
        const FileLinksAndSize now = linksAndSize(fd_, operation, path_);
        if (now.links == 0) throw FatalError(operation, path_, REMOVED_TEXT);
        if (now.size < length_) throw FatalError(operation, path_, CUT_SHORT_TEXT);
        if (now.size > length_) throw FatalError(operation, path_, CHANGED_TEXT);
    }

    // A 64-bit hash of the record's bytes: enough to tell another file's bytes from this run's.
    static std::uint64_t contentSum(std::string_view bytes) {
        return XXH3_64bits(bytes.data(), bytes.size());
    }

    std::size_t recordLength_;
    off_t length_ = 0;  // the file's length as this run wrote it
    std::vector<std::optional<std::uint64_t>> writtenSums_;  // of each record written, from 1
};

class HostAppendFile : public AppendFile, private FdHolder {
  public:
    HostAppendFile(int fd, const std::string& path) : FdHolder(fd, path), heldBack_(fd, path) {}
    ~HostAppendFile() override {
        try {
            heldBack_.writeOut();
        } catch (const FatalError&) {
            // Closing after a failure or during a fatal error: nothing can report it now.
        }
    }

    // Judges the existing end from its last part only and cuts what is to go.
    void prepareEnd(ReportEncoding encoding) {
        struct stat info;
        if (::fstat(fd_, &info) != 0) throw FatalError("open", path_, errorText());
        const off_t size = S_ISREG(info.st_mode) ? info.st_size : 0;
        const off_t start = std::max<off_t>(0, size - static_cast<off_t>(END_CHECK_BYTES));
        std::string tail(static_cast<std::size_t>(size - start), '\0');
        tail.resize(readAt(fd_, path_, tail.data(), tail.size(), start));
        const ExistingEnd end = judgeExistingEnd(tail, start == 0, encoding);
        if (end.otherEncoding)
            throw FatalError("append to", path_,
                             std::string("it holds text that is not ") + encodingName(encoding));
        if (end.cut > 0 && ::ftruncate(fd_, start + static_cast<off_t>(tail.size() - end.cut)) != 0)
            throw FatalError("write", path_, errorText());
        partialCharacterCut_ = end.partialCharacter;
    }

    void write(std::string_view bytes) override { heldBack_.add(bytes); }
    void flush() override { heldBack_.writeOut(); }
    bool partialCharacterCut() const override { return partialCharacterCut_; }

  private:
    HeldBackBytes heldBack_;
    bool partialCharacterCut_ = false;
};

// The descriptor, or -1 with errno telling why.
int tryOpen(const std::string& path, int flags) {
    if (holdsNul(path)) throw FatalError("open", path, NUL_NAME_TEXT);
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC, NEW_FILE_MODE);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

int openFile(const std::string& path, int flags) {
    const int fd = tryOpen(path, flags);
    if (fd < 0) throw FatalError("open", path, errorText());
    return fd;
}

bool isRegularFile(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Takes the run's exclusive lock on the open file; the kernel lets go of it however the
// process ends. FileInUse, fd closed, when another run holds it. A file system that keeps no
// locks leaves the file unlocked rather than unwritable.
void holdForThisRun(int fd, const std::string& path) {
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0 || errno != EWOULDBLOCK) return;
    ::close(fd);
    throw FileInUse("open", path, IN_USE_TEXT);
}

// True while the path still names the open file: a run that removes its work file does so
// before it lets go of the lock, so a lock won on a file removed meanwhile is no lock on the
// name.
bool stillNamed(int fd, const std::string& path) {
    struct stat open, named;
    return ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}
}  // namespace

HostFileSystem::HostFileSystem(std::string currentDirectory, std::string homeDirectory)
    : currentDirectory_(currentDirectory.empty() ? "." : std::move(currentDirectory)),
      homeDirectory_(homeDirectory.empty() ? hostHomeDirectory() : std::move(homeDirectory)) {}

std::string HostFileSystem::hostPath(std::string_view dosPath) const {
    if (dosPath.size() >= 2 && dosPath[1] == ':' &&
        ((dosPath[0] >= 'A' && dosPath[0] <= 'Z') || (dosPath[0] >= 'a' && dosPath[0] <= 'z')))
        dosPath.remove_prefix(2);
    auto isSeparator = [](char c) { return c == '\\' || c == '/'; };
    bool absolute = !dosPath.empty() && isSeparator(dosPath.front());
    std::string path = absolute ? "/" : currentDirectory_;
    while (!dosPath.empty()) {
        std::size_t end = 0;
        while (end < dosPath.size() && !isSeparator(dosPath[end])) ++end;
        std::string_view component = dosPath.substr(0, end);
        dosPath.remove_prefix(end < dosPath.size() ? end + 1 : end);
        if (component.empty()) continue;
        std::string name = matchComponent(path, component);
        if (path.empty() || path.back() != '/') path += '/';
        path += name;
    }
    return path;
}

bool HostFileSystem::exists(std::string_view dosPath) const {
    if (holdsNul(dosPath)) return false;
    std::error_code ec;
    return fs::exists(hostPath(dosPath), ec);
}

std::optional<std::string> HostFileSystem::readWhole(std::string_view dosPath) const {
    if (holdsNul(dosPath)) return std::nullopt;
    std::string path = hostPath(dosPath);
    std::error_code ec;
    if (!fs::exists(path, ec)) return std::nullopt;
    if (!isRegularFile(path)) throw FatalError("read", path, "not a file");
    int fd = openFile(path, O_RDONLY);
    std::string content;
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            std::string detail = errorText();
            ::close(fd);
            throw FatalError("read", path, detail);
        }
        if (n == 0) break;
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return content;
}

std::unique_ptr<RecordFile> HostFileSystem::openRecords(std::string_view dosPath, int recordLength,
                                                        RecordAccess access) {
    std::string path = hostPath(dosPath);
    std::error_code ec;
    bool present = !holdsNul(path) && fs::exists(path, ec);
    if (access == RecordAccess::ReadOnly) {
        // A missing file reads as empty: every record is NULs.
        if (!present) return std::make_unique<HostRecordFile>(-1, path, recordLength, false);
        if (!isRegularFile(path)) throw FatalError("open", path, "not a file");
        return std::make_unique<HostRecordFile>(openFile(path, O_RDONLY), path, recordLength,
                                                false);
    }
    if (!present) return nullptr;
    if (!isRegularFile(path)) throw FatalError("open", path, "not a file");
    return std::make_unique<HostRecordFile>(openFile(path, O_RDWR), path, recordLength, true);
}

std::unique_ptr<RecordFile> HostFileSystem::createRecords(std::string_view dosPath,
                                                          int recordLength) {
    std::string path = hostPath(dosPath);
    // Emptied only once it is held: another run's file is not to be touched.
    constexpr int CREATE = O_RDWR | O_CREAT;
    constexpr int TRIES = 3;  // a file removed between the open and the lock is opened anew
    for (int tries = 0;; ++tries) {
        // The sort reads its work file block by block: reads that leave the access time alone
        // cost less. Only the file's owner may ask for that; anyone else opens it as usual.
        int fd = tryOpen(path, CREATE | O_NOATIME);
        if (fd < 0 && errno == EPERM) fd = tryOpen(path, CREATE);
        if (fd < 0) throw FatalError("open", path, errorText());
        holdForThisRun(fd, path);
        if (!stillNamed(fd, path)) {
            ::close(fd);
            if (tries + 1 < TRIES) continue;
            throw FatalError("open", path, REMOVED_TEXT);
        }
        if (::ftruncate(fd, 0) != 0) {
            // Held by this run, so no other run's file: it is not left behind.
            const std::string detail = errorText();
            ::unlink(path.c_str());
            ::close(fd);
            throw FatalError("open", path, detail);
        }
        return std::make_unique<HostWorkFile>(fd, path, recordLength);
    }
}

std::unique_ptr<AppendFile> HostFileSystem::openAppend(std::string_view dosPath,
                                                       ReportEncoding encoding) {
    std::string path = hostPath(dosPath);
    const int fd = openFile(path, O_RDWR | O_APPEND | O_CREAT);
    holdForThisRun(fd, path);
    auto file = std::make_unique<HostAppendFile>(fd, path);
    file->prepareEnd(encoding);
    return file;
}

void HostFileSystem::remove(std::string_view dosPath) {
    if (holdsNul(dosPath)) return;
    std::string path = hostPath(dosPath);
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        throw FatalError("delete", path, errorText());
}

std::string HostFileSystem::absoluteFolder(std::string_view typed) const {
    std::string text(typed);
    fs::path path;
    std::error_code ec;
    if (text == "~" || text.starts_with("~/")) {
        path = fs::path(utf8ToCp437(homeDirectory_)) / text.substr(1).erase(0, 1);
    } else if (text.starts_with("/")) {
        path = text;
    } else {
        path = fs::path(utf8ToCp437(fs::absolute(currentDirectory_, ec).string())) / text;
    }
    std::string folder = path.lexically_normal().string();
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

FolderState HostFileSystem::folderState(std::string_view folder) const {
    std::string path;
    try {
        path = hostPath(folder);
    } catch (const FatalError& error) {
        if (error.operation() == FIND_OPERATION) return FolderState::Ambiguous;
        throw;
    }
    struct stat info;
    if (holdsNul(path) || ::stat(path.c_str(), &info) != 0) return FolderState::Missing;
    return S_ISDIR(info.st_mode) ? FolderState::Present : FolderState::NotAFolder;
}

std::string HostFileSystem::writeProblem(std::string_view folder) const {
    if (holdsNul(folder)) return NUL_NAME_TEXT;
    if (::access(hostPath(folder).c_str(), W_OK | X_OK) != 0) return errorText();
    return {};
}

std::string HostFileSystem::makeFolder(std::string_view folder) {
    if (holdsNul(folder)) return NUL_NAME_TEXT;
    std::error_code ec;
    fs::create_directories(hostPath(folder), ec);
    return ec ? ec.message() : std::string();
}

void ignoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}
