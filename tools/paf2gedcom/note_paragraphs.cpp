#include "tools/paf2gedcom/note_paragraphs.h"

#include <algorithm>

namespace {
constexpr char PARAGRAPH_START = 1;
}  // namespace

std::vector<NoteParagraph> noteParagraphs(std::string_view text) {
    std::vector<NoteParagraph> paragraphs;
    std::size_t at = 0;
    while (at < text.size()) {
        const bool starts = text[at] == PARAGRAPH_START;
        const std::size_t start = at + 1;
        const std::size_t end = std::min(text.find('\0', start), text.size());
        if (end <= start) break;
        if (starts || paragraphs.empty()) paragraphs.emplace_back();
        paragraphs.back().emplace_back(text.substr(start, end - start));
        at = end + 1;
    }
    return paragraphs;
}
