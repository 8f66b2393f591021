/*
 * Writes the bytes to a temporary file and renames it over the target as the last step, removing
 * the temporary file if any step fails.
 */
#include "tools/kinscope_pdf/pdf_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
constexpr mode_t NEW_FILE_MODE = 0666;

std::string systemError() {
    return std::strerror(errno);
}

// write() may take only part of the bytes, so the rest is offered again; an interrupted call is
// repeated.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}
}  // namespace

std::string replaceFile(const std::filesystem::path& target, std::string_view bytes) {
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkstemp replaces the X's in place, hence the writable, NUL-terminated copy.
    int fd = ::mkstemp(name.data());
    if (fd < 0) return systemError();

    // A new file gets the usual permissions, not the private ones of a temporary file.
    mode_t mask = ::umask(0);
    ::umask(mask);
    // With a umask of 022 the file gets 0644.
    bool written = writeAll(fd, bytes) && ::fchmod(fd, NEW_FILE_MODE & ~mask) == 0;
    // Taken before close(), which could overwrite errno.
    std::string error = written ? std::string() : systemError();
    if (::close(fd) != 0 && error.empty()) error = systemError();
    if (error.empty() && std::rename(name.data(), target.c_str()) != 0) error = systemError();
    if (!error.empty()) ::unlink(name.data());
    return error;
}
