#include "tools/kinscope_pdf/spool_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

SpoolFile::SpoolFile(const std::string& name) : name_(name) {
    spool_.fd = open(name_.c_str(), O_RDONLY | O_CLOEXEC);
    if (spool_.fd < 0) fail(std::strerror(errno));
    struct stat st {};
    if (fstat(spool_.fd, &st) != 0) fail(std::strerror(errno));
    if (S_ISDIR(st.st_mode)) fail("is a folder");
    const bool twice = S_ISREG(st.st_mode) || S_ISBLK(st.st_mode);
    if (!twice) {
        copy_.reset(std::tmpfile());
        if (!copy_) fail(std::string("no room for a copy: ") + std::strerror(errno));
    }
    SpoolEncodingCheck check;
    std::vector<char> piece(PIECE_SIZE);
    for (std::size_t got; (got = readPiece(piece.data())) > 0; length_ += got) {
        check.take({piece.data(), got});
        if (copy_ && std::fwrite(piece.data(), 1, got, copy_.get()) != got) {
            fail(std::string("no room for a copy: ") + std::strerror(errno));
        }
    }
    if (copy_ && std::fflush(copy_.get()) != 0) {
        fail(std::string("no room for a copy: ") + std::strerror(errno));
    }
    encoding_ = check.finish();
}

SpoolFile::Descriptor::~Descriptor() {
    if (fd >= 0) close(fd);
}

void SpoolFile::read(const std::function<void(std::string_view)>& piece) {
    if (copy_) {
        std::rewind(copy_.get());
    } else if (lseek(spool_.fd, 0, SEEK_SET) != 0) {
        fail(std::strerror(errno));
    }
    std::vector<char> bytes(PIECE_SIZE);
    for (unsigned long long left = length_; left > 0;) {
        const std::size_t got =
            copy_ ? std::fread(bytes.data(), 1, PIECE_SIZE, copy_.get()) : readPiece(bytes.data());
        if (copy_ && std::ferror(copy_.get())) fail(std::strerror(errno));
        if (got == 0) break;  // cut short meanwhile: what is left is printed
        const auto used = static_cast<std::size_t>(std::min<unsigned long long>(got, left));
        piece({bytes.data(), used});
        left -= used;
    }
}

std::size_t SpoolFile::readPiece(char* into) const {
    for (;;) {
        const ssize_t got = ::read(spool_.fd, into, PIECE_SIZE);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) fail(std::strerror(errno));
    }
}

void SpoolFile::fail(const std::string& why) const {
    throw std::runtime_error("cannot read " + name_ + ": " + why);
}
