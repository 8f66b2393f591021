#pragma once
// Text helpers used all over the program.
#include <string>
#include <string_view>

// Every run of blanks becomes one blank; a single leading or trailing blank stays.
std::string collapseBlanks(std::string_view text);
// a-z and the code-page-437 letters ä ö ü é ñ å ç to capitals; every other byte unchanged.
std::string toUpperCase(std::string_view text);
char toUpperCase(char c);
