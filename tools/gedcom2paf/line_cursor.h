#pragma once
// Steps through the lines of a text in one pass; a line ends at CR, LF, CR LF or LF CR, so
// files from every system read alike.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/gedcom2paf/gedcom_source.h"

class LineCursor {
  public:
    explicit LineCursor(std::string_view text) : text_(text) {}

    // The next line without its end; false after the last. A final empty line is no line.
    bool next(std::string_view& line);

  private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// The same over a source read a block at a time, for a file too large to hold whole; a line
// may be of any length.
class SourceLines {
  public:
    explicit SourceLines(GedcomSource& source, std::uint64_t start = 0);

    // The next line without its end, valid until the next call; false after the last.
    bool next(std::string_view& line);
    // Where the line last given starts in the source.
    std::uint64_t lineOffset() const { return lineOffset_; }

  private:
    void readMore();

    GedcomSource& source_;
    std::vector<char> buffer_;
    std::uint64_t bufferOffset_;  // where buffer_[0] stands in the source
    std::size_t at_ = 0, filled_ = 0;
    std::uint64_t lineOffset_ = 0;
    bool ended_ = false;
};
