#include "tools/paf2gedcom/note_paragraphs.h"

#include <string>

#include "paf/notes_reader.h"

std::vector<NoteParagraph> noteParagraphs(std::string_view text) {
    std::vector<NoteParagraph> paragraphs;
    NoteLines lines{std::string(text)};
    bool paragraphStart = false;
    for (;;) {
        const std::string line = lines.next(paragraphStart);
        if (paragraphStart) {
            // The marker of a new paragraph; its first line comes next.
            paragraphStart = false;
            paragraphs.emplace_back();
            continue;
        }
        if (line.empty()) break;
        if (paragraphs.empty()) paragraphs.emplace_back();
        paragraphs.back().push_back(line);
    }
    // A paragraph start followed by the empty line that ends the notes holds nothing.
    if (!paragraphs.empty() && paragraphs.back().empty()) paragraphs.pop_back();
    return paragraphs;
}
