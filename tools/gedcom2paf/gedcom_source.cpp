#include "tools/gedcom2paf/gedcom_source.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {
std::string cannotRead(const std::string& path, int error) {
    return "cannot read " + path + ": " + std::strerror(error);
}
}  // namespace

std::string GedcomSource::bytes(std::uint64_t offset, std::size_t length) {
    std::string out(length, '\0');
    out.resize(read(offset, out.data(), length));
    return out;
}

std::size_t TextSource::read(std::uint64_t offset, char* buffer, std::size_t size) {
    if (offset >= text_.size()) return 0;
    const std::size_t count = std::min<std::size_t>(size, text_.size() - offset);
    std::memcpy(buffer, text_.data() + offset, count);
    return count;
}

FileSource::FileSource(const std::string& path) : path_(path) {
    file_ = std::fopen(path.c_str(), "rb");
    if (!file_) throw SourceError(cannotRead(path, errno));
    // A directory opens on Linux and fails only at its first read.
    struct stat status {};
    if (fstat(fileno(file_), &status) == 0 && S_ISDIR(status.st_mode)) {
        std::fclose(file_);
        file_ = nullptr;
        throw SourceError(cannotRead(path, EISDIR));
    }
    if (S_ISREG(status.st_mode)) {
        size_ = static_cast<std::uint64_t>(status.st_size);
        return;
    }
    constexpr std::size_t BLOCK = 1 << 16;
    for (std::size_t count = BLOCK; count == BLOCK;) {
        const std::size_t at = whole_.size();
        whole_.resize(at + BLOCK);
        count = std::fread(whole_.data() + at, 1, BLOCK, file_);
        whole_.resize(at + count);
    }
    const int error = std::ferror(file_) ? errno : 0;
    std::fclose(file_);
    file_ = nullptr;
    if (error != 0) throw SourceError(cannotRead(path, error));
    size_ = whole_.size();
}

FileSource::~FileSource() {
    if (file_) std::fclose(file_);
}

std::size_t FileSource::read(std::uint64_t offset, char* buffer, std::size_t size) {
    if (!file_) return TextSource(whole_).read(offset, buffer, size);
    if (offset != position_) {
        if (fseeko(file_, static_cast<off_t>(offset), SEEK_SET) != 0) {
            throw SourceError(cannotRead(path_, errno));
        }
        position_ = offset;
    }
    const std::size_t count = std::fread(buffer, 1, size, file_);
    if (count < size && std::ferror(file_)) throw SourceError(cannotRead(path_, errno));
    position_ += count;
    return count;
}
