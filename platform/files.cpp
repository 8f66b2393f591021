#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/cp437.h"
#include "platform/fatal.h"
#include "platform/held_back_bytes.h"
#include "platform/mapped_records.h"

namespace fs = std::filesystem;

namespace {
constexpr char END_OF_FILE_MARK = 0x1A;
constexpr long END_MARK_WINDOW = 256;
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

void cutAtEndMark(int fd, const std::string& path);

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
        off_t offset = static_cast<off_t>(recordNumber - 1) * recordLength_;
        std::size_t got = 0;
        while (got < record.size()) {
            ssize_t n = ::pread(fd_, record.data() + got, record.size() - got,
                                offset + static_cast<off_t>(got));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) throw FatalError("read", path_, errorText());
            if (n == 0) break;  // beyond the end: the rest stays NUL
            got += static_cast<std::size_t>(n);
        }
    }

    void write(long recordNumber, std::string_view bytes) override {
        if (!writable_ || recordNumber < 1) throw FatalError("write", path_);
        const auto length = static_cast<std::size_t>(recordLength_);
        // A record of the right length goes out as it stands; others are cut or NUL-filled.
        std::string fitted;
        if (bytes.size() != length) {
            fitted.assign(bytes.substr(0, length));
            fitted.resize(length, '\0');
            bytes = fitted;
        }
        const std::string_view record = bytes;
        off_t offset = static_cast<off_t>(recordNumber - 1) * recordLength_;
        std::size_t put = 0;
        while (put < record.size()) {
            ssize_t n = ::pwrite(fd_, record.data() + put, record.size() - put,
                                 offset + static_cast<off_t>(put));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) throw FatalError("write", path_, errorText());
            put += static_cast<std::size_t>(n);
        }
    }

  private:
    int recordLength_;
    bool writable_;
};

class HostAppendFile : public AppendFile, private FdHolder {
  public:
    HostAppendFile(int fd, std::string path) : FdHolder(fd, path), heldBack_(fd, path) {}
    ~HostAppendFile() override {
        try {
            heldBack_.writeOut();
        } catch (const FatalError&) {
            // Closing after a failure or during a fatal error: nothing can report it now.
        }
    }

    void positionAtEnd() {
        cutAtEndMark(fd_, path_);
        if (::lseek(fd_, 0, SEEK_END) < 0) throw FatalError("seek", path_, errorText());
    }

    void write(std::string_view bytes) override { heldBack_.add(bytes); }
    void flush() override { heldBack_.writeOut(); }

  private:
    HeldBackBytes heldBack_;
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

// Cuts the file at the first end-of-file mark within its last 256 bytes.
void cutAtEndMark(int fd, const std::string& path) {
    off_t size = ::lseek(fd, 0, SEEK_END);
    if (size < 0) throw FatalError("seek", path, errorText());
    off_t start = size > END_MARK_WINDOW ? size - END_MARK_WINDOW : 0;
    std::string tail(static_cast<std::size_t>(size - start), '\0');
    if (!tail.empty() &&
        ::pread(fd, tail.data(), tail.size(), start) != static_cast<ssize_t>(tail.size()))
        throw FatalError("read", path, errorText());
    std::size_t mark = tail.find(END_OF_FILE_MARK);
    if (mark == std::string::npos) return;
    if (::ftruncate(fd, start + static_cast<off_t>(mark)) != 0)
        throw FatalError("write", path, errorText());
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
    // The sort reads its work file block by block: reads that leave the access time alone
    // cost less. Only the file's owner may ask for that; anyone else opens it as usual.
    constexpr int CREATE = O_RDWR | O_CREAT | O_TRUNC;
    int fd = tryOpen(path, CREATE | O_NOATIME);
    if (fd < 0 && errno == EPERM) fd = tryOpen(path, CREATE);
    if (fd < 0) throw FatalError("open", path, errorText());
    // Block transfers through a mapping of the file cost no system call each; where room cannot
    // be reserved ahead, a full disk would only show when a page is written back, so there each
    // transfer stays a read or write of the file.
    if (auto mapped = openMappedRecords(fd, path, recordLength)) return mapped;
    return std::make_unique<HostRecordFile>(fd, path, recordLength, true);
}

std::unique_ptr<AppendFile> HostFileSystem::openAppend(std::string_view dosPath) {
    std::string path = hostPath(dosPath);
    auto file = std::make_unique<HostAppendFile>(openFile(path, O_RDWR | O_CREAT), path);
    file->positionAtEnd();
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
