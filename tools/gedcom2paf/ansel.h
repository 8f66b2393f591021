#pragma once
// ANSEL (ANSI Z39.47) as GEDCOM files use it: ASCII below 0x80, spacing letters and signs
// from 0xA1, and the combining marks 0xE0-0xFE, which stand before the letter they mark.
#include <string>
#include <string_view>

// The text in UTF-8, each mark moved after its letter as Unicode orders them.
std::string anselToUtf8(std::string_view bytes);
