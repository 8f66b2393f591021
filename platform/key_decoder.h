#pragma once
// Turns the bytes a terminal sends for one key press into the PC key code: one character,
// or NUL + scan code for cursor, editing and function keys and for Alt with a letter or digit
// (sent by terminals as Esc and the character); UTF-8 letters become their
// code-page-437 byte (ü is 0x81).
#include <string>
#include <string_view>

struct DecodedKey {
    std::string key;       // empty when the bytes are not (yet) a whole key
    std::size_t used = 0;  // bytes consumed
};

// Decodes the first key of the bytes. An incomplete escape sequence or UTF-8 sequence gives an
// empty key with used 0 when `complete` is false (more bytes may follow), and is otherwise taken
// as far as it goes (a lone Esc is the Esc key). Bytes that are no key (an unknown escape
// sequence, a malformed UTF-8 byte, a character code page 437 lacks) give an empty key with
// used > 0: they are dropped.
DecodedKey decodeKey(std::string_view bytes, bool complete);
