#pragma once
// The notes text of one individual split into its paragraphs.
#include <string_view>
#include <vector>

#include "tools/paf2gedcom/export_data.h"

// The text is read as the notes printer reads it: each line is a lead byte, its characters and
// a NUL; a lead byte of 1 starts a paragraph; an empty line or the end of the text ends the
// notes. Lines before the first paragraph start make a paragraph of their own.
std::vector<NoteParagraph> noteParagraphs(std::string_view text);
