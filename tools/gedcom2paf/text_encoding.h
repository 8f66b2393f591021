#pragma once
// The character set of a GEDCOM file and its text turned into UTF-8. A byte-order mark
// decides first (UTF-8, UTF-16 little or big endian); then the zero bytes of UTF-16 without
// one; then the HEAD's CHAR line: ANSEL, UTF-8, IBMPC (code page 437). Any other file is
// read as UTF-8 when it is valid UTF-8 and as ANSI (Windows-1252) otherwise.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

enum class TextEncoding { UTF8, UTF16_LE, UTF16_BE, ANSEL, ANSI, CP437 };

TextEncoding detectEncoding(std::string_view bytes);

// What the first bytes of a file tell on their own: a byte-order mark (and its size), or the
// zero bytes of UTF-16 without one; no encoding when they tell nothing.
struct TextStart {
    std::optional<TextEncoding> encoding;
    std::size_t markSize = 0;
};
TextStart textStart(std::string_view firstBytes);
// The encoding of a file whose start tells nothing, from its declared CHAR (as
// declaredCharacterSet gives it) and whether the whole file is valid UTF-8.
TextEncoding declaredOrFoundEncoding(const std::string& declared, bool validUtf8);

// The whole text in UTF-8, without its byte-order mark.
std::string decodeToUtf8(std::string_view bytes, TextEncoding encoding);

// The value of the HEAD's CHAR line, upper case; empty when there is none.
std::string declaredCharacterSet(std::string_view bytes);
// The same, given the lines of the file one by one until it is done.
class CharacterSetLine {
  public:
    void read(std::string_view line);
    bool done() const { return done_; }
    const std::string& value() const { return value_; }  // empty when there is none

  private:
    bool first_ = true, done_ = false;
    std::string value_;
};

bool isValidUtf8(std::string_view bytes);
std::string windows1252ToUtf8(std::string_view bytes);
