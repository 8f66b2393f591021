#include "platform/output_target.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace fs = std::filesystem;

namespace {
constexpr mode_t NEW_FILE_MODE = 0666;  // narrowed by the user's umask
constexpr mode_t PERMISSION_BITS = 0777;
constexpr int MAX_LINKS = 40;  // as the kernel follows at most
constexpr int NAME_ATTEMPTS = 100;
constexpr const char* TEMPORARY_SUFFIX = ".part";
// Room left in a file name for the temporary name's dot, process number and suffix.
constexpr std::size_t STEM_LIMIT = NAME_MAX - 40;

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool isStandardOutput(const struct stat& file) {
    struct stat out {};
    return fstat(STDOUT_FILENO, &out) == 0 && sameFile(file, out);
}

// Where a chain of links ends that leads to no file yet (the file to create); errno when it
// cannot be followed.
fs::path endOfDanglingLinks(const fs::path& name, int& error) {
    fs::path at = name;
    for (int followed = 0; followed < MAX_LINKS; ++followed) {
        std::string target(PATH_MAX, '\0');
        const ssize_t length = readlink(at.c_str(), target.data(), target.size());
        if (length < 0) {
            error = errno;
            return {};
        }
        target.resize(static_cast<std::size_t>(length));
        at = fs::path(target).is_absolute() ? fs::path(target) : at.parent_path() / target;
        struct stat st {};
        if (lstat(at.c_str(), &st) != 0) {
            error = errno == ENOENT ? 0 : errno;
            return error == 0 ? at : fs::path();
        }
        if (!S_ISLNK(st.st_mode)) {
            error = EEXIST;  // it appeared meanwhile
            return {};
        }
    }
    error = ELOOP;
    return {};
}

// A stream socket is written by connecting to it, as it cannot be opened.
int connectSocket(const std::string& name) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.size() >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        const int error = errno;
        close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// 0, or the errno of the failed write.
int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return written < 0 ? errno : ENOSPC;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Renames without replacing an existing file; where the file system cannot promise that, the
// name is looked for first. 0 or errno.
int renameNew(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    struct stat st {};
    if (lstat(to.c_str(), &st) == 0) return EEXIST;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}
}  // namespace

OutputTarget::OutputTarget(std::string name, ExistingFile existing)
    : name_(std::move(name)), file_(name_), existing_(existing) {
    if (name_ == STANDARD_OUTPUT_NAME) {
        mode_ = Mode::StandardOutput;
        fd_ = STDOUT_FILENO;
        sharesStandardOutput_ = true;
        return;
    }
    struct stat st {};
    if (stat(name_.c_str(), &st) != 0) {
        if (errno != ENOENT) fail(errno);
        struct stat link {};
        if (lstat(name_.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
            int error = 0;
            file_ = endOfDanglingLinks(name_, error);
            if (error != 0) fail(error);
        }
        openTemporary(NEW_FILE_MODE, false);
        return;
    }
    if (S_ISDIR(st.st_mode)) fail(EISDIR);
    if (!S_ISREG(st.st_mode)) {
        mode_ = Mode::Straight;
        fd_ = S_ISSOCK(st.st_mode) ? connectSocket(name_)
                                   : open(name_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0) fail(errno);
        struct stat opened {};
        sharesStandardOutput_ = fstat(fd_, &opened) == 0 && isStandardOutput(opened);
        return;
    }
    if (existing_ == ExistingFile::Keep) throw OutputFileExists(name_ + " already exists");
    struct stat link {};
    if (lstat(name_.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        std::unique_ptr<char, decltype(&free)> real(realpath(name_.c_str(), nullptr), &free);
        if (!real) fail(errno);
        file_ = real.get();
    }
    sharesStandardOutput_ = isStandardOutput(st);
    openTemporary(st.st_mode & PERMISSION_BITS, true);
}

OutputTarget::~OutputTarget() {
    discard();
}

void OutputTarget::discard() noexcept {
    if (fd_ >= 0 && mode_ != Mode::StandardOutput) close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) unlink(temporary_.c_str());
    temporary_.clear();
}

// The temporary file beside the one to write, created exclusively under a name nobody holds.
// A replaced file's permissions are kept; a new one gets the usual ones under the umask.
void OutputTarget::openTemporary(mode_t permissions, bool keepPermissions) {
    mode_ = Mode::Temporary;
    if (file_.filename().empty()) fail(EISDIR);
    const std::string stem = "." + file_.filename().string().substr(0, STEM_LIMIT) + "." +
                             std::to_string(getpid()) + "-";
    for (int attempt = 0; attempt < NAME_ATTEMPTS; ++attempt) {
        const fs::path candidate =
            file_.parent_path() / (stem + std::to_string(attempt) + TEMPORARY_SUFFIX);
        fd_ = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
        if (fd_ >= 0) {
            temporary_ = candidate;
            if (keepPermissions && fchmod(fd_, permissions) != 0) {
                const int error = errno;
                discard();  // a throwing constructor runs no destructor
                fail(error);
            }
            return;
        }
        if (errno != EEXIST) fail(errno);
    }
    fail(EEXIST);
}

void OutputTarget::write(std::string_view bytes) {
    if (!tryWrite(bytes)) throw std::runtime_error(failure_);
}

bool OutputTarget::tryWrite(std::string_view bytes) noexcept {
    if (!failure_.empty()) return false;
    try {
        if (committed_) throw std::runtime_error("cannot write " + name_ + ": already complete");
        if (buffer_.size() + bytes.size() > BUFFER_SIZE) flushBuffer();
        if (bytes.size() >= BUFFER_SIZE) {
            if (const int error = writeAll(fd_, bytes)) fail(error);
        } else {
            buffer_.append(bytes);
        }
    } catch (const std::exception& failure) {
        failure_ = failure.what();
        discard();
        return false;
    }
    return true;
}

void OutputTarget::flushBuffer() {
    const int error = writeAll(fd_, buffer_);
    buffer_.clear();
    if (error != 0) fail(error);
}

void OutputTarget::commit() {
    if (!failure_.empty()) throw std::runtime_error(failure_);
    if (committed_) return;
    try {
        flushBuffer();
        if (mode_ != Mode::StandardOutput) {
            if (mode_ == Mode::Temporary && fsync(fd_) != 0) fail(errno);
            const int closed = close(fd_);
            fd_ = -1;
            if (closed != 0) fail(errno);
        }
        if (mode_ == Mode::Temporary) putInPlace();
    } catch (const std::exception& failure) {
        failure_ = failure.what();
        discard();
        throw;
    }
    committed_ = true;
}

void OutputTarget::putInPlace() {
    int error = 0;
    if (existing_ == ExistingFile::Replace) {
        if (std::rename(temporary_.c_str(), file_.c_str()) != 0) error = errno;
    } else {
        error = renameNew(temporary_, file_);
        if (error == EEXIST) throw OutputFileExists(name_ + " already exists");
    }
    if (error != 0) fail(error);
    temporary_.clear();
}

void OutputTarget::fail(int error) const {
    const std::string what = mode_ == Mode::StandardOutput ? "standard output" : name_;
    throw std::runtime_error("cannot write " + what + ": " + std::strerror(error));
}
