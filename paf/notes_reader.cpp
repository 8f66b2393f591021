/*
 * Joins the linked records of a notes chain into one string, and walks such text line by line
 * through a position that next() moves and peek() only reads.
 */
#include "paf/notes_reader.h"

#include <algorithm>
#include <set>

namespace {

constexpr char PARAGRAPH_START = 1;

}  // namespace

std::string notesChainText(PafDatabase& db, int ref) {
    std::string text;
    std::set<int> visited;
    const long records = db.notesFile.recordCount();
    // With 5 records, ref 4 is the last accepted (4 + 1 = 5). A repeated ref fails to insert,
    // which ends a looped chain.
    while (ref > 0 && ref + 1L <= records && visited.insert(ref).second) {
        readNotesRecord(db, ref);
        text += db.notes.notesText;
        ref = db.notes.nextNotesRef;
    }
    return text;
}

std::string NoteLines::next(bool& paragraphStart) {
    if (position_ >= text_.size()) return {};
    if (text_[position_] == PARAGRAPH_START) {
        // The position stays here, so the following call returns the line itself.
        text_[position_] = '\0';
        paragraphStart = true;
        return " ";
    }
    const std::size_t start = position_ + 1;
    const std::size_t end = std::min(text_.find('\0', start), text_.size());
    if (end == start) {
        position_ = text_.size();
        return {};
    }
    position_ = end + 1;
    return text_.substr(start, end - start);
}

std::string NoteLines::peek() const {
    const std::size_t start = position_ + 1;
    if (start >= text_.size()) return {};
    return text_.substr(start, text_.find('\0', start) - start);
}
