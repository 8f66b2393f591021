#pragma once
// Where the lines of a GEDCOM file are and how each is turned into UTF-8. A UTF-16 file is read
// whole and turned into UTF-8 first; any other is read as it stands, a line at a time, after
// its byte-order mark.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tools/gedcom2paf/gedcom_source.h"
#include "tools/gedcom2paf/text_encoding.h"

class GedcomLines {
  public:
    // The encoding is what the start of the file tells; for any other file it is set once
    // the whole file has been seen (see declaredOrFoundEncoding).
    explicit GedcomLines(GedcomSource& file);
    // A file whose encoding is known.
    GedcomLines(GedcomSource& file, TextEncoding encoding);

    GedcomSource& source() const { return *lines_; }
    std::uint64_t start() const { return start_; }
    const std::optional<TextEncoding>& encoding() const { return encoding_; }
    void setEncoding(TextEncoding encoding) { encoding_ = encoding; }

    // A line read from source() in UTF-8, in `room` when it had to be turned; as if it were in
    // `encoding` while the file's is not known yet.
    std::string_view utf8(std::string_view raw, std::string& room) const;
    std::string_view utf8(std::string_view raw, std::string& room, TextEncoding encoding) const;

  private:
    void readWholeWhenUtf16(GedcomSource& file);

    GedcomSource* lines_;
    std::unique_ptr<GedcomSource> decoded_;  // a UTF-16 file as UTF-8
    std::uint64_t start_ = 0;
    std::optional<TextEncoding> encoding_;
};
