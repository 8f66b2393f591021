#pragma once
// The character set of a GEDCOM file and its text turned into UTF-8. A byte-order mark
// decides first (UTF-8, UTF-16 little or big endian); then the zero bytes of UTF-16 without
// one; then the HEAD's CHAR line: ANSEL, UTF-8, IBMPC (code page 437). Any other file is
// read as UTF-8 when it is valid UTF-8 and as ANSI (Windows-1252) otherwise.
#include <string>
#include <string_view>

enum class TextEncoding { UTF8, UTF16_LE, UTF16_BE, ANSEL, ANSI, CP437 };

TextEncoding detectEncoding(std::string_view bytes);

// The whole text in UTF-8, without its byte-order mark.
std::string decodeToUtf8(std::string_view bytes, TextEncoding encoding);

// The value of the HEAD's CHAR line, upper case; empty when there is none.
std::string declaredCharacterSet(std::string_view bytes);

bool isValidUtf8(std::string_view bytes);
std::string windows1252ToUtf8(std::string_view bytes);
