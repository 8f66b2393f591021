#pragma once
// A printer spool read in bounded pieces, twice: once through to find its encoding, then again
// from the start to print it. A spool that cannot be read twice (a pipe) is copied meanwhile
// into an unnamed temporary file. Only the bytes the first reading saw are printed, so lines
// KINSCOPE appends meanwhile wait for the next run.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "tools/kinscope_pdf/spool_text.h"

class SpoolFile {
  public:
    // Reads the spool through; std::runtime_error ("cannot read NAME: why") when it cannot.
    explicit SpoolFile(const std::string& name);
    SpoolFile(const SpoolFile&) = delete;
    SpoolFile& operator=(const SpoolFile&) = delete;

    SpoolEncoding encoding() const { return encoding_; }
    // Hands on the spool's bytes in order, a piece at a time.
    void read(const std::function<void(std::string_view)>& piece);

    static constexpr std::size_t PIECE_SIZE = 64 * 1024;

  private:
    [[noreturn]] void fail(const std::string& why) const;
    std::size_t readPiece(char* into) const;

    // Closed with the spool, also when its constructor fails.
    struct Descriptor {
        int fd = -1;
        Descriptor() = default;
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        ~Descriptor();
    };

    std::string name_;
    Descriptor spool_;
    // The temporary copy of a spool that cannot be read twice.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> copy_{nullptr, &std::fclose};
    unsigned long long length_ = 0;
    SpoolEncoding encoding_ = SpoolEncoding::UTF8;
};
