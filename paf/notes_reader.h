#pragma once
// Reading an individual's notes: the text of a NOTES2.DAT chain and its lines.
#include <cstddef>
#include <string>
#include <utility>

#include "paf/database.h"

// The notes text of the chain from ref. The chain ends at a reference of 0 or below, at one
// past the end of NOTES2.DAT, and at the first record it has visited already.
std::string notesChainText(PafDatabase& db, int ref);

// The notes text as a stream of lines: a lead byte, the text, a NUL.
class NoteLines {
  public:
    explicit NoteLines(std::string text) : text_(std::move(text)) {}

    // The next line; a paragraph start gives one blank first and then the line itself again.
    // An empty line is the end of the text.
    std::string next(bool& paragraphStart);
    // The text of the line that follows the current position.
    std::string peek() const;

  private:
    std::string text_;
    std::size_t position_ = 0;
};
