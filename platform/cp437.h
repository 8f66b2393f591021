#pragma once
// Code page 437, the PC's character set, in two tables named for their jobs:
// the glyph table for showing a byte on the terminal (0x01-0x1F and 0x7F as their PC glyphs,
// so no byte ever reaches the terminal as a control character), and the text codec for
// converting typed or imported UTF-8 text, where control bytes stay control bytes.
#include <optional>
#include <string>
#include <string_view>

char32_t cp437Glyph(unsigned char byte);  // the Unicode glyph shown for the byte
std::optional<unsigned char> cp437FromUnicode(char32_t codePoint);  // text codec
std::string utf8ToCp437(std::string_view utf8, char replacement = '?');
std::string cp437ToUtf8(std::string_view cp437);  // text codec (control bytes unchanged)
std::string utf8Encode(char32_t codePoint);
// Bytes of the UTF-8 sequence that starts with this lead byte; 0 when it cannot start one.
std::size_t utf8SequenceLength(unsigned char lead);
// Decodes the sequence at the front of the text; nullopt (one byte used) when it is malformed.
std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& used);
