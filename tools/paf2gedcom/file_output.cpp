/*
 * Puts bytes into a newly created temporary file, flushes and closes it, and only then renames it
 * to the target. Keeping both in one folder keeps the rename within one file system. The helpers
 * report errors by throwing, while writeWholeFile owns the descriptor and the temporary name and
 * cleans up both.
 */
#include "tools/paf2gedcom/file_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {
constexpr const char* TEMPORARY_SUFFIX = ".paf2gedcom-part";
constexpr mode_t NEW_FILE_MODE = 0666;  // narrowed by the user's umask
constexpr int NAME_ATTEMPTS = 100;

[[noreturn]] void fail(const std::string& what, const fs::path& path, int error) {
    throw std::runtime_error("cannot " + what + " " + path.string() + ": " + std::strerror(error));
}

// A temporary file of our own beside path: a name nobody else holds, created exclusively.
int createTemporary(const fs::path& path, fs::path& temporary) {
    // For out/tree.ged and process 412 the first name tried is
    // out/.tree.ged.412-0.paf2gedcom-part.
    const std::string stem = "." + path.filename().string() + "." + std::to_string(getpid());
    for (int attempt = 0; attempt < NAME_ATTEMPTS; ++attempt) {
        temporary = path.parent_path() / (stem + "-" + std::to_string(attempt) + TEMPORARY_SUFFIX);
        const int fd =
            open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NEW_FILE_MODE);
        // Only a taken name is worth another attempt; other errors, such as a missing folder, end
        // the search at once.
        if (fd >= 0 || errno != EEXIST) {
            if (fd < 0) fail("create a file in the folder of", path, errno);
            return fd;
        }
    }
    fail("create a file in the folder of", path, EEXIST);
}

void writeAll(int fd, std::string_view bytes, const fs::path& temporary) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // A write may take just part of the bytes, so the loop goes on with the rest. A result of
        // 0 sets no errno, so it is reported as a full disk instead of looping forever.
        if (written <= 0) fail("write", temporary, written < 0 ? errno : ENOSPC);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // Flushed before the rename, so that after a crash the final name does not stand for contents
    // that never reached the disk.
    if (fsync(fd) != 0) fail("write", temporary, errno);
}

// Renames without replacing an existing file; where the file system cannot promise that, the
// file is looked for first.
void renameNew(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
    if (errno == EEXIST) {
        throw std::runtime_error(to.string() + " already exists; use --force to replace it");
    }
    // EINVAL and ENOSYS mean that the file system or the kernel lacks the no-replace rename; only
    // these lead to the fallback below.
    if (errno != EINVAL && errno != ENOSYS) fail("rename into", to, errno);
    std::error_code error;
    if (fs::symlink_status(to, error).type() != fs::file_type::not_found) {
        throw std::runtime_error(to.string() + " already exists; use --force to replace it");
    }
    if (std::rename(from.c_str(), to.c_str()) != 0) fail("rename into", to, errno);
}
}  // namespace

void writeWholeFile(const fs::path& path, std::string_view bytes, bool replace) {
    fs::path temporary;
    int fd = createTemporary(path, temporary);
    try {
        writeAll(fd, bytes, temporary);
        const int closed = close(fd);
        // Cleared before the result is checked: close must not be called again in the handler,
        // even when it failed.
        fd = -1;
        if (closed != 0) fail("write", temporary, errno);
        if (replace) {
            if (std::rename(temporary.c_str(), path.c_str()) != 0) fail("rename into", path, errno);
        } else {
            renameNew(temporary, path);
        }
    } catch (...) {
        if (fd >= 0) close(fd);
        unlink(temporary.c_str());
        throw;
    }
}
