#pragma once
// The bytes of a GEDCOM file, read a piece at a time from any place in it, so that a large
// file is never held whole: from a text in memory or from a file on disk.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

// A file that cannot be opened or read: "cannot read nosuch.ged: No such file or directory".
class SourceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class GedcomSource {
  public:
    virtual ~GedcomSource() = default;
    // Up to `size` bytes from `offset` on into `buffer`; fewer only at the end of the file.
    // Throws SourceError when reading fails.
    virtual std::size_t read(std::uint64_t offset, char* buffer, std::size_t size) = 0;
    // The bytes from `offset` to `offset + length`, or to the end when it comes first.
    std::string bytes(std::uint64_t offset, std::size_t length);
    // The size in bytes when it is known before reading, else 0.
    virtual std::uint64_t size() const = 0;
};

class TextSource : public GedcomSource {
  public:
    explicit TextSource(std::string_view text) : text_(text) {}
    std::size_t read(std::uint64_t offset, char* buffer, std::size_t size) override;
    std::uint64_t size() const override { return text_.size(); }

  private:
    std::string_view text_;
};

struct OwnedText {
    std::string text;
};

// A text the source keeps: a file read whole and turned into another character set.
class OwnedTextSource : private OwnedText, public TextSource {
  public:
    explicit OwnedTextSource(std::string text)
        : OwnedText{std::move(text)}, TextSource(OwnedText::text) {}
};

// A regular file is read where it is wanted; a pipe or device, which cannot be read twice, is
// read whole when it is opened.
class FileSource : public GedcomSource {
  public:
    // Throws SourceError when the file cannot be opened for reading or is a directory.
    explicit FileSource(const std::string& path);
    ~FileSource() override;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;
    std::size_t read(std::uint64_t offset, char* buffer, std::size_t size) override;
    std::uint64_t size() const override { return size_; }

  private:
    std::string path_;
    std::uint64_t size_ = 0;
    std::string whole_;  // the bytes of a file that is not a regular one
    std::FILE* file_ = nullptr;
    std::uint64_t position_ = 0;  // where the next read starts without a seek
};
