#pragma once
// Text helpers used all over the program.
#include <cstring>
#include <string>
#include <string_view>

// Every run of blanks becomes one blank; a single leading or trailing blank stays.
std::string collapseBlanks(std::string_view text);
// Appends text to out as collapseBlanks would have it: a blank that follows a blank (also the
// last one of out) is dropped, so appending piece by piece equals collapsing the whole.
void appendCollapsed(std::string& out, std::string_view text);
// a-z and the code-page-437 letters ä ö ü é ñ å ç to capitals; every other byte unchanged.
std::string toUpperCase(std::string_view text);
char toUpperCase(char c);
// The same conversion on text where it stands.
void upperCaseInPlace(std::string& text);
void upperCaseInPlace(char* text, std::size_t size);
// Replaces text by view (which must not lie inside text), reusing text's room, without the
// general assign's care for overlapping texts: the loaders set many short texts per load.
inline void setText(std::string& text, std::string_view view) {
    text.clear();
    text.append(view.data(), view.size());
}
// Replaces text by the WIDTH bytes at bytes: a fixed width is copied inline, and a text that
// has that width already (every record after the first) keeps its size.
template <std::size_t WIDTH>
inline void setFixedText(std::string& text, const char* bytes) {
    text.resize(WIDTH);
    std::memcpy(text.data(), bytes, WIDTH);
}
