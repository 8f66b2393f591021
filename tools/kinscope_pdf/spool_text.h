#pragma once
// The text of a printer spool as characters: UTF-8 when the whole file is valid UTF-8, code
// page 437 otherwise. Control characters (line ends, form feed, print pitch) are kept as
// they are, for the page layout to act on. Both steps take the spool in pieces of any size,
// so a spool of any length is judged and decoded in bounded memory.
#include <string>
#include <string_view>

enum class SpoolEncoding { UTF8, CP437 };

// Takes every piece of the spool in order and tells at the end which encoding it is in.
class SpoolEncodingCheck {
  public:
    void take(std::string_view bytes);
    SpoolEncoding finish();

  private:
    std::string pending_;  // the start of a character the next piece ends
    bool valid_ = true;
};

// Decodes the pieces of a spool in its encoding, appending the characters to `text`.
class SpoolDecoder {
  public:
    explicit SpoolDecoder(SpoolEncoding encoding) : encoding_(encoding) {}
    void decode(std::string_view bytes, std::u32string& text);
    void finish(std::u32string& text);

  private:
    SpoolEncoding encoding_;
    std::string pending_;
};

// A whole spool at once.
std::u32string decodeSpool(std::string_view bytes);
